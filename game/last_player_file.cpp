/*
 * Reads and writes the single line of data/profiles.ini that names the last player, replacing the
 * file whole on save.
 */
#include "game/last_player_file.h"

#include <cstdio>

#include "game/line_scrambler.h"
#include "platform/files.h"

namespace {
const pf::Text kLastPlayerFile = u"data/profiles.ini";
}

pf::Text LoadLastPlayerName() {
  pf::StreamRef in = pf::read_file(kLastPlayerFile);
  if (!in) return pf::Text();
  // Only the first line is read; any later lines are ignored.
  pf::Text name = StoredName(pf::read_line(in));
  pf::close_file(in);
  return name;
}

void SaveLastPlayerName(const pf::Text& name) {
  if (!pf::replace_file_lines(kLastPlayerFile, {name})) {
    std::fprintf(stderr, "Zelvora: could not write %s\n", pf::text_to_utf8(kLastPlayerFile).c_str());
  }
}

/*
 * Runs the built game as a child process on a script in a temporary game folder and collects its
 * exit status, output and trace. make_program_folder prepares the folder, run_program runs it,
 * expect_clean_run_back_at_start checks the result; write_player and read_unscrambled prepare and
 * read back scrambled data files.
 */
#include "support/program_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "game/line_scrambler.h"
#include "game/profile.h"
#include "game/standings.h"
#include "platform/text.h"

namespace test {

namespace fs = std::filesystem;

const char* const kScriptToRelaxedMenu =
    "when play sfx/inne/title.ogg\n"
    "+40 tap 40\n+42 tap 40\n+44 tap 39\n+46 tap 39\n+48 tap 38\n+52 tap 13\n"
    "+60 type Ada\n+64 tap 13\n";

bool program_built() {
  const fs::path dist(ZELVORA_DIST_DIR);
  // Only the program and the gfx folder are checked; sfx and data are not.
  return fs::exists(dist / "zelvora") && fs::is_directory(dist / "gfx");
}

fs::path make_program_folder(const char* tag) {
  const fs::path dist(ZELVORA_DIST_DIR);
  std::string pattern = (fs::temp_directory_path() / (std::string("zelvora-") + tag + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return {};
  const fs::path root(pattern);
  // gfx and sfx are linked while data is copied, so the run's writes to data/ stay in the
  // temporary folder; these calls throw on failure.
  fs::create_directory_symlink(dist / "gfx", root / "gfx");
  fs::create_directory_symlink(dist / "sfx", root / "sfx");
  fs::create_directories(root / "data");
  if (fs::is_directory(dist / "data")) fs::copy(dist / "data", root / "data", fs::copy_options::recursive);
  return root;
}

ProgramRun run_program(const fs::path& root, const std::string& script) {
  std::ofstream(root / "script.txt") << script;
  const fs::path program = fs::path(ZELVORA_DIST_DIR) / "zelvora";
  // The shell enters the folder, hands the game its root, script and output folder through the
  // environment, and sends both output streams to log.txt.
  const std::string command = "cd '" + root.string() + "' && ZELVORA_ROOT='" + root.string() + "' ZELVORA_SCRIPT='" +
                              (root / "script.txt").string() + "' ZELVORA_OUT='" + (root / "out").string() + "' '" +
                              program.string() + "' > '" + (root / "log.txt").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  ProgramRun run;
  run.exited = WIFEXITED(status);
  // A run ended by a signal keeps exitCode at -1.
  run.exitCode = run.exited ? WEXITSTATUS(status) : -1;
  run.log = read_all(root / "log.txt");
  run.trace = read_all(root / "out" / "trace.txt");
  return run;
}

ProgramRun run_in_new_folder(const char* tag, const std::string& script) {
  const fs::path root = make_program_folder(tag);
  // A default ProgramRun has exited false, so expect_clean_run_back_at_start fails on it.
  if (root.empty()) return {};
  ProgramRun run = run_program(root, script);
  std::error_code ec;
  fs::remove_all(root, ec);
  return run;
}

void expect_clean_run_back_at_start(const ProgramRun& run) {
  // ASSERT_TRUE returns only from this helper, skipping the remaining checks when the program did
  // not exit.
  ASSERT_TRUE(run.exited) << run.log;
  EXPECT_EQ(run.exitCode, 0) << run.log;
  EXPECT_EQ(run.trace.find("load-failed"), std::string::npos) << run.trace;
  EXPECT_NE(run.trace.find("shot back.png"), std::string::npos) << "back on the start screen\n" << run.trace;
  EXPECT_NE(run.trace.find(" exit 0"), std::string::npos) << run.trace;
}

bool write_player(const std::filesystem::path& data, const char16_t* name,
                  const std::function<void(TPlayerProfile&)>& edit) {
  // The profile reads and writes the standings' rows with the player's file.
  TStandings* savedStandings = standings;
  // A temporary table is made only when none exists, and it is deleted again below, leaving any
  // existing table in place.
  if (!standings) standings = new TStandings();
  bool saved = false;
  {
    // The profile is destroyed at the end of this block, before the temporary table is deleted.
    TPlayerProfile player(pf::text_from_utf8(data.string()));
    if (player.NewPlayer(name) == 1) {
      edit(player);
      saved = player.SaveProfile() == 1;
    }
  }
  if (standings != savedStandings) {
    delete standings;
    standings = savedStandings;
  }
  // profiles.ini is written even when the save failed, holding the name in Latin-1 followed by CR
  // LF.
  std::ofstream(data / "profiles.ini", std::ios::binary) << pf::text_to_latin1(name) << "\r\n";
  return saved;
}

std::string read_unscrambled(const std::filesystem::path& path) {
  const std::string bytes = read_all(path);
  std::string out;
  for (size_t start = 0; start < bytes.size();) {
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    // Each line is read as Latin-1, unscrambled and written out as UTF-8, so "a\r\nb" gives two
    // lines, each ending in "\n".
    out += pf::text_to_utf8(UnscrambleLine(pf::text_from_latin1(bytes.substr(start, end - start)))) + "\n";
    // A final CR LF ends the loop without adding an empty line.
    start = end + 2;
  }
  return out;
}

}  // namespace test

#include "common/options_file.h"

#include <vector>
#include "platform/files.h"
#include "platform/maths.h"
#include "platform/text.h"

int fullScreen = 1;
float soundVol = 0.5f;
float musicVol = 0.5f;
int moveLUC = 36;   // Home
int moveLLC = 35;   // End
int moveRUC = 33;   // Page Up
int moveRLC = 34;   // Page Down
int fullScreenDepth = 32;

namespace {

const char16_t kPath[] = u"data/options.ini";

bool HasKey(const pf::Text& line, const pf::Text& key) { return line.compare(0, key.size(), key) == 0; }

// A volume line holds a whole percent; anything beyond 0..100 keeps the default.
// True when the line is the one of that key, whatever its value.
bool ReadVolume(const pf::Text& line, const pf::Text& key, float& volume) {
  if (!HasKey(line, key)) return false;
  int percent = pf::text_to_int(line.substr(key.size()));
  if (percent >= 0 && percent <= 100) volume = static_cast<float>(percent) / 100;
  return true;
}

// Key codes index the platform's 256-entry key tables, so only 1..255 are taken.
bool ReadKey(const pf::Text& line, const pf::Text& key, int& code) {
  if (!HasKey(line, key)) return false;
  int value = pf::text_to_int(line.substr(key.size()));
  if (value >= 1 && value <= 255) code = value;
  return true;
}

// The nearest whole percent: rounding up would let every save add one percent to
// volumes whose single-precision value lies just above a whole percent.
pf::Text VolumeText(float volume) {
  return pf::double_to_text(pf::floor_double(static_cast<double>(volume) * 100 + 0.5));
}

}  // namespace

void LoadOptions() {
  fullScreen = 1;
  soundVol = 0.5f;
  musicVol = 0.5f;
  moveLUC = 36;
  moveLLC = 35;
  moveRUC = 33;
  moveRLC = 34;
  pf::StreamRef file = pf::read_file(kPath);
  if (!file) return;
  const bool empty = pf::stream_size(file) == 0;
  pf::Text line = pf::read_line(file);
  bool usable = HasKey(line, u"fullScreen=");
  if (usable && line.size() >= 12 && line[11] == u'0') fullScreen = 0;
  usable |= ReadVolume(pf::read_line(file), u"soundVol=", soundVol);
  usable |= ReadVolume(pf::read_line(file), u"musicVol=", musicVol);
  usable |= ReadKey(pf::read_line(file), u"moveLUC=", moveLUC);
  usable |= ReadKey(pf::read_line(file), u"moveLLC=", moveLLC);
  usable |= ReadKey(pf::read_line(file), u"moveRUC=", moveRUC);
  usable |= ReadKey(pf::read_line(file), u"moveRLC=", moveRLC);
  pf::close_file(file);
  // Not one line could be read: keep the file for whoever wants to look at it rather
  // than let the next save overwrite it.
  if (!usable && !empty) pf::set_aside_damaged_file(kPath);
}

void SaveOptions() {
  std::vector<pf::Text> lines = {
      fullScreen == 0 ? u"fullScreen=0" : u"fullScreen=1",
      u"soundVol=" + VolumeText(soundVol),
      u"musicVol=" + VolumeText(musicVol),
      u"moveLUC=" + pf::int_to_text(moveLUC),
      u"moveLLC=" + pf::int_to_text(moveLLC),
      u"moveRUC=" + pf::int_to_text(moveRUC),
      u"moveRLC=" + pf::int_to_text(moveRLC),
  };
  pf::replace_file_lines(kPath, lines);
}

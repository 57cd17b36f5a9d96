// The options file: defaults, the fixed line order, whole-percent volumes and the
// fallback of out-of-range values.
#include <gtest/gtest.h>

#include <string>
#include "common/options_file.h"
#include "support/headless_session.h"

namespace {

// The file as saved with default settings: seven CRLF lines in fixed order, full screen on, both
// volumes as 50 percent with fifteen decimals, then the four key codes.
const char kDefaults[] =
    "fullScreen=1\r\n"
    "soundVol=50.000000000000000\r\n"
    "musicVol=50.000000000000000\r\n"
    "moveLUC=36\r\n"
    "moveLLC=35\r\n"
    "moveRUC=33\r\n"
    "moveRLC=34\r\n";

// Reads the saved options back in binary mode so the CRLF endings arrive unchanged; a missing file
// gives an empty string.
std::string ReadBack(const test::HeadlessSession& s) {
  FILE* f = std::fopen((s.folder() + "/data/options.ini").c_str(), "rb");
  if (!f) return "";
  std::string all;
  char buf[256];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) all.append(buf, n);
  std::fclose(f);
  return all;
}

struct Options {
  int fullScreen;
  float soundVol, musicVol;
  int luc, llc, ruc, rlc;
};

// Snapshot of the seven globals that LoadOptions sets, in the file's line order.
Options Current() { return {fullScreen, soundVol, musicVol, moveLUC, moveLLC, moveRUC, moveRLC}; }

}  // namespace

TEST(OptionsFile, NoFileGivesDefaultsAndSavingThemWritesTheSevenLines) {
  test::HeadlessSession s({}, false);
  s.write_file("data/keep", "");
  // The globals are moved off their defaults first, so the checks show LoadOptions setting them
  // and not values left over.
  fullScreen = 0;
  soundVol = 0.2f;
  moveLUC = 99;
  LoadOptions();
  Options o = Current();
  EXPECT_EQ(o.fullScreen, 1);
  EXPECT_EQ(o.soundVol, 0.5f);
  EXPECT_EQ(o.musicVol, 0.5f);
  EXPECT_EQ(o.luc, 36);
  EXPECT_EQ(o.llc, 35);
  EXPECT_EQ(o.ruc, 33);
  EXPECT_EQ(o.rlc, 34);
  SaveOptions();
  // Volumes held as fractions (0.5) are written back as percents (50).
  EXPECT_EQ(ReadBack(s), kDefaults);
}

TEST(OptionsFile, ReadsEachLineOnlyInItsOwnPlace) {
  struct Case {
    const char* name;
    std::string file;
    Options expected;
  };
  const Case cases[] = {
      {"all changed", "fullScreen=0\r\nsoundVol=7\r\nmusicVol=100.000000000000000\r\nmoveLUC=65\r\nmoveLLC=66\r\nmoveRUC=67\r\nmoveRLC=68\r\n",
       {0, 0.07f, 1.0f, 65, 66, 67, 68}},
      {"LF only", "fullScreen=0\nsoundVol=20\nmusicVol=30\nmoveLUC=65\nmoveLLC=66\nmoveRUC=67\nmoveRLC=68\n",
       {0, 0.2f, 0.3f, 65, 66, 67, 68}},
      {"music line first", "musicVol=10\r\nfullScreen=0\r\nsoundVol=20\r\nmoveLUC=65\r\n", {1, 0.5f, 0.5f, 65, 35, 33, 34}},
      {"fullScreen=2 keeps full screen", "fullScreen=2\r\n", {1, 0.5f, 0.5f, 36, 35, 33, 34}},
      {"empty first line keeps full screen", "\r\nsoundVol=20\r\n", {1, 0.2f, 0.5f, 36, 35, 33, 34}},
      {"only the twelfth character counts", "fullScreen=0junk\r\n", {0, 0.5f, 0.5f, 36, 35, 33, 34}},
      {"key in another case", "fullscreen=0\r\nSoundVol=20\r\n", {1, 0.5f, 0.5f, 36, 35, 33, 34}},
      {"volume above 100", "fullScreen=1\r\nsoundVol=250\r\nmusicVol=101\r\n", {1, 0.5f, 0.5f, 36, 35, 33, 34}},
      {"volume below 0", "fullScreen=1\r\nsoundVol=-5\r\nmusicVol=0\r\n", {1, 0.5f, 0.0f, 36, 35, 33, 34}},
      {"keys outside 1..255", "fullScreen=1\r\nsoundVol=50\r\nmusicVol=50\r\nmoveLUC=0\r\nmoveLLC=256\r\nmoveRUC=-3\r\nmoveRLC=255\r\n",
       {1, 0.5f, 0.5f, 36, 35, 33, 255}},
      {"file cut short", "fullScreen=0\r\nsoundVol=40", {0, 0.4f, 0.5f, 36, 35, 33, 34}},
  };
  // One session serves every case. The case after "music line first" expects moveLUC 36 again,
  // which shows each LoadOptions starts from the defaults.
  test::HeadlessSession s({}, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case overwrites the same file before loading.
    s.write_file("data/options.ini", c.file);
    LoadOptions();
    Options o = Current();
    EXPECT_EQ(o.fullScreen, c.expected.fullScreen);
    EXPECT_EQ(o.soundVol, c.expected.soundVol);
    EXPECT_EQ(o.musicVol, c.expected.musicVol);
    EXPECT_EQ(o.luc, c.expected.luc);
    EXPECT_EQ(o.llc, c.expected.llc);
    EXPECT_EQ(o.ruc, c.expected.ruc);
    EXPECT_EQ(o.rlc, c.expected.rlc);
  }
}

// The options screen stores a slider value s as s / 100 in single precision; saving and
// loading must give the same whole percent back, again and again.
TEST(OptionsFile, EverySliderValueSurvivesRepeatedSaves) {
  test::HeadlessSession s({}, false);
  s.write_file("data/keep", "");
  for (int percent = 0; percent <= 100; ++percent) {
    SCOPED_TRACE(percent);
    // This is the same s / 100 single-precision value the options screen stores.
    soundVol = static_cast<float>(percent) / 100;
    musicVol = soundVol;
    // Two rounds are run because a value that survives one save could still drift on the second.
    for (int round = 0; round < 2; ++round) {
      SaveOptions();
      LoadOptions();
    }
    // Exact float equality: the whole percent must give back the very same single-precision value.
    EXPECT_EQ(soundVol, static_cast<float>(percent) / 100);
    std::string text = ReadBack(s);
    // The line must hold the whole percent followed by a dot, for example "soundVol=37.".
    std::string line = "soundVol=" + std::to_string(percent) + ".";
    EXPECT_NE(text.find(line), std::string::npos) << text;
  }
  // 0.1f is not exactly a tenth, yet it must be written as 10 with fifteen decimals.
  soundVol = 0.1f;
  SaveOptions();
  EXPECT_NE(ReadBack(s).find("soundVol=10.000000000000000\r\n"), std::string::npos);
}

TEST(OptionsFile, WrittenFileReadsBackByteForByte) {
  test::HeadlessSession s({}, false);
  s.write_file("data/options.ini", "fullScreen=0\r\nsoundVol=7\r\nmusicVol=93\r\nmoveLUC=65\r\nmoveLLC=90\r\nmoveRUC=38\r\nmoveRLC=40\r\n");
  LoadOptions();
  SaveOptions();
  const std::string first = ReadBack(s);
  // Volumes are written with seventeen significant digits, so 7 gets sixteen decimals and 93 gets
  // fifteen; fullScreen and the key codes are plain integers.
  EXPECT_EQ(first,
            "fullScreen=0\r\nsoundVol=7.0000000000000000\r\nmusicVol=93.000000000000000\r\n"
            "moveLUC=65\r\nmoveLLC=90\r\nmoveRUC=38\r\nmoveRLC=40\r\n");
  // A second load and save of that output must change nothing.
  LoadOptions();
  SaveOptions();
  EXPECT_EQ(ReadBack(s), first);
}

// An options file in which not one line could be read (a binary file, say) is kept aside
// for the player to look at; the defaults apply and the next save writes a fresh file.
TEST(OptionsFile, AFileWithNoReadableLineIsKeptAside) {
  test::HeadlessSession s;
  const std::string path = s.folder() + "/data/options.ini";
  // The length is given explicitly so that every byte of the string is written, not just those
  // before a zero.
  s.write_file("data/options.ini", std::string("\x01\x02garbage\n\x7F", 12));
  testing::internal::CaptureStderr();
  // stderr is captured to check that LoadOptions names the kept-aside file.
  LoadOptions();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("options.ini.damaged"), std::string::npos);
  EXPECT_EQ(soundVol, 0.5f);
  SaveOptions();
  // Once the damaged file is moved aside, saving writes the defaults afresh.
  EXPECT_EQ(ReadBack(s), kDefaults);
  // A file named options.ini.damaged must exist beside the new one.
  FILE* kept = std::fopen((path + ".damaged").c_str(), "rb");
  ASSERT_TRUE(kept);
  std::fclose(kept);
}

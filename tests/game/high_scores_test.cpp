/*
 * Tests THighScores: InsertScore ranks a score into one of six tables chosen by mode and
 * difficulty, SaveHighScores writes the tables and the gun best as scrambled lines, and
 * LoadHighScores reads them back leniently. Each fixture test gets its own temporary folder
 * holding hiscores.dat. PlainLines and WritePlainLines pass every line through UnscrambleLine or
 * ScrambleLine and Latin-1, so the tests read and write the file as plain "key=name:score" text.
 * Saving keeps only the first ten of each table, a file that yields no entry is moved aside before
 * the next save, and a failed save leaves the old file alone.
 */
#include "game/high_scores.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/roles.h"
#include "game/line_scrambler.h"
#include "platform/font.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/text.h"
#include "platform/timebase.h"
#include "support/headless_game.h"

namespace {

namespace fs = std::filesystem;

constexpr ScoreTableKind kClassic = ScoreTableKind::kClassic;
constexpr ScoreTableKind kCareer = ScoreTableKind::kCareer;
constexpr Difficulty kEasy = Difficulty::kEasy;
constexpr Difficulty kMedium = Difficulty::kMedium;
constexpr Difficulty kHard = Difficulty::kHard;
using pf::Text;

// Turns a Text into UTF-8, so expectations can compare std::string values.
std::string U8(const Text& t) { return pf::text_to_utf8(t); }

// "name:score" for each entry of a table, in its order.
std::vector<std::string> Entries(const ScoreTable& table) {
  // The table is walked through its entry pointers in stored order, so the result shows both
  // ranking and tie order.
  std::vector<std::string> out;
  for (const TScoreEntry* e : *table) out.push_back(U8(e->name) + ":" + std::to_string(e->score));
  return out;
}

class HighScoresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the XXXXXX in place, and an assertion in SetUp ends the test before it
    // touches a bad path.
    char pattern[] = "/tmp/hiscores-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    // path_ is the Text form of the file path that the save and load calls take.
    path_ = pf::text_from_utf8((folder_ / "hiscores.dat").string());
  }
  // Removes the folder and everything in it, including any hiscores.dat.damaged.
  void TearDown() override { fs::remove_all(folder_); }

  // Splits the raw bytes on CR LF and decodes each piece as Latin-1 before unscrambling it.
  // Trailing bytes without CR LF count as a failure and are not returned.
  std::vector<std::string> PlainLines() const {
    std::ifstream in(folder_ / "hiscores.dat", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string bytes = s.str();
    std::vector<std::string> lines;
    for (size_t start = 0; start < bytes.size();) {
      size_t end = bytes.find("\r\n", start);
      if (end == std::string::npos) {
        ADD_FAILURE() << "a line without CR LF";
        break;
      }
      lines.push_back(U8(UnscrambleLine(pf::text_from_latin1(bytes.substr(start, end - start)))));
      // Skips the two bytes of the CR LF.
      start = end + 2;
    }
    return lines;
  }

  // The inverse of PlainLines: each plain line is scrambled and written as Latin-1 ending in CR
  // LF, replacing the whole file.
  void WritePlainLines(const std::vector<std::string>& lines) const {
    std::ofstream out(folder_ / "hiscores.dat", std::ios::binary);
    for (const std::string& l : lines) out << pf::text_to_latin1(ScrambleLine(pf::text_from_utf8(l))) << "\r\n";
  }

  fs::path folder_;
  Text path_;
};

TEST_F(HighScoresTest, InsertScorePlaces) {
  struct Case {
    const char* name;
    std::vector<int> before;   // scores already in the table, in insertion order
    int score;
    int place;
  };
  // Places are 1-based, and a score equal to one already there goes behind it. With the full table
  // ending at 10, a score of 11 takes place 10, while 10 or less gets -1.
  const std::vector<int> ten = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
  // The last case inserts INT_MIN and then INT_MAX, so 0 must fall between them at place 2; a
  // subtraction-based comparison could overflow and misplace it.
  const Case cases[] = {
      {"empty table", {}, 5, 1},
      {"equal to the first goes behind it", {100, 50}, 100, 2},
      {"between two", {100, 50}, 70, 2},
      {"last of a short table", {100, 50}, 1, 3},
      {"tenth place of nine", {100, 90, 80, 70, 60, 50, 40, 30, 20}, 1, 10},
      {"above the tenth of a full table", ten, 11, 10},
      {"equal to the tenth of a full table", ten, 10, -1},
      {"below all ten", ten, 3, -1},
      {"negative into an empty table", {}, -50, 1},
      {"extreme scores sort without overflow", {INT_MIN, INT_MAX}, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh THighScores per case, so every table starts empty.
    THighScores h;
    for (int s : c.before) h.InsertScore(u"x", s, kClassic, kMedium);
    EXPECT_EQ(h.InsertScore(u"new", c.score, kClassic, kMedium), c.place);
    EXPECT_EQ(h.klasyczny2->count(), int(c.before.size()) + 1);   // the entry stays either way
  }
}

TEST_F(HighScoresTest, EachModeAndDifficultyHasItsOwnTable) {
  THighScores h;
  struct Case { const char* name; ScoreTableKind kind; Difficulty difficulty; ScoreTable table; };
  const Case cases[] = {
      {"classic easy", kClassic, kEasy, h.klasyczny1}, {"classic medium", kClassic, kMedium, h.klasyczny2},
      {"classic hard", kClassic, kHard, h.klasyczny3}, {"career easy", kCareer, kEasy, h.kariera1},
      {"career medium", kCareer, kMedium, h.kariera2}, {"career hard", kCareer, kHard, h.kariera3},
  };
  // Each table gets its own score, so a single entry per table shows that no insert reached
  // another table.
  int score = 1;
  for (const Case& c : cases) {
    EXPECT_EQ(h.InsertScore(u"A", score, c.kind, c.difficulty), 1) << c.name;
    EXPECT_EQ(Entries(c.table), std::vector<std::string>{"A:" + std::to_string(score)}) << c.name;
    // Table(kind, difficulty) must hand back the very table held in the matching field.
    EXPECT_EQ(h.Table(c.kind, c.difficulty), c.table) << c.name;
    ++score;
  }
  // Values outside the two types (a cast from a damaged number): no table, nothing kept.
  EXPECT_EQ(h.InsertScore(u"A", 9, static_cast<ScoreTableKind>(3), kEasy), -1);
  EXPECT_EQ(h.InsertScore(u"A", 9, kClassic, static_cast<Difficulty>(4)), -1);
}

TEST_F(HighScoresTest, EqualScoresKeepTheirOrder) {
  // Three equal scores keep their insertion order, and higher and lower ones sort around them.
  THighScores h;
  const char16_t* names[] = {u"First", u"Second", u"Third"};
  for (const char16_t* n : names) h.InsertScore(n, 500, kCareer, kHard);
  h.InsertScore(u"Top", 900, kCareer, kHard);
  h.InsertScore(u"Low", 100, kCareer, kHard);
  EXPECT_EQ(Entries(h.kariera3),
            (std::vector<std::string>{"Top:900", "First:500", "Second:500", "Third:500", "Low:100"}));
}

TEST_F(HighScoresTest, FileHoldsTheFirstTenOfEachTableAndTheGunBest) {
  THighScores h;
  h.SaveHighScores(path_);
  // With every table empty only the gun line is written, carrying its defaults "null" and 0.
  EXPECT_EQ(PlainLines(), std::vector<std::string>{"mg=null:0"});

  // Eleven scores from 10 to 110 go into classic easy; the file keeps the first ten (110 down to
  // 20) and drops P1.
  for (int i = 1; i <= 11; ++i) h.InsertScore(u"P" + pf::int_to_text(i), i * 10, kClassic, kEasy);
  h.InsertScore(u"Ewa", 321, kCareer, kHard);
  h.mgBestScore = 77;
  h.mgBestName = u"Jan";
  h.SaveHighScores(path_);
  std::vector<std::string> expected;
  // Tables come out in a fixed order, with klasyczny1 before kariera3 and the gun line last, and
  // an empty table writes no line.
  for (int i = 11; i >= 2; --i) expected.push_back("klasyczny1=P" + std::to_string(i) + ":" + std::to_string(i * 10));
  expected.push_back("kariera3=Ewa:321");
  expected.push_back("mg=Jan:77");
  EXPECT_EQ(PlainLines(), expected);
  EXPECT_EQ(h.klasyczny1->count(), 11);   // the eleventh stays in memory

  THighScores again;
  // LoadHighScores returns 1 for a file that was read; a missing file gives 0.
  ASSERT_EQ(again.LoadHighScores(path_), 1);
  EXPECT_EQ(again.klasyczny1->count(), 10);
  EXPECT_EQ(Entries(again.klasyczny1).front(), "P11:110");
  EXPECT_EQ(Entries(again.kariera3), std::vector<std::string>{"Ewa:321"});
  EXPECT_EQ(again.kariera1->count() + again.kariera2->count() + again.klasyczny2->count(), 0);
  EXPECT_EQ(again.mgBestScore, 77);
  EXPECT_EQ(U8(again.mgBestName), "Jan");
}

TEST_F(HighScoresTest, LoadingOddLines) {
  WritePlainLines({
      "kariera2=Ola:300",
      "kariera2=NoScore",            // no ":": the whole rest is the name, score 0
      "kariera2",                    // no "=": the whole line is the key, an entry of ""
      "kariera2=Zed:12abc",          // the number stops at the first other character
      "unknown=Who:5",
      "kariera2=Early:900",          // kept in file order until the next sort
      "mg=Gun:-4",
  });
  THighScores h;
  h.InsertScore(u"Kept", 1, kCareer, kMedium);   // loading appends to what is there
  ASSERT_EQ(h.LoadHighScores(path_), 1);
  // The bare key gives the ":0" entry and the unknown key is ignored. Early:900 stays last because
  // loading appends without sorting.
  EXPECT_EQ(Entries(h.kariera2),
            (std::vector<std::string>{"Kept:1", "Ola:300", "NoScore:0", ":0", "Zed:12", "Early:900"}));
  EXPECT_EQ(h.mgBestScore, -4);
  EXPECT_EQ(U8(h.mgBestName), "Gun");
}

// A file whose lines end in CR alone reads as one long line that is no entry: it is kept
// aside before the next save could replace it with a table of one game.
TEST_F(HighScoresTest, AFileThatGivesNoEntryIsKeptAside) {
  // Nineteen good lines joined by CR alone, so no CR LF ever ends a line.
  std::string bytes;
  for (int i = 0; i < 19; ++i) {
    bytes += pf::text_to_latin1(ScrambleLine(pf::text_from_utf8("klasyczny1=P" + std::to_string(i) + ":" +
                                                              std::to_string(100 * i)))) + "\r";
  }
  { std::ofstream(folder_ / "hiscores.dat", std::ios::binary) << bytes; }
  THighScores h;
  testing::internal::CaptureStderr();
  // The load still reports 1 even though it found no entry, and the message on stderr names the
  // file kept aside.
  EXPECT_EQ(h.LoadHighScores(path_), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("hiscores.dat.damaged"), std::string::npos);
  EXPECT_TRUE(Entries(h.klasyczny1).empty());
  h.InsertScore(u"New", 5, kClassic, kEasy);
  // The save first moves the original bytes, unchanged, to hiscores.dat.damaged and only then
  // writes the new table.
  h.SaveHighScores(path_);
  std::ifstream kept(folder_ / "hiscores.dat.damaged", std::ios::binary);
  std::stringstream keptBytes;
  keptBytes << kept.rdbuf();
  EXPECT_EQ(keptBytes.str(), bytes);
  EXPECT_EQ(PlainLines().front(), "klasyczny1=New:5");

  // An empty file or one with a single good line is no damage: it stays where it is.
  for (const std::vector<std::string>& lines : {std::vector<std::string>{}, std::vector<std::string>{"junk", "mg=A:1"}}) {
    fs::remove(folder_ / "hiscores.dat.damaged");
    WritePlainLines(lines);
    THighScores again;
    EXPECT_EQ(again.LoadHighScores(path_), 1);
    EXPECT_FALSE(fs::exists(folder_ / "hiscores.dat.damaged"));
  }
}

// Names from the file are cut far above what a player can type.
TEST_F(HighScoresTest, LongNamesFromTheFileAreCut) {
  // Both the table name and the gun name are cut to 64 characters on load.
  const std::string longName(100000, 'n');
  WritePlainLines({"klasyczny2=" + longName + ":40", "mg=" + longName + ":3"});
  THighScores h;
  ASSERT_EQ(h.LoadHighScores(path_), 1);
  EXPECT_EQ(Entries(h.klasyczny2), (std::vector<std::string>{std::string(64, 'n') + ":40"}));
  EXPECT_EQ(h.mgBestName.size(), 64u);
}

TEST_F(HighScoresTest, MissingFileLeavesTheTablesEmpty) {
  THighScores h;
  // A missing file leaves the gun best at its defaults, score 0 and name "null".
  EXPECT_EQ(h.LoadHighScores(path_), 0);
  EXPECT_EQ(h.mgBestScore, 0);
  EXPECT_EQ(U8(h.mgBestName), "null");
}

TEST_F(HighScoresTest, FailedSaveKeepsTheOldFileAndSaysSo) {
  THighScores h;
  h.InsertScore(u"Ala", 50, kClassic, kEasy);
  h.SaveHighScores(path_);
  const std::vector<std::string> before = PlainLines();
  // A directory standing where the file would go makes that save fail; the later path fails
  // because its parent folder does not exist.
  fs::create_directory(folder_ / "blocked");
  h.InsertScore(u"Bob", 60, kClassic, kEasy);
  testing::internal::CaptureStderr();
  h.SaveHighScores(pf::text_from_utf8((folder_ / "blocked").string()));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("blocked"), std::string::npos);
  testing::internal::CaptureStderr();
  h.SaveHighScores(pf::text_from_utf8((folder_ / "gone" / "hiscores.dat").string()));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("gone"), std::string::npos);
  // Both failed saves report their path on stderr, and the real file still holds only Ala, without
  // Bob.
  EXPECT_EQ(PlainLines(), before);
  EXPECT_TRUE(fs::is_directory(folder_ / "blocked"));
}

}  // namespace

// The first game saves through the global highScores, and its bytes are copied into a second game
// started at the platform stage. Advancing that game to the start screen loads the file, so the
// career entry and the gun best come back.
TEST(HighScoresRestart, ScoresSurviveARestart) {
  std::string saved;
  {
    test::HeadlessGame first;
    if (!first.has_assets()) GTEST_SKIP() << "the built pictures are missing";
    EXPECT_EQ(highScores->InsertScore(u"Ala", 4200, kCareer, kEasy), 1);
    highScores->mgBestScore = 12;
    highScores->mgBestName = u"Ola";
    highScores->SaveHighScores(u"data/hiscores.dat");
    // The file's bytes are read while the first game still exists, before its scope ends.
    saved = first.read_file("data/hiscores.dat");
  }
  test::HeadlessGame second(test::kPlatform);
  second.write_file("data/hiscores.dat", saved);
  second.advance(test::kStartScreen);
  ASSERT_EQ(highScores->kariera1->count(), 1);
  EXPECT_EQ(U8(highScores->kariera1->value_at(0)->name), "Ala");
  EXPECT_EQ(highScores->kariera1->value_at(0)->score, 4200);
  EXPECT_EQ(highScores->mgBestScore, 12);
}

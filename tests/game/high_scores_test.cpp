#include "game/high_scores.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/line_scrambler.h"
#include "game/roles.h"
#include "gamesupport/headless_game.h"
#include "platform/font.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/text.h"
#include "platform/timebase.h"

namespace {

namespace fs = std::filesystem;
using pf::Text;

std::string U8(const Text& t) { return pf::text_to_utf8(t); }

// "name:score" for each entry of a table, in its order.
std::vector<std::string> Entries(const ScoreTable& table) {
  std::vector<std::string> out;
  for (const TScoreEntry* e : *table) out.push_back(U8(e->name) + ":" + std::to_string(e->score));
  return out;
}

class HighScoresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/hiscores-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    path_ = pf::text_from_utf8((folder_ / "hiscores.dat").string());
  }
  void TearDown() override { fs::remove_all(folder_); }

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
      start = end + 2;
    }
    return lines;
  }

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
  const std::vector<int> ten = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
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
    THighScores h;
    for (int s : c.before) h.InsertScore(u"x", s, 1, 2);
    EXPECT_EQ(h.InsertScore(u"new", c.score, 1, 2), c.place);
    EXPECT_EQ(h.klasyczny2->count(), int(c.before.size()) + 1);   // the entry stays either way
  }
}

TEST_F(HighScoresTest, EachModeAndDifficultyHasItsOwnTable) {
  THighScores h;
  struct Case { int mode, difficulty; ScoreTable table; };
  const Case cases[] = {
      {1, 1, h.klasyczny1}, {1, 2, h.klasyczny2}, {1, 3, h.klasyczny3},
      {2, 1, h.kariera1},   {2, 2, h.kariera2},   {2, 3, h.kariera3},
  };
  int score = 1;
  for (const Case& c : cases) {
    EXPECT_EQ(h.InsertScore(u"A", score, c.mode, c.difficulty), 1) << c.mode << "/" << c.difficulty;
    EXPECT_EQ(Entries(c.table), std::vector<std::string>{"A:" + std::to_string(score)}) << c.mode << "/" << c.difficulty;
    ++score;
  }
  EXPECT_EQ(h.InsertScore(u"A", 9, 3, 1), -1);   // no table: nothing kept
  EXPECT_EQ(h.InsertScore(u"A", 9, 1, 4), -1);
}

TEST_F(HighScoresTest, EqualScoresKeepTheirOrder) {
  THighScores h;
  const char16_t* names[] = {u"First", u"Second", u"Third"};
  for (const char16_t* n : names) h.InsertScore(n, 500, 2, 3);
  h.InsertScore(u"Top", 900, 2, 3);
  h.InsertScore(u"Low", 100, 2, 3);
  EXPECT_EQ(Entries(h.kariera3),
            (std::vector<std::string>{"Top:900", "First:500", "Second:500", "Third:500", "Low:100"}));
}

TEST_F(HighScoresTest, FileHoldsTheFirstTenOfEachTableAndTheGunBest) {
  THighScores h;
  h.SaveHighScores(path_);
  EXPECT_EQ(PlainLines(), std::vector<std::string>{"mg=null:0"});

  for (int i = 1; i <= 11; ++i) h.InsertScore(u"P" + pf::int_to_text(i), i * 10, 1, 1);
  h.InsertScore(u"Ewa", 321, 2, 3);
  h.mgBestScore = 77;
  h.mgBestName = u"Jan";
  h.SaveHighScores(path_);
  std::vector<std::string> expected;
  for (int i = 11; i >= 2; --i) expected.push_back("klasyczny1=P" + std::to_string(i) + ":" + std::to_string(i * 10));
  expected.push_back("kariera3=Ewa:321");
  expected.push_back("mg=Jan:77");
  EXPECT_EQ(PlainLines(), expected);
  EXPECT_EQ(h.klasyczny1->count(), 11);   // the eleventh stays in memory

  THighScores again;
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
  h.InsertScore(u"Kept", 1, 2, 2);   // loading appends to what is there
  ASSERT_EQ(h.LoadHighScores(path_), 1);
  EXPECT_EQ(Entries(h.kariera2),
            (std::vector<std::string>{"Kept:1", "Ola:300", "NoScore:0", ":0", "Zed:12", "Early:900"}));
  EXPECT_EQ(h.mgBestScore, -4);
  EXPECT_EQ(U8(h.mgBestName), "Gun");
}

TEST_F(HighScoresTest, MissingFileLeavesTheTablesEmpty) {
  THighScores h;
  EXPECT_EQ(h.LoadHighScores(path_), 0);
  EXPECT_EQ(h.mgBestScore, 0);
  EXPECT_EQ(U8(h.mgBestName), "null");
}

TEST_F(HighScoresTest, FailedSaveKeepsTheOldFileAndSaysSo) {
  THighScores h;
  h.InsertScore(u"Ala", 50, 1, 1);
  h.SaveHighScores(path_);
  const std::vector<std::string> before = PlainLines();
  fs::create_directory(folder_ / "blocked");
  h.InsertScore(u"Bob", 60, 1, 1);
  testing::internal::CaptureStderr();
  h.SaveHighScores(pf::text_from_utf8((folder_ / "blocked").string()));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("blocked"), std::string::npos);
  testing::internal::CaptureStderr();
  h.SaveHighScores(pf::text_from_utf8((folder_ / "gone" / "hiscores.dat").string()));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("gone"), std::string::npos);
  EXPECT_EQ(PlainLines(), before);
  EXPECT_TRUE(fs::is_directory(folder_ / "blocked"));
}

TEST(ScoreTableOrder, StepsRoundBothWays) {
  struct Case { int kind, difficulty, forward, wantKind, wantDifficulty; };
  const Case cases[] = {
      {1, 1, 1, 1, 2}, {1, 3, 1, 2, 1}, {2, 3, 1, 1, 1},   // forward, round from career hard
      {1, 1, 0, 2, 3}, {2, 1, 0, 1, 3}, {2, 2, 0, 2, 1},   // back, round from classic easy
  };
  for (const Case& c : cases) {
    int kind = c.kind, difficulty = c.difficulty;
    StepScoreTable(kind, difficulty, c.forward);
    EXPECT_EQ(kind, c.wantKind) << c.kind << "/" << c.difficulty << " forward " << c.forward;
    EXPECT_EQ(difficulty, c.wantDifficulty) << c.kind << "/" << c.difficulty << " forward " << c.forward;
  }
}

}  // namespace

// The high-score screen on the real start-up's pictures.
namespace {

pf::headless::FrameEvents& EventsIn(int frames) {
  return pf::headless::script().at(pf::headless::frame() + frames);
}

class HighScoreScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!game.has_assets()) GTEST_SKIP() << "the built pictures are missing";
    EventsIn(1).move(400, 300);
    pf::headless::on_flip([this](int) {
      if (recording) shown.push_back({highScores->shownKind, highScores->shownDifficulty, highScores->titleAlpha});
    });
  }
  // What the screen showed at each flip.
  struct Shown { int kind, difficulty; float alpha; };
  std::vector<Shown> Record() {
    shown.clear();
    recording = true;
    highScores->ShowHighScores();
    recording = false;
    return shown;
  }
  // The tables in the order the screen visited them.
  std::vector<std::pair<int, int>> Visited() const {
    std::vector<std::pair<int, int>> v;
    for (const Shown& s : shown) {
      if (s.kind != 0 && (v.empty() || v.back() != std::make_pair(s.kind, s.difficulty))) v.push_back({s.kind, s.difficulty});
    }
    return v;
  }
  int Loads(const std::string& path) const {
    int n = 0;
    for (const std::string& p : pf::headless::load_log()) n += p == path;
    return n;
  }

  test::HeadlessGame game;
  std::vector<Shown> shown;
  bool recording = false;
};

TEST_F(HighScoreScreen, SlideInTakes46FramesUnlessClicked) {
  int before = pf::headless::frame();
  highScores->SlideIn();
  EXPECT_EQ(pf::headless::frame() - before, 46);
  EXPECT_EQ(highScores->titleAlpha, 0.0f);
  EXPECT_EQ(highScores->fadeDirection, 1);

  EventsIn(5).click(1);
  before = pf::headless::frame();
  highScores->SlideIn();
  EXPECT_LE(pf::headless::frame() - before, 7);
}

TEST_F(HighScoreScreen, CareerSelectorOpensCareerTablesAndKeysStepRound) {
  startMenu->buttons[1]->mode = 1;         // career
  startMenu->buttons[2]->difficulty = 3;   // hard
  EventsIn(46 + 20).tap(pf::VK_RIGHT);     // career hard -> classic easy
  EventsIn(46 + 40).tap(pf::VK_LEFT);      // and back
  EventsIn(46 + 60).tap(pf::VK_LEFT);      // career medium
  EventsIn(46 + 80).tap(pf::VK_ESCAPE);
  Record();
  EXPECT_EQ(Visited(), (std::vector<std::pair<int, int>>{{2, 3}, {1, 1}, {2, 3}, {2, 2}}));
  // The title fades out over ten frames before the next table shows.
  int firstSwitch = 0;
  while (shown[size_t(firstSwitch)].kind != 1) ++firstSwitch;
  EXPECT_GE(firstSwitch, 46 + 20 + 9);
  EXPECT_LE(firstSwitch, 46 + 20 + 13);
}

TEST_F(HighScoreScreen, ClassicAndRelaxedOpenClassicTablesAndTheyAdvanceEveryFiveSeconds) {
  for (int mode : {2, 3}) {
    SCOPED_TRACE(mode);
    startMenu->buttons[1]->mode = mode;
    startMenu->buttons[2]->difficulty = 3;
    EventsIn(46 + 60 * 11).tap(pf::VK_ESCAPE);   // eleven seconds
    Record();
    EXPECT_EQ(Visited(), (std::vector<std::pair<int, int>>{{1, 3}, {2, 1}, {2, 2}}));
    highScores->shownKind = 0;
  }
}

TEST_F(HighScoreScreen, ArrowButtonsStepAndTheMenuButtonLeaves) {
  startMenu->buttons[1]->mode = 2;
  startMenu->buttons[2]->difficulty = 1;
  EventsIn(46 + 10).move(330, 565).click(1);   // previous: classic easy -> career hard
  EventsIn(46 + 40).move(470, 565).click(1);   // next: back to classic easy
  EventsIn(46 + 70).move(50, 565).click(1);    // the menu button
  const int before = pf::headless::frame();
  Record();
  EXPECT_LT(pf::headless::frame() - before, 46 + 80);
  EXPECT_EQ(Visited(), (std::vector<std::pair<int, int>>{{1, 1}, {2, 3}, {1, 1}}));
  EXPECT_EQ(menuButton->clicked, 0);
}

TEST_F(HighScoreScreen, ButtonPicturesAreLoadedOnce) {
  for (int visit = 0; visit < 2; ++visit) {
    EventsIn(50).tap(pf::VK_ESCAPE);
    highScores->ShowHighScores();
  }
  EXPECT_EQ(Loads("gfx/story/next.png"), 1);
  EXPECT_EQ(Loads("gfx/story/prev.png"), 1);
  EXPECT_TRUE(highScores->nextImage);
}

// A table unfolds row by row: at step 35 three rows stand whole, the fourth at half
// height from its top, the fifth not yet.
TEST_F(HighScoreScreen, RowsUnfoldOneByOne) {
  for (int i = 0; i < 6; ++i) highScores->InsertScore(u"WWWWWW", 900 - i, 1, 2);
  highScores->DrawScoreTable(1, 2);   // a new table starts from step 1
  EXPECT_EQ(highScores->revealStep, 1.0f);
  highScores->titleAlpha = 1;
  highScores->fadeDirection = 0;
  highScores->revealStep = 34;
  highScores->lastRevealTime = pf::elapsed_millis() - 100;
  pf::clear_screen();
  highScores->DrawScoreTable(1, 2);
  ASSERT_EQ(highScores->revealStep, 35.0f);
  const int step = pf::text_height() + 3;
  auto white = [](int y, int h) { return test::count_canvas_pixels(255, y, 300, h, {255, 255, 255, 255}, 0); };
  for (int row = 0; row < 3; ++row) EXPECT_GT(white(130 + step * row + step / 2, step / 2), 0) << "row " << row;
  const int row3 = 130 + step * 3;
  EXPECT_GT(white(row3, step / 2), 0);
  EXPECT_EQ(white(row3 + step / 2 + 1, step - step / 2 - 1), 0);
  EXPECT_EQ(white(130 + step * 4, step * 2), 0);
}

TEST_F(HighScoreScreen, EmptyTableShowsOnlyTheTitle) {
  highScores->titleAlpha = 1;
  highScores->revealStep = 100;
  highScores->shownKind = 2;
  highScores->shownDifficulty = 1;
  pf::clear_screen();
  highScores->DrawScoreTable(2, 1);
  const int step = pf::text_height() + 3;
  EXPECT_EQ(test::count_canvas_pixels(200, 130, 400, step * 10, {255, 255, 255, 255}, 0), 0);
  EXPECT_GT(test::count_canvas_pixels(250, 75, 300, 35, {255, 255, 255, 255}, 0), 20);
}

}  // namespace

TEST(HighScoresRestart, ScoresSurviveARestart) {
  std::string saved;
  {
    test::HeadlessGame first;
    if (!first.has_assets()) GTEST_SKIP() << "the built pictures are missing";
    EXPECT_EQ(highScores->InsertScore(u"Ala", 4200, 2, 1), 1);
    highScores->mgBestScore = 12;
    highScores->mgBestName = u"Ola";
    highScores->SaveHighScores(u"data/hiscores.dat");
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

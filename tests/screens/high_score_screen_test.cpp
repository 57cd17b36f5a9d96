// The high-score screen on the real start-up's pictures, and its order of tables.
#include "screens/high_score_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/roles.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/timebase.h"
#include "support/headless_game.h"

namespace {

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

pf::headless::FrameEvents& EventsIn(int frames) {
  return pf::headless::script().at(pf::headless::frame() + frames);
}

class HighScoreScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!game.has_assets()) GTEST_SKIP() << "the built pictures are missing";
    EventsIn(1).move(400, 300);
    pf::headless::on_flip([this](int) {
      if (recording) shown.push_back({highScoreScreen->shownKind, highScoreScreen->shownDifficulty, highScoreScreen->titleAlpha});
    });
  }
  // What the screen showed at each flip.
  struct Shown { int kind, difficulty; float alpha; };
  std::vector<Shown> Record() {
    shown.clear();
    recording = true;
    highScoreScreen->ShowHighScores();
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
  highScoreScreen->SlideIn();
  EXPECT_EQ(pf::headless::frame() - before, 46);
  EXPECT_EQ(highScoreScreen->titleAlpha, 0.0f);
  EXPECT_EQ(highScoreScreen->fadeDirection, 1);

  EventsIn(5).click(1);
  before = pf::headless::frame();
  highScoreScreen->SlideIn();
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
    highScoreScreen->shownKind = 0;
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
    highScoreScreen->ShowHighScores();
  }
  EXPECT_EQ(Loads("gfx/story/next.png"), 1);
  EXPECT_EQ(Loads("gfx/story/prev.png"), 1);
  EXPECT_TRUE(highScoreScreen->nextImage);
}

// A table unfolds row by row: at step 35 three rows stand whole, the fourth at half
// height from its top, the fifth not yet.
TEST_F(HighScoreScreen, RowsUnfoldOneByOne) {
  for (int i = 0; i < 6; ++i) highScores->InsertScore(u"WWWWWW", 900 - i, 1, 2);
  highScoreScreen->DrawScoreTable(1, 2);   // a new table starts from step 1
  EXPECT_EQ(highScoreScreen->revealStep, 1.0f);
  highScoreScreen->titleAlpha = 1;
  highScoreScreen->fadeDirection = 0;
  highScoreScreen->revealStep = 34;
  highScoreScreen->lastRevealTime = pf::elapsed_millis() - 100;
  pf::clear_screen();
  highScoreScreen->DrawScoreTable(1, 2);
  ASSERT_EQ(highScoreScreen->revealStep, 35.0f);
  const int step = pf::text_height() + 3;
  auto white = [](int y, int h) { return test::count_canvas_pixels(255, y, 300, h, {255, 255, 255, 255}, 0); };
  for (int row = 0; row < 3; ++row) EXPECT_GT(white(130 + step * row + step / 2, step / 2), 0) << "row " << row;
  const int row3 = 130 + step * 3;
  EXPECT_GT(white(row3, step / 2), 0);
  EXPECT_EQ(white(row3 + step / 2 + 1, step - step / 2 - 1), 0);
  EXPECT_EQ(white(130 + step * 4, step * 2), 0);
}

TEST_F(HighScoreScreen, EmptyTableShowsOnlyTheTitle) {
  highScoreScreen->titleAlpha = 1;
  highScoreScreen->revealStep = 100;
  highScoreScreen->shownKind = 2;
  highScoreScreen->shownDifficulty = 1;
  pf::clear_screen();
  highScoreScreen->DrawScoreTable(2, 1);
  const int step = pf::text_height() + 3;
  EXPECT_EQ(test::count_canvas_pixels(200, 130, 400, step * 10, {255, 255, 255, 255}, 0), 0);
  EXPECT_GT(test::count_canvas_pixels(250, 75, 300, 35, {255, 255, 255, 255}, 0), 20);
}

}  // namespace


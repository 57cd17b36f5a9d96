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

using Table = std::pair<ScoreTableKind, Difficulty>;
// The six score tables, as pairs of kind and difficulty, in the order the screen steps through
// them.
constexpr Table kClassicEasy = {ScoreTableKind::kClassic, Difficulty::kEasy};
constexpr Table kClassicMedium = {ScoreTableKind::kClassic, Difficulty::kMedium};
constexpr Table kClassicHard = {ScoreTableKind::kClassic, Difficulty::kHard};
constexpr Table kCareerEasy = {ScoreTableKind::kCareer, Difficulty::kEasy};
constexpr Table kCareerMedium = {ScoreTableKind::kCareer, Difficulty::kMedium};
constexpr Table kCareerHard = {ScoreTableKind::kCareer, Difficulty::kHard};

// "classic easy" .. "career hard", as the screen's title names them.
std::string Name(const Table& t) {
  // Builds the table's name from its kind and difficulty, so failed expectations print readable
  // names.
  const std::string kind = t.first == ScoreTableKind::kClassic ? "classic " : "career ";
  switch (t.second) {
    case Difficulty::kEasy: return kind + "easy";
    case Difficulty::kMedium: return kind + "medium";
    case Difficulty::kHard: return kind + "hard";
  }
  // Reached only for a difficulty outside the three handled cases.
  return kind + "?";
}

std::vector<std::string> Names(const std::vector<Table>& tables) {
  std::vector<std::string> names;
  for (const Table& t : tables) names.push_back(Name(t));
  return names;
}

// Forward runs classic easy, medium, hard, then career easy to career hard and back round to
// classic easy; 0 steps the other way, so classic easy goes back to career hard.
TEST(ScoreTableOrder, StepsRoundBothWays) {
  struct Case { Table from; int forward; Table want; };
  const Case cases[] = {
      {kClassicEasy, 1, kClassicMedium}, {kClassicHard, 1, kCareerEasy}, {kCareerHard, 1, kClassicEasy},
      {kClassicEasy, 0, kCareerHard},    {kCareerEasy, 0, kClassicHard},  {kCareerMedium, 0, kCareerEasy},
  };
  for (const Case& c : cases) {
    Table t = c.from;
    // Both parts of the pair are changed in place, which is why a copy is stepped and c.from stays
    // for the message.
    StepScoreTable(t.first, t.second, c.forward);
    EXPECT_EQ(Name(t), Name(c.want)) << Name(c.from) << (c.forward ? " forward" : " back");
  }
}

pf::headless::FrameEvents& EventsIn(int frames) {
  return pf::headless::script().at(pf::headless::frame() + frames);
}

class HighScoreScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!game.has_assets()) GTEST_SKIP() << "the built pictures are missing";
    // The mouse starts in the screen's middle, away from the arrow and menu buttons near y 565.
    EventsIn(1).move(400, 300);
    // The hook runs at every flip but records only while recording is set, so frames flipped
    // outside Record are left out.
    pf::headless::on_flip([this](int) {
      if (recording) shown.push_back({highScoreScreen->shownKind, highScoreScreen->shownDifficulty, highScoreScreen->titleAlpha});
    });
  }
  // What the screen showed at each flip.
  struct Shown {
    std::optional<ScoreTableKind> kind;
    std::optional<Difficulty> difficulty;
    float alpha;
  };
  // Runs the whole screen and returns what each of its flips showed, from the slide-in to leaving.
  std::vector<Shown> Record() {
    shown.clear();
    recording = true;
    highScoreScreen->ShowHighScores();
    recording = false;
    return shown;
  }
  // The tables in the order the screen visited them.
  std::vector<std::string> Visited() const {
    std::vector<Table> v;
    for (const Shown& s : shown) {
      // Flips with no table yet are skipped and repeats of the table just seen are merged, while a
      // return to an earlier table after a different one counts again.
      if (s.kind && (v.empty() || v.back() != Table{*s.kind, *s.difficulty})) v.push_back({*s.kind, *s.difficulty});
    }
    return Names(v);
  }
  // How many times the path appears in the load log, so a second load of one picture shows up as
  // 2.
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
  // Without input the slide-in flips 46 frames, and it ends with the title at alpha 0 and set to
  // fade in.
  EXPECT_EQ(pf::headless::frame() - before, 46);
  EXPECT_EQ(highScoreScreen->titleAlpha, 0.0f);
  EXPECT_EQ(highScoreScreen->fadeDirection, 1);

  // A click in frame 5 cuts the slide-in short, to at most 7 frames.
  EventsIn(5).click(1);
  before = pf::headless::frame();
  highScoreScreen->SlideIn();
  EXPECT_LE(pf::headless::frame() - before, 7);
}

TEST_F(HighScoreScreen, CareerSelectorOpensCareerTablesAndKeysStepRound) {
  startMenu->buttons[1]->mode = GameMode::kCareer;
  startMenu->buttons[2]->difficulty = Difficulty::kHard;
  // Key times are counted from after the 46-frame slide-in.
  EventsIn(46 + 20).tap(pf::VK_RIGHT);     // career hard -> classic easy
  EventsIn(46 + 40).tap(pf::VK_LEFT);      // and back
  EventsIn(46 + 60).tap(pf::VK_LEFT);      // career medium
  EventsIn(46 + 80).tap(pf::VK_ESCAPE);
  Record();
  EXPECT_EQ(Visited(), Names({kCareerHard, kClassicEasy, kCareerHard, kCareerMedium}));
  // The title fades out over ten frames before the next table shows.
  int firstSwitch = 0;
  while (shown[size_t(firstSwitch)].kind != ScoreTableKind::kClassic) ++firstSwitch;
  // The first classic frame must come 9 to 13 frames after the key: the ten-frame fade-out plus
  // some slack.
  EXPECT_GE(firstSwitch, 46 + 20 + 9);
  EXPECT_LE(firstSwitch, 46 + 20 + 13);
}

TEST_F(HighScoreScreen, ClassicAndRelaxedOpenClassicTablesAndTheyAdvanceEveryFiveSeconds) {
  for (GameMode mode : {GameMode::kClassic, GameMode::kRelaxed}) {
    SCOPED_TRACE(mode == GameMode::kClassic ? "classic" : "relaxed");
    startMenu->buttons[1]->mode = mode;
    startMenu->buttons[2]->difficulty = Difficulty::kHard;
    // 660 frames after the slide-in, eleven seconds, long enough for two switches at five and ten
    // seconds but not a third.
    EventsIn(46 + 60 * 11).tap(pf::VK_ESCAPE);   // eleven seconds
    Record();
    EXPECT_EQ(Visited(), Names({kClassicHard, kCareerEasy, kCareerMedium}));
    // Clearing the shown table makes the second mode open on its own table instead of going on
    // from the first run's.
    highScoreScreen->shownKind.reset();
  }
}

TEST_F(HighScoreScreen, ArrowButtonsStepAndTheMenuButtonLeaves) {
  startMenu->buttons[1]->mode = GameMode::kClassic;
  startMenu->buttons[2]->difficulty = Difficulty::kEasy;
  // Clicks at x 330 and 470 hit the previous and next arrows; x 50 hits the menu button, all at y
  // 565.
  EventsIn(46 + 10).move(330, 565).click(1);   // previous: classic easy -> career hard
  EventsIn(46 + 40).move(470, 565).click(1);   // next: back to classic easy
  EventsIn(46 + 70).move(50, 565).click(1);    // the menu button
  const int before = pf::headless::frame();
  Record();
  // The screen must end soon after the menu button's click, 70 frames after the slide-in.
  EXPECT_LT(pf::headless::frame() - before, 46 + 80);
  EXPECT_EQ(Visited(), Names({kClassicEasy, kCareerHard, kClassicEasy}));
  // The click that leaves the screen must not also count on the menu button's clicked field.
  EXPECT_EQ(menuButton->clicked, 0);
}

// Two visits, each ended by Escape after 50 frames, must load each arrow picture only once and
// keep it loaded afterwards.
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
  // Six scores, 900 down to 895, so more rows exist than the reveal at step 35 uncovers.
  for (int i = 0; i < 6; ++i) highScores->InsertScore(u"WWWWWW", 900 - i, kClassicMedium.first, kClassicMedium.second);
  highScoreScreen->DrawScoreTable(ScoreTableKind::kClassic, Difficulty::kMedium);   // a new table starts from step 1
  EXPECT_EQ(highScoreScreen->revealStep, 1.0f);
  highScoreScreen->titleAlpha = 1;
  highScoreScreen->fadeDirection = 0;
  // Step 34 with the last reveal 100 ms back makes the next draw advance the reveal to exactly 35.
  highScoreScreen->revealStep = 34;
  highScoreScreen->lastRevealTime = pf::elapsed_millis() - 100;
  pf::clear_screen();
  highScoreScreen->DrawScoreTable(ScoreTableKind::kClassic, Difficulty::kMedium);
  ASSERT_EQ(highScoreScreen->revealStep, 35.0f);
  // Row pitch is the text height plus 3, with the first row at y 130.
  const int step = pf::text_height() + 3;
  auto white = [](int y, int h) { return test::count_canvas_pixels(255, y, 300, h, {255, 255, 255, 255}, 0); };
  // The lower half of each of the first three rows has white, so they are drawn at full height.
  for (int row = 0; row < 3; ++row) EXPECT_GT(white(130 + step * row + step / 2, step / 2), 0) << "row " << row;
  const int row3 = 130 + step * 3;
  EXPECT_GT(white(row3, step / 2), 0);
  // Row 3 shows white in its top half and none below the half, so it is cut at half height from
  // its top.
  EXPECT_EQ(white(row3 + step / 2 + 1, step - step / 2 - 1), 0);
  EXPECT_EQ(white(130 + step * 4, step * 2), 0);
}

TEST_F(HighScoreScreen, EmptyTableShowsOnlyTheTitle) {
  highScoreScreen->titleAlpha = 1;
  highScoreScreen->revealStep = 100;
  highScoreScreen->shownKind = ScoreTableKind::kCareer;
  highScoreScreen->shownDifficulty = Difficulty::kEasy;
  pf::clear_screen();
  highScoreScreen->DrawScoreTable(ScoreTableKind::kCareer, Difficulty::kEasy);
  const int step = pf::text_height() + 3;
  // No score was inserted into career easy in this test, so ten rows below y 130 stay free of
  // white.
  EXPECT_EQ(test::count_canvas_pixels(200, 130, 400, step * 10, {255, 255, 255, 255}, 0), 0);
  // The title band between y 75 and 110 must still be drawn with white text.
  EXPECT_GT(test::count_canvas_pixels(250, 75, 300, 35, {255, 255, 255, 255}, 0), 20);
}

}  // namespace


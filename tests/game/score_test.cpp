// Score, money and the level statistics: what each kind caught or dropped changes, the
// pulse, the effectiveness text, and where the digits and the statistics lines are drawn.
#include <gtest/gtest.h>

#include <vector>

#include "app/roles.h"
#include "platform/headless.h"
#include "platform/timebase.h"
#include "support/cell_strip.h"
#include "support/headless_game.h"

namespace {

// Fixture for the score tests: each test gets a headless game without assets, the egg kinds
// loaded, and a score reset to its starting state.
class ScoreTest : public testing::Test {
 protected:
  ScoreTest() : game(test::kGraphics, test::kNoAssets) {
    eggKinds->Load();
    score->ResetAll();
  }
  test::HeadlessGame game;
};

TEST_F(ScoreTest, EachKindCaughtOrDropped) {
  struct Case {
    int kind;
    int points;
    int caughtClearsOnlyGood;
    int droppedClearsAllBonuses;
    int droppedClearsNoBroken;
  };
  // Columns: kind, points it adds when caught, whether catching it clears onlyGoodFlag, and
  // whether dropping it clears allBonusesFlag or noBrokenFlag. Kinds 7 and 8 subtract points and
  // spoil "only good". Dropping 0-4 spoils "no broken", dropping 5, 6 or 9 spoils "all bonuses",
  // and dropping 10-12 changes no flag.
  const Case cases[] = {
      {0, 10, 0, 0, 1},  {1, 15, 0, 0, 1},  {2, 10, 0, 0, 1},  {3, 15, 0, 0, 1},  {4, 25, 0, 0, 1},
      {5, 50, 0, 1, 0},  {6, 75, 0, 1, 0},  {7, -5, 1, 0, 0},  {8, -25, 1, 0, 0}, {9, 100, 0, 1, 0},
      {10, 150, 0, 0, 0}, {11, 10, 0, 0, 0}, {12, 10, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    score->ResetAll();
    // Zeroed so that any pulse state seen after the catch comes from AddCatch alone.
    score->growState = score->shrinkState = 0;
    // Nonzero starting values, so each check shows that the points were added rather than
    // assigned: kind 4 must give 45, 1025 and 225.
    score->money = 20;
    score->total = 1000;
    score->levelScore = 200;
    score->AddCatch(c.kind);
    EXPECT_EQ(score->money, 20 + c.points);
    EXPECT_EQ(score->total, 1000 + c.points);
    EXPECT_EQ(score->levelScore, 200 + c.points);
    // The sign of the points picks the pulse. Kind 7 (-5) sets shrinkState and leaves growState at
    // 0, while kind 0 (+10) does the opposite.
    EXPECT_EQ(score->growState, c.points >= 1 ? 1 : 0);
    EXPECT_EQ(score->shrinkState, c.points >= 1 ? 0 : 1);
    EXPECT_EQ(score->onlyGoodFlag, 1 - c.caughtClearsOnlyGood);
    EXPECT_EQ(score->allBonusesFlag, 1) << "a catch never clears it";
    EXPECT_EQ(score->noBrokenFlag, 1) << "a catch never clears it";

    score->ResetAll();
    // A dropped egg goes through SetFlags only, so the score stays at 0 and "only good" stays set.
    score->SetFlags(c.kind, 0);   // what a broken egg does
    EXPECT_EQ(score->total, 0);
    EXPECT_EQ(score->onlyGoodFlag, 1);
    EXPECT_EQ(score->allBonusesFlag, 1 - c.droppedClearsAllBonuses);
    EXPECT_EQ(score->noBrokenFlag, 1 - c.droppedClearsNoBroken);
  }
  // Money may go below 0.
  score->ResetAll();
  // From a reset score, kind 8 takes 25 away, leaving money and Total() at -25.
  score->AddCatch(8);
  EXPECT_EQ(score->money, -25);
  EXPECT_EQ(score->Total(), -25);
}

// Kind 10 adds 150. ResetLevel must keep all three scores, zero the per-level goal and spawn
// counters, and set the three flags again (their sum is 3).
TEST_F(ScoreTest, ResetLevelKeepsTheScores) {
  score->AddCatch(10);
  score->pointsToGain = 400;
  score->goodEggsSpawned = score->badEggsSpawned = score->bonusEggsSpawned = 3;
  score->onlyGoodFlag = score->allBonusesFlag = score->noBrokenFlag = 0;
  score->ResetLevel();
  EXPECT_EQ(score->total, 150);
  EXPECT_EQ(score->money, 150);
  EXPECT_EQ(score->levelScore, 150);
  EXPECT_EQ(score->pointsToGain, 0);
  EXPECT_EQ(score->goodEggsSpawned + score->badEggsSpawned + score->bonusEggsSpawned, 0);
  EXPECT_EQ(score->onlyGoodFlag + score->allBonusesFlag + score->noBrokenFlag, 3);
}

// Frames until the pulse is back at rest, and how far it went.
struct PulseRun {
  int frames;
  float extremeAlpha;
  float extremeYScale;
};
// Steps Pulse until both pulse states are back to 0. It tracks the maximum when growing and the
// minimum when shrinking, starting from the current values. It runs at least one frame and stops
// at 100, so a pulse that never settles fails the frame count instead of hanging.
PulseRun RunPulse(bool grow) {
  PulseRun run{0, score->pulseAlpha, score->pulseYScale};
  do {
    score->Pulse();
    ++run.frames;
    if (grow ? score->pulseAlpha > run.extremeAlpha : score->pulseAlpha < run.extremeAlpha)
      run.extremeAlpha = score->pulseAlpha;
    if (grow ? score->pulseYScale > run.extremeYScale : score->pulseYScale < run.extremeYScale)
      run.extremeYScale = score->pulseYScale;
  } while ((score->growState != 0 || score->shrinkState != 0) && run.frames < 100);
  return run;
}

TEST_F(ScoreTest, PulseAfterACatch) {
  score->AddCatch(0);
  const PulseRun grow = RunPulse(true);
  // A grow takes 8 frames, peaks at alpha 1.0 and y scale about 1.2, then returns to rest at 0.8
  // and 1.0.
  EXPECT_EQ(grow.frames, 8);
  EXPECT_FLOAT_EQ(grow.extremeAlpha, 1.0f);
  EXPECT_NEAR(grow.extremeYScale, 1.2, 0.01);
  EXPECT_FLOAT_EQ(score->pulseAlpha, 0.8f);
  EXPECT_FLOAT_EQ(score->pulseYScale, 1.0f);

  score->AddCatch(8);
  const PulseRun shrink = RunPulse(false);
  // A shrink takes one frame longer than a grow.
  EXPECT_EQ(shrink.frames, 9);
  // At 0.55 it turns back within the same frame: about 0.6 and 0.8 are what shows.
  EXPECT_NEAR(shrink.extremeAlpha, 0.6, 0.001);
  EXPECT_NEAR(shrink.extremeYScale, 0.8, 0.001);
  EXPECT_FLOAT_EQ(score->pulseAlpha, 0.8f);
  EXPECT_FLOAT_EQ(score->pulseYScale, 1.0f);

  // A new catch starts the pulse again from rest.
  score->AddCatch(1);
  // Two frames into a pulse, a second catch snaps alpha and scale straight back to rest. A full
  // 8-frame grow then follows.
  score->Pulse();
  score->Pulse();
  score->AddCatch(1);
  EXPECT_FLOAT_EQ(score->pulseAlpha, 0.8f);
  EXPECT_FLOAT_EQ(score->pulseYScale, 1.0f);
  EXPECT_EQ(RunPulse(true).frames, 8);
}

TEST(Effectiveness, FiveCharactersOfNineDigits) {
  struct Case {
    int total, pointsToGain;
    const char16_t* text;
  };
  const Case cases[] = {
      {50, 100, u"50.00"},
      {100, 100, u"100.0"},
      {15, 200, u"7.500"},
      {15432, 12500, u"123.4"},   // 123.456: cut, not rounded
      {250, 100, u"250.0"},       // the total is the run's: more than 100 is possible
      {-25, 100, u"-25.0"},
      {0, 100, u"0.000"},
      {0, 0, u"0.000"},           // nothing to gain: no division
      {75, 0, u"0.000"},
  };
  for (const Case& c : cases) {
    // Compared as UTF-8 so that a failure prints readable strings.
    EXPECT_EQ(pf::text_to_utf8(EffectivenessText(c.total, c.pointsToGain)), pf::text_to_utf8(c.text))
        << c.total << " of " << c.pointsToGain;
  }
}

// The cells at the big-digit places of the score, from x 760 leftwards; "." for none.
std::string ScoreCells(int count) {
  // Digit slot i starts 25 pixels left of the one before, at 760. It is sampled at its centre
  // (+12, +16) for a 25x32 cell.
  std::string cells;
  for (int i = 0; i < count; ++i) {
    const int cell = test::CellAt(760 - 25 * i + 12, 28 + 16);
    // Cells 0-9 are digits, 10 is the minus sign and 11 the dollar sign.
    cells += cell < 0 ? '.' : cell == 10 ? '-' : cell == 11 ? '$' : char('0' + cell);
  }
  return cells;
}

TEST_F(ScoreTest, ScoreDigitsAndMinusSign) {
  // Eleven 25x32 cells: the ten digits plus the minus sign.
  score->bigDigits = test::MakeCellStrip("big-digits", 11, 25, 32);
  // Full alpha, so the default alpha that CellAt matches against fits the drawn digits.
  score->pulseAlpha = 1;
  struct Case {
    int which;
    int total, levelScore;
    const char* cells;
  };
  // Digits go right to left from the units, so 1234 reads "4321" and 100 reads "001". A negative
  // value gets its minus sign in the next slot to the left: -25 reads "52-".
  const Case cases[] = {
      {1, 1234, 7, "4321."},
      {0, 1234, 7, "7...."},
      {2, 1234, 7, "7...."},   // any value other than 1 shows the level score
      {0, 0, -25, "52-.."},
      {1, 0, 5, "0...."},
      {1, 100, 0, "001.."},
  };
  for (const Case& c : cases) {
    pf::clear_screen();
    score->total = c.total;
    score->levelScore = c.levelScore;
    score->DrawScore(c.which);
    EXPECT_EQ(ScoreCells(5), c.cells) << "which " << c.which << ", total " << c.total << ", level "
                                      << c.levelScore;
  }
}

TEST_F(ScoreTest, GoalAtHalfSizeWithItsLabel) {
  score->bigDigits = test::MakeCellStrip("big-digits", 11, 25, 32);
  test::MakeCellStrip("gfx/inne/goal", 1, 30, 16);   // the label, cell 0's colour
  score->pulseAlpha = 1;
  score->levelScore = 3;
  // With a goal set, its digits are drawn at half size above the score: 150 puts 0 at 770, 5 at
  // 757 and 1 at 744.
  score->SetGoal(150);
  pf::clear_screen();
  score->DrawScore(0);
  // Half-size digits 13 pixels apart from x 770 at y 8, at alpha 0.8.
  EXPECT_EQ(test::CellAt(770 + 6, 8 + 8, 0.8), 0);
  EXPECT_EQ(test::CellAt(757 + 6, 8 + 8, 0.8), 5);
  EXPECT_EQ(test::CellAt(744 + 6, 8 + 8, 0.8), 1);
  // The label ends where the next digit would have gone (731), drawn full size.
  EXPECT_EQ(test::CellAt(730, 8 + 8, 0.8), 0);
  EXPECT_EQ(test::CellAt(701, 8 + 8, 0.8), 0);
  EXPECT_EQ(test::CellAt(700, 8 + 8, 0.8), -1);
  EXPECT_EQ(test::CellAt(760 + 12, 28 + 16), 3) << "the score itself";

  // After ClearGoal neither the goal's digits nor its label are drawn.
  score->ClearGoal();
  pf::clear_screen();
  score->DrawScore(0);
  EXPECT_EQ(test::CellAt(770 + 6, 8 + 8, 0.8), -1);
  EXPECT_EQ(test::CellAt(720, 8 + 8, 0.8), -1);

  // The label is read once, however often a goal is set.
  auto goalLoads = [] {
    int loads = 0;
    for (const std::string& path : pf::headless::load_log()) loads += path == "gfx/inne/goal.png" ? 1 : 0;
    return loads;
  };
  const int loadsBefore = goalLoads();
  score->SetGoal(10);
  score->SetGoal(20);
  // Setting the goal again changes the value but reads the image no more times.
  EXPECT_EQ(goalLoads(), loadsBefore);
  EXPECT_EQ(score->goal, 20);
  EXPECT_NE(score->goalImage, nullptr);
}

TEST_F(ScoreTest, MoneyWithItsSign) {
  // Money uses the timer's small digits: twelve 20x26 cells, with cell 11 the dollar sign.
  levelTimer->smallDigits = test::MakeCellStrip("small-digits", 12, 20, 26);
  score->pulseAlpha = 1;
  struct Case {
    int money;
    const char* cells;
  };
  // The dollar sign follows the last digit to the left. Negative money shows as "0$", the same as
  // 0.
  const Case cases[] = {{305, "503$."}, {0, "0$..."}, {-40, "0$..."}, {9, "9$..."}};
  for (const Case& c : cases) {
    pf::clear_screen();
    score->money = c.money;
    score->DrawMoney();
    std::string cells;
    for (int i = 0; i < 5; ++i) {
      // Centre of a 20x26 cell in slot i.
      const int cell = test::CellAt(760 - 25 * i + 10, 64 + 13);
      cells += cell < 0 ? '.' : cell == 11 ? '$' : char('0' + cell);
    }
    EXPECT_EQ(cells, c.cells) << c.money;
  }
}

// The columns of a band of the canvas in which anything is drawn.
std::vector<int> LitColumns(int y, int height) {
  const pf::PixmapRef canvas = pf::headless::canvas();
  std::vector<int> lit;
  for (int x = 0; x < 800; ++x) {
    bool any = false;
    for (int row = y; row < y + height && !any; ++row) {
      const test::Rgba c = test::pixel_at(canvas, x, row);
      any = c.r != 0 || c.g != 0 || c.b != 0;
    }
    if (any) lit.push_back(x);
  }
  return lit;
}

TEST_F(ScoreTest, StatisticsBonusLinesInOrderWithoutGaps) {
  pf::TimerRef fade = pf::create_timer(100);
  // Far past the 260 ticks by which the bonus lines appear (see the next test), so every group is
  // fully shown.
  fade->ticks = 1000;
  struct Case {
    const char* name;
    int allBonuses, onlyGood, noBroken, bonusSpawned, badSpawned;
    std::vector<std::u16string> lines;
  };
  // The second case sets allBonusesFlag but spawned no bonus egg, and no "All bonuses" line is
  // drawn. The lines present always fill slots from y 320 down in 20-pixel steps.
  const Case cases[] = {
      {"every line", 1, 1, 1, 2, 3,
       {u"All bonuses collected!", u"Only good eggs collected", u"Congratulations! No broken eggs",
        u"2 bonus eggs on this level", u"3 bad eggs on this level"}},
      {"all bonuses needs a bonus egg", 1, 1, 0, 0, 0, {u"Only good eggs collected"}},
      {"only the last two", 0, 0, 0, 1, 1, {u"1 bonus eggs on this level", u"1 bad eggs on this level"}},
      {"no broken and bad", 0, 0, 1, 0, 4, {u"Congratulations! No broken eggs", u"4 bad eggs on this level"}},
      {"none", 0, 0, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    score->allBonusesFlag = c.allBonuses;
    score->onlyGoodFlag = c.onlyGood;
    score->noBrokenFlag = c.noBroken;
    score->bonusEggsSpawned = c.bonusSpawned;
    score->badEggsSpawned = c.badSpawned;
    pf::clear_screen();
    score->DrawStatistics(fade);
    pf::set_image_font(nullptr);
    // Six slots, one more than the most lines possible, so a stray extra line also fails.
    for (size_t i = 0; i < 6; ++i) {
      const std::vector<int> lit = LitColumns(320 + 20 * int(i), 14);
      if (i >= c.lines.size()) {
        EXPECT_TRUE(lit.empty()) << "line " << i << " should be empty";
        continue;
      }
      ASSERT_FALSE(lit.empty()) << "line " << i;
      // Left aligned at 200 (its grey shadow one pixel left), as wide as its text.
      EXPECT_NEAR(lit.front(), 200, 1) << "line " << i;
      // The last glyph's ink may end a little before its advance.
      const int end = 200 + pf::text_width(c.lines[i]);
      // The last lit column must fall between 4 pixels before and 1 past 200 + text width.
      EXPECT_LE(lit.back(), end + 1) << "line " << i;
      EXPECT_GE(lit.back(), end - 4) << "line " << i;
    }
  }
}

// Groups appear by fade ticks: title from 30, results from 130, bonus title from 180, bonus lines
// from 260.
TEST_F(ScoreTest, StatisticsGroupsFadeInOneAfterAnother) {
  pf::TimerRef fade = pf::create_timer(100);
  // Nothing to gain with a nonzero total: the effectiveness value must still read "0.000" without
  // dividing.
  score->pointsToGain = 0;
  score->total = 40;
  struct Case {
    int ticks;
    bool title, results, bonusTitle, bonusLines;
  };
  const Case cases[] = {
      {0, false, false, false, false},
      {30, true, false, false, false},
      {130, true, true, false, false},
      {180, true, true, true, false},
      {260, true, true, true, true},
  };
  for (const Case& c : cases) {
    fade->ticks = c.ticks;
    pf::clear_screen();
    score->DrawStatistics(fade);
    EXPECT_EQ(!LitColumns(120, 20).empty(), c.title) << c.ticks;
    EXPECT_EQ(!LitColumns(180, 14).empty(), c.results) << c.ticks;
    EXPECT_EQ(!LitColumns(260, 20).empty(), c.bonusTitle) << c.ticks;
    EXPECT_EQ(!LitColumns(320, 14).empty(), c.bonusLines) << c.ticks;
  }
  // The effectiveness line: its label at 200, its value ending at 600, no division by 0.
  pf::set_image_font(nullptr);
  const std::vector<int> lit = LitColumns(220, 14);
  ASSERT_FALSE(lit.empty());
  EXPECT_NEAR(lit.front(), 200, 1);
  EXPECT_NEAR(lit.back(), 600, 2);
  // The value is right aligned so that it ends at 600.
  const int valueStart = 600 - pf::text_width(u"0.000 %");
  for (int x : lit) {
    // Every lit column must lie in the label or the value; anything between them is a stray pixel.
    const bool inLabel = x <= 200 + pf::text_width(u"Effectiveness") + 1;
    const bool inValue = x >= valueStart - 1;
    EXPECT_TRUE(inLabel || inValue) << "stray pixels at x " << x;
  }
}

}  // namespace

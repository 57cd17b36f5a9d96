// The level clock: whole seconds of the millisecond clock, M:SS at the top right.
#include <gtest/gtest.h>

#include "app/roles.h"
#include "platform/headless.h"
#include "platform/timebase.h"
#include "support/cell_strip.h"
#include "support/headless_game.h"

namespace {

class LevelTimerTest : public testing::Test {
 protected:
  LevelTimerTest() : game(test::kGraphics, test::kNoAssets) {
    levelTimer->smallDigits = test::MakeCellStrip("small-digits", 12, 20, 26);
  }
  test::HeadlessGame game;
};

// The cells drawn at the four places of the clock (minutes, colon, tens, units).
std::string ShownClock() {
  std::string shown;
  for (int x : {709, 727, 744, 762}) {
    const int cell = test::CellAt(x + 10, 65 + 13, 0.9);
    shown += cell == 10 ? ':' : cell < 0 ? '?' : char('0' + cell);
  }
  return shown;
}

TEST_F(LevelTimerTest, DrawsMinutesAndSeconds) {
  struct Case {
    int seconds;
    const char* shown;
  };
  const Case cases[] = {
      {125, "2:05"}, {0, "0:00"}, {59, "0:59"}, {60, "1:00"}, {599, "9:59"},
      // A clock of ten minutes or more has no digit for its minutes: the longest shown.
      {600, "9:59"}, {720, "9:59"}, {100000, "9:59"},
      // Below zero (a damaged saved clock) nothing is left.
      {-1, "0:00"}, {-125, "0:00"},
  };
  for (const Case& c : cases) {
    pf::clear_screen();
    levelTimer->seconds = c.seconds;
    levelTimer->Draw();
    EXPECT_EQ(ShownClock(), c.shown) << c.seconds << " seconds";
    EXPECT_DOUBLE_EQ(pf::get_alpha(), 0.9);
  }
}

TEST_F(LevelTimerTest, TakesOffOneSecondPerTickOnceASecondHasPassed) {
  pf::headless::set_clock(50000);
  levelTimer->Start(10);
  EXPECT_EQ(levelTimer->nextTick, 51000);
  levelTimer->Tick();
  EXPECT_EQ(levelTimer->seconds, 10);
  pf::headless::set_clock(51000);
  levelTimer->Tick();
  EXPECT_EQ(levelTimer->seconds, 10) << "the next tick time itself has not passed yet";
  pf::headless::set_clock(51001);
  levelTimer->Tick();
  EXPECT_EQ(levelTimer->seconds, 9);
  levelTimer->Tick();
  EXPECT_EQ(levelTimer->seconds, 9) << "twice in one millisecond takes off one second";
  // A long wait still takes off one second per call.
  pf::headless::set_clock(60000);
  levelTimer->Tick();
  EXPECT_EQ(levelTimer->seconds, 8);
  EXPECT_EQ(levelTimer->nextTick, 61000);
  // After a pause the next second ends a full second after the resume.
  pf::headless::set_clock(90000);
  levelTimer->Resume();
  pf::headless::set_clock(90999);
  levelTimer->Tick();
  EXPECT_EQ(levelTimer->seconds, 8);
  pf::headless::set_clock(91001);
  levelTimer->Tick();
  EXPECT_EQ(levelTimer->seconds, 7);
}

TEST_F(LevelTimerTest, OverAndLastSeconds) {
  struct Case {
    int seconds;
    int over, last;
  };
  const Case cases[] = {
      {5, 0, 0}, {4, 0, 0}, {3, 0, 1}, {1, 0, 1}, {0, 1, 1},
      // A clock restored below zero is over too, and stays so.
      {-1, 1, 1}, {-100, 1, 1},
  };
  for (const Case& c : cases) {
    levelTimer->Start(c.seconds);
    EXPECT_EQ(levelTimer->IsOver(), c.over) << c.seconds;
    EXPECT_EQ(levelTimer->LastSeconds(), c.last) << c.seconds;
  }
}

}  // namespace

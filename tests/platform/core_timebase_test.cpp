/*
 * Tests the millisecond timers with a fake clock installed through the internal hook. It covers
 * how a rate becomes a period, and ticks that accrue only when advance_timers is called. It also
 * covers catching up after long gaps, due times that wrap past the 32-bit limit, and the real
 * clock's sleeps.
 */
#include <gtest/gtest.h>

#include "platform/internal/hooks.h"
#include "platform/timebase.h"

namespace {

// Sleeping only advances the counter, so timing is deterministic and takes no real time.
struct FakeClock : pf::internal::ClockSource {
  int now = 1000;
  int now_ms() override { return now; }
  void sleep_ms(int ms) override { now += ms; }
};

// Installs a fake clock for one test and restores the real one afterwards.
class TimersTest : public ::testing::Test {
 protected:
  void SetUp() override { pf::internal::set_clock_source(&clock); }
  void TearDown() override { pf::internal::set_clock_source(nullptr); }
  FakeClock clock;
};

// The period is 1000 / hz in whole milliseconds (60 Hz gives 16), with at least 1 ms even at 3000
// Hz; a zero rate gives no timer, and null timers are accepted by ticks and stop.
TEST_F(TimersTest, PeriodIsWholeMillisecondsOfTheRate) {
  struct Case { int hz; int period; };
  const Case cases[] = {{1000, 1}, {250, 4}, {100, 10}, {60, 16}, {10, 100}, {1, 1000}, {3000, 1}};
  for (const Case& c : cases) {
    pf::TimerRef t = pf::create_timer(c.hz);
    ASSERT_TRUE(t) << c.hz;
    EXPECT_EQ(t->period_ms, c.period) << c.hz;
    EXPECT_EQ(t->next_due, clock.now + c.period) << c.hz;
    pf::stop_timer(t);
  }
  EXPECT_FALSE(pf::create_timer(0));
  EXPECT_EQ(pf::timer_ticks(nullptr), 0);
  pf::stop_timer(nullptr);
}

TEST_F(TimersTest, TicksCountOnlyWhenAdvancedAndCatchUpAtOnce) {
  pf::TimerRef t = pf::create_timer(250);   // due at 1004, 1008, ...
  clock.now = 1010;
  EXPECT_EQ(pf::timer_ticks(t), 0);         // time passed, but nothing pumped
  // Due times 1004 and 1008 have passed by 1010, so two ticks; the next is due at 1012.
  pf::advance_timers(clock.now);
  EXPECT_EQ(pf::timer_ticks(t), 2);
  pf::advance_timers(1011);
  EXPECT_EQ(pf::timer_ticks(t), 2);
  pf::advance_timers(1012);
  EXPECT_EQ(pf::timer_ticks(t), 3);
  t->ticks = 0;                             // the game resets the count itself
  pf::advance_timers(1016);
  EXPECT_EQ(pf::timer_ticks(t), 1);
  // After 1016 the next due time is 1020; up to 5016 that is (5016 - 1020) / 4 + 1 = 1000 periods,
  // plus the 1 already counted.
  pf::advance_timers(1016 + 4000);          // a long gap: every period at once
  EXPECT_EQ(pf::timer_ticks(t), 1001);
  pf::stop_timer(t);
  pf::advance_timers(1016 + 8000);
  // A stopped timer keeps its count but is no longer advanced.
  EXPECT_EQ(pf::timer_ticks(t), 1001);
}

TEST_F(TimersTest, HugeGapsAndDroppedTimers) {
  pf::TimerRef fast = pf::create_timer(1000);
  pf::TimerRef dropped = pf::create_timer(10);
  dropped.reset();                           // released without stop_timer
  // A 1 ms timer gets one tick per millisecond, and the released timer must not disturb advancing.
  pf::advance_timers(clock.now + 1000000000);
  EXPECT_EQ(pf::timer_ticks(fast), 1000000000);
  pf::stop_timer(fast);
}

TEST_F(TimersTest, TimersSurviveTheClockWrapping) {
  clock.now = 2147483647 - 5;
  // 2147483642 + 100 / 10... the 10 ms period puts the due time 4 ms past 2147483647, so
  // comparisons must work across the wrap: ticks land at +4, +14 and +24.
  pf::TimerRef t = pf::create_timer(100);   // due 4 ms after the wrap
  pf::advance_timers(int(2147483648u + 3u));
  EXPECT_EQ(pf::timer_ticks(t), 0);
  pf::advance_timers(int(2147483648u + 24u));
  EXPECT_EQ(pf::timer_ticks(t), 3);
  pf::stop_timer(t);
}

TEST_F(TimersTest, ClockAndSleepFollowTheInstalledSource) {
  EXPECT_EQ(pf::elapsed_millis(), 1000);
  pf::sleep_millis(16);
  EXPECT_EQ(pf::elapsed_millis(), 1016);
}

TEST(RealClock, MovesForwardWithSleeping) {
  const int a = pf::elapsed_millis();
  EXPECT_GE(a, 0);
  pf::sleep_millis(20);
  const int b = pf::elapsed_millis();
  EXPECT_GE(b - a, 19);
  EXPECT_LT(b - a, 5000);
  // Zero and negative sleeps must simply return.
  pf::sleep_millis(0);
  pf::sleep_millis(-5);
}

}  // namespace

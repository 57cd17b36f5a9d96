// The millisecond clock, sleeping, the date, and tick counters.
#pragma once
#include <memory>
#include "text.h"

namespace pf {

int elapsed_millis();            // a large millisecond clock; compare as signed ints
void sleep_millis(int ms);
Text current_date();             // "%d %b %Y" with English month names, e.g. "05 Mar 2026"

// A tick counter with a period of 1000 / hz whole milliseconds. Ticks are counted only
// when the main thread pumps input (every input query does), catching up every elapsed
// period at once. The game may set ticks back to 0 directly.
struct Timer {
  int period_ms = 1;
  int ticks = 0;
  int next_due = 0;
  bool running = true;
};
using TimerRef = std::shared_ptr<Timer>;

TimerRef create_timer(int hz);
int timer_ticks(const TimerRef& t);
// The count back to 0, the next tick a whole period from now: a reset starts the count
// afresh from the reset, whatever time passed before it.
void reset_timer(const TimerRef& t);
void stop_timer(const TimerRef& t);

// Called by the backends each time they pump pending messages.
void advance_timers(int now_ms);

}  // namespace pf

// The millisecond clock, sleeping, the date and the tick counters.
#include "platform/timebase.h"

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/internal/hooks.h"

namespace pf {

namespace {

std::atomic<internal::ClockSource*> clockSource{nullptr};

int64_t boot_time_ms() {
  timespec ts{};
  clock_gettime(CLOCK_BOOTTIME, &ts);
  return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// The real clock: the time since boot when the program started, reduced below 2^30 so
// that signed comparisons stay valid for days, plus the time since the program started.
// Large and different from run to run, so seeding the generator with it varies games.
int real_now_ms() {
  static const int64_t start = boot_time_ms();
  static const int64_t base = start % (int64_t(1) << 30);
  return static_cast<int>(static_cast<uint32_t>(base + (boot_time_ms() - start)));
}

std::mutex timersMutex;
std::vector<std::weak_ptr<Timer>>& live_timers() {
  static std::vector<std::weak_ptr<Timer>> timers;
  return timers;
}

// a - b for clock values, correct across a wrap of the 32-bit clock.
int clock_diff(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }

const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

namespace internal {
void set_clock_source(ClockSource* source) { clockSource.store(source); }
}  // namespace internal

int elapsed_millis() {
  if (internal::ClockSource* c = clockSource.load()) return c->now_ms();
  return real_now_ms();
}

void sleep_millis(int ms) {
  if (internal::ClockSource* c = clockSource.load()) {
    c->sleep_ms(ms);
    return;
  }
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

Text current_date() {
  time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d %s %d", local.tm_mday, kMonths[local.tm_mon % 12],
                local.tm_year + 1900);
  return text_from_latin1(buf);
}

TimerRef create_timer(int hz) {
  if (hz <= 0) return nullptr;
  auto t = std::make_shared<Timer>();
  t->period_ms = std::max(1, 1000 / hz);
  t->next_due = static_cast<int>(static_cast<uint32_t>(elapsed_millis()) + uint32_t(t->period_ms));
  std::lock_guard<std::mutex> lock(timersMutex);
  live_timers().push_back(t);
  return t;
}

int timer_ticks(const TimerRef& t) { return t ? t->ticks : 0; }

void reset_timer(const TimerRef& t) {
  if (!t) return;
  std::lock_guard<std::mutex> lock(timersMutex);
  t->ticks = 0;
  t->next_due = static_cast<int>(static_cast<uint32_t>(elapsed_millis()) + uint32_t(t->period_ms));
}

void stop_timer(const TimerRef& t) {
  if (!t) return;
  t->running = false;
  std::lock_guard<std::mutex> lock(timersMutex);
  auto& timers = live_timers();
  timers.erase(std::remove_if(timers.begin(), timers.end(),
                              [&](const std::weak_ptr<Timer>& w) {
                                auto p = w.lock();
                                return !p || p == t;
                              }),
               timers.end());
}

void advance_timers(int now_ms) {
  std::lock_guard<std::mutex> lock(timersMutex);
  auto& timers = live_timers();
  for (auto it = timers.begin(); it != timers.end();) {
    TimerRef t = it->lock();
    if (!t) {
      it = timers.erase(it);
      continue;
    }
    ++it;
    if (!t->running || t->period_ms <= 0) continue;
    int late = clock_diff(now_ms, t->next_due);
    if (late < 0) continue;
    // Every elapsed period at once, without looping over each.
    int64_t periods = int64_t(late) / t->period_ms + 1;
    t->ticks = static_cast<int>(static_cast<uint32_t>(t->ticks) + static_cast<uint32_t>(periods));
    t->next_due = static_cast<int>(static_cast<uint32_t>(t->next_due) +
                                   static_cast<uint32_t>(periods * t->period_ms));
  }
}

}  // namespace pf

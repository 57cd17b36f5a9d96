/*
 * Counts a level's seconds down on the millisecond clock and draws them as m:ss from a strip of
 * digit cells, showing values only between 0:00 and 9:59.
 */
#include "game/level_timer.h"

#include "platform/timebase.h"

TLevelTimer* levelTimer = nullptr;

namespace {

// One digit of minutes: longer clocks show the longest time it can.
constexpr int kLongestShown = 9 * 60 + 59;

}  // namespace

TLevelTimer::TLevelTimer()
    : smallDigits(pf::load_anim_image(u"gfx/inne/cyfry-male.png", 20, 26, 0, 12, pf::IMG_AUTO)) {}

void TLevelTimer::Start(int seconds) {
  this->seconds = seconds;
  nextTick = pf::elapsed_millis() + 1000;
}

void TLevelTimer::Resume() { nextTick = pf::elapsed_millis() + 1000; }

void TLevelTimer::Tick() {
  const int now = pf::elapsed_millis();
  // At most one second per call, and the next tick waits a full second from now, so a long frame
  // never drops several seconds at once.
  if (nextTick < now) {
    seconds -= 1;
    nextTick = now + 1000;
  }
  Draw();
}

void TLevelTimer::Draw() {
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(0.9);
  pf::set_rotation(0);
  pf::set_scale(1, 1);
  int shown = seconds;
  if (shown < 0) shown = 0;
  if (shown > kLongestShown) shown = kLongestShown;
  // For example, 754 seconds is clamped to 599 and shows 9:59, 83 shows 1:23, and a negative count
  // shows 0:00.
  const int m = shown / 60;
  const int s = shown % 60;
  pf::draw_image(smallDigits, 709, 65, m);
  // Cell 10 is drawn between the minute and the seconds as the separator.
  pf::draw_image(smallDigits, 727, 65, 10);
  pf::draw_image(smallDigits, 744, 65, s / 10);
  pf::draw_image(smallDigits, 762, 65, s % 10);
}

int TLevelTimer::IsOver() { return seconds <= 0 ? 1 : 0; }

int TLevelTimer::LastSeconds() { return seconds < 4 ? 1 : 0; }

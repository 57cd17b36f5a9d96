#include "screens/logo_intro.h"

#include "common/close_request.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/maths.h"

namespace {

void SetBlue() { pf::set_color(126, 145, 242); }
void SetWhite() { pf::set_color(255, 255, 255); }

}  // namespace

TLogoIntro::TLogoIntro()
    : shapeImage(pf::load_image(u"gfx/logo/czerw z cieniem.png", 1)),
      arcImage(pf::load_image(u"gfx/logo/luk.png", 1)),
      frameImage(pf::load_image(u"gfx/logo/biala ramka.png", 1)) {
  // Seven letters from five pictures, "GOOD EGG": the G (first picture) and the egg-shaped
  // O (second) serve twice; the last G has a narrow picture of its own, as its slot is.
  pf::ImageRef pictures[5];
  for (int k = 0; k < 5; ++k) {
    pictures[k] = pf::load_image(u"gfx/logo/letter" + pf::int_to_text(k + 1) + u".png", 1);
  }
  static const int kPictureOfLetter[7] = {0, 1, 1, 2, 3, 0, 4};
  for (int i = 0; i < 7; ++i) letterImages[i] = pictures[kPictureOfLetter[i]];
  sloganImage = pf::load_image(u"gfx/logo/slogan.png", 1);
  timer = pf::create_timer(1000);
}

TLogoIntro::~TLogoIntro() { pf::stop_timer(timer); }

int TLogoIntro::Clock() const { return pf::timer_ticks(timer); }

int TLogoIntro::Step() {
  int done = 0;
  switch (phase) {
    case 0: done = PhasePause(); break;
    case 1: done = PhaseShapeFadeIn(); break;
    case 2: done = PhaseBarGrow(); break;
    case 3: done = PhaseArcUncover(); break;
    case 4: done = PhaseFirstLetters(); break;
    case 5: done = PhaseLastLetters(); break;
    case 6: done = PhaseSloganStart(); break;
    default: done = PhaseSlogan(); break;
  }
  if (done) {
    if (phase >= 7) return 1;
    NextPhase();
  }
  // Space is polled and ignored; the poll is also what lets the tick clock advance.
  pf::key_hit(pf::VK_SPACE);
  return 0;
}

void TLogoIntro::NextPhase() {
  phase = phase + 1;
  pf::reset_timer(timer);
}

int TLogoIntro::PhasePause() { return Clock() > 500 ? 1 : 0; }

int TLogoIntro::PhaseShapeFadeIn() {
  float a = Clock() / 500.0f;
  int done = a > 1 ? 1 : 0;
  if (a > 1) a = 1;
  SetWhite();
  pf::set_alpha(a);
  pf::draw_image(shapeImage, baseX, baseY, 0);
  return done;
}

int TLogoIntro::PhaseBarGrow() {
  float w = static_cast<float>(pf::pow_double(Clock() / 100.0, 3));
  int done = 0;
  if (w > 529) {
    w = 529;
    done = 1;
  }
  SetWhite();
  pf::set_alpha(1);
  pf::draw_image(shapeImage, baseX, baseY, 0);
  pf::set_alpha(w / 529);
  SetBlue();
  pf::draw_rect(baseX + 540, baseY, -w, 100);
  SetWhite();
  pf::draw_image(frameImage, baseX + 11, baseY, 0);
  return done;
}

int TLogoIntro::PhaseArcUncover() {
  float v = static_cast<float>(200 * pf::log_double(Clock() / 100.0));
  if (!(v >= 0)) v = 0;   // also the logarithm of 0 at the phase's first tick
  int done = 0;
  if (v > 529) {
    v = 529;
    done = 1;
  }
  DrawLogo(v - 529);   // the cover over the arc shrinks to the right
  return done;
}

void TLogoIntro::DrawLogo(float cover) {
  pf::set_alpha(1);
  SetWhite();
  pf::draw_image(shapeImage, baseX, baseY, 0);
  SetBlue();
  pf::draw_rect(baseX + 540, baseY, -260, 100);
  SetWhite();
  pf::draw_image(arcImage, baseX + 11, baseY, 0);
  if (cover != 0) {
    SetBlue();
    pf::draw_rect(baseX + 540, baseY, cover, 100);
    SetWhite();
  }
  pf::draw_image(frameImage, baseX + 11, baseY, 0);
}

void TLogoIntro::DrawLettersAtRest(int first, int last) {
  for (int i = first; i <= last; ++i) pf::draw_image(letterImages[i], letterX[i], letterY[i], 0);
}

int TLogoIntro::DrawLetter(int i, double delay) {
  int t = Clock();
  if (landedAt[i] == -1) {
    // One pixel per millisecond from 100 pixels above the screen.
    int yf = pf::float_to_int(-100 + t - delay);
    if (yf > letterY[i]) landedAt[i] = t;
    pf::draw_image(letterImages[i], letterX[i], yf, 0);
    return 1;
  }
  int n = (t - landedAt[i]) / 3;
  if (n > 360) {
    pf::draw_image(letterImages[i], letterX[i], letterY[i], 0);
    return 0;
  }
  // Two bounces, always above the line: about 25 pixels high, then 16.
  int b = pf::float_to_int(pf::sin_deg(n) * (30 - n / 20.0));
  pf::draw_image(letterImages[i], letterX[i], letterY[i] - pf::abs_int(b), 0);
  return 1;
}

int TLogoIntro::PhaseFirstLetters() {
  DrawLogo(0);
  int moving = 0;
  for (int i = 0; i <= 2; ++i) moving |= DrawLetter(i, 100 * pf::pow_double(i, 1.5));
  return moving ? 0 : 1;
}

int TLogoIntro::PhaseLastLetters() {
  DrawLogo(0);
  DrawLettersAtRest(0, 2);
  int moving = 0;
  for (int i = 6; i >= 3; --i) moving |= DrawLetter(i, 50 * pf::pow_double(6 - i, 1.5));
  return moving ? 0 : 1;
}

void TLogoIntro::DrawSlogan(float alpha) {
  DrawLogo(0);
  DrawLettersAtRest(0, 6);
  SetWhite();
  pf::set_alpha(alpha);
  pf::draw_image(sloganImage, baseX + 11, baseY + 110, 0);
}

int TLogoIntro::PhaseSloganStart() {
  float a = Clock() / 500.0f;
  DrawSlogan(a > 1 ? 1 : a);
  return 1;
}

int TLogoIntro::PhaseSlogan() {
  DrawSlogan(Clock() / 500.0f);   // above 1 the drawing alpha acts as 1
  return Clock() > 1600 ? 1 : 0;
}

void RunLogoIntro() {
  TLogoIntro intro;
  pf::reset_timer(intro.timer);
  pf::set_clear_color(180, 200, 220);
  pf::set_blend(pf::BLEND_ALPHA);
  // The ground colour is laid over the black of the faded loading screen, not cleared.
  for (int i = 0; i <= 20; ++i) {
    pf::set_alpha(i / 20.0f);
    pf::set_color(180, 200, 220);
    pf::draw_rect(0, 0, 800, 600);
    pf::flip_frame(1);
    EndOnCloseRequest();
  }
  // The first phase's half second of empty ground starts once the ground is in, not
  // while it still fades (the close checks above let the clock count meanwhile).
  pf::reset_timer(intro.timer);
  for (;;) {
    pf::clear_screen();
    if (intro.Step() == 1) break;   // the last frame is not shown
    pf::flip_frame(1);
    EndOnCloseRequest();
  }
}

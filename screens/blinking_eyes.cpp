#include "screens/blinking_eyes.h"

#include "platform/maths.h"

TBlinkingEyes::TBlinkingEyes() {
  eyeImages[0] = pf::load_image(u"gfx/start/oczy1.png", pf::IMG_AUTO);
  eyeImages[1] = pf::load_image(u"gfx/start/oczy2.png", pf::IMG_AUTO);
  eyeImages[2] = pf::load_image(u"gfx/start/oczy3.png", pf::IMG_AUTO);
  frameTimer = pf::create_timer(10);
  blinkTimer = pf::create_timer(1);
  interval = pf::random_int(minInterval, maxInterval);
}

void TBlinkingEyes::Draw() {
  // While the blink timer still reads 0 after a reset this holds in every frame, so the
  // frame timer stays at 0 for that whole first second and the eyes close a second later.
  if (pf::timer_ticks(blinkTimer) % interval == 0) {
    frameTimer->ticks = 0;
    blinkTimer->ticks = 0;
    interval = pf::random_int(minInterval, maxInterval);
  }
  frame = pf::timer_ticks(frameTimer);
  // Frames 1 to 5 close the eyes and open them again.
  static const int kPicture[6] = {-1, 0, 1, 2, 1, 0};
  if (frame >= 1 && frame <= 5) pf::draw_image(eyeImages[kPicture[frame]], x, y, 0);
}

/*
 * Draws the loading screen that start-up moves forward one step at a time, then fades it out and
 * hands over to the intros. Advance adds one to step, redraws at full alpha and shows one paced
 * frame. FadeOut lowers the alpha and the clear colour together by 0.1 a frame, drops the picture
 * and only then plays the jingle and the logo intro.
 */
#include "screens/loading_screen.h"

#include "common/close_request.h"
#include "common/fonts.h"
#include "common/options_file.h"
#include "common/text_drawing.h"
#include "platform/audio.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/maths.h"
#include "screens/logo_intro.h"

TLoadingScreen* loadingScreen = nullptr;

namespace {

// Picture, maker's line and bar at the current alpha `a` (the bar at 0.6 of it).
void DrawLoadingFrame(const TLoadingScreen& screen, float a) {
  pf::draw_image(screen.image, 272, 218, 0);
  pf::set_color(255, 255, 255);
  pf::set_image_font(font14);
  DrawShadowText(u"created by Vorlund Games", 400, 375, nullptr, ALIGN_CENTRE, 255, 255, 255);
  pf::set_alpha(0.6f * a);
  // The bar is 184 * step / total pixels wide: with total 25 each step adds about 7.4 pixels, and
  // step 25 fills all 184; the division is done in double, so fractional widths are kept.
  pf::draw_rect(313, 332, 184.0 * screen.step / screen.total, 17);
}

}  // namespace

TLoadingScreen::TLoadingScreen() : image(pf::load_image(u"gfx/inne/loading2.png", pf::IMG_AUTO)) {}

void TLoadingScreen::PlayIntros() {
  pf::SoundRef jingle = pf::load_sound(u"sfx/inne/intr.ogg", false);
  pf::ChannelRef channel = pf::play_sound(jingle);
  pf::set_channel_volume(channel, musicVol * 0.6f);
  RunLogoIntro();
}

void TLoadingScreen::FadeOut() {
  float a = 1.0f;
  while (a > 0) {
    a = a - 0.1f;
    pf::set_alpha(a);
    pf::set_clear_color(pf::float_to_int(84 * a), pf::float_to_int(66 * a), pf::float_to_int(52 * a));
    pf::clear_screen();
    pf::set_blend(pf::BLEND_ALPHA);
    DrawLoadingFrame(*this, a);
    pf::flip_frame(-1);
    EndOnCloseRequest();
  }
  // The picture is dropped once its last faded frame is shown, before the intros run.
  image = nullptr;
  PlayIntros();
}

void TLoadingScreen::Draw() {
  pf::set_alpha(1);
  pf::set_clear_color(84, 66, 52);
  pf::clear_screen();
  pf::set_blend(pf::BLEND_ALPHA);
  DrawLoadingFrame(*this, 1.0f);
}

void TLoadingScreen::Step() { step = step + 1; }

void TLoadingScreen::Advance() {
  Step();
  Draw();
  pf::flip_frame(-1);
  EndOnCloseRequest();
}

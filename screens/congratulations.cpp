#include "screens/congratulations.h"

#include "common/close_request.h"
#include "common/cursor.h"
#include "common/options_file.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "platform/runtime.h"

namespace {

constexpr int kWaveRate = 250;   // ticks a second: a wave lasts 1.44 seconds

// Each reason's line and where it starts, so that it sits under the title.
struct ReasonLine {
  const char16_t* text;
  int x;
};
const ReasonLine kReasonLines[3] = {
    {u"You are in first place!", 360},
    {u"First season is completed!", 345},
    {u"You've finished the game!", 330},
};

}  // namespace

TFloatingText::TFloatingText(const pf::Text& text, int x, int y, int size, int rate, int phaseStep, float shadowOffset)
    : text(text),
      timer(pf::create_timer(rate)),
      length(static_cast<int>(text.size())),
      amplitude(size / 2),
      x(x),
      y(y),
      phaseStep(phaseStep),
      shadowOffset(shadowOffset) {}

TFloatingText::~TFloatingText() { pf::stop_timer(timer); }

void TFloatingText::Draw(int r, int g, int b) {
  const int t = pf::timer_ticks(timer);
  // The letter's height on the wave `lag` ticks ago.
  auto waveY = [&](int i, int lag) { return pf::float_to_int(pf::sin_deg(t - lag + phaseStep * i) * amplitude + y); };
  int xo = 0;
  for (int i = 0; i < length; ++i) {
    const pf::Text c = text.substr(i, 1);
    const double cx = x + xo;
    pf::set_color(0, 0, 0);
    pf::set_alpha(0.1);
    pf::draw_text(c, cx, waveY(i, 30));
    pf::set_alpha(0.3);
    pf::draw_text(c, cx, waveY(i, 15));
    pf::set_alpha(1);
    const int y3 = waveY(i, 0);
    pf::draw_text(c, cx + shadowOffset, y3 + shadowOffset);
    pf::draw_text(c, cx - shadowOffset, y3 - shadowOffset);
    pf::set_color(r, g, b);
    pf::draw_text(c, cx, y3);
    xo = xo + pf::text_width(c);
    pf::set_color(255, 255, 255);
  }
}

void ShowCongratulations(int reason) {
  pf::flush_keys();
  pf::flush_mouse();
  float fade = 0;
  pf::ImageRef picture = pf::load_image(u"gfx/inne/gratulacje.jpg", pf::IMG_AUTO);
  pf::SoundRef jingle = pf::load_sound(u"sfx/inne/godfin.ogg", false);
  pf::ChannelRef channel = pf::play_sound(jingle);
  // At the music volume from its first moment: a player with music off hears nothing.
  pf::set_channel_volume(channel, musicVol);
  TFloatingText title(u"Congratulations", 330, 130, 20, kWaveRate, 20, 1.0f);
  // Any other reason shows the title alone.
  const bool known = reason >= 1 && reason <= 3;
  const ReasonLine& why = kReasonLines[known ? reason - 1 : 0];
  TFloatingText line(known ? why.text : u"", why.x, 200, 15, kWaveRate, 15, 0.8f);
  pf::FontRef bigFont = pf::load_image_font(u"gfx/comic.ttf", 44, pf::FONT_SMOOTH);
  pf::FontRef smallFont = pf::load_image_font(u"gfx/comic.ttf", 26, pf::FONT_SMOOTH);
  pf::set_clear_color(0, 0, 0);
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_transform(0, 1, 1);
  for (;;) {
    fade = fade + 0.1f;
    if (fade > 1) fade = 1;
    pf::set_alpha(fade);
    pf::clear_screen();
    pf::draw_image(picture, 0, 0, 0);
    // The texts set their own alphas: full strength from the first frame.
    pf::set_image_font(bigFont);
    title.Draw(255, 255, 255);
    pf::set_image_font(smallFont);
    line.Draw(255, 255, 255);
    cursor->Draw(1, 1);
    EndOnCloseRequest();
    pf::flip_frame(-1);
    if (pf::mouse_hit(1)) break;
  }
  // One black frame to close.
  pf::set_alpha(0);
  pf::clear_screen();
  pf::draw_image(picture, 0, 0, 0);
  EndOnCloseRequest();
  pf::flip_frame(-1);
  pf::set_alpha(1);
  pf::stop_channel(channel);
  pf::flush_keys();
  pf::flush_mouse();
}

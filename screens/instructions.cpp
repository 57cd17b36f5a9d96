/*
 * Shows the instruction picture fading in by a 100 Hz clock, with a check box and a next arrow
 * that each hit-test and draw themselves in one Update call a frame. The loop ends on Escape, any
 * typed key or a click on the arrow; then the clock stops, input is flushed, the clear colour
 * turns black again and the book music ends before the box's state is returned.
 */
#include "screens/instructions.h"

#include "common/close_request.h"
#include "common/cursor.h"
#include "common/fonts.h"
#include "common/press_guard.h"
#include "common/text_drawing.h"
#include "common/title_music.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/timebase.h"
#include "screens/story_book.h"

namespace {

bool PointerWithin(int x, int y, const pf::ImageRef& image) {
  const int mx = pf::mouse_x();
  const int my = pf::mouse_y();
  // Inclusive at both edges, so the hit area is one pixel wider and taller than the picture.
  return x <= mx && mx <= x + pf::image_width(image) && y <= my && my <= y + pf::image_height(image);
}

constexpr int kFadeTicks = 50;   // half a second of the 100 Hz clock

}  // namespace

TCheckBox::TCheckBox()
    : boxImage(pf::load_image(u"gfx/inne/checkbox.png", pf::IMG_AUTO)),
      tickImage(pf::load_image(u"gfx/inne/checkboxselect.png", pf::IMG_AUTO)) {}

void TCheckBox::Update() {
  hovered = PointerWithin(x, y, boxImage) ? 1 : 0;
  if (pf::mouse_down(1) && hovered) {
    // Flips between 0 and 1.
    ticked = 1 - ticked;
    pf::flush_mouse();   // the button must be let go and pressed again to toggle again
  }
  // Bright under the pointer, dimmed otherwise.
  if (hovered) pf::set_color(255, 255, 255);
  else pf::set_color(200, 200, 200);
  pf::draw_image(boxImage, x, y, 0);
  if (ticked) pf::draw_image(tickImage, x, y, 0);
  pf::set_color(255, 255, 255);
  pf::set_image_font(font16);
  // The label sits 5 pixels right of the box and 15 below its top.
  DrawShadowText(label, x + pf::image_width(boxImage) + 5, y + 15, nullptr, ALIGN_LEFT, 255, 255, 255);
}

TNextButton::TNextButton() : image(pf::load_image(u"gfx/story/next.png", pf::IMG_AUTO)) {}

void TNextButton::Update() {
  // Cleared at the start of every call, so a click counts for one frame only.
  clicked = 0;
  hovered = PointerWithin(x, y, image) ? 1 : 0;
  if (pf::mouse_down(1) && hovered) {
    clicked = 1;
    pf::flush_mouse();
  }
  // Dimmed under the pointer, like the story book's buttons.
  if (hovered) pf::set_color(200, 200, 200);
  else pf::set_color(255, 255, 255);
  pf::draw_image(image, x, y, 0);
  pf::set_color(255, 255, 255);
}

int ShowInstructions() {
  pf::set_clear_color(255, 255, 255);
  pf::flush_keys();
  pf::flush_mouse();
  pf::ImageRef picture = pf::load_image(u"gfx/inne/instrukcja.jpg", 0);
  TCheckBox box;
  TNextButton next;
  pf::TimerRef clock = pf::create_timer(100);
  for (;;) {
    // Ticks over 50: after 25 ticks alpha is 0.5, and it holds at 1 from tick 50 on.
    float alpha = static_cast<float>(pf::timer_ticks(clock)) / kFadeTicks;
    if (alpha > 1) alpha = 1;
    pf::set_blend(pf::BLEND_ALPHA);   // the fade needs alpha blending whatever ran before
    pf::set_alpha(alpha);
    // White while the screen runs, so the picture fades in from white.
    pf::clear_screen();
    pf::draw_image(picture, 0, 0, 0);
    box.Update();
    next.Update();
    cursor->Draw(1, 1);
    EndOnCloseRequest();
    pf::flip_frame(-1);
    LetGoPressBegunElsewhere(box.hovered || next.hovered);
    // A typed key counts as the arrow.
    if (pf::get_char() != 0) next.clicked = 1;
    const int escape = pf::key_hit(pf::VK_ESCAPE);
    if (escape > 0 || next.clicked) break;
  }
  pf::stop_timer(clock);
  pf::set_clear_color(0, 0, 0);
  pf::flush_keys();
  pf::flush_mouse();
  // The book music that the first chapter left playing ends here.
  pf::stop_channel(musicChannel);
  storyBook->music = nullptr;
  // 0 when ticked, 1 otherwise.
  return box.ticked == 1 ? 0 : 1;
}

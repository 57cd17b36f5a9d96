#include "screens/relaxed_menu.h"

#include "common/fonts.h"
#include "common/text_drawing.h"
#include "platform/input.h"

namespace {

constexpr int kRowGap = 95;   // the squares are 64 high, so rows never touch
constexpr int kSquare = 64;

// The labels, relative to the first row's corner.
struct RelaxedLabel {
  const char16_t* text;
  int dx, dy;
};
const RelaxedLabel kLabels[] = {
    {u"Free Eggs", 100, 20},
    {u"Free Cups", 100, 115},
    {u"Free Hit", 100, 200},
    {u"The Target", 90, 220},
    {u"Eggs", 125, 295},
    {u"Doviriz Ire", 90, 315},
};

}  // namespace

TRelaxedMenu::TRelaxedMenu() {
  targetImage = pf::load_image(u"gfx/relaxed/tarcza.png", pf::IMG_MASKED);
  gunImage = pf::load_image(u"gfx/relaxed/mg.png", pf::IMG_MASKED);
  henhouseImage = pf::load_image(u"gfx/relaxed/kurnik.png", pf::IMG_MASKED);
  cupsImage = pf::load_image(u"gfx/relaxed/3kubki.png", pf::IMG_MASKED);
  highlightImage = pf::load_image(u"gfx/relaxed/ramka.png", pf::IMG_MASKED);
}

int TRelaxedMenu::Update() {
  for (int& h : hovered) h = 0;
  int mx = pf::mouse_x();
  int my = pf::mouse_y();
  for (int k = 0; k < 4; ++k) {
    int rowTop = top + kRowGap * k;
    if (left < mx && mx < left + kSquare && rowTop < my && my < rowTop + kSquare) {
      hovered[k] = 1;
      if (pf::mouse_down(1)) {
        pf::flush_mouse();
        return k + 1;
      }
    }
  }
  // A press outside the squares is used up here, so dragging it onto a picture later
  // cannot choose that row.
  if (pf::mouse_down(1)) pf::flush_mouse();
  return 0;
}

void TRelaxedMenu::Draw() {
  const pf::ImageRef* pictures[4] = {&henhouseImage, &cupsImage, &targetImage, &gunImage};
  for (int k = 0; k < 4; ++k) {
    int rowTop = top + kRowGap * k;
    if (hovered[k] == 1) pf::draw_image(highlightImage, left, rowTop, 0);
    pf::draw_image(*pictures[k], left, rowTop, 0);
  }
  pf::set_image_font(font16);
  for (const RelaxedLabel& label : kLabels) {
    DrawShadowText(label.text, left + label.dx, top + label.dy, nullptr, ALIGN_LEFT, 255, 255, 255);
  }
}

/*
 * Hit-tests the pointer against a fixed box on the bottom row, drives the shared cursor's hover
 * sound with id -1, and sets the clicked flag.
 */
#include "common/menu_button.h"

#include "common/cursor.h"
#include "platform/input.h"

TMenuButton* menuButton = nullptr;

TMenuButton::TMenuButton() : image(pf::load_image(u"gfx/inne/menu.png", pf::IMG_AUTO)) {}

void TMenuButton::Update() { UpdateAt(pf::mouse_x(), pf::mouse_y()); }

void TMenuButton::UpdateAt(int mx, int my) {
  // The y field takes no part: the button always sits on the bottom row.
  if (mx > x + 10 && mx < x + 90 && my > 550 && my < 582) {
    hovered = 1;
    cursor->Hover(-1, 0);
    if (pf::mouse_down(1)) clicked = 1;
  } else {
    // Only id -1 is reset, so leaving the button never clears another item's hover.
    if (cursor->lastHoverId == -1) cursor->lastHoverId = kNoHover;
    hovered = 0;
  }
}

void TMenuButton::Draw() {
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_transform(0, 1, 1);
  pf::set_color(255, 255, 255);
  pf::set_alpha(hovered ? 1.0 : 0.6);
  pf::draw_image(image, x, y, 0);
}

void TMenuButton::Place(int) {
  x = 10;
  y = 550;
}

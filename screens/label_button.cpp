/*
 * Draws a picture button with an outlined label and tests the pointer against an inset box;
 * IsMouseOver stores its answer in hover, which the next Draw reads to pick the picture.
 */
#include "screens/label_button.h"

#include "platform/font.h"
#include "platform/input.h"

LabelButton::LabelButton(const pf::ImageRef& image, const pf::ImageRef& hoverImage, const pf::Text& label, int x,
                         int y, int labelDx, int labelDy)
    : image(image), hoverImage(hoverImage), x(x), y(y), label(label), labelDx(labelDx), labelDy(labelDy) {}

void LabelButton::Draw() {
  pf::draw_image(hover == 1 ? hoverImage : image, x, y, 0);
  pf::set_color(0, 0, 0);
  // Black copies one pixel down-right and up-left outline the white label.
  pf::draw_text(label, x + labelDx + 1, y + labelDy + 1);
  pf::draw_text(label, x + labelDx - 1, y + labelDy - 1);
  pf::set_color(255, 255, 255);
  pf::set_scale(1, 1);
  pf::draw_text(label, x + labelDx, y + labelDy);
}

int LabelButton::IsMouseOver() {
  const int mx = pf::mouse_x();
  const int my = pf::mouse_y();
  // Strict bounds: a 200 by 50 picture at (340, 260) is hovered for 350 < mx < 538 and 262 < my <
  // 300.
  hover = x + 10 < mx && mx < x + pf::image_width(image) - 2 && y + 2 < my && my < y + pf::image_height(image) - 10;
  return hover;
}

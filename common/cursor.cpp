/*
 * Loads the pointer picture and hover sound, draws the picture at the mouse, and hit-tests
 * pictures against the pointer.
 */
#include "common/cursor.h"

#include "common/effect_sound.h"
#include "platform/collision.h"
#include "platform/input.h"

TCursor* cursor = nullptr;

void TCursor::Load() {
  image = pf::load_image(u"gfx/3kubki/kursor.png", pf::IMG_AUTO);
  pf::set_image_handle(image, 21, 4);   // the tip of the pointer
  hoverSound = pf::load_sound(u"sfx/inne/over.ogg", false);
}

void TCursor::Draw(float scale, float alpha) {
  pf::set_color(255, 255, 255);
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(alpha);
  pf::set_transform(0, scale, scale);
  pf::draw_image(image, pf::mouse_x(), pf::mouse_y(), 0);
}

void TCursor::Hover(int id, int force) {
  // Hovering the same item again stays quiet unless forced, so the sound plays once per item.
  if (id == lastHoverId && force == 0) return;
  if (!PlayEffect(channel, hoverSound)) return;
  // Recorded only after the sound starts, so while effects are silent the same item tries again on
  // later frames.
  lastHoverId = id;
}

int PointerTouches(const pf::ImageRef& pointerPicture, const pf::ImageRef& picture, double x, double y) {
  const int px = pf::mouse_x(), py = pf::mouse_y();
  if (!pointerPicture) return pf::image_covers_point(picture, x, y, 0, px, py);
  return pf::images_collide(pointerPicture, px, py, 0, picture, x, y, 0);
}

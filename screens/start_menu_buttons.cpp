/*
 * Gives the start buttons their hover box, their grow-and-rock animation and the selectors'
 * stepping through three states. Select and Deselect both restart the animation, and Draw advances
 * it at most once every 15 ms while the button is selected. Stepping a selector replaces its
 * picture and height and writes the new state into `mode` or `difficulty` according to its group.
 */
#include "screens/start_menu_buttons.h"

#include <cmath>
#include "common/cursor.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "platform/timebase.h"

TPrzycisk::TPrzycisk(const pf::ImageRef& image, int x, int y) : x(x), y(y), image(image) {
  pf::mid_handle_image(image);
  lastStep = pf::elapsed_millis();
}

int TPrzycisk::MouseOver() const {
  // Half the width is cut to an integer before widening: a 201 wide picture gives 100, then 120,
  // so the box is 240 wide.
  int halfWidth = pf::float_to_int((pf::image_width(image) / 2) * 1.2);
  int halfHeight = pf::image_height(image) / 2;
  int mx = pf::mouse_x();
  int my = pf::mouse_y();
  return (x - halfWidth < mx && mx < x + halfWidth && y - halfHeight < my && my < y + halfHeight) ? 1 : 0;
}

void TPrzycisk::Reset(int isSelected) {
  // Direction and lastStep are kept, so a reselected button rocks to the side it last turned to.
  growing = 1;
  wobble = 1.0f;
  scale = 1.0f;
  selected = isSelected;
}

void TPrzycisk::Select() { Reset(1); }

void TPrzycisk::Deselect() { Reset(0); }

int TPrzycisk::Hover() {
  if (selected || !MouseOver()) return 0;
  Select();
  return 1;
}

void TPrzycisk::Draw() {
  // One step per frame at most (60 a second): up to 11 and back down, then the other side.
  if (selected && pf::elapsed_millis() - lastStep > 15) {
    // Trace: wobble climbs 1 to 11, turns at 11 and falls back to 1, where the side flips; the
    // tilt peaks at log10(11)*5, about 5.2, and is 0 at 1.
    if (wobble > 10) growing = 0;
    if (wobble <= 1) {
      growing = 1;
      direction = -direction;
    }
    wobble = growing ? wobble + 1 : wobble - 1;
    // Grows by 0.1 per step until it is no longer below 1.2.
    if (scale < 1.2f) scale = scale + 0.1f;
    lastStep = pf::elapsed_millis();
  }
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_rotation(std::log10(static_cast<double>(wobble)) * 5 * direction);
  pf::set_scale(scale, scale);
  pf::draw_image(image, x, y, 0);
  // Rotation and scale are reset so that whatever is drawn next is not tilted.
  pf::set_rotation(0);
  pf::set_scale(1, 1);
}

TCycleButton::TCycleButton(const pf::ImageRef& image1, const pf::ImageRef& image2, const pf::ImageRef& image3,
                           int x, int baseY, int group, int state, int offset1, int offset2, int offset3)
    : TPrzycisk(image1, x, baseY),
      stateImages{image1, image2, image3},
      state(state),
      group(group),
      baseY(baseY),
      stateOffsets{offset1, offset2, offset3} {
  pf::mid_handle_image(image2);
  pf::mid_handle_image(image3);
  // States are 1 to 3 and index the arrays from 0, so the state passed in must lie in that range.
  image = stateImages[state - 1];
  y = baseY - stateOffsets[state - 1];
}

void TCycleButton::Enter(int newState) {
  state = newState;
  image = stateImages[state - 1];
  y = baseY - stateOffsets[state - 1];
  // Any other group changes only the picture and the height.
  if (group == 1) mode = static_cast<GameMode>(state);
  else if (group == 2) difficulty = static_cast<Difficulty>(state);
  cursor->Hover(group, 1);
}

void TCycleButton::Next() { Enter(state == 3 ? 1 : state + 1); }

void TCycleButton::Prev() { Enter(state == 1 ? 3 : state - 1); }

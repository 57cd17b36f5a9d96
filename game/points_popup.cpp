/*
 * Shows the points of one catch: Show resets the fade and places the number, and Update, run once
 * a frame, moves and fades it and calls Draw while it is visible.
 */
#include "game/points_popup.h"

#include <cstdlib>

#include "game/egg_kinds.h"
#include "game/score.h"
#include "platform/draw.h"
#include "platform/maths.h"

TPointsPopup* pointsPopup = nullptr;

void TPointsPopup::Hide() {
  visible = 0;
  alpha = 0;
  phase = 0;
}

void TPointsPopup::Show(int kind, int x, int y) {
  points = eggKinds->points[kind];
  alpha = 0;
  visible = 1;
  phase = 1;
  // Beside the basket, on the side of the screen's middle.
  this->x = x >= 300 ? x - 5 : x + 5;
  this->y = y;
}

void TPointsPopup::Update() {
  y -= 1;
  if (phase == 1) {
    alpha += 0.1;
    // From alpha 0 at 0.1 a frame this takes about eleven frames; the fade-out at 0.05 then takes
    // about twenty.
    if (alpha > 1.0) phase = -1;
  } else {
    alpha -= 0.05;
    if (alpha <= 0) visible = 0;
  }
  if (visible == 1) Draw();
}

void TPointsPopup::Draw() {
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(alpha);
  pf::set_rotation(0);
  pf::set_scale(0.5, 0.5);
  const double minusX = DrawDigitsLeftward(score->bigDigits, std::abs(points), pf::float_to_int(x), y, 12);
  // The minus sign, cell 10, goes at the x that DrawDigitsLeftward returns.
  if (points < 0) pf::draw_image(score->bigDigits, minusX, y, 10);
}

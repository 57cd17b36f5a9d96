// Things on the henhouse floor: a walking chick, a chick hatching from a dropped egg, and
// the soft shadow under falling eggs and everything else on the floor.
#include <cmath>

#include "art/canvas.h"

namespace {
using namespace art;

const Rgb kChick = rgb8(255, 220, 64);

// A chick seen from the side, facing left, standing on y = 0 at x = 0. `step` swings the
// legs (-1..1), `bob` lifts the body, `wing` raises the wing stub.
void draw_chick(cairo_t* cr, double step, double bob, double wing, bool blink) {
  // Legs.
  set(cr, pal::orange);
  cairo_set_line_width(cr, 1.6);
  for (int s : {-1, 1}) {
    double fx = s * 3 * step;
    cairo_move_to(cr, fx * 0.4, -6 - bob);
    cairo_line_to(cr, fx, -0.8);
    cairo_line_to(cr, fx - 3, -0.8);
  }
  cairo_stroke(cr);
  // Body and head.
  ellipse(cr, 1.5, -11 - bob, 9, 7.5);
  shade_outline(cr, kChick, -7.5, -18.5 - bob, 18, 15, 1.8);
  ellipse(cr, -5, -19 - bob, 6, 6);
  shade_outline(cr, kChick, -11, -25 - bob, 12, 12, 1.8);
  // Tuft, beak, eye, wing.
  cairo_move_to(cr, -5, -25 - bob);
  cairo_curve_to(cr, -6, -28 - bob, -3, -29 - bob, -3.5, -27 - bob);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, -10, -20.5 - bob);
  cairo_line_to(cr, -14.5, -18.8 - bob);
  cairo_line_to(cr, -10, -17.5 - bob);
  cairo_close_path(cr);
  fill_outline(cr, pal::orange, 1.2);
  if (blink) {
    cairo_move_to(cr, -8.3, -20.5 - bob);
    cairo_line_to(cr, -5.7, -20.5 - bob);
    set(cr, pal::ink);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  } else {
    ellipse(cr, -7, -20.5 - bob, 1.4, 1.6);
    set(cr, pal::ink);
    cairo_fill(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, 3, -12 - bob);
  cairo_rotate(cr, -0.5 * wing);
  ellipse(cr, 1, 0, 4.5, 3);
  shade_outline(cr, darker(kChick, 0.08), -3.5, -3, 9, 6, 1.4);
  cairo_restore(cr);
}

void walking_chick(Out& out) {
  const int cw = 32, ch = 32, n = 12;
  Canvas c(cw * n, ch);
  draw_cells(c, cw, ch, n, [](cairo_t* cr, int i) {
    double a = 2 * M_PI * i / 12;
    cairo_translate(cr, 16, 30);
    draw_chick(cr, std::sin(a), std::fabs(std::sin(a)) * 1.5, 0.3 * (1 + std::sin(2 * a)) / 2, i == 7);
  });
  out.image("gfx/obiekty/kurczok.png", c, cw);
}

// The broken shell's lower half, a zigzag cup centred on x = 0 standing on y = 0.
void shell_cup(cairo_t* cr) {
  cairo_move_to(cr, -8, -8);
  for (int k = 0; k <= 8; ++k) cairo_line_to(cr, -8 + k * 2, (k % 2) ? -11 : -7.5);
  cairo_line_to(cr, 8, -8);
  cairo_curve_to(cr, 8, -2, 5, 0, 0, 0);
  cairo_curve_to(cr, -5, 0, -8, -2, -8, -8);
  cairo_close_path(cr);
  shade_outline(cr, pal::cream, -8, -11, 16, 11, 1.5);
}

void hatching_chick(Out& out) {
  const int cw = 29, ch = 27, n = 12;
  Canvas c(cw * n, ch);
  draw_cells(c, cw, ch, n, [](cairo_t* cr, int i) {
    cairo_translate(cr, 13, 26);
    if (i < 3) {  // the cracked egg wobbles
      cairo_save(cr);
      cairo_rotate(cr, (i % 2 ? 0.12 : -0.12) * i);
      egg_path(cr, 0, -9, 7, 9);
      shade_outline(cr, pal::cream, -7, -18, 14, 18, 1.5);
      cairo_move_to(cr, -7, -10);
      cairo_line_to(cr, -3, -7);
      cairo_line_to(cr, 0, -11);
      cairo_line_to(cr, 3, -7);
      cairo_line_to(cr, 7, -10);
      set(cr, pal::outline);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      cairo_restore(cr);
      return;
    }
    // The chick rises out of the cup and the cap flies off to the upper left.
    double up = std::min(1.0, (i - 3) / 4.0);
    cairo_save(cr);
    cairo_rectangle(cr, -14, -30, 30, 30 - 9 + 9 * up);
    cairo_clip(cr);
    cairo_scale(cr, -1, 1);  // facing right
    draw_chick(cr, 0, -2 + 2 * up, i >= 8 ? ((i % 2) ? 1.0 : 0.0) : 0.0, i == 10);
    cairo_restore(cr);
    if (up < 1) {
      cairo_save(cr);
      cairo_translate(cr, -7 * up, -17 - 8 * up);
      cairo_rotate(cr, -1.2 * up);
      cairo_move_to(cr, -7, 0);
      cairo_curve_to(cr, -7, -8, 7, -8, 7, 0);
      for (int k = 0; k <= 7; ++k) cairo_line_to(cr, 7 - k * 2, (k % 2) ? 2 : -1);
      cairo_close_path(cr);
      shade_outline(cr, pal::cream, -7, -7, 14, 9, 1.4);
      cairo_restore(cr);
    }
    if (i < 9) shell_cup(cr);
    else {  // the empty halves left lying
      cairo_save(cr);
      cairo_translate(cr, -5, 0);
      cairo_scale(cr, 0.6, 0.6);
      shell_cup(cr);
      cairo_restore(cr);
    }
  });
  out.image("gfx/obiekty/rozkurcz.png", c, cw);
}

void floor_shadow(Out& out) {
  Canvas c(40, 14);
  soft_shadow(c.cr(), 20, 7, 19.5, 6.5, 0.9);
  out.image("gfx/obiekty/cien.png", c);
}

}  // namespace

ZELVORA_ART_DRAWER(DrawObiekty);

void DrawObiekty(Out& out) {
  walking_chick(out);
  hatching_chick(out);
  floor_shadow(out);
}

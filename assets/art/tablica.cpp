// The high-score screen's background: a big slate on the barn wall for the ten rows of
// white names and scores, a title line at the top and a shelf below for the buttons.
#include "art/canvas.h"
#include "art/figures.h"

ZELVORA_ART_DRAWER(DrawTablica);

void DrawTablica(art::Out& out) {
  using namespace art;
  Canvas c(800, 608);
  cairo_t* cr = c.cr();
  // Barn-red boards behind.
  for (int k = 0; k < 25; ++k) {
    cairo_rectangle(cr, k * 32, 0, 32, 608);
    set(cr, k % 2 ? pal::barn_red : darker(pal::barn_red, 0.08));
    cairo_fill(cr);
    cairo_move_to(cr, k * 32 + 0.5, 0);
    cairo_line_to(cr, k * 32 + 0.5, 608);
    set(cr, darker(pal::barn_red, 0.4));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  // The slate: title at y 80, rows from y 130 in columns x 220, 260 and 500.
  chalkboard(cr, 120, 30, 560, 498);
  // Shelf for the buttons.
  cairo_rectangle(cr, 0, 536, 800, 72);
  shade_outline(cr, pal::wood, 0, 536, 800, 72, 3);
  set(cr, darker(pal::wood, 0.3));
  cairo_set_line_width(cr, 1.2);
  for (double y : {556.0, 578.0}) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 800, y);
  }
  cairo_stroke(cr);
  // A hen on the shelf at the right, eggs at the left.
  cairo_save(cr);
  cairo_translate(cr, 738, 520);
  cairo_scale(cr, 0.75, 0.75);
  draw_sitting_hen(cr, false);
  cairo_restore(cr);
  for (int k = 0; k < 3; ++k) {
    cairo_save(cr);
    cairo_translate(cr, 36 + k * 26, 518);
    cairo_scale(cr, 2, 2);
    draw_egg_kind(cr, k == 1 ? 6 : 1);
    cairo_restore(cr);
  }
  out.tiles("gfx/backgrounds/tablica/tablica", "png", c);
}

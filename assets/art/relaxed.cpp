// The relaxed menu's four 64 x 64 pictures of the free games and the glow drawn under
// the one the pointer is on. Loaded masked: no pure black.
#include <cmath>

#include "art/canvas.h"
#include "art/kit2.h"

namespace {

using namespace art;

void henhouse_icon(cairo_t* cr) {
  // The barn body spans x 12–52 and y 28–58. The roof triangle drawn after it overhangs to x 5 and
  // 59, with its peak at (32, 8).
  cairo_rectangle(cr, 12, 28, 40, 30);
  fill_outline(cr, pal::barn_red, 2.5);
  round_rect(cr, 27, 38, 12, 20, 3);
  fill_outline(cr, rgb8(70, 40, 30), 2);
  cairo_move_to(cr, 5, 31);
  cairo_line_to(cr, 32, 8);
  cairo_line_to(cr, 59, 31);
  cairo_close_path(cr);
  shade_outline(cr, pal::straw, 5, 8, 54, 23, 2.5);
  art2::egg(cr, 50, 52, 6, 8, pal::cream);
  art2::hen(cr, 16, 61, 18, art2::kHenBrown);
}

void cups_icon(cairo_t* cr) {
  for (int i = 0; i < 3; ++i) {
    // The cups sit at x = 4, 23 and 42, with the middle one raised to y = 14. Each widens from 12
    // px at the top to 20 px at the bottom, and a rim band covers its base.
    double x = 4 + i * 19, y = i == 1 ? 14 : 24;
    cairo_move_to(cr, x + 3, y);
    cairo_line_to(cr, x + 15, y);
    cairo_line_to(cr, x + 19, y + 30);
    cairo_line_to(cr, x - 1, y + 30);
    cairo_close_path(cr);
    shade_outline(cr, pal::barn_red, x - 1, y, 20, 30, 2);
    round_rect(cr, x - 2, y + 27, 22, 6, 2);
    fill_outline(cr, darker(pal::barn_red, 0.2), 2);
  }
  art2::egg(cr, 32, 52, 6, 7.5, pal::cream);
}

void target_icon(cairo_t* cr) {
  round_rect(cr, 4, 40, 56, 22, 8);
  shade_outline(cr, pal::straw, 4, 40, 56, 22, 2.5);
  static const Rgb kRings[] = {pal::white, pal::red, pal::white, pal::red};
  // The rings have radii 24, 18, 12 and 6 and are drawn largest first, so each smaller disc covers
  // the middle of the one before it. The straw bale is drawn earlier, so the target overlaps it.
  for (int i = 0; i < 4; ++i) {
    cairo_arc(cr, 32, 28, 24 - i * 6, 0, 2 * M_PI);
    fill_outline(cr, kRings[i], 2);
  }
  cairo_arc(cr, 32, 28, 4, 0, 2 * M_PI);
  fill_outline(cr, pal::gold, 1.5);
}

void gun_icon(cairo_t* cr) {
  // a cartoon egg launcher: a fat barrel on a wooden stock, eggs flying out
  round_rect(cr, 6, 36, 30, 14, 5);
  fill_outline(cr, pal::wood, 2.5);
  round_rect(cr, 14, 22, 34, 16, 7);
  shade_outline(cr, pal::grey, 14, 22, 34, 16, 2.5);
  round_rect(cr, 44, 20, 8, 20, 3);
  fill_outline(cr, darker(pal::grey, 0.2), 2);
  cairo_rectangle(cr, 22, 38, 6, 12);
  fill_outline(cr, pal::wood_dark, 2);
  art2::egg(cr, 58, 14, 4.5, 6, pal::cream);
  art2::egg(cr, 50, 7, 3.5, 4.5, pal::cream);
}

void glow_icon(cairo_t* cr) {
  // The gradient runs from radius 8 to radius 40. The rounded square's farthest points lie about
  // 37.5 from the centre, so the whole square stays within the fade from alpha 0.9 down towards
  // 0.2.
  cairo_pattern_t* p = cairo_pattern_create_radial(32, 32, 8, 32, 32, 40);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.8, 0.2, 0.2);
  round_rect(cr, 2, 2, 60, 60, 12);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set(cr, pal::gold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

}  // namespace

ZELVORA_ART_DRAWER(DrawRelaxedMenu);

void DrawRelaxedMenu(art::Out& out) {
  struct Icon {
    const char* file;
    void (*draw)(cairo_t*);
  };
  static const Icon kIcons[] = {
      {"gfx/relaxed/kurnik.png", henhouse_icon}, {"gfx/relaxed/3kubki.png", cups_icon},
      {"gfx/relaxed/tarcza.png", target_icon},   {"gfx/relaxed/mg.png", gun_icon},
      {"gfx/relaxed/ramka.png", glow_icon},
  };
  // Each picture, the glow included, is drawn on a fresh 64x64 canvas, so nothing from one drawing
  // carries into the next.
  for (const Icon& i : kIcons) {
    art::Canvas c(64, 64);
    i.draw(c.cr());
    out.image(i.file, c);
  }
}

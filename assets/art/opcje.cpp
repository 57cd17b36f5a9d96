// The options screen: its framed background (clear in the middle, where the sky and
// clouds show), the panel behind the controls, the slider parts, the switch words and
// the labels. The credits reuse the framed background.
#include <cmath>
#include <string>

#include "art/canvas.h"
#include "art/kit2.h"

namespace {

using namespace art;

// A wooden frame round the screen with hay and flowers on its lower corners; the inside
// is left clear. Masked when loaded, so nothing in it is pure black.
void framed_background(Out& out) {
  Canvas c(800, 608);
  cairo_t* cr = c.cr();
  const double in_x = 34, in_y = 30, in_w = 732, in_h = 540, r = 40;
  // frame = the whole screen minus a rounded opening
  cairo_rectangle(cr, 0, 0, 800, 608);
  // The outer rectangle plus this rounded opening, under the even-odd rule set next, gives a path
  // whose inside is only the frame, so the clip below confines the planks to the frame and leaves
  // the opening clear.
  round_rect(cr, in_x, in_y, in_w, in_h, r);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // The clip is saved and restored so that the outlines and corner decorations drawn afterwards
  // are not cut off at the opening's edge.
  cairo_save(cr);
  cairo_clip(cr);
  art2::planks(cr, 0, 0, 800, 608, 30, pal::wood, 41);
  cairo_restore(cr);
  // cairo_clip consumes the path, so the opening is traced again before its edge is stroked.
  round_rect(cr, in_x, in_y, in_w, in_h, r);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // A second, lighter ring 8 px outside the opening, with its radius grown by the same 8 so that
  // it stays parallel to the inner edge.
  round_rect(cr, in_x - 8, in_y - 8, in_w + 16, in_h + 16, r + 8);
  set(cr, pal::wood_light, 0.8);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Inset by 2 so that the 4 px line covers the outermost pixels from 0 to 4 and does not spill
  // off the canvas.
  cairo_rectangle(cr, 2, 2, 796, 596);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // hay tufts and flowers on the bottom corners, hens' feathers at the top
  for (double sx : {0.0, 1.0}) {
    // Left corner at x = 60, right at x = 740, both 60 px in from the sides. The hay mound is
    // centred at y = 582 with a vertical radius of 26, so it reaches the bottom edge at 608.
    double x = sx == 0 ? 60 : 740;
    ellipse(cr, x, 582, 70, 26);
    shade_outline(cr, pal::straw, x - 70, 556, 140, 52, 3);
    set(cr, rgb8(196, 150, 60));
    cairo_set_line_width(cr, 1.5);
    // Each corner gets its own fixed seed, so the two tufts have different strands. All 24 strands
    // are collected and drawn in the single stroke after the loop.
    art2::Rng rng(sx == 0 ? 5 : 6);
    for (int i = 0; i < 24; ++i) {
      double hx = x + rng.uniform(-60, 60), hy = rng.uniform(564, 596);
      cairo_move_to(cr, hx, hy);
      cairo_line_to(cr, hx + rng.uniform(-6, 6), hy - rng.uniform(6, 12));
    }
    cairo_stroke(cr);
    for (int f = 0; f < 3; ++f) {
      // Flowers sit 34 px apart and are shifted 18 px inwards. On the left that gives x = 44, 78
      // and 112. The middle one (f = 1) is raised 10 px, to y = 546.
      double fx = x + (f - 1) * 34 + (sx == 0 ? 18 : -18), fy = 556 - (f % 2) * 10;
      for (int p = 0; p < 5; ++p) {
        // Five petals 72° apart, each 6 px from the flower's centre. The centre disc is drawn last
        // so it lies over the petals' inner ends.
        double a = p * 2 * M_PI / 5;
        ellipse(cr, fx + 6 * std::cos(a), fy + 6 * std::sin(a), 4.5, 4.5);
        fill_outline(cr, f == 1 ? pal::white : pal::pink, 1.5);
      }
      ellipse(cr, fx, fy, 3.5, 3.5);
      fill_outline(cr, pal::gold, 1.5);
    }
  }
  for (double sx : {40.0, 760.0}) {
    art2::egg(cr, sx, 30, 14, 18, pal::cream);
  }
  out.tiles("gfx/backgrounds/opcje/opcje", "png", c);
}

void round_button(Out& out, const char* file, int size, Rgb base, bool plus) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  // The circle's radius is m - 2, which keeps its 2 px outline inside the canvas. The bar's
  // half-length a and half-thickness t scale with size: for 24 px that is 6.72 and 2.16.
  double m = size / 2.0;
  cairo_arc(cr, m, m, m - 2, 0, 2 * M_PI);
  shade_outline(cr, base, 2, 2, size - 4, size - 4, 2);
  set(cr, pal::white);
  double a = size * 0.28, t = size * 0.09;
  cairo_rectangle(cr, m - a, m - t, 2 * a, 2 * t);
  if (plus) cairo_rectangle(cr, m - t, m - a, 2 * t, 2 * a);
  // Both bars of the plus overlap in the middle. The winding rule keeps that overlap filled, where
  // even-odd would punch a hole there.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  out.image(file, c);
}

void controls(Out& out) {
  round_button(out, "gfx/opcje/plus.png", 24, pal::green, true);
  round_button(out, "gfx/opcje/minus.png", 24, pal::red, false);
  {
    Canvas c(110, 12);
    cairo_t* cr = c.cr();
    round_rect(cr, 1.5, 1.5, 107, 9, 4.5);
    blend_outline(cr, 0, 0, 110, 0, pal::wheat, pal::orange, 2);
    out.image("gfx/opcje/zakres.png", c);
  }
  {
    Canvas c(12, 20);
    cairo_t* cr = c.cr();
    round_rect(cr, 1.5, 1.5, 9, 17, 4);
    shade_outline(cr, pal::barn_red, 1.5, 1.5, 9, 17, 2);
    out.image("gfx/opcje/wskaznik.png", c);
  }
  art2::word_file(out, "gfx/opcje/on.png", "ON", 48, 28, pal::white, rgb8(170, 240, 120));
  art2::word_file(out, "gfx/opcje/off.png", "OFF", 48, 28, pal::white, rgb8(255, 170, 150));
  art2::word_file(out, "gfx/opcje/slash.png", "/", 16, 28, pal::cream, pal::wheat);
  art2::word_file(out, "gfx/opcje/sfx-volume.png", "Sfx volume", 180, 32, pal::cream, pal::gold);
  art2::word_file(out, "gfx/opcje/music-volume.png", "Music volume", 180, 32, pal::cream,
                  pal::gold);
  art2::word_file(out, "gfx/opcje/full-screen.png", "Full screen", 180, 32, pal::cream, pal::gold);
  art2::word_file(out, "gfx/opcje/change-controls.png", "Change controls", 200, 32, pal::cream,
                  pal::gold);
  {
    Canvas c(50, 50);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 25, 25, 23, 0, 2 * M_PI);
    shade_outline(cr, pal::green, 2, 2, 46, 46, 2.5);
    art2::centred_word(cr, 25, 25, "OK", 22, 40, pal::white, pal::wheat, 2.5);
    out.image("gfx/opcje/ok.png", c);
  }
  {
    Canvas c(490, 300);
    cairo_t* cr = c.cr();
    // The panel is filled semi-transparent (alpha 0.72) so the background shows through it.
    // fill_preserve keeps the path for the wheat border, and a fainter line is then drawn 8 px
    // further in.
    round_rect(cr, 3, 3, 484, 294, 26);
    set(cr, rgb8(84, 52, 28), 0.72);
    cairo_fill_preserve(cr);
    set(cr, pal::wheat, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    round_rect(cr, 11, 11, 468, 278, 20);
    set(cr, pal::wheat, 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    out.image("gfx/opcje/ramka.png", c);
  }
}

}  // namespace

ZELVORA_ART_DRAWER(DrawOptionsBackground);
ZELVORA_ART_DRAWER(DrawOptions);

// The background and the controls are separate drawers, so each can be produced on its own.
void DrawOptionsBackground(art::Out& out) { framed_background(out); }
void DrawOptions(art::Out& out) { controls(out); }

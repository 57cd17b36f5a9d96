// The eggs and what they turn into on the floor. Each rolling egg is drawn centred on its
// handle, so the game's remaining rotation (between the 30-degree cells) turns it in place.
#include <cmath>
#include <string>

#include "art/canvas.h"
#include "art/figures.h"

namespace {
using namespace art;

// An egg drawn centred on the origin, narrow end up.
enum class Egg { White, Brown, Painted, Gold, Rotten };

void draw_egg(cairo_t* cr, Egg kind, double rx, double ry) {
  double line = rx > 5.5 ? 1.5 : 1.3;
  egg_path(cr, 0, 0, rx, ry);
  // A copy of the outline is kept because the Painted case needs it twice: once to clip the bands
  // and once to stroke the rim over them. It is freed at the end for every kind.
  cairo_path_t* shape = cairo_copy_path(cr);
  switch (kind) {
    case Egg::White:
      shade_outline(cr, pal::cream, -rx, -ry, 2 * rx, 2 * ry, line);
      break;
    case Egg::Brown:
      shade_outline(cr, rgb8(206, 142, 88), -rx, -ry, 2 * rx, 2 * ry, line);
      break;
    case Egg::Gold:
      shade_outline(cr, pal::gold, -rx, -ry, 2 * rx, 2 * ry, line, rgb8(120, 70, 10));
      break;
    case Egg::Rotten:
      shade_outline(cr, rgb8(168, 176, 120), -rx, -ry, 2 * rx, 2 * ry, line);
      break;
    case Egg::Painted: {
      // Shaded with a zero line, so the rim can be stroked last, over the bands, and is not
      // covered by them.
      shade_outline(cr, rgb8(120, 200, 240), -rx, -ry, 2 * rx, 2 * ry, 0);
      cairo_save(cr);
      cairo_append_path(cr, shape);
      // The clip keeps the bands inside the shell. cairo_restore below lifts it before the rim is
      // stroked, so the rim's full width shows.
      cairo_clip(cr);
      // Bands: a red zigzag, a yellow band and pink dots.
      set(cr, pal::red);
      cairo_set_line_width(cr, 2.2);
      // Nine points step rx/4 from -rx to +rx, odd ones at y 1.5 and even ones at -1.5; for rx 5.9
      // the step is 1.475.
      for (int k = 0; k <= 8; ++k) {
        double x = -rx + k * rx / 4;
        if (k == 0) cairo_move_to(cr, x, -1.5);
        else cairo_line_to(cr, x, k % 2 ? 1.5 : -1.5);
      }
      cairo_stroke(cr);
      // Both stripes go into one path and take a single yellow fill.
      cairo_rectangle(cr, -rx, -ry * 0.62, 2 * rx, 2.2);
      cairo_rectangle(cr, -rx, ry * 0.42, 2 * rx, 2.2);
      set(cr, rgb8(255, 220, 60));
      cairo_fill(cr);
      // Two pairs of side dots and one dot in the middle of the upper row share the purple fill.
      for (int s : {-1, 1}) {
        ellipse(cr, s * rx * 0.45, -ry * 0.3, 1.2, 1.2);
        ellipse(cr, s * rx * 0.45, ry * 0.68, 1.1, 1.1);
      }
      ellipse(cr, 0, -ry * 0.3, 1.2, 1.2);
      set(cr, pal::purple);
      cairo_fill(cr);
      cairo_restore(cr);
      cairo_append_path(cr, shape);
      set(cr, pal::outline);
      cairo_set_line_width(cr, line);
      cairo_stroke(cr);
      break;
    }
  }
  // Rotten eggs get their spots and crack on top of the shading they share with the other kinds.
  if (kind == Egg::Rotten) {
    // Dark spots and a jagged crack.
    set(cr, rgb8(96, 110, 60), 0.8);
    ellipse(cr, -rx * 0.35, ry * 0.3, 1.3, 1.0);
    ellipse(cr, rx * 0.4, -ry * 0.1, 1.0, 0.9);
    cairo_fill(cr);
    cairo_move_to(cr, -rx * 0.9, -ry * 0.2);
    cairo_line_to(cr, -rx * 0.35, -ry * 0.02);
    cairo_line_to(cr, -rx * 0.1, -ry * 0.42);
    cairo_line_to(cr, rx * 0.3, -ry * 0.1);
    cairo_line_to(cr, rx * 0.9, -ry * 0.3);
    set(cr, pal::outline);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  }
  // Every kind gets the highlight, and gold's is stronger.
  gloss(cr, -rx * 0.35, -ry * 0.38, rx * 0.32, ry * 0.24, kind == Egg::Gold ? 0.95 : 0.7);
  if (kind == Egg::Gold) {
    // A twinkle on the shoulder.
    double sx = rx * 0.45, sy = -ry * 0.5, a = rx * 0.55;
    cairo_move_to(cr, sx - a, sy);
    cairo_line_to(cr, sx + a, sy);
    cairo_move_to(cr, sx, sy - a);
    cairo_line_to(cr, sx, sy + a);
    set(cr, pal::white, 0.95);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  cairo_path_destroy(shape);
}

void draw_stone(cairo_t* cr) {
  // Eight x,y points make an irregular pebble; the shading box passed next spans ±6.4, which is
  // the extent of those points.
  smooth_closed(cr, {-6.3, -1, -4, -5.6, 1, -6.4, 5.4, -4, 6.4, 1, 4, 5.6, -1.5, 6.2, -5.6, 4});
  shade_outline(cr, pal::grey, -6.4, -6.4, 12.8, 12.8, 1.4);
  set(cr, darker(pal::grey, 0.35), 0.9);
  ellipse(cr, 2, 2.5, 1.3, 0.9);
  ellipse(cr, -2.6, 0.5, 0.9, 0.7);
  cairo_fill(cr);
}

void draw_diamond(cairo_t* cr) {
  // A brilliant seen from the side: table, crown and pavilion to a point.
  const double w = 7.6, top = -6.5, girdle = -2.4, tip = 7.8, table = 3.6;
  Rgb face = rgb8(150, 220, 250), deep = rgb8(70, 150, 220), pale = rgb8(225, 248, 255);
  // Fills one polygon given as a flat x,y list. The list is read through its begin pointer in
  // steps of two, so it must hold pairs.
  auto poly = [&](std::initializer_list<double> xy, Rgb c) {
    auto it = xy.begin();
    cairo_move_to(cr, it[0], it[1]);
    for (size_t i = 2; i < xy.size(); i += 2) cairo_line_to(cr, it[i], it[i + 1]);
    cairo_close_path(cr);
    set(cr, c);
    cairo_fill(cr);
  };
  // Crown: the table-to-girdle trapezoid first, then a pale left facet and a deep right facet over
  // it.
  poly({-table, top, table, top, w, girdle, -w, girdle}, face);
  poly({-table, top, -w, girdle, -w * 0.45, girdle}, pale);
  poly({table, top, w, girdle, w * 0.45, girdle}, deep);
  // Pavilion: three triangles run from the girdle to the tip at (0, 7.8), in face, pale and deep
  // colours from left to right.
  poly({-w, girdle, -w * 0.2, girdle, 0, tip}, face);
  poly({-w * 0.2, girdle, w * 0.35, girdle, 0, tip}, pale);
  poly({w * 0.35, girdle, w, girdle, 0, tip}, deep);
  // The silhouette and the girdle line go into one path, so a single stroke outlines every facet.
  cairo_move_to(cr, -table, top);
  cairo_line_to(cr, table, top);
  cairo_line_to(cr, w, girdle);
  cairo_line_to(cr, 0, tip);
  cairo_line_to(cr, -w, girdle);
  cairo_close_path(cr);
  cairo_move_to(cr, -w, girdle);
  cairo_line_to(cr, w, girdle);
  set(cr, rgb8(30, 60, 110));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  gloss(cr, -3, -4.4, 2.2, 1.3, 0.95);
}

void draw_spiral(cairo_t* cr, Rgb col, Rgb edge) {
  // An Archimedean spiral, thick, three turns.
  cairo_new_path(cr);
  // There are 121 points. t runs to 6π (three turns) while r grows linearly from 0.8 to 8.2, so
  // each turn widens r by about 2.47.
  for (int i = 0; i <= 120; ++i) {
    double t = i / 120.0 * 3 * 2 * M_PI;
    double r = 0.8 + 7.4 * i / 120.0;
    double x = r * std::cos(t), y = r * std::sin(t);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  // The path is kept so it can be stroked twice: a 3.8-wide pass in edge, then a 2.0-wide pass in
  // col on top, which leaves a 0.9 rim on each side.
  cairo_path_t* p = cairo_copy_path(cr);
  set(cr, edge);
  cairo_set_line_width(cr, 3.8);
  cairo_stroke(cr);
  cairo_append_path(cr, p);
  set(cr, col);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  cairo_path_destroy(p);
}

void draw_cash(cairo_t* cr) {
  // A banknote standing up, with a big dollar sign.
  round_rect(cr, -5.3, -8.6, 10.6, 17.2, 1.5);
  shade_outline(cr, rgb8(120, 196, 100), -5.3, -8.6, 10.6, 17.2, 1.3, rgb8(30, 80, 30));
  round_rect(cr, -3.6, -6.8, 7.2, 13.6, 1);
  set(cr, rgb8(40, 110, 50));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  text(cr, 0, 4.2, "$", 11, rgb8(30, 90, 30), Align::Centre);
}

// A strip of 12 cells, cell n turned n x 30 degrees clockwise about the handle.
template <class F>
void rotated_strip(Out& out, const std::string& name, int cw, int ch, double hx, double hy, F draw) {
  // One canvas holds all 12 cells side by side; out.image is given cw so the strip can be cut into
  // frames.
  Canvas c(cw * 12, ch);
  draw_cells(c, cw, ch, 12, [&](cairo_t* cr, int i) {
    // Translating to (hx, hy) before rotating turns each figure about that point. Because y points
    // down, positive cairo angles turn clockwise, so cell 3 is turned 90 degrees.
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, i * M_PI / 6);
    draw(cr);
  });
  out.image("gfx/jajka/" + name, c, cw);
}

template <class F>
void single(Out& out, const std::string& name, int w, int h, double hx, double hy, F draw) {
  Canvas c(w, h);
  // The figure's origin goes to (hx, hy), and no rotation is applied.
  cairo_translate(c.cr(), hx, hy);
  draw(c.cr());
  out.image("gfx/jajka/" + name, c, w);
}

// ---------------------------------------------------------------------------------
// Splats on the floor. t runs 0..1 over the strip; the egg lands at the cell's bottom
// middle, squashes, and its yolk spreads while the shell pieces skid outwards.
struct Splat {
  // shell colours the falling egg and its pieces, white the puddle, and yolk the centre, which is
  // drawn only when rotten is false.
  Rgb shell, white, yolk;
  bool rotten;
  // painted replaces the shell colour of the pieces with alternating red and blue.
  bool painted;
};

void draw_splat(cairo_t* cr, double w, double h, double t, const Splat& s) {
  double cx = w / 2, base = h - 3;
  // While t is below 0.12, q runs from 0 to 1: the egg sinks 2 units, widens to 1.5 times and
  // flattens to 0.55 of its height. Nothing else is drawn in this phase.
  if (t < 0.12) {  // the egg hits and squashes
    double q = t / 0.12;
    cairo_save(cr);
    cairo_translate(cr, cx, base - 6 + 2 * q);
    cairo_scale(cr, 1 + 0.5 * q, 1 - 0.45 * q);
    egg_path(cr, 0, 0, 4.5, 6);
    fill_outline(cr, s.shell, 1.2);
    cairo_restore(cr);
    return;
  }
  double g = std::min(1.0, (t - 0.12) / 0.45);  // spread
  // g is linear and reaches 1 at t = 0.57, and spread eases out from it; at t = 0.345, g = 0.5 and
  // spread = 0.75.
  double spread = 1 - (1 - g) * (1 - g);
  // The egg white (or rotten slime): a flat wobbly puddle.
  double rw = 4 + (w / 2 - 6) * spread, rh = 1.8 + (s.rotten ? 3.2 : 3.8) * spread;
  std::vector<double> pts;
  for (int k = 0; k < 10; ++k) {
    // Draws one egg of the given kind with half-width rx and half-height ry. Only eggs wider than
    // 5.5 get the 1.5 outline, so kind 1 (rx 6.3) gets 1.5, while kind 0 (rx 5.4) and the 4.8-wide
    // eggs get 1.3.
    double a = 2 * M_PI * k / 10;
    // The wobble stays within 1 ± 0.22, so the puddle remains roughly an ellipse.
    double wob = 1 + 0.14 * std::sin(3 * a + 1.3) + 0.08 * std::cos(5 * a);
    pts.push_back(cx + rw * wob * std::cos(a));
    pts.push_back(base - rh * 0.6 + rh * wob * std::sin(a));
  }
  smooth_closed(cr, pts);
  fill_outline(cr, s.white, 1.1, darker(s.white, 0.45));
  if (!s.rotten) {
    ellipse(cr, cx - 1, base - rh * 0.75, 3.6 + 0.6 * spread, 2.6 + 0.4 * spread);
    shade_outline(cr, s.yolk, cx - 4.6, base - rh * 0.75 - 3, 9.2, 6, 1.0, rgb8(170, 90, 10));
  } else {
    // Three blotches sit at cx-5, cx and cx+5, with the middle one one unit lower.
    for (int k = 0; k < 3; ++k) {
      ellipse(cr, cx - 5 + 5 * k, base - rh * 0.6 + (k % 2), 1.5, 1.0);
      set(cr, rgb8(80, 96, 50));
      cairo_fill(cr);
    }
    // Stink rising late on.
    if (t > 0.35) {
      // Alpha ramps in over t 0.35 to 0.65 and fades out over 0.8 to 1.0; at t = 0.9 it is 1 × 0.5
      // = 0.5.
      double a = std::min(1.0, (t - 0.35) / 0.3) * (1 - std::max(0.0, (t - 0.8) / 0.2));
      for (int k = -1; k <= 1; k += 2) {
        double x = cx + k * 5;
        cairo_move_to(cr, x, base - rh - 1);
        cairo_curve_to(cr, x - 2, base - rh - 3, x + 2, base - rh - 5, x, base - rh - 7);
      }
      set(cr, rgb8(110, 150, 60), a);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
  }
  // Shell pieces skidding outwards.
  static const double kPieces[][2] = {{-1, -0.6}, {1, -0.8}, {-0.6, 0.2}, {0.7, 0.1}};
  for (int k = 0; k < 4; ++k) {
    // Each piece moves outwards along its table direction, from 3 to w/2-4 units; for w 26 that is
    // 3 to 9.
    double px = cx + kPieces[k][0] * (3 + (w / 2 - 7) * spread);
    // Only the first two pieces hop, rising up to 3 units at g = 0.5 and landing again at g = 1.
    double py = base - 2 + kPieces[k][1] * 3 * spread - (k < 2 ? 3 * std::sin(M_PI * g) : 0);
    cairo_save(cr);
    cairo_translate(cr, px, py);
    // Each piece has its own starting angle and turns 2 radians over the spread, odd pieces one
    // way and even pieces the other.
    cairo_rotate(cr, (k + 1) * 0.9 + 2 * g * (k % 2 ? 1 : -1));
    cairo_move_to(cr, -2.6, 0.8);
    cairo_line_to(cr, -1, -1.8);
    cairo_line_to(cr, 0.6, -0.6);
    cairo_line_to(cr, 2.2, -1.6);
    cairo_line_to(cr, 2.4, 1.2);
    cairo_close_path(cr);
    Rgb c = s.painted ? (k % 2 ? pal::red : rgb8(120, 200, 240)) : s.shell;
    fill_outline(cr, c, 0.9);
    cairo_restore(cr);
  }
}

void splat_strip(Out& out, const std::string& name, int cw, int ch, int cells, const Splat& s) {
  Canvas c(cw * cells, ch);
  // t = i/(cells-1), so the first cell gets 0 and the last gets 1; with 20 cells the step is 1/19.
  draw_cells(c, cw, ch, cells, [&](cairo_t* cr, int i) { draw_splat(cr, cw, ch, i / double(cells - 1), s); });
  out.image("gfx/jajka/" + name, c, cw);
}

}  // namespace

ZELVORA_ART_DRAWER(DrawJajka);

void DrawJajka(Out& out) {
  // kind(k) makes a drawer that calls draw_egg_kind with k, so the strips below pick figures by
  // the indices in that switch.
  auto kind = [](int k) { return [=](cairo_t* cr) { art::draw_egg_kind(cr, k); }; };
  // Big eggs fill their 22x21 cells; small ones are clearly smaller.
  rotated_strip(out, "jaja_male.png", 20, 19, 10, 11, kind(0));
  rotated_strip(out, "jajo-1b.png", 22, 21, 11, 13, kind(1));
  rotated_strip(out, "jajo-6.png", 18, 17, 10, 11, kind(2));
  rotated_strip(out, "jajo-6b.png", 22, 21, 11, 13, kind(3));
  rotated_strip(out, "jajo-3b.png", 20, 19, 10, 11, kind(4));
  rotated_strip(out, "jajo-5.png", 18, 17, 10, 11, kind(5));
  rotated_strip(out, "jajo-5b.png", 22, 21, 11, 13, kind(6));
  rotated_strip(out, "jajo-4b.png", 18, 17, 10, 11, kind(7));
  rotated_strip(out, "kamien.png", 17, 17, 7, 7, kind(8));
  rotated_strip(out, "diament.png", 22, 21, 11, 13, kind(10));
  single(out, "dolar.png", 12, 19, 6, 9.5, kind(9));
  single(out, "spirala-red.png", 20, 20, 10, 10, kind(11));
  single(out, "spirala-black.png", 20, 20, 10, 10, kind(12));

  // Splat fields are given in order: shell, white, yolk, rotten, painted.
  splat_strip(out, "rozbitek-1.png", 26, 19, 20, {pal::cream, rgb8(250, 250, 240), pal::gold, false, false});
  splat_strip(out, "rozbitek-2.png", 26, 19, 20, {pal::cream, rgb8(250, 250, 240), pal::gold, false, true});
  splat_strip(out, "rozgnile.png", 26, 15, 12, {rgb8(168, 176, 120), rgb8(150, 160, 100), pal::gold, true, false});
}

// Maps an index to a figure, pairing each egg kind with its radii; for example, 1 is a white egg
// 6.3 by 8.0. Index 12 and any value outside 0 to 11 give the dark spiral.
void art::draw_egg_kind(cairo_t* cr, int kind) {
  switch (kind) {
    case 0: draw_egg(cr, Egg::White, 5.4, 6.9); break;
    case 1: draw_egg(cr, Egg::White, 6.3, 8.0); break;
    case 2: draw_egg(cr, Egg::Brown, 4.8, 5.9); break;
    case 3: draw_egg(cr, Egg::Brown, 6.3, 8.0); break;
    case 4: draw_egg(cr, Egg::Painted, 5.9, 7.4); break;
    case 5: draw_egg(cr, Egg::Gold, 4.8, 5.9); break;
    case 6: draw_egg(cr, Egg::Gold, 6.3, 8.0); break;
    case 7: draw_egg(cr, Egg::Rotten, 4.8, 5.9); break;
    case 8: draw_stone(cr); break;
    case 9: draw_cash(cr); break;
    case 10: draw_diamond(cr); break;
    case 11: draw_spiral(cr, pal::red, rgb8(110, 20, 16)); break;
    default: draw_spiral(cr, rgb8(36, 30, 34), rgb8(200, 190, 180)); break;
  }
}

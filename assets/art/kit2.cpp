/*
 * Drawing helpers for scenes and titles; each lays shapes directly onto the caller's cairo context
 * at the given coordinates. word_file makes a canvas and hands it to word_picture, which picks a
 * size and outline width and passes them on to centred_word for the lettering. hen, cloud, planks
 * and board change the transform or clip only between cairo_save and cairo_restore, and board
 * fills its inner panel by calling planks. cloud and planks draw their variation from an Rng built
 * from the caller's seed. star_path only lays a path and leaves filling to the caller.
 */
#include "art/kit2.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art2 {

namespace pal = art::pal;
using art::set;

void centred_word(cairo_t* cr, double cx, double cy, std::string_view s, double size, double max_w,
                  Rgb fill, Rgb fill2, double outline_w, Rgb outline_col) {
  // The size may shrink so the word fits within max_w less the outline width.
  double sz = art::fit_size(cr, s, size, max_w - outline_w);
  // The capitals' height sets the baseline, so words with and without descenders sit
  // on the same line and look centred.
  cairo_save(cr);
  cairo_set_font_face(cr, art::game_font());
  cairo_set_font_size(cr, sz);
  cairo_text_extents_t caps;
  cairo_text_extents(cr, "H", &caps);
  cairo_restore(cr);
  // The y_bearing of H is minus its cap height, so cy - y_bearing/2 puts the baseline half a cap
  // below cy; a cap height of 10 gives a baseline at cy + 5.
  art::lettering(cr, cx, cy - caps.y_bearing / 2, s, sz, fill, fill2, outline_w, outline_col,
                 art::Align::Centre);
}

void word_picture(Canvas& c, std::string_view s, Rgb fill, Rgb fill2, double size) {
  double h = c.height();
  // A size of zero or less means 0.78 of the height. The outline is 12% of the size but at least
  // 2.5, so a 40-high canvas gets size 31.2 and outline 3.744.
  if (size <= 0) size = h * 0.78;
  double ow = std::max(2.5, size * 0.12);
  centred_word(c.cr(), c.width() / 2.0, h / 2.0, s, size, c.width() - 4, fill, fill2, ow);
}

void word_file(art::Out& out, std::string_view file, std::string_view s, int w, int h, Rgb fill,
               Rgb fill2, double size) {
  Canvas c(w, h);
  word_picture(c, s, fill, fill2, size);
  out.image(file, c);
}

void cloud(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, bool outline) {
  Rng rng(seed);
  // A row of overlapping puffs over a flat-ish base, the middle ones tallest, laid out
  // on a w x h box first; the middle puffs rise above that box, so the whole shape is
  // then scaled into the box, never cut by its edges.
  struct Puff {
    double x, y, r;
  };
  const int n = 5;
  Puff puffs[n];
  const double base = h * 0.78;
  const double left = w * 0.08, right = w * 0.92, flat_top = base - h * 0.3;
  // The bounds start as the flat base box and grow to take in every puff.
  double top = flat_top, x0 = left, x1 = right, bottom = base;
  for (int i = 0; i < n; ++i) {
    // Puffs sit at t = 0.1, 0.3 … 0.9, and rise is 1 in the middle and about 0.31 at the ends. So
    // the middle radius is near 0.42h and the end radii near 0.28h, each varied by ±10%.
    double t = (i + 0.5) / n;
    double rise = std::sin(t * M_PI);
    double r = h * (0.22 + 0.2 * rise) * rng.uniform(0.9, 1.1);
    puffs[i] = {w * (0.12 + 0.76 * t), base - r * 0.55 - h * 0.18 * rise, r};
    top = std::min(top, puffs[i].y - puffs[i].r);
    bottom = std::max(bottom, puffs[i].y + puffs[i].r);
    x0 = std::min(x0, puffs[i].x - puffs[i].r);
    x1 = std::max(x1, puffs[i].x + puffs[i].r);
  }
  // The rim's line stays inside the box too.
  const double inset = outline ? 1.5 : 0;
  // An inset of 1.5 is half the rim's 3-wide line. The fill later covers the line's inner half, so
  // the visible rim ends at the box edge.
  cairo_save(cr);
  cairo_translate(cr, x + inset, y + inset);
  // Maps the bounds x0..x1 and top..bottom onto the inset box; the translate after it first moves
  // the bounds' corner to the origin.
  cairo_scale(cr, (w - 2 * inset) / (x1 - x0), (h - 2 * inset) / (bottom - top));
  cairo_translate(cr, -x0, -top);
  cairo_new_path(cr);
  for (const Puff& p : puffs) {
    // Each circle is its own sub-path, so no line joins one puff to the next.
    cairo_new_sub_path(cr);
    cairo_arc(cr, p.x, p.y, p.r, 0, 2 * M_PI);
  }
  cairo_new_sub_path(cr);
  art::round_rect(cr, left, flat_top, right - left, base - flat_top, h * 0.15);
  cairo_restore(cr);  // the path stays where it was laid; fill and line in plain pixels

  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.6, 0.97, 0.98, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.80, 0.86, 0.94, 1);
  // With the winding rule, overlapping puffs and the base fill as one solid shape; the even-odd
  // rule would leave holes where they overlap.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  if (outline) {
    // a pale blue-grey rim where a cloud sits on a light sky
    set(cr, Rgb{0.62, 0.70, 0.82});
    cairo_set_line_width(cr, 3);
    // Stroking first keeps the path for the fill, which then hides the inner half of the line.
    cairo_stroke_preserve(cr);
  }
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // A soft light top on the largest puff.
  art::gloss(cr, x + w * 0.45, y + h * 0.3, w * 0.16, h * 0.1, 0.5);
}

void hen(cairo_t* cr, double cx, double base_y, double size, Rgb body, bool mirror) {
  cairo_save(cr);
  // The origin is at the feet: the legs end at y 0 and the body rises into negative y.
  cairo_translate(cr, cx, base_y);
  double k = size / 40.0;  // drawn on a 40-unit body
  // Mirroring flips only x. The head is drawn at negative x, so mirror makes the hen face the
  // other way.
  cairo_scale(cr, mirror ? -k : k, k);
  // Outline widths are divided by k so they stay art::kLine wide on screen at any size; for
  // example, size 80 gives k = 2.
  double lw = art::kLine / k;
  // legs
  set(cr, pal::orange);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double lx : {-4.0, 5.0}) {
    cairo_move_to(cr, lx, -7);
    cairo_line_to(cr, lx, 0);
    cairo_move_to(cr, lx - 3, 0);
    cairo_line_to(cr, lx + 3, 0);
  }
  // The legs keep a 2.4-unit line, which scales with the hen, unlike the outlines.
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  // tail feathers
  cairo_move_to(cr, 14, -20);
  cairo_curve_to(cr, 20, -34, 26, -36, 27, -30);
  cairo_curve_to(cr, 26, -22, 22, -16, 17, -12);
  cairo_close_path(cr);
  // Parts are painted back to front, tail before body and wing last, so each later part covers the
  // earlier ones.
  art::fill_outline(cr, art::darker(body, 0.15), lw);
  // body
  cairo_move_to(cr, -12, -26);
  cairo_curve_to(cr, -20, -22, -20, -8, -8, -6);
  cairo_curve_to(cr, 2, -4, 14, -5, 18, -14);
  cairo_curve_to(cr, 21, -22, 14, -28, 6, -26);
  cairo_curve_to(cr, 0, -25, -6, -24, -8, -30);
  cairo_close_path(cr);
  art::shade_outline(cr, body, -20, -30, 40, 26, lw);
  // head
  cairo_arc(cr, -11, -31, 7.5, 0, 2 * M_PI);
  art::shade_outline(cr, body, -19, -39, 16, 16, lw);
  // comb
  cairo_move_to(cr, -16, -37);
  cairo_curve_to(cr, -17, -43, -13, -44, -12, -40);
  cairo_curve_to(cr, -11, -45, -6, -45, -7, -39);
  cairo_curve_to(cr, -5, -42, -2, -39, -5, -36);
  cairo_close_path(cr);
  art::fill_outline(cr, pal::red, lw * 0.8);
  // wattle
  art::ellipse(cr, -17, -26, 1.8, 2.8);
  art::fill_outline(cr, pal::red, lw * 0.6);
  // beak
  cairo_move_to(cr, -18, -33);
  cairo_line_to(cr, -24, -30);
  cairo_line_to(cr, -18, -28);
  cairo_close_path(cr);
  art::fill_outline(cr, pal::gold, lw * 0.6);
  // eye
  art::ellipse(cr, -13, -33, 1.6, 1.9);
  set(cr, pal::ink);
  cairo_fill(cr);
  // wing
  cairo_move_to(cr, -4, -19);
  cairo_curve_to(cr, 2, -23, 12, -20, 12, -13);
  cairo_curve_to(cr, 6, -9, -2, -11, -4, -19);
  cairo_close_path(cr);
  art::fill_outline(cr, art::darker(body, 0.12), lw * 0.8);
  cairo_restore(cr);
}

void egg(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb base) {
  art::egg_path(cr, cx, cy, rx, ry);
  // Small eggs get a thinner outline, at most a fifth of rx; rx 5 draws a 1.0 line whenever
  // art::kLine is larger.
  art::shade_outline(cr, base, cx - rx, cy - ry, rx * 2, ry * 2, std::min(art::kLine, rx * 0.2));
  art::gloss(cr, cx - rx * 0.35, cy - ry * 0.35, rx * 0.25, ry * 0.2);
}

void cottage(cairo_t* cr, double x, double y, double w, double h, Rgb wall, Rgb roof, double chim_x,
             double chim_top) {
  double lw = 2;
  double roof_h = w * 0.55;
  // chimney behind the roof
  if (chim_x >= 0) {
    double cw = std::max(5.0, w * 0.14);
    cairo_rectangle(cr, chim_x - cw / 2, chim_top, cw, (y - roof_h * 0.3) - chim_top + 2);
    art::fill_outline(cr, art::rgb8(150, 80, 60), lw);
    cairo_rectangle(cr, chim_x - cw / 2 - 1.5, chim_top - 1, cw + 3, 3.5);
    art::fill_outline(cr, art::rgb8(120, 64, 50), 1.5);
  }
  // walls
  cairo_rectangle(cr, x, y, w, h);
  art::fill_outline(cr, wall, lw);
  // door and window
  double dw = w * 0.22;
  cairo_rectangle(cr, x + w * 0.18, y + h - h * 0.62, dw, h * 0.62);
  art::fill_outline(cr, pal::wood_dark, 1.5);
  cairo_rectangle(cr, x + w * 0.56, y + h * 0.25, w * 0.26, h * 0.32);
  art::fill_outline(cr, art::rgb8(250, 226, 130), 1.5);
  // roof
  cairo_move_to(cr, x - w * 0.1, y + 1);
  cairo_line_to(cr, x + w * 0.5, y - roof_h);
  cairo_line_to(cr, x + w * 1.1, y + 1);
  cairo_close_path(cr);
  art::shade_outline(cr, roof, x - w * 0.1, y - roof_h, w * 1.2, roof_h, lw);
}

void hay_bale(cairo_t* cr, double x, double y, double w, double h, double line, double strand_w,
              double pitch, double inset_x, double inset_y) {
  cairo_rectangle(cr, x, y, w, h);
  art::shade_outline(cr, pal::straw, x, y, w, h, line);
  set(cr, art::darker(pal::straw, 0.3));
  cairo_set_line_width(cr, strand_w);
  // Strands start inset_x in and step by pitch while they stay short of the right inset, each
  // slanting 3 units to the right; w 40, inset_x 4 and pitch 6 give six strands.
  for (double sx = x + inset_x; sx < x + w - inset_x; sx += pitch) {
    cairo_move_to(cr, sx, y + inset_y);
    cairo_line_to(cr, sx + 3, y + h - inset_y);
  }
  cairo_stroke(cr);
}

void planks(cairo_t* cr, double x, double y, double w, double h, double plank_h, Rgb base,
            uint32_t seed) {
  Rng rng(seed);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  // The clip trims the last plank, which may run past y + h.
  cairo_clip(cr);
  for (double py = y; py < y + h; py += plank_h) {
    // Each plank mixes base up to a quarter of the way toward light or dark wood, chosen by a coin
    // flip. The rng draws per plank set the sequence, so changing their number changes every later
    // plank for the same seed.
    Rgb c = art::mix(base, rng.uniform(0, 1) < 0.5 ? pal::wood_light : pal::wood_dark,
                     rng.uniform(0.0, 0.25));
    cairo_rectangle(cr, x, py, w, plank_h);
    // The blend runs down the plank, lighter at the top and darker at the bottom.
    art::fill_blend(cr, 0, py, 0, py + plank_h, art::lighter(c, 0.12), art::darker(c, 0.12));
    // grain
    set(cr, art::darker(c, 0.3), 0.35);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 3; ++i) {
      double gy = py + plank_h * rng.uniform(0.2, 0.8);
      double gx = x + rng.uniform(0, w * 0.5);
      cairo_move_to(cr, gx, gy);
      cairo_curve_to(cr, gx + w * 0.15, gy - 1.5, gx + w * 0.3, gy + 1.5, gx + w * 0.45, gy);
      cairo_stroke(cr);
    }
    // joint
    set(cr, pal::outline, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, x, py + plank_h);
    cairo_line_to(cr, x + w, py + plank_h);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void board(cairo_t* cr, double x, double y, double w, double h, double r, uint32_t seed, Rgb inner,
           Rgb frame) {
  art::round_rect(cr, x, y, w, h, r);
  art::shade_outline(cr, frame, x, y, w, h, 3);
  // The frame is m wide: 8% of the shorter side, at most 12. So 300 by 200 gives 12, and 100 by 60
  // gives 4.8.
  double m = std::min(12.0, std::min(w, h) * 0.08);
  cairo_save(cr);
  art::round_rect(cr, x + m, y + m, w - 2 * m, h - 2 * m, std::max(2.0, r - m));
  cairo_clip_preserve(cr);
  // The clip keeps the rounded panel, and clearing the path lets the rectangle drawn by planks
  // start a fresh path.
  cairo_new_path(cr);
  planks(cr, x + m, y + m, w - 2 * m, h - 2 * m, 26, inner, seed);
  cairo_restore(cr);
  // The inner edge is stroked after the restore, so it is not clipped and lies over the ends of
  // the planks.
  art::round_rect(cr, x + m, y + m, w - 2 * m, h - 2 * m, std::max(2.0, r - m));
  set(cr, pal::outline);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // nail heads in the corners of the frame
  for (double nx : {x + m / 2 + 2, x + w - m / 2 - 2})
    for (double ny : {y + m / 2 + 2, y + h - m / 2 - 2}) {
      art::ellipse(cr, nx, ny, 2.2, 2.2);
      art::fill_outline(cr, pal::grey, 1);
    }
}

void star_path(cairo_t* cr, double cx, double cy, double r_out, double r_in, double turn) {
  // Starting a new sub-path makes the first line_to begin the star, with no line from any earlier
  // point.
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    // Ten points lie 36 degrees apart, starting straight up plus turn, with even points on r_out
    // and odd points on r_in.
    double a = -M_PI / 2 + turn + i * M_PI / 5;
    double r = (i % 2) ? r_in : r_out;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

}  // namespace art2

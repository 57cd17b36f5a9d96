// The henhouse's animations: the hens on their nests (one strip per nest, drawn by the
// game at three sizes) and the small lives around them: a chick, a mouse, a spider, a
// cat's tail, a fly, a butterfly and a sparrow. Cell 0 is what shows while an animation
// waits, so it is the hen at rest, or nothing for the visitors that come and go.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/canvas.h"
#include "art/figures.h"

namespace {
using namespace art;

struct HenLook {
  Rgb body, chest, wing, tail;
};
const HenLook kBrown{rgb8(178, 104, 50), rgb8(218, 152, 88), rgb8(138, 76, 36), rgb8(104, 56, 28)};
const HenLook kWhite{rgb8(252, 248, 238), rgb8(255, 255, 250), rgb8(226, 218, 200), rgb8(236, 230, 214)};

struct HenPose {
  double head_x = 0, head_y = 0;  // head offset
  double beak = 0;                // 0 closed .. 1 wide open (clucking)
  double rise = 0;                // 0 sitting .. 1 lifted (laying)
  double wing = 0;                // wing lifted 0..1
  double blink = 0;               // 0 open .. 1 shut
};

// A hen sitting on straw, facing left, body centred on the origin; about 84 x 64.
void draw_hen(cairo_t* cr, const HenLook& c, const HenPose& p) {
  double rise = p.rise * 4;
  // Tail feathers.
  cairo_save(cr);
  cairo_translate(cr, 22, -8 - rise);
  cairo_rotate(cr, -0.15 - 0.25 * p.rise);
  for (int k = 2; k >= 0; --k) {
    cairo_save(cr);
    cairo_rotate(cr, -0.35 + k * 0.32);
    ellipse(cr, 12, -10, 7, 15);
    fill_outline(cr, k == 1 ? c.tail : mix(c.tail, c.wing, 0.5), 2.2);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  // Body.
  cairo_save(cr);
  cairo_translate(cr, 0, -rise);
  cairo_scale(cr, 1, 1 + 0.06 * p.rise);
  smooth_closed(cr, {-28, -8, -14, -20, 10, -20, 28, -10, 31, 6, 18, 19, -12, 20, -29, 10});
  shade_outline(cr, c.body, -31, -21, 62, 41, 2.5);
  // Chest, lighter.
  ellipse(cr, -19, 2, 10, 13);
  set(cr, c.chest, 0.75);
  cairo_fill(cr);
  // Wing with three feather lines.
  cairo_save(cr);
  cairo_translate(cr, 6, -1);
  cairo_rotate(cr, -0.1 - 0.45 * p.wing);
  smooth_closed(cr, {-14, -6, 0, -11, 16, -8, 20, 2, 8, 10, -10, 6});
  shade_outline(cr, c.wing, -14, -11, 34, 21, 2.2);
  set(cr, darker(c.wing, 0.35));
  cairo_set_line_width(cr, 1.3);
  for (int k = 0; k < 3; ++k) {
    cairo_move_to(cr, 2 + k * 5, 5 - k);
    cairo_line_to(cr, 12 + k * 3, -2 - k);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_restore(cr);
  // Head.
  double hx = -25 + p.head_x, hy = -24 - rise + p.head_y;
  // Neck joining head and body.
  cairo_move_to(cr, -26, -6 - rise);
  cairo_line_to(cr, hx, hy);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 17);
  cairo_stroke(cr);
  cairo_move_to(cr, -26, -6 - rise);
  cairo_line_to(cr, hx, hy);
  set(cr, mix(c.body, c.chest, 0.4));
  cairo_set_line_width(cr, 12.5);
  cairo_stroke(cr);
  // Comb: three red bumps.
  cairo_new_path(cr);
  smooth_closed(cr, {hx - 8, hy - 8, hx - 7, hy - 16, hx - 3, hy - 12, hx, hy - 19, hx + 3, hy - 12,
                     hx + 7, hy - 16, hx + 8, hy - 7});
  shade_outline(cr, pal::red, hx - 8, hy - 19, 16, 12, 2);
  ellipse(cr, hx, hy, 11, 11);
  shade_outline(cr, mix(c.body, c.chest, 0.4), hx - 11, hy - 11, 22, 22, 2.5);
  // Wattle.
  ellipse(cr, hx - 7, hy + 10, 3.6, 5);
  shade_outline(cr, pal::red, hx - 10, hy + 5, 7, 10, 1.6);
  // Beak, opening when she clucks.
  double open = 3.5 * p.beak;
  cairo_move_to(cr, hx - 9, hy - 3);
  cairo_line_to(cr, hx - 19, hy + 1 - open * 0.4);
  cairo_line_to(cr, hx - 9, hy + 3);
  cairo_close_path(cr);
  fill_outline(cr, pal::orange, 1.6);
  if (p.beak > 0.05) {
    cairo_move_to(cr, hx - 9, hy + 3);
    cairo_line_to(cr, hx - 16, hy + 3 + open);
    cairo_line_to(cr, hx - 8, hy + 6);
    cairo_close_path(cr);
    fill_outline(cr, darker(pal::orange, 0.1), 1.6);
  }
  // Eye.
  if (p.blink < 0.5) {
    ellipse(cr, hx - 3, hy - 3, 3.4, 3.6);
    fill_outline(cr, pal::white, 1.2);
    ellipse(cr, hx - 4, hy - 3, 1.9, 2.1);
    set(cr, pal::ink);
    cairo_fill(cr);
    ellipse(cr, hx - 4.6, hy - 3.8, 0.7, 0.7);
    set(cr, pal::white);
    cairo_fill(cr);
  } else {
    cairo_move_to(cr, hx - 6.5, hy - 3);
    cairo_curve_to(cr, hx - 4.5, hy - 1, hx - 1.5, hy - 1, hx + 0.5, hy - 3);
    set(cr, pal::outline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  // Straw of the nest tucked round her.
  Rgb straw = pal::straw;
  for (int k = 0; k < 11; ++k) {
    double x = -30 + k * 6, y = 20 - (k % 3) * 1.5;
    cairo_move_to(cr, x - 4, y + 3);
    cairo_curve_to(cr, x, y - 4, x + 3, y - 5, x + 7, y - 2 + (k % 2) * 2);
  }
  outlined_stroke(cr, straw, 1.8, 3.6);
}

double bump(double t, double a, double b) {  // 0 outside [a,b], a smooth 1 at the middle
  if (t <= a || t >= b) return 0;
  return std::sin(M_PI * (t - a) / (b - a));
}

// The hen's routine over n cells: looks about, clucks, lifts herself to lay, settles.
HenPose hen_pose(int i, int n) {
  double t = i / double(n);
  HenPose p;
  p.head_x = -3 * bump(t, 0.10, 0.22) + 3 * bump(t, 0.22, 0.34);
  p.head_y = 2 * bump(t, 0.10, 0.34) - 3 * bump(t, 0.36, 0.58);
  if (t > 0.38 && t < 0.58) p.beak = (i % 2) ? 1.0 : 0.2;
  p.rise = bump(t, 0.60, 0.88);
  p.wing = bump(t, 0.62, 0.86);
  p.blink = (t > 0.66 && t < 0.82) || (i == n / 6) ? 1 : 0;
  if (n > 30) {  // the long strip pecks about once more before settling
    p.head_x += -4 * bump(t, 0.88, 0.97);
    p.head_y += 6 * bump(t, 0.88, 0.97);
  }
  return p;
}

void hen_strip(Out& out, const std::string& name, int cw, int ch, int cells, const HenLook& look,
               bool face_right) {
  Canvas c(cw * cells, ch);
  double scale = std::min((cw - 4) / 84.0, (ch - 1) / 74.0);
  draw_cells(c, cw, ch, cells, [&](cairo_t* cr, int i) {
    cairo_translate(cr, cw / 2.0 + (face_right ? -1 : 1), ch - 24 * scale);
    cairo_scale(cr, face_right ? -scale : scale, scale);
    draw_hen(cr, look, hen_pose(i, cells));
  });
  out.image("gfx/kury/" + name, c, cw);
}

// ---------------------------------------------------------------------------------
// Small visitors.
void draw_chick(cairo_t* cr, double x, double y, double r, double look, bool beak_open) {
  ellipse(cr, x, y, r, r * 0.95);
  shade_outline(cr, rgb8(255, 222, 70), x - r, y - r, 2 * r, 2 * r, 2);
  ellipse(cr, x + look * r * 0.35 - r * 0.25, y - r * 0.15, r * 0.14, r * 0.17);
  ellipse(cr, x + look * r * 0.35 + r * 0.25, y - r * 0.15, r * 0.14, r * 0.17);
  set(cr, pal::ink);
  cairo_fill(cr);
  double bx = x + look * r * 0.4;
  cairo_move_to(cr, bx - r * 0.2, y + r * 0.12);
  cairo_line_to(cr, bx + look * r * 0.2, y + r * (beak_open ? 0.5 : 0.4));
  cairo_line_to(cr, bx + r * 0.2, y + r * 0.12);
  cairo_close_path(cr);
  fill_outline(cr, pal::orange, 1.2);
  // A tuft on top.
  cairo_move_to(cr, x, y - r * 0.9);
  cairo_curve_to(cr, x - 2, y - r * 1.3, x + 2, y - r * 1.4, x + 1, y - r * 1.2);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

// kura-3: a chick pops up behind the crate by the lower-left nest, looks round and ducks
// again; the crate's top edge is the cell's row 50.
void chick_peek(Out& out) {
  const int cw = 80, ch = 64, n = 26;
  Canvas c(cw * n, ch);
  draw_cells(c, cw, ch, n, [&](cairo_t* cr, int i) {
    double t = i / double(n - 1);
    double up = bump(t, 0.0, 1.0);
    if (up < 0.05) return;
    up = std::min(1.0, up * 1.6);
    cairo_rectangle(cr, 0, 0, cw, 50);  // the nest's rim hides what is below
    cairo_clip(cr);
    double look = t < 0.4 ? -1 : t < 0.7 ? 1 : 0;
    draw_chick(cr, 62, 62 - 22 * up, 11, look, i % 6 == 3);
  });
  out.image("gfx/kury/kura-3.png", c, cw);
}

// kura-4: a mouse peeks over the lower-left gutter's back edge and climbs back down.
void mouse_peek(Out& out) {
  const int cw = 41, ch = 40, n = 33;
  Canvas c(cw * n, ch);
  draw_cells(c, cw, ch, n, [&](cairo_t* cr, int i) {
    // Up over the first cells, nose twitching in the middle, gone at the ends.
    double up = i < 8 ? i / 8.0 : i < 28 ? 1.0 : std::max(0.0, (32 - i) / 4.0);
    if (i == 0 || up <= 0) return;
    double y = 40 - 18 * up;
    double tw = (i % 4 < 2) ? 0.6 : -0.6;
    cairo_rectangle(cr, 0, 0, cw, 34);
    cairo_clip(cr);
    Rgb fur = rgb8(160, 150, 146);
    for (int s : {-1, 1}) {  // ears
      ellipse(cr, 20 + s * 7, y - 8, 5, 5);
      fill_outline(cr, fur, 1.6);
      ellipse(cr, 20 + s * 7, y - 8, 2.6, 2.6);
      set(cr, pal::pink);
      cairo_fill(cr);
    }
    ellipse(cr, 20, y, 9, 8);
    shade_outline(cr, fur, 11, y - 8, 18, 16, 1.8);
    for (int s : {-1, 1}) {
      ellipse(cr, 20 + s * 3.4, y - 1, 1.5, 1.8);
      set(cr, pal::ink);
      cairo_fill(cr);
      cairo_move_to(cr, 20 + s * 3, y + 4 + tw * 0.3);
      cairo_line_to(cr, 20 + s * 11, y + 3 + tw);
      set(cr, pal::outline);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
    ellipse(cr, 20, y + 4 + tw * 0.3, 1.8, 1.5);
    set(cr, pal::pink);
    cairo_fill_preserve(cr);
    set(cr, pal::outline);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Paws on the edge.
    if (up > 0.9)
      for (int s : {-1, 1}) {
        ellipse(cr, 20 + s * 6, 33, 2.5, 2);
        fill_outline(cr, pal::pink, 1.1);
      }
  });
  out.image("gfx/kury/kura-4.png", c, cw);
}

// kura-5: a spider lowers itself on its thread (holding at cell 10) and climbs back.
void spider(Out& out) {
  const int cw = 19, ch = 28, n = 19;
  Canvas c(cw * n, ch);
  draw_cells(c, cw, ch, n, [&](cairo_t* cr, int i) {
    double down = i <= 9 ? i / 9.0 : (18 - i) / 9.0;
    double y = 2 + 19 * down;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, y);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.9, 0.9, 0.9, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.9, 0.9, 0.9, 0.9);
    cairo_move_to(cr, 9.5, 0);
    cairo_line_to(cr, 9.5, y);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
    double wig = (i % 2) ? 0.8 : -0.8;
    set(cr, rgb8(60, 44, 40));
    cairo_set_line_width(cr, 1.0);
    for (int s : {-1, 1})
      for (int k = 0; k < 4; ++k) {
        double ly = y + 1 + k * 1.4;
        cairo_move_to(cr, 9.5, ly);
        cairo_line_to(cr, 9.5 + s * 4.5, ly - 2 + k + wig * s);
        cairo_line_to(cr, 9.5 + s * 7, ly + 1 + k * 0.8);
      }
    cairo_stroke(cr);
    ellipse(cr, 9.5, y + 3, 3.3, 3.6);
    shade_outline(cr, rgb8(90, 64, 56), 6, y - 1, 7, 8, 1.0);
    ellipse(cr, 8.3, y + 2.2, 0.9, 0.9);
    ellipse(cr, 10.7, y + 2.2, 0.9, 0.9);
    set(cr, pal::white);
    cairo_fill(cr);
  });
  out.image("gfx/kury/kura-5.png", c, cw);
}

// kura-8: a cat's tail rises from behind the hay bale, sways and sinks.
void cat_tail(Out& out) {
  const int cw = 58, ch = 63, n = 34;
  Canvas c(cw * n, ch);
  draw_cells(c, cw, ch, n, [&](cairo_t* cr, int i) {
    double t = i / double(n - 1);
    double up = std::min(1.0, bump(t, 0.0, 1.0) * 1.8);
    if (i == 0 || up < 0.05) return;
    double sway = std::sin(t * 4 * M_PI) * 14;
    double base_x = 24, base_y = ch + 4;
    double top = base_y - 50 * up;
    cairo_move_to(cr, base_x, base_y);
    cairo_curve_to(cr, base_x - 4, base_y - 20 * up, base_x + sway * 0.5, top + 18, base_x + sway, top + 4);
    cairo_curve_to(cr, base_x + sway + 2, top - 4, base_x + sway + 12, top - 4, base_x + sway + 12, top + 4);
    cairo_path_t* path = cairo_copy_path(cr);
    set(cr, pal::outline);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    set(cr, rgb8(236, 150, 60));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // Darker rings.
    cairo_append_path(cr, path);
    double dashes[] = {4, 7};
    cairo_set_dash(cr, dashes, 2, 0);
    set(cr, rgb8(190, 100, 36));
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_path_destroy(path);
  });
  out.image("gfx/kury/kura-8.png", c, cw);
}

// kura-9 / 9b: a fly (or a butterfly) loops about and settles where it started.
void flier(Out& out, const std::string& name, int cw, int ch, bool butterfly) {
  const int n = 21;
  Canvas c(cw * n, ch);
  draw_cells(c, cw, ch, n, [&](cairo_t* cr, int i) {
    double t = i / double(n - 1);
    double a = 2 * M_PI * t;
    double x = cw / 2.0 + 6 * std::sin(a), y = ch / 2.0 + 2 + 4 * std::sin(2 * a) - 2 * bump(t, 0, 1);
    bool flying = i != 0 && i != n - 1;
    double flap = flying ? ((i % 2) ? 1.0 : 0.35) : 0.6;
    if (butterfly) {
      for (int s : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, s * flap, 1);
        smooth_closed(cr, {0, -1, 5, -6, 8, -3, 6, 1, 0, 1});
        fill_outline(cr, rgb8(250, 170, 60), 1.1);
        smooth_closed(cr, {0, 1, 5, 2, 5, 6, 1, 4});
        fill_outline(cr, rgb8(240, 120, 50), 1.1);
        cairo_restore(cr);
      }
      ellipse(cr, x, y, 1.2, 4);
      fill_outline(cr, rgb8(70, 50, 40), 0.8);
    } else {
      for (int s : {-1, 1}) {
        ellipse(cr, x + s * 3 * flap, y - 3, 3.2 * flap + 0.6, 2.2);
        set(cr, rgb8(220, 236, 250), 0.8);
        cairo_fill_preserve(cr);
        set(cr, rgb8(90, 100, 120));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
      }
      ellipse(cr, x, y, 3, 2.6);
      shade_outline(cr, rgb8(60, 70, 60), x - 3, y - 2.6, 6, 5.2, 0.8);
      ellipse(cr, x - 2.4, y - 0.6, 1.2, 1.2);
      set(cr, rgb8(170, 40, 30));
      cairo_fill(cr);
    }
  });
  out.image("gfx/kury/" + name, c, cw);
}

// kura-10: a sparrow flies in to the gutter's back edge, pecks about and flies off.
void draw_sparrow(cairo_t* cr, double x, double y, double wing, double peck, bool flying) {
  Rgb back = rgb8(150, 100, 62), belly = rgb8(220, 200, 170);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Tail.
  cairo_move_to(cr, 6, -4);
  cairo_line_to(cr, 15, -8);
  cairo_line_to(cr, 15, -4);
  cairo_line_to(cr, 6, 0);
  cairo_close_path(cr);
  fill_outline(cr, darker(back, 0.2), 1.4);
  ellipse(cr, 0, -4, 9, 6.5);
  shade_outline(cr, belly, -9, -10.5, 18, 13, 1.8);
  // Head, lowered when pecking.
  double hx = -7, hy = -10 + 5 * peck;
  ellipse(cr, hx, hy, 5.2, 5);
  shade_outline(cr, back, hx - 5, hy - 5, 10, 10, 1.8);
  ellipse(cr, hx - 1.5, hy - 0.6, 1.2, 1.3);
  set(cr, pal::ink);
  cairo_fill(cr);
  cairo_move_to(cr, hx - 4.5, hy - 0.5);
  cairo_line_to(cr, hx - 8.5, hy + 1);
  cairo_line_to(cr, hx - 4.5, hy + 1.8);
  cairo_close_path(cr);
  fill_outline(cr, rgb8(80, 70, 60), 0.9);
  // Wing.
  cairo_save(cr);
  cairo_translate(cr, 1, -6);
  cairo_rotate(cr, -wing * 1.4);
  ellipse(cr, 4, 0, 7, 3.6);
  fill_outline(cr, back, 1.5);
  cairo_restore(cr);
  if (!flying) {
    cairo_move_to(cr, -2, 2);
    cairo_line_to(cr, -2, 5);
    cairo_move_to(cr, 2, 2);
    cairo_line_to(cr, 2, 5);
    set(cr, rgb8(90, 70, 50));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void sparrow(Out& out) {
  const int cw = 49, ch = 51, n = 24;
  Canvas c(cw * n, ch);
  draw_cells(c, cw, ch, n, [&](cairo_t* cr, int i) {
    if (i == 0) return;
    double x = 26, y = ch - 5, wing = 0, peck = 0;
    bool flying = false;
    if (i < 6) {  // flying in from the upper right
      double u = (6 - i) / 5.0;
      x += 22 * u, y -= 40 * u, wing = (i % 2) ? 1 : 0.1, flying = true;
    } else if (i >= 19) {  // and off again
      double u = (i - 18) / 5.0;
      x += 24 * u, y -= 42 * u, wing = (i % 2) ? 1 : 0.1, flying = true;
    } else {
      peck = (i % 4 == 1 || i % 4 == 2) ? 1 : 0;
    }
    draw_sparrow(cr, x, y, wing, peck, flying);
  });
  out.image("gfx/kury/kura-10.png", c, cw);
}

}  // namespace

ZELVORA_ART_DRAWER(DrawKuryHens);
ZELVORA_ART_DRAWER(DrawKuryVisitors);

void DrawKuryHens(Out& out) {
  // Hens on the left nests face the wall, their tails over the gutters; the right ones
  // likewise, mirrored.
  hen_strip(out, "kura-1.png", 90, 62, 26, kBrown, false);
  hen_strip(out, "kura-2.png", 94, 74, 26, kBrown, true);
  hen_strip(out, "kura-6.png", 88, 71, 26, kWhite, false);
  hen_strip(out, "kura-7.png", 100, 64, 40, kWhite, true);
}

void DrawKuryVisitors(Out& out) {
  chick_peek(out);
  mouse_peek(out);
  spider(out);
  cat_tail(out);
  flier(out, "kura-9.png", 24, 24, false);
  flier(out, "kura-9b.png", 23, 25, true);
  sparrow(out);
}

void art::draw_sitting_hen(cairo_t* cr, bool white) { draw_hen(cr, white ? kWhite : kBrown, HenPose{}); }

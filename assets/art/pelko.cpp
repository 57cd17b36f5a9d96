// Pellan, the catcher: one jointed figure drawn in screen coordinates for every frame, so
// that the rest poses land exactly where the game expects the basket and the eyes, and the
// frames' offset files come straight from where each drawing lies on the screen.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "art/canvas.h"
#include "art/figures.h"

namespace {
using namespace art;

struct V {
  double x = 0, y = 0;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator*(V a, double k) { return {a.x * k, a.y * k}; }
double len(V a) { return std::hypot(a.x, a.y); }
V lerp(V a, V b, double t) { return a + (b - a) * t; }
double lerp(double a, double b, double t) { return a + (b - a) * t; }
double ease(double t) { return t * t * (3 - 2 * t); }

// A pose in screen coordinates. `face` turns the head: -1 left, 0 front, +1 right.
struct Pose {
  V head;    // centre of the head
  V hip;     // middle of the hips
  V basket;  // top-left of the basket's 54x38 box
  double face;
  V foot_l, foot_r;  // where the boots touch the floor (screen-left and screen-right leg)
  // 0 to 1: how far the elbow of the arm on the side he looks to keeps down by his side
  // instead of out. At the lower corners the gutter's front board, drawn over him, ends
  // just above the basket on that side: an elbow out would go under it.
  double tuck = 0;
};

// The rest poses. The eyes of each corner pose sit exactly in its blink box and the
// basket's box starts where the basket rim picture is drawn.
const Pose kUpperLeft{{344, 316}, {360, 410}, {281, 310}, -1, {338, 505}, {384, 505}};
const Pose kUpperRight{{443, 316}, {427, 410}, {473, 311}, 1, {404, 505}, {450, 505}};
const Pose kLowerLeft{{301, 385}, {362, 458}, {281, 432}, -1, {332, 505}, {390, 505}, 1};
const Pose kLowerRight{{489, 382}, {428, 455}, {467, 434}, 1, {400, 505}, {458, 505}, 1};
const Pose kCentre{{400, 312}, {400, 407}, {373, 386}, 0, {380, 505}, {420, 505}};
const Pose kLowCentre{{396, 338}, {398, 432}, {369, 414}, 0, {372, 505}, {422, 505}};

constexpr int kBasketW = 54, kBasketH = 38;
const Rgb kShirt = rgb8(246, 196, 64);
const Rgb kCap = pal::barn_red;
const Rgb kHair = rgb8(150, 84, 36);
const Rgb kBoot = rgb8(112, 64, 32);
const Rgb kWicker = rgb8(214, 160, 88);

V eyes_mid(const Pose& p) { return {p.head.x + 3 * p.face, p.head.y - 2}; }

// ---------------------------------------------------------------------------------
// Parts
void limb(cairo_t* cr, V a, V b, V c, double width, Rgb col) {
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_line_to(cr, c.x, c.y);
  outlined_stroke(cr, col, width, width + 5);
}

// Joint between a and c with segment lengths l1, l2, bent to the side `side` (+1 turns
// the bend to the left of the a->c direction).
V joint(V a, V c, double l1, double l2, double side) {
  V d = c - a;
  double dist = std::min(len(d), l1 + l2 - 0.01);
  dist = std::max(dist, 1e-3);
  V u = d * (1.0 / len(d));
  double along = (l1 * l1 - l2 * l2 + dist * dist) / (2 * dist);
  double h = std::sqrt(std::max(0.0, l1 * l1 - along * along));
  V perp{u.y, -u.x};
  return a + u * along + perp * (h * side);
}

void skin_fill(cairo_t* cr, V head) {
  double r = 24;
  cairo_pattern_t* p = cairo_pattern_create_radial(head.x - 8, head.y - 9, 2, head.x, head.y, r * 1.15);
  Rgb hi = lighter(pal::skin, 0.35), lo = darker(pal::skin, 0.18);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, pal::skin.r, pal::skin.g, pal::skin.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void eye_path(cairo_t* cr, V c, double grow = 0) { ellipse(cr, c.x, c.y, 4 + grow, 4.1 + grow); }

void draw_head(cairo_t* cr, const Pose& p) {
  V h = p.head;
  double f = p.face;
  // Ears behind the head.
  for (int s : {-1, 1}) {
    ellipse(cr, h.x + s * 22 - 2 * f, h.y + 3, 6, 7.5);
    fill_outline(cr, pal::skin, 2);
  }
  // Hair peeking out at the back and sides.
  cairo_new_path(cr);
  smooth_closed(cr, {h.x - 24 - 3 * f, h.y - 10, h.x - 27 - 4 * f, h.y + 2, h.x - 16, h.y - 4,
                     h.x + 16, h.y - 4, h.x + 27 - 4 * f, h.y + 2, h.x + 24 - 3 * f, h.y - 10});
  fill_outline(cr, kHair, 2);
  // Face.
  ellipse(cr, h.x, h.y, 24, 23);
  skin_fill(cr, h);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  V m = eyes_mid(p);
  // Cheeks.
  for (int s : {-1, 1}) {
    cairo_save(cr);
    ellipse(cr, m.x + s * 13 + 2 * f, m.y + 9, 5, 3.5);
    set(cr, pal::pink, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Eyes: whites, pupils and a glint.
  for (int s : {-1, 1}) {
    V e{m.x + s * 6, m.y};
    eye_path(cr, e);
    fill_outline(cr, pal::white, 1.3);
    ellipse(cr, e.x + 1.3 * f, e.y + 0.6, 2.4, 2.6);
    set(cr, pal::ink);
    cairo_fill(cr);
    ellipse(cr, e.x + 1.3 * f - 0.8, e.y - 0.5, 0.8, 0.8);
    set(cr, pal::white);
    cairo_fill(cr);
  }
  // Eyebrows.
  for (int s : {-1, 1}) {
    cairo_move_to(cr, m.x + s * 6 - 3.5, m.y - 7.5);
    cairo_curve_to(cr, m.x + s * 6 - 1, m.y - 9.5, m.x + s * 6 + 1, m.y - 9.5, m.x + s * 6 + 3.5, m.y - 7.5);
    set(cr, kHair);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  }
  // Nose and smile.
  ellipse(cr, m.x + 5 * f, m.y + 7, 3.6, 3);
  shade_outline(cr, darker(pal::skin, 0.06), m.x + 5 * f - 3.6, m.y + 4, 7.2, 6, 1.2);
  cairo_new_path(cr);
  cairo_arc(cr, m.x + 3 * f, m.y + 9, 7, 0.18 * M_PI, 0.82 * M_PI);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  // Cap: a dome over the top of the head and a brim towards where he looks.
  cairo_new_path(cr);
  cairo_move_to(cr, h.x - 25, h.y - 6);
  cairo_curve_to(cr, h.x - 26, h.y - 36, h.x + 26, h.y - 36, h.x + 25, h.y - 6);
  cairo_curve_to(cr, h.x + 12, h.y - 11, h.x - 12, h.y - 11, h.x - 25, h.y - 6);
  cairo_close_path(cr);
  shade_outline(cr, kCap, h.x - 25, h.y - 34, 50, 30, 2.5);
  cairo_move_to(cr, h.x, h.y - 30);
  cairo_line_to(cr, h.x + 1.5 * f, h.y - 9);
  set(cr, darker(kCap, 0.3));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  ellipse(cr, h.x, h.y - 30, 3.2, 2.4);
  fill_outline(cr, pal::gold, 1.2);
  double af = std::fabs(f);
  ellipse(cr, h.x + 21 * f, h.y - 7.5 + 1.5 * af, 22 - 5 * af, 5.5 - 1.5 * af);
  shade_outline(cr, darker(kCap, 0.15), h.x + 21 * f - 20, h.y - 12, 40, 10, 2.2);
}

// The torso in its own frame: origin at the hips, up along -y.
void draw_torso(cairo_t* cr, const Pose& p, double lean, double torso) {
  cairo_save(cr);
  cairo_translate(cr, p.hip.x, p.hip.y);
  cairo_rotate(cr, lean);
  // Neck.
  cairo_rectangle(cr, -6, -torso - 12, 12, 16);
  fill_outline(cr, darker(pal::skin, 0.1), 2);
  // Shirt.
  cairo_new_path(cr);
  round_rect(cr, -21, -torso - 4, 42, torso + 8, 12);
  shade_outline(cr, kShirt, -21, -torso - 4, 42, torso + 8);
  // Dungarees: trousers top, bib and straps.
  cairo_new_path(cr);
  cairo_move_to(cr, -20, -24);
  cairo_line_to(cr, -13, -24);
  cairo_line_to(cr, -13, -torso * 0.74);
  cairo_line_to(cr, 13, -torso * 0.74);
  cairo_line_to(cr, 13, -24);
  cairo_line_to(cr, 20, -24);
  cairo_line_to(cr, 21, 0);
  cairo_curve_to(cr, 21, 16, -21, 16, -21, 0);  // a round seat, whichever way he leans
  cairo_close_path(cr);
  shade_outline(cr, pal::denim, -21, -torso * 0.74, 42, torso * 0.74 + 12);
  for (int s : {-1, 1}) {
    cairo_move_to(cr, s * 11, -torso * 0.72);
    cairo_line_to(cr, s * 15, -torso - 1);
    outlined_stroke(cr, pal::denim, 4, 7.5);
    ellipse(cr, s * 10, -torso * 0.7, 2.8, 2.8);
    fill_outline(cr, pal::gold, 1.2);
  }
  // Bib pocket.
  round_rect(cr, -7, -torso * 0.64, 14, 11, 3);
  fill_outline(cr, lighter(pal::denim, 0.12), 1.5);
  cairo_restore(cr);
}

// Basket parts in the 54x38 box at `b`: the back (rim and inside), then the front (body).
void basket_back(cairo_t* cr, V b) {
  ellipse(cr, b.x + 27, b.y + 10, 24, 7);
  fill_outline(cr, darker(kWicker, 0.45), 2.5);
}

void basket_front(cairo_t* cr, V b) {
  double x = b.x, y = b.y;
  cairo_new_path(cr);
  cairo_move_to(cr, x + 3, y + 10);
  cairo_curve_to(cr, x + 4, y + 22, x + 8, y + 34, x + 14, y + 35);
  cairo_line_to(cr, x + 40, y + 35);
  cairo_curve_to(cr, x + 46, y + 34, x + 50, y + 22, x + 51, y + 10);
  cairo_curve_to(cr, x + 44, y + 19, x + 10, y + 19, x + 3, y + 10);
  cairo_close_path(cr);
  cairo_path_t* body = cairo_copy_path(cr);
  shade_outline(cr, kWicker, x + 3, y + 10, 48, 26, 0);
  // Weave: rows of short strokes, alternating, clipped to the body.
  cairo_save(cr);
  cairo_append_path(cr, body);
  cairo_clip(cr);
  set(cr, darker(kWicker, 0.35));
  cairo_set_line_width(cr, 1.2);
  for (int row = 0; row < 5; ++row) {
    double yy = y + 18 + row * 4.5;
    cairo_move_to(cr, x, yy);
    cairo_curve_to(cr, x + 18, yy + 3, x + 36, yy + 3, x + 54, yy);
    cairo_stroke(cr);
    for (int k = 0; k < 9; ++k) {
      double xx = x + 5 + k * 5.5 + (row % 2) * 2.7;
      cairo_move_to(cr, xx, yy - 1);
      cairo_line_to(cr, xx, yy + 2.5);
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  cairo_append_path(cr, body);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_path_destroy(body);
  // Front rim band.
  cairo_move_to(cr, x + 3, y + 10);
  cairo_curve_to(cr, x + 10, y + 19, x + 44, y + 19, x + 51, y + 10);
  outlined_stroke(cr, lighter(kWicker, 0.2), 3.2, 6.5);
}

V grip(const Pose& p, int side) { return p.basket + V{side < 0 ? 6.0 : 48.0, 12}; }

void draw_hands(cairo_t* cr, const Pose& p) {
  for (int s : {-1, 1}) {
    V g = grip(p, s);
    ellipse(cr, g.x, g.y, 5, 5);
    shade_outline(cr, pal::skin, g.x - 5, g.y - 5, 10, 10, 2);
  }
}

enum class Layer { All, BasketFront };

void draw_boy(cairo_t* cr, const Pose& p, Layer layer) {
  if (layer == Layer::BasketFront) {
    basket_front(cr, p.basket);
    draw_hands(cr, p);
    return;
  }
  V axis = p.head - p.hip;
  double lean = std::atan2(axis.x, -axis.y);
  double torso = len(axis) * 0.70;
  V up{std::sin(lean), -std::cos(lean)}, right{std::cos(lean), std::sin(lean)};
  // Legs: knees bend the way he looks (outwards when facing front).
  for (int s : {-1, 1}) {
    V hipj = p.hip + right * (s * 10.0);
    V foot = s < 0 ? p.foot_l : p.foot_r;
    V ankle = foot + V{0, -7};
    double side = p.face < -0.3 ? -1 : p.face > 0.3 ? 1 : (s < 0 ? -1 : 1);
    V knee = joint(hipj, ankle, 50, 48, side);
    limb(cr, hipj, knee, ankle, 17, pal::denim);
    double dir = std::fabs(p.face) > 0.3 ? (p.face > 0 ? 1 : -1) : s;
    ellipse(cr, ankle.x + 6 * dir, foot.y - 4, 12, 6.5);
    shade_outline(cr, kBoot, ankle.x + 6 * dir - 12, foot.y - 10, 24, 13);
  }
  draw_torso(cr, p, lean, torso);
  // Arms (behind the head, so a raised arm never hides the face): sleeves from the shoulders to the basket's grips.
  V shoulder = p.hip + up * torso;
  for (int s : {-1, 1}) {
    V sh = shoulder + right * (s * 17.0) + up * -4.0;
    V g = grip(p, s);
    // Of the two ways to bend, the elbow goes outwards and down; a tucked arm prefers down.
    V elbow = joint(sh, g, 31, 30, 1), alt = joint(sh, g, 31, 30, -1);
    double out = 1 - 0.8 * p.tuck * std::clamp(s * p.face, 0.0, 1.0);
    auto score = [&](V e) { return out * s * (e.x - sh.x) + 0.6 * (e.y - sh.y); };
    if (score(alt) > score(elbow)) elbow = alt;
    limb(cr, sh, elbow, g, 11, kShirt);
  }
  draw_head(cr, p);
  basket_back(cr, p.basket);
  basket_front(cr, p.basket);
  draw_hands(cr, p);
}

// ---------------------------------------------------------------------------------
// Walks between poses. A walk is a list of key frames; between two keys the body eases
// along and the boots take turns stepping.
struct Key {
  int frame;  // 1-based
  const Pose* pose;
};

Pose pose_at(const std::vector<Key>& keys, int frame) {
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const Key &a = keys[i], &b = keys[i + 1];
    if (frame > b.frame) continue;
    double t = static_cast<double>(frame - a.frame) / (b.frame - a.frame);
    double e = ease(t);
    const Pose &p = *a.pose, &q = *b.pose;
    Pose r;
    r.head = lerp(p.head, q.head, e);
    r.hip = lerp(p.hip, q.hip, e);
    r.basket = lerp(p.basket, q.basket, e);
    r.face = lerp(p.face, q.face, e);
    r.tuck = lerp(p.tuck, q.tuck, e);
    // Boots: the one on the side he moves to steps first; each lifts as it travels.
    bool right_first = (q.hip.x - p.hip.x) >= 0;
    auto step = [&](V from, V to, double t0, double t1) {
      double u = std::clamp((t - t0) / (t1 - t0), 0.0, 1.0);
      V v = lerp(from, to, ease(u));
      v.y -= 9 * std::sin(M_PI * u) * (len(to - from) > 2 ? 1 : 0);
      return v;
    };
    r.foot_l = step(p.foot_l, q.foot_l, right_first ? 0.4 : 0.0, right_first ? 1.0 : 0.6);
    r.foot_r = step(p.foot_r, q.foot_r, right_first ? 0.0 : 0.4, right_first ? 0.6 : 1.0);
    // A little bob while walking.
    double bob = 3 * std::sin(M_PI * t) * std::fabs(std::sin(2 * M_PI * t));
    r.hip.y -= bob;
    r.head.y -= bob;
    r.basket.y -= bob;
    return r;
  }
  return *keys.back().pose;
}

struct Set {
  const char* name;
  int frames;
  int rx, ry, sx, sy;
  std::vector<Key> keys;
};

const std::vector<Set>& sets() {
  static const std::vector<Set> kSets = {
      {"lg-pd", 24, 0, 0, 67, -2, {{1, &kUpperLeft}, {10, &kCentre}, {24, &kLowerRight}}},
      {"pg-ld", 24, 13, 0, 68, 0, {{1, &kUpperRight}, {10, &kCentre}, {24, &kLowerLeft}}},
      {"lg-pg", 19, 0, 0, 68, -3, {{1, &kUpperLeft}, {10, &kCentre}, {19, &kUpperRight}}},
      {"ld-pd", 19, 15, -58, 66, -4, {{1, &kLowerLeft}, {10, &kLowCentre}, {19, &kLowerRight}}},
      {"ld-lg", 11, 15, -4, 82, -4, {{1, &kLowerLeft}, {11, &kUpperLeft}}},
      {"pd-pg", 11, -89, -5, -75, -5, {{1, &kLowerRight}, {11, &kUpperRight}}},
  };
  return kSets;
}

// The shadow: the figure's silhouette laid flat on the floor behind his boots, leaning
// right as if lit from the upper left.
void draw_shadow(cairo_t* cr, const Canvas& figure, const Pose& p) {
  double floor_y = std::max(p.foot_l.y, p.foot_r.y);
  floor_y = std::max(floor_y, 500.0);
  // figure (x, y) -> floor (x + 0.3 (F - y), F - 6 + 0.12 (F - y))
  cairo_matrix_t m;
  cairo_matrix_init(&m, 1, 0, -0.3, -0.12, 0.3 * floor_y, floor_y - 6 + 0.12 * floor_y);
  cairo_matrix_t inv = m;
  cairo_matrix_invert(&inv);
  cairo_pattern_t* pat = cairo_pattern_create_for_surface(figure.surface());
  cairo_pattern_set_matrix(pat, &inv);
  set(cr, pal::outline);
  cairo_mask(cr, pat);
  cairo_pattern_destroy(pat);
  for (V f : {p.foot_l, p.foot_r}) {
    ellipse(cr, f.x + 2, std::max(f.y, floor_y) - 3, 15, 5);
    cairo_fill(cr);
  }
}

std::string offsets_line(int frame, int x, int y) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "frame %d\r\n\r\n\r\n%d\r\n%d\r\n", frame, x, y);
  return buf;
}

void draw_set(Out& out, const Set& set) {
  std::string dir = std::string("gfx/pelko/") + set.name + "/";
  std::string figure_ini, shadow_ini;
  for (int n = 1; n <= set.frames; ++n) {
    Pose p = pose_at(set.keys, n);
    Canvas screen(800, 608);
    draw_boy(screen.cr(), p, Layer::All);
    int x0, y0, x1, y1;
    if (!screen.opaque_bounds(0, x0, y0, x1, y1)) fail("empty catcher frame");
    Canvas frame(x1 - x0 + 1, y1 - y0 + 1);
    cairo_set_source_surface(frame.cr(), screen.surface(), -x0, -y0);
    cairo_paint(frame.cr());
    std::string stem = std::string(set.name) + "-" + std::to_string(n);
    out.image(dir + stem + ".png", frame);
    figure_ini += offsets_line(n, x0 - 287 + set.rx, y0 - 282 + set.ry);

    // The shadow at full size, then halved: its top-left must sit on an odd column and
    // an even row so that the game's halved handle puts it back exactly here.
    Canvas flat(800, 608);
    draw_shadow(flat.cr(), screen, p);
    if (!flat.opaque_bounds(0, x0, y0, x1, y1)) fail("empty catcher shadow");
    if (x0 % 2 == 0) --x0;
    if (y0 % 2 != 0) --y0;
    int w = (x1 - x0 + 2) / 2, h = (y1 - y0 + 2) / 2;
    Canvas half(w, h);
    cairo_scale(half.cr(), 0.5, 0.5);
    cairo_set_source_surface(half.cr(), flat.surface(), -x0, -y0);
    cairo_pattern_set_filter(cairo_get_source(half.cr()), CAIRO_FILTER_GOOD);
    cairo_paint(half.cr());
    out.image(dir + "cien-" + stem + ".png", half);
    shadow_ini += offsets_line(n, x0 - 287 + set.sx, y0 - 482 + set.sy);
  }
  out.text_file(dir + set.name + ".ini", figure_ini);
  out.text_file(dir + "cien-" + set.name + ".ini", shadow_ini);
}

// Basket rims and blinks: pieces of the rest poses cut out at the places they are drawn.
void draw_rest_overlays(Out& out) {
  struct Corner {
    const char* name;
    const Pose* pose;
  };
  static const Corner kCorners[] = {
      {"lg", &kUpperLeft}, {"pg", &kUpperRight}, {"ld", &kLowerLeft}, {"pd", &kLowerRight}};
  for (const Corner& c : kCorners) {
    const Pose& p = *c.pose;
    Canvas rim(kBasketW, kBasketH);
    cairo_translate(rim.cr(), -p.basket.x, -p.basket.y);
    draw_boy(rim.cr(), p, Layer::BasketFront);
    out.image(std::string("gfx/pelko/kosz-") + c.name + ".png", rim);

    V m = eyes_mid(p);
    for (int k = 1; k <= 3; ++k) {
      Canvas lid(24, 10);
      cairo_t* cr = lid.cr();
      cairo_translate(cr, -(m.x - 12), -(m.y - 5));
      for (int s : {-1, 1}) {
        V e{m.x + s * 6, m.y};
        // The lid: the face's own skin over the eye down to its edge.
        double edge = e.y - 5 + (k == 3 ? 10.5 : k * 3.4);
        cairo_save(cr);
        eye_path(cr, e, 1.4);
        cairo_clip(cr);
        cairo_rectangle(cr, e.x - 6, e.y - 6, 12, edge - (e.y - 6));
        cairo_clip(cr);
        ellipse(cr, p.head.x, p.head.y, 24, 23);
        skin_fill(cr, p.head);
        cairo_new_path(cr);
        cairo_restore(cr);
        // The lid's lashes.
        cairo_save(cr);
        double y = k == 3 ? e.y + 0.5 : edge;
        double half = k == 3 ? 4.2 : std::sqrt(std::max(0.0, 1 - std::pow((y - e.y) / 4.1, 2))) * 4;
        cairo_move_to(cr, e.x - half, y);
        cairo_curve_to(cr, e.x - half / 2, y + (k == 3 ? 1.6 : 0.8), e.x + half / 2,
                       y + (k == 3 ? 1.6 : 0.8), e.x + half, y);
        set(cr, pal::outline);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_restore(cr);
      }
      out.image(std::string("gfx/pelko/mrug-") + c.name + "/" + std::to_string(k) + ".png", lid);
    }
  }
}

}  // namespace

ZELVORA_ART_DRAWER(DrawPelkoLgPd);
ZELVORA_ART_DRAWER(DrawPelkoPgLd);
ZELVORA_ART_DRAWER(DrawPelkoLgPg);
ZELVORA_ART_DRAWER(DrawPelkoLdPd);
ZELVORA_ART_DRAWER(DrawPelkoLdLg);
ZELVORA_ART_DRAWER(DrawPelkoPdPg);
ZELVORA_ART_DRAWER(DrawPelkoRest);

void DrawPelkoLgPd(Out& out) { draw_set(out, sets()[0]); }
void DrawPelkoPgLd(Out& out) { draw_set(out, sets()[1]); }
void DrawPelkoLgPg(Out& out) { draw_set(out, sets()[2]); }
void DrawPelkoLdPd(Out& out) { draw_set(out, sets()[3]); }
void DrawPelkoLdLg(Out& out) { draw_set(out, sets()[4]); }
void DrawPelkoPdPg(Out& out) { draw_set(out, sets()[5]); }
void DrawPelkoRest(Out& out) { draw_rest_overlays(out); }

void art::draw_pellan(cairo_t* cr, PellanPose pose) {
  static const Pose* const kPoses[] = {&kUpperLeft, &kUpperRight, &kLowerLeft, &kLowerRight, &kCentre};
  draw_boy(cr, *kPoses[static_cast<int>(pose)], Layer::All);
}

// The village map: the country seen from above with its twenty villages, the houses whose
// chimneys smoke, the paths along the route dots, a river and woods; the lit picture of
// each village drawn over it, the route dot, the drifting clouds, the smoke puff and the
// 'Competition' label.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/canvas.h"
#include "art/kit2.h"

namespace {

using namespace art;

struct Pt {
  double x, y;
};

// Top-left corners of the village pictures (110 x 90; the bottom 16 rows hold the name).
const Pt kVillages[20] = {{64, 58},   {162, 129}, {305, 136}, {530, 100}, {684, 163},
                          {508, 214}, {213, 191}, {15, 199},  {30, 275},  {41, 316},
                          {0, 414},   {192, 394}, {302, 355}, {363, 434}, {610, 444},
                          {557, 366}, {674, 335}, {622, 300}, {380, 286}, {148, 259}};
constexpr double kVillageW = 110, kVillageH = 90, kHousesH = 74;

// Chimney tops where the code draws smoke.
const Pt kChimneys[] = {
    {103, 81},  {216, 144}, {378, 158}, {327, 154}, {578, 133}, {608, 124}, {716, 203}, {728, 178},
    {549, 230}, {588, 244}, {279, 213}, {234, 232}, {57, 255},  {87, 216},  {99, 296},  {94, 365},
    {35, 453},  {226, 417}, {342, 378}, {391, 455}, {439, 459}, {639, 467}, {697, 469}, {678, 498},
    {650, 398}, {603, 389}, {721, 362}, {763, 375}, {655, 323}, {432, 303}, {219, 288}, {173, 310}};

// Route dots, segment k leading from village k to village k + 1.
const std::vector<Pt> kRoute[19] = {
    {{150, 124}, {173, 142}},
    {{247, 171}, {275, 180}, {303, 183}, {329, 180}},
    {{412, 163}, {441, 155}, {471, 151}, {499, 149}, {526, 149}},
    {{603, 149}, {629, 156}, {657, 159}, {681, 167}, {701, 181}},
    {{724, 238}, {698, 252}, {667, 256}, {637, 259}, {607, 258}},
    {{504, 247}, {474, 247}, {444, 244}, {413, 240}, {381, 245}, {350, 246}, {322, 240}},
    {{223, 218}, {191, 213}, {158, 213}, {125, 216}},
    {{61, 277}},
    {{94, 335}},
    {{65, 415}, {42, 429}},
    {{100, 468}, {129, 465}, {157, 458}, {185, 450}},
    {{276, 422}, {305, 411}},
    {{411, 404}, {430, 428}},
    {{512, 483}, {545, 488}, {579, 491}, {611, 501}},
    {{667, 452}, {650, 433}},
    {{671, 406}, {698, 402}},
    {{740, 360}, {717, 342}},
    {{612, 324}, {584, 323}, {554, 320}, {526, 313}, {496, 312}, {467, 317}},
    {{381, 327}, {349, 320}, {316, 314}},
};

const Rgb kWalls[] = {pal::cream, rgb8(240, 220, 180), rgb8(236, 206, 170), pal::wheat};
const Rgb kRoofs[] = {pal::barn_red, rgb8(160, 90, 60), rgb8(200, 100, 50), rgb8(120, 90, 140)};

struct House {
  double x, y;  // top-left of the walls
  bool chimney;
  double cx, cy;
  int look;
};
constexpr double kHouseW = 24, kHouseH = 14;

// The houses of village v: one under each of its chimneys, then more on free spots.
std::vector<House> houses_of(int v) {
  std::vector<House> hs;
  const Pt b = kVillages[v];
  for (const Pt& c : kChimneys) {
    bool mine = c.x >= b.x && c.x < b.x + kVillageW && c.y >= b.y && c.y < b.y + kVillageH;
    for (int w = 0; mine && w < v; ++w) {  // a chimney belongs to the first village holding it
      const Pt o = kVillages[w];
      if (c.x >= o.x && c.x < o.x + kVillageW && c.y >= o.y && c.y < o.y + kVillageH) mine = false;
    }
    if (mine)
      hs.push_back({c.x - 0.75 * kHouseW, c.y + 16, true, c.x, c.y, int(hs.size() + v) % 4});
  }
  static const Pt kSpots[] = {{14, 40}, {44, 24}, {74, 38}, {30, 52}, {62, 54}, {86, 20}};
  for (const Pt& s : kSpots) {
    if (hs.size() >= 3) break;
    double x = b.x + s.x, y = b.y + s.y;
    bool free = y + kHouseH < b.y + kHousesH;
    for (const House& h : hs)
      if (std::fabs(h.x - x) < kHouseW + 4 && std::fabs(h.y - y) < kHouseH + 14) free = false;
    if (free) hs.push_back({x, y, false, 0, 0, int(hs.size() + v) % 4});
  }
  return hs;
}

void draw_village(cairo_t* cr, int v, bool lit) {
  std::vector<House> hs = houses_of(v);
  // back to front
  std::sort(hs.begin(), hs.end(), [](const House& a, const House& b) { return a.y < b.y; });
  for (const House& h : hs) {
    soft_shadow(cr, h.x + kHouseW / 2 + 3, h.y + kHouseH, kHouseW * 0.7, 4, 0.35);
    Rgb wall = kWalls[h.look], roof = kRoofs[h.look];
    if (lit) {
      wall = lighter(wall, 0.3);
      roof = mix(roof, pal::gold, 0.35);
    }
    art2::cottage(cr, h.x, h.y, kHouseW, kHouseH, wall, roof, h.chimney ? h.cx : -1, h.cy);
  }
}

Pt centre_of(int v) { return {kVillages[v].x + 55, kVillages[v].y + 48}; }

void path_through(cairo_t* cr, const std::vector<Pt>& pts) {
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) {
    const Pt& a = pts[i - 1];
    const Pt& b = pts[i];
    cairo_curve_to(cr, a.x + (b.x - a.x) / 3, a.y + (b.y - a.y) / 3, a.x + 2 * (b.x - a.x) / 3,
                   a.y + 2 * (b.y - a.y) / 3, b.x, b.y);
  }
}

std::vector<Pt> segment_points(int k) {
  std::vector<Pt> pts{centre_of(k)};
  pts.insert(pts.end(), kRoute[k].begin(), kRoute[k].end());
  pts.push_back(centre_of(k + 1));
  return pts;
}

bool near_anything(double x, double y, double margin) {
  for (const Pt& v : kVillages)
    if (x > v.x - margin && x < v.x + kVillageW + margin && y > v.y + 4 - margin &&
        y < v.y + kHousesH + margin)
      return true;
  for (const auto& seg : kRoute)
    for (const Pt& p : seg)
      if (std::hypot(p.x - x, p.y - y) < 18 + margin) return true;
  return x < 270 && y < 50;  // the competition label
}

const std::vector<Pt> kRiver = {{472, -10}, {478, 80},  {500, 170}, {486, 250}, {505, 330},
                                {515, 400}, {560, 470}, {545, 540}, {580, 620}};

void map_background(Out& out) {
  Canvas c(800, 608);
  cairo_t* cr = c.cr();
  cairo_pattern_t* g = cairo_pattern_create_radial(400, 300, 100, 400, 300, 560);
  Rgb l = lighter(pal::grass, 0.12), d = darker(pal::grass, 0.15);
  cairo_pattern_add_color_stop_rgb(g, 0, l.r, l.g, l.b);
  cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  art2::Rng rng(2024);
  // patchwork fields
  static const Rgb kFields[] = {rgb8(226, 200, 110), rgb8(150, 190, 80), rgb8(190, 150, 90),
                                rgb8(236, 214, 130), rgb8(128, 176, 72)};
  for (int i = 0; i < 70; ++i) {
    double x = rng.uniform(0, 800), y = rng.uniform(0, 608);
    double w = rng.uniform(40, 90), h = rng.uniform(26, 56);
    if (near_anything(x + w / 2, y + h / 2, 6)) continue;
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_rotate(cr, rng.uniform(-0.25, 0.25));
    Rgb f = kFields[rng.next() % 5];
    round_rect(cr, -w / 2, -h / 2, w, h, 5);
    set(cr, f, 0.85);
    cairo_fill_preserve(cr);
    set(cr, darker(f, 0.3), 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    set(cr, darker(f, 0.2), 0.35);  // furrows
    for (double fy = -h / 2 + 5; fy < h / 2; fy += 6) {
      cairo_move_to(cr, -w / 2 + 3, fy);
      cairo_line_to(cr, w / 2 - 3, fy);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // the river and its pond
  for (auto [width, col] :
       {std::pair{22.0, pal::outline}, {17.0, rgb8(110, 170, 230)}, {6.0, rgb8(170, 210, 245)}}) {
    path_through(cr, kRiver);
    set(cr, col);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  ellipse(cr, 536, 420, 38, 24);
  fill_outline(cr, rgb8(110, 170, 230), 3);
  gloss(cr, 526, 414, 18, 6, 0.5);
  // each village's green, so its houses read as one place
  for (int v = 0; v < 20; ++v) {
    std::vector<House> hs = houses_of(v);
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const House& h : hs) {
      x0 = std::min(x0, h.x), y0 = std::min(y0, h.y), x1 = std::max(x1, h.x + kHouseW);
      y1 = std::max(y1, h.y + kHouseH);
    }
    ellipse(cr, (x0 + x1) / 2, (y0 + y1) / 2 - 2, (x1 - x0) / 2 + 16, (y1 - y0) / 2 + 16);
    set(cr, rgb8(196, 214, 130), 0.9);
    cairo_fill_preserve(cr);
    set(cr, darker(pal::grass, 0.2), 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // paths between the villages, under the route dots
  for (int k = 0; k < 19; ++k) {
    for (auto [width, col] :
         {std::pair{9.0, darker(pal::straw, 0.35)}, {6.0, rgb8(226, 196, 140)}}) {
      path_through(cr, segment_points(k));
      set(cr, col);
      cairo_set_line_width(cr, width);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
    }
  }
  // woods on the free land
  for (int i = 0; i < 900; ++i) {
    double x = rng.uniform(0, 800), y = rng.uniform(0, 600);
    if (near_anything(x, y, 10)) continue;
    double dr = 1e9;
    for (const Pt& p : kRiver) dr = std::min(dr, std::hypot(p.x - x, p.y - y));
    if (dr < 30 || std::hypot(x - 536, y - 420) < 50) continue;
    // woods gather in a few places
    double wood = std::sin(x * 0.021) * std::cos(y * 0.027 + 1.3);
    if (wood < 0.35) continue;
    double r = rng.uniform(6, 9);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    shade_outline(cr, mix(pal::grass_dark, rgb8(40, 100, 50), rng.uniform(0, 0.6)), x - r, y - r,
                  2 * r, 2 * r, 1.5);
  }
  for (int v = 0; v < 20; ++v) draw_village(cr, v, false);
  out.tiles("gfx/backgrounds/mapa/mapa", "jpg", c);
}

void village_pictures(Out& out) {
  for (int v = 0; v < 20; ++v) {
    Canvas c(110, 90);
    cairo_t* cr = c.cr();
    // a warm glow behind the lit village; the bottom rows stay clear for its name
    cairo_pattern_t* g = cairo_pattern_create_radial(55, 44, 6, 55, 44, 56);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.92, 0.5, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.85, 0.3, 0);
    cairo_rectangle(cr, 0, 0, 110, kHousesH);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 110, kHousesH);
    cairo_clip(cr);
    cairo_translate(cr, -kVillages[v].x, -kVillages[v].y);
    draw_village(cr, v, true);
    cairo_restore(cr);
    out.image("gfx/mapa/d-" + std::to_string(v + 1) + ".png", c);
  }
}

void small_pictures(Out& out) {
  {
    Canvas c(10, 10);
    cairo_arc(c.cr(), 5, 5, 3.8, 0, 2 * M_PI);
    shade_outline(c.cr(), pal::barn_red, 1, 1, 8, 8, 1.5, pal::cream);
    out.image("gfx/mapa/punkt.png", c);
  }
  art2::word_file(out, "gfx/mapa/level-m.png", "Competition", 150, 28, pal::cream, pal::gold);
  struct Cloud {
    int w, h;
  };
  static const Cloud kClouds[] = {{96, 48}, {80, 40}, {64, 32}, {112, 56}, {72, 36}};
  // The map draws them twice as large and half see-through: soft edges all round, the
  // cloud kept far enough inside its canvas for the softening to fade out before the
  // border.
  const int kSoft = 1, kMargin = 3 * kSoft + 1;
  for (int i = 0; i < 5; ++i) {
    Canvas c(kClouds[i].w, kClouds[i].h);
    art2::cloud(c.cr(), kMargin, kMargin, kClouds[i].w - 2 * kMargin,
                kClouds[i].h - 2 * kMargin, 40 + i);
    c.blur(kSoft);
    out.image("gfx/mapa/chmura" + std::to_string(i + 1) + ".png", c);
  }
  // smoke: a puff leaving the chimney top at (16, 30), rising, growing and thinning
  Canvas c(224, 32);
  draw_cells(c, 32, 32, 7, [](cairo_t* cr, int i) {
    double t = i / 6.0;
    double y = 26 - t * 18, r = 3.5 + t * 7;
    double a = 0.85 - t * 0.6;
    cairo_arc(cr, 16 + t * 3, y, r, 0, 2 * M_PI);
    cairo_arc(cr, 16 - r * 0.5 + t * 3, y + r * 0.4, r * 0.7, 0, 2 * M_PI);
    set(cr, rgb8(236, 236, 240), a);
    cairo_fill(cr);
  });
  out.image("gfx/mapa/dym-test.png", c);
}

}  // namespace

ZELVORA_ART_DRAWER(DrawMapBackground);
ZELVORA_ART_DRAWER(DrawMap);

void DrawMapBackground(art::Out& out) { map_background(out); }

void DrawMap(art::Out& out) {
  village_pictures(out);
  small_pictures(out);
}

// The village shop: the room with its two shelves and counter, the sixteen items with the
// soft shadows drawn under them, and the little frame of an owned effect.
#include <cmath>
#include <string>

#include "art/canvas.h"
#include "art/kit2.h"

namespace {

using namespace art;

constexpr double kShelfTop1 = 199, kShelfTop2 = 280;

void shelf_board(cairo_t* cr, double y) {
  cairo_rectangle(cr, 186, y, 338, 12);
  shade_outline(cr, pal::wood_light, 186, y, 338, 12, 2.5);
  for (double x : {204.0, 500.0}) {  // brackets
    cairo_move_to(cr, x, y + 12);
    cairo_line_to(cr, x + 14, y + 12);
    cairo_line_to(cr, x + 7, y + 28);
    cairo_close_path(cr);
    fill_outline(cr, pal::wood_dark, 2);
  }
}

void room(Out& out) {
  Canvas c(800, 608);
  cairo_t* cr = c.cr();
  // back wall of vertical boards
  art2::Rng rng(8);
  for (double x = 0; x < 800; x += 40) {
    Rgb b = mix(pal::wood, pal::wood_light, rng.uniform(0, 0.5));
    cairo_rectangle(cr, x, 0, 40, 608);
    fill_blend(cr, x, 0, x + 40, 0, lighter(b, 0.08), darker(b, 0.12));
    set(cr, pal::outline, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, 608);
    cairo_stroke(cr);
  }
  // the window at the right, looking out on the fields
  round_rect(cr, 566, 120, 190, 170, 10);
  fill_outline(cr, pal::wood_dark, 3);
  cairo_save(cr);
  cairo_rectangle(cr, 578, 132, 166, 146);
  cairo_clip(cr);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 132, 0, 278);
  cairo_pattern_add_color_stop_rgb(sky, 0, pal::sky_deep.r, pal::sky_deep.g, pal::sky_deep.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, pal::sky.r, pal::sky.g, pal::sky.b);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  art2::cloud(cr, 590, 140, 80, 34, 3);
  ellipse(cr, 640, 300, 140, 60);
  fill_outline(cr, pal::grass, 2);
  ellipse(cr, 730, 290, 90, 40);
  fill_outline(cr, lighter(pal::grass, 0.2), 2);
  cairo_restore(cr);
  set(cr, pal::wood_dark);
  cairo_rectangle(cr, 658, 132, 6, 146);
  cairo_rectangle(cr, 578, 203, 166, 6);
  cairo_fill(cr);
  // the shelf unit
  cairo_rectangle(cr, 180, 120, 350, 184);
  set(cr, darker(pal::wood, 0.35));
  cairo_fill(cr);
  for (double x : {172.0, 522.0}) {
    cairo_rectangle(cr, x, 110, 16, 200);
    shade_outline(cr, pal::wood, x, 110, 16, 200, 2.5);
  }
  cairo_rectangle(cr, 166, 102, 378, 14);
  shade_outline(cr, pal::wood_light, 166, 102, 378, 14, 2.5);
  shelf_board(cr, kShelfTop1);
  shelf_board(cr, kShelfTop2);
  // strings of onions hanging by the shelves
  for (double x : {90.0, 130.0}) {
    set(cr, pal::outline);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, 150);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {
      ellipse(cr, x + (k % 2 ? 7 : -7), 160 + k * 18, 10, 11);
      shade_outline(cr, rgb8(214, 140, 70), x - 17, 150 + k * 18, 34, 22, 2);
    }
  }
  // counter across the bottom: the description panel opens over it
  cairo_rectangle(cr, 0, 330, 800, 278);
  shade_outline(cr, pal::wood_dark, 0, 330, 800, 278, 3);
  cairo_rectangle(cr, 0, 322, 800, 18);
  shade_outline(cr, pal::wood_light, 0, 322, 800, 18, 3);
  art2::planks(cr, 0, 340, 800, 268, 44, pal::wood_dark, 15);
  cairo_rectangle(cr, 0, 340, 800, 268);
  set(cr, pal::outline, 0.25);
  cairo_fill(cr);
  // a money jar and a ledger on the counter, away from the panel
  ellipse(cr, 720, 312, 26, 8);
  set(cr, pal::outline, 0.3);
  cairo_fill(cr);
  round_rect(cr, 698, 262, 44, 52, 10);
  fill_outline(cr, rgb8(200, 226, 236), 2.5);
  for (int k = 0; k < 5; ++k) {
    ellipse(cr, 708 + (k % 3) * 11, 304 - (k / 3) * 8, 6, 3);
    fill_outline(cr, pal::gold, 1.2);
  }
  round_rect(cr, 36, 296, 80, 22, 3);
  fill_outline(cr, pal::barn_red, 2.5);
  round_rect(cr, 40, 292, 76, 8, 2);
  fill_outline(cr, pal::cream, 1.5);
  out.tiles("gfx/backgrounds/sklep/sklep", "jpg", c);
}

// --- items: drawn in a w x h picture, standing on its bottom edge ---

void clock_item(cairo_t* cr, double w, double h) {
  double cx = w / 2, cy = h * 0.56, r = std::min(w, h) * 0.36;
  for (double s : {-1.0, 1.0}) {
    cairo_arc(cr, cx + s * r * 0.7, cy - r * 0.95, r * 0.32, 0, 2 * M_PI);
    shade_outline(cr, pal::gold, cx + s * r * 0.7 - 6, cy - r - 6, 12, 12, 2);
    cairo_move_to(cr, cx + s * r * 0.6, cy + r * 0.8);
    cairo_line_to(cr, cx + s * r * 0.85, h - 2);
  }
  set(cr, pal::outline);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  shade_outline(cr, pal::red, cx - r, cy - r, 2 * r, 2 * r, 2.5);
  cairo_arc(cr, cx, cy, r * 0.75, 0, 2 * M_PI);
  fill_outline(cr, pal::cream, 1.5);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx, cy - r * 0.55);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.4, cy + r * 0.1);
  cairo_stroke(cr);
}

void cookies_item(cairo_t* cr, double w, double h) {
  ellipse(cr, w / 2, h - 9, w / 2 - 2, 7);
  fill_outline(cr, pal::white, 2);
  static const double kAt[][2] = {{0.3, 0.62}, {0.7, 0.62}, {0.5, 0.42}};
  for (const auto& a : kAt) {
    double x = w * a[0], y = h * a[1], r = w * 0.17;
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    shade_outline(cr, rgb8(214, 160, 90), x - r, y - r, 2 * r, 2 * r, 2);
    for (int k = 0; k < 3; ++k) {
      ellipse(cr, x - r * 0.4 + k * r * 0.4, y - r * 0.2 + (k % 2) * r * 0.4, 1.6, 1.6);
      set(cr, pal::wood_dark);
      cairo_fill(cr);
    }
  }
}

void egg_item(cairo_t* cr, double w, double h) {
  art2::egg(cr, w / 2, h / 2 + 1, w / 2 - 3, h / 2 - 3, pal::cream);
  // a little red heart on it: the extra life
  double x = w / 2 + 2, y = h / 2 + 4;
  cairo_move_to(cr, x, y + 6);
  cairo_curve_to(cr, x - 9, y, x - 5, y - 7, x, y - 3);
  cairo_curve_to(cr, x + 5, y - 7, x + 9, y, x, y + 6);
  cairo_close_path(cr);
  fill_outline(cr, pal::red, 1.5);
}

void clover_item(cairo_t* cr, double w, double h) {
  double cx = w / 2, cy = h * 0.42;
  set(cr, pal::grass_dark);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, cx, cy);
  cairo_curve_to(cr, cx + 2, cy + 12, cx + 6, h - 8, cx + 10, h - 2);
  cairo_stroke(cr);
  for (int k = 0; k < 4; ++k) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, k * M_PI / 2 + M_PI / 4);
    double r = w * 0.16;
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -r * 1.6, -r * 0.6, -r * 1.2, -r * 2.4, 0, -r * 1.6);
    cairo_curve_to(cr, r * 1.2, -r * 2.4, r * 1.6, -r * 0.6, 0, 0);
    cairo_close_path(cr);
    shade_outline(cr, pal::green, -r * 1.6, -r * 2.4, r * 3.2, r * 2.4, 2);
    cairo_restore(cr);
  }
}

void dumbbell_item(cairo_t* cr, double w, double h) {
  double r = h * 0.4;
  cairo_rectangle(cr, r, h / 2 - 2.5, w - 2 * r, 5);
  fill_outline(cr, pal::grey, 1.5);
  for (double x : {2.0, w - 2 - r * 1.1}) {
    round_rect(cr, x, h / 2 - r, r * 1.1, 2 * r, 3);
    shade_outline(cr, rgb8(90, 90, 100), x, h / 2 - r, r * 1.1, 2 * r, 2);
  }
}

void hen_item(cairo_t* cr, double w, double, Rgb body) {
  // the hen spans 51 x 45 units of a 40-unit body; fit it to the picture's width
  double k = (w - 2) / 52;
  art2::hen(cr, w / 2 - 1 * k, w - 1, 40 * k, body);
}

void sack_item(cairo_t* cr, double w, double h, int grade) {
  static const Rgb kSacks[] = {pal::wheat, rgb8(226, 196, 140), rgb8(200, 170, 110)};
  cairo_move_to(cr, w * 0.2, h * 0.22);
  cairo_curve_to(cr, w * 0.02, h * 0.5, w * 0.02, h - 2, w * 0.18, h - 2);
  cairo_line_to(cr, w * 0.82, h - 2);
  cairo_curve_to(cr, w * 0.98, h - 2, w * 0.98, h * 0.5, w * 0.8, h * 0.22);
  cairo_close_path(cr);
  shade_outline(cr, kSacks[grade - 1], 2, h * 0.22, w - 4, h * 0.78, 2.5);
  // tied neck with grain spilling over
  ellipse(cr, w / 2, h * 0.18, w * 0.3, h * 0.1);
  fill_outline(cr, pal::gold, 2);
  cairo_rectangle(cr, w * 0.3, h * 0.24, w * 0.4, 4);
  fill_outline(cr, pal::barn_red, 1.5);
  // label: one, two or three stars
  round_rect(cr, w * 0.22, h * 0.48, w * 0.56, h * 0.3, 4);
  fill_outline(cr, grade == 3 ? pal::gold : pal::cream, 1.5);
  for (int s = 0; s < grade; ++s) {
    double sx = w / 2 + (s - (grade - 1) / 2.0) * w * 0.17;
    art2::star_path(cr, sx, h * 0.63, w * 0.09, w * 0.04);
    fill_outline(cr, grade == 3 ? pal::barn_red : pal::orange, 1);
  }
}

struct Item {
  const char* name;  // file without ".png"; the under-picture adds "c" or "-c"
  const char* under;
  int w, h;
  int kind;
  int arg;
};

// Each item as large as its shelf place allows: the places of a pair stand 55 px apart,
// and on the lower shelf 69 px lie between the board and the one above it. The sizes
// step down within a family (dumb-bells, hens, sacks), so the better one looks bigger.
const Item kItems[] = {
    {"budzik", "budzik-c", 55, 60, 0, 0},
    {"ciastka", "ciastka-c", 55, 44, 1, 0},
    {"jajo", "jajo-c", 48, 60, 2, 0},
    {"koniczyna", "koniczyna-c", 55, 60, 3, 0},
    {"hantla-1", "hantla-1c", 50, 30, 4, 0},
    {"hantla-2", "hantla-2c", 53, 33, 4, 0},
    {"hantla-3", "hantla-3c", 55, 36, 4, 0},
    {"kura-braz-3", "kura-braz-3c", 55, 55, 5, 0},
    {"kura-braz-2", "kura-braz-2c", 52, 52, 5, 0},
    {"kura-braz-1", "kura-braz-1c", 48, 48, 5, 0},
    {"kura-jasna-3", "kura-jasna-3c", 55, 55, 5, 1},
    {"kura-jasna-2", "kura-jasna-2c", 52, 52, 5, 1},
    {"kura-jasna-1", "kura-jasna-1c", 48, 48, 5, 1},
    {"pasza-1g", "pasza-1gc", 48, 56, 6, 1},
    {"pasza-2g", "pasza-2gc", 51, 59, 6, 2},
    {"pasza-3g", "pasza-3gc", 54, 62, 6, 3},
};

void draw_item(cairo_t* cr, const Item& it) {
  switch (it.kind) {
    case 0:
      clock_item(cr, it.w, it.h);
      break;
    case 1:
      cookies_item(cr, it.w, it.h);
      break;
    case 2:
      egg_item(cr, it.w, it.h);
      break;
    case 3:
      clover_item(cr, it.w, it.h);
      break;
    case 4:
      dumbbell_item(cr, it.w, it.h);
      break;
    case 5:
      hen_item(cr, it.w, it.h, it.arg ? art2::kHenWhite : art2::kHenBrown);
      break;
    default:
      sack_item(cr, it.w, it.h, it.arg);
      break;
  }
}

void items(Out& out) {
  for (const Item& it : kItems) {
    Canvas c(it.w, it.h);
    draw_item(c.cr(), it);
    out.image(std::string("gfx/sklep/") + it.name + ".png", c);
    // under-picture: a soft warm glow with a shadow on the shelf, both fading out half a
    // pixel inside the picture's edges, so that nothing of them shows as a square on the shelf
    Canvas u(it.w, it.h);
    cairo_t* cr = u.cr();
    cairo_save(cr);
    cairo_translate(cr, it.w / 2.0, it.h / 2.0);
    cairo_scale(cr, it.w / 2.0 - 0.5, it.h / 2.0 - 0.5);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.7, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.6, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    soft_shadow(cr, it.w / 2.0, it.h - 3.5, it.w * 0.45, 3, 0.45);
    out.image(std::string("gfx/sklep/") + it.under + ".png", u);
  }
}

void effect_frame(Out& out) {
  {
    // a small wooden frame; the icons stand inside with their feet 15-20 px above its
    // bottom, on a little ledge
    Canvas c(64, 80);
    cairo_t* cr = c.cr();
    round_rect(cr, 2, 2, 60, 76, 8);
    cairo_rectangle(cr, 8, 14, 48, 52);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shade_outline(cr, pal::wood, 2, 2, 60, 76, 2.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(cr, 8, 14, 48, 52);
    set(cr, pal::cream, 0.45);
    cairo_fill(cr);
    cairo_rectangle(cr, 8, 14, 48, 52);
    set(cr, pal::outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    out.image("gfx/sklep/ramka.png", c);
  }
  {
    // loaded but never shown
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    round_rect(cr, 4, 4, 56, 56, 8);
    fill_outline(cr, pal::wheat, 2.5);
    art2::centred_word(cr, 32, 32, "ABC", 24, 50, pal::barn_red, pal::barn_red, 0);
    out.image("gfx/sklep/litery.png", c);
  }
}

}  // namespace

ZELVORA_ART_DRAWER(DrawShopRoom);
ZELVORA_ART_DRAWER(DrawShop);

void DrawShopRoom(art::Out& out) { room(out); }

void DrawShop(art::Out& out) {
  items(out);
  effect_frame(out);
}

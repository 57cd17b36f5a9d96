// The henhouse: the play screen's background with its four nests, and the four gutters
// whose front boards the game draws over the rolling eggs. Both are drawn from one table
// of egg tracks, so the eggs always run inside the troughs the background shows.
#include <cmath>
#include <string>

#include "art/canvas.h"
#include "art/kit2.h"

namespace {
using namespace art;

// An egg track: where the picture of the gutter's front board is drawn, the line the
// eggs' centres follow (through `from` and `to`), and how far the trough reaches.
struct Gutter {
  const char* file;
  int left, top;          // where the game draws the front board
  double fx, fy, tx, ty;  // egg centres: spawn point, and where the egg drops off
  double x0, x1;          // the trough's ends, left and right
  bool upper_left_end;    // true when the closed end (at the nest) is on the left
  double centre(double x) const { return fy + (x - fx) * (ty - fy) / (tx - fx); }
};

const Gutter kGutters[] = {
    {"rynnaLG", 126, 236, 169, 262, 285, 295, 128, 294, true},
    {"rynnaPG", 512, 239, 619, 265, 505, 296, 513, 633, false},
    {"rynnaLD", 160, 374, 167, 388, 286, 420, 162, 296, true},
    {"rynnaPD", 510, 375, 616, 396, 505, 424, 512, 629, false},
};

// The trough runs from the lip's top (centre + 5) down to the bottom the eggs rest on
// (centre + 8) and the lip's lower edge (centre + 14).
constexpr double kLipTop = 5, kLipBottom = 14, kBack = 11;

void quad(cairo_t* cr, double x0, double y0a, double y0b, double x1, double y1a, double y1b) {
  cairo_move_to(cr, x0, y0a);
  cairo_line_to(cr, x1, y1a);
  cairo_line_to(cr, x1, y1b);
  cairo_line_to(cr, x0, y0b);
  cairo_close_path(cr);
}

// The parts behind the eggs: the back board, the dark inside and two brackets.
void gutter_back(cairo_t* cr, const Gutter& g) {
  double a = g.x0, b = g.x1;
  for (double t : {0.25, 0.75}) {  // brackets into the wall
    double x = a + (b - a) * t, y = g.centre(x) + kLipBottom;
    cairo_move_to(cr, x - 4, y - 4);
    cairo_line_to(cr, x + 4, y - 4);
    cairo_line_to(cr, x + 4, y + 14);
    cairo_line_to(cr, x - 4, y + 6);
    cairo_close_path(cr);
    fill_outline(cr, pal::wood_dark, 2);
  }
  quad(cr, a, g.centre(a) - kBack, g.centre(a) + kLipBottom, b, g.centre(b) - kBack, g.centre(b) + kLipBottom);
  fill_outline(cr, pal::wood, 2.5);
  quad(cr, a + 2, g.centre(a) - kBack + 4, g.centre(a) + kLipTop + 2, b - 2, g.centre(b) - kBack + 4,
       g.centre(b) + kLipTop + 2);
  set(cr, darker(pal::wood, 0.45));
  cairo_fill(cr);
}

// The front board the eggs roll behind, with the closed end at the nest.
void gutter_front(cairo_t* cr, const Gutter& g) {
  double a = g.x0, b = g.x1;
  quad(cr, a, g.centre(a) + kLipTop, g.centre(a) + kLipBottom, b, g.centre(b) + kLipTop, g.centre(b) + kLipBottom);
  blend_outline(cr, 0, g.centre(a) + kLipTop, 0, g.centre(a) + kLipBottom, pal::wood_light, pal::wood,
                2.5);
  // Grain and nails.
  set(cr, darker(pal::wood, 0.25));
  cairo_set_line_width(cr, 1);
  for (double x = a + 14; x < b - 20; x += 37) {
    cairo_move_to(cr, x, g.centre(x) + 8);
    cairo_line_to(cr, x + 18, g.centre(x + 18) + 8.5);
  }
  cairo_stroke(cr);
  for (double x : {a + 8, b - 8}) {
    ellipse(cr, x, g.centre(x) + 8, 1.5, 1.5);
    set(cr, rgb8(90, 84, 80));
    cairo_fill(cr);
  }
  // The closed end.
  double e = g.upper_left_end ? a : b;
  double d = g.upper_left_end ? 1 : -1;
  round_rect(cr, e - (d > 0 ? 0 : 6), g.centre(e) - kBack - 1, 6, kBack + kLipBottom + 2, 2);
  fill_outline(cr, pal::wood_light, 2.2);
}

// ---------------------------------------------------------------------------------
// The henhouse background.
void planks(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgb base, unsigned seed) {
  for (double x = x0; x < x1; x += w) {
    seed = seed * 1103515245u + 12345u;
    double v = ((seed >> 16) % 100) / 100.0;
    cairo_rectangle(cr, x, y0, w, y1 - y0);
    set(cr, mix(base, v < 0.5 ? darker(base, 0.2) : lighter(base, 0.12), std::fabs(v - 0.5)));
    cairo_fill(cr);
    cairo_move_to(cr, x + 0.5, y0);
    cairo_line_to(cr, x + 0.5, y1);
    set(cr, darker(base, 0.45), 0.8);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // A knot now and then.
    if ((seed >> 8) % 3 == 0) {
      double ky = y0 + ((seed >> 4) % 1000) / 1000.0 * (y1 - y0);
      ellipse(cr, x + w / 2, ky, 2.2, 4.5);
      set(cr, darker(base, 0.3), 0.45);
      cairo_fill(cr);
    }
  }
}

void beam(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  blend_outline(cr, 0, y, 0, y + h, pal::wood_light, pal::wood_dark, 2.5);
}

// A nest: a shelf on two brackets and a woven straw bowl whose rim the hen sits in.
void nest(cairo_t* cr, double x0, double x1, double rim_y, double shelf_x0, double shelf_x1) {
  double shelf_y = rim_y + 14;
  for (double bx : {shelf_x0 + 14, shelf_x1 - 18}) {
    cairo_move_to(cr, bx, shelf_y + 8);
    cairo_line_to(cr, bx + 6, shelf_y + 8);
    cairo_line_to(cr, bx + 6, shelf_y + 34);
    cairo_close_path(cr);
    fill_outline(cr, pal::wood_dark, 2);
  }
  beam(cr, shelf_x0, shelf_y, shelf_x1 - shelf_x0, 10);
  double cx = (x0 + x1) / 2, rx = (x1 - x0) / 2;
  // Bowl.
  cairo_move_to(cr, x0, rim_y);
  cairo_curve_to(cr, x0 + 4, shelf_y + 2, x1 - 4, shelf_y + 2, x1, rim_y);
  cairo_close_path(cr);
  cairo_path_t* bowl = cairo_copy_path(cr);
  shade_outline(cr, rgb8(200, 150, 70), x0, rim_y - 6, x1 - x0, shelf_y - rim_y + 8, 0);
  cairo_save(cr);
  cairo_append_path(cr, bowl);
  cairo_clip(cr);
  set(cr, rgb8(150, 100, 40), 0.8);
  cairo_set_line_width(cr, 1.3);
  for (int row = 0; row < 3; ++row)
    for (double x = x0 + (row % 2) * 5; x < x1; x += 10) {
      double y = rim_y + 3 + row * 4.5;
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + 3, y + 2.5, x + 7, y + 2.5, x + 10, y);
    }
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_append_path(cr, bowl);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_path_destroy(bowl);
  // Straw rim, sticking out.
  ellipse(cr, cx, rim_y, rx + 2, 6);
  fill_outline(cr, pal::straw, 2.2);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 1.4);
  for (int k = 0; k < 9; ++k) {
    double x = x0 + 4 + k * (x1 - x0 - 8) / 8;
    cairo_move_to(cr, x, rim_y - 1);
    cairo_line_to(cr, x + ((k % 2) ? 5 : -4), rim_y - 8 - (k % 3) * 2);
  }
  cairo_stroke(cr);
}

void window(cairo_t* cr, double x, double y, double w, double h, bool round) {
  if (round)
    ellipse(cr, x + w / 2, y + h / 2, w / 2, h / 2);
  else
    round_rect(cr, x, y, w, h, 4);
  cairo_path_t* frame = cairo_copy_path(cr);
  fill_blend(cr, 0, y, 0, y + h, pal::sky_deep, lighter(pal::sky, 0.4));
  cairo_save(cr);
  cairo_append_path(cr, frame);
  cairo_clip(cr);
  // A green hill and a cloud outside.
  ellipse(cr, x + w * 0.3, y + h * 1.05, w * 0.7, h * 0.35);
  set(cr, pal::grass);
  cairo_fill(cr);
  ellipse(cr, x + w * 0.62, y + h * 0.3, w * 0.16, h * 0.08);
  ellipse(cr, x + w * 0.72, y + h * 0.27, w * 0.12, h * 0.09);
  set(cr, pal::white, 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_append_path(cr, frame);
  set(cr, pal::wood_light);
  cairo_set_line_width(cr, 9);
  cairo_stroke_preserve(cr);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_move_to(cr, x + w / 2, y + 2);
  cairo_line_to(cr, x + w / 2, y + h - 2);
  cairo_move_to(cr, x + 2, y + h / 2);
  cairo_line_to(cr, x + w - 2, y + h / 2);
  set(cr, pal::wood_light);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_path_destroy(frame);
}

void hay_pile(cairo_t* cr, double cx, double base, double rx, double ry) {
  cairo_move_to(cr, cx - rx, base);
  cairo_curve_to(cr, cx - rx * 0.8, base - ry * 1.2, cx + rx * 0.8, base - ry * 1.2, cx + rx, base);
  cairo_close_path(cr);
  shade_outline(cr, pal::straw, cx - rx, base - ry, 2 * rx, ry, 2.5);
  set(cr, darker(pal::straw, 0.3));
  cairo_set_line_width(cr, 1.2);
  for (int k = 0; k < 14; ++k) {
    double x = cx - rx * 0.8 + k * rx * 1.6 / 13;
    double y = base - ry * 0.2 - (k % 4) * ry * 0.15;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + ((k % 2) ? 6 : -5), y - 7);
  }
  cairo_stroke(cr);
}

void draw_henhouse(cairo_t* cr) {
  // Back wall of vertical boards, a little darker towards the sides.
  planks(cr, 0, 0, 800, 500, 32, rgb8(196, 140, 84), 7);
  cairo_pattern_t* shade = cairo_pattern_create_radial(400, 280, 120, 400, 280, 560);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0.2, 0.1, 0.03, 0);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0.2, 0.1, 0.03, 0.45);
  cairo_set_source(cr, shade);
  cairo_rectangle(cr, 0, 0, 800, 500);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  // Rafters and posts.
  beam(cr, -4, 104, 808, 16);
  beam(cr, -4, 0, 808, 12);
  for (double x : {22.0, 764.0}) beam(cr, x, 0, 16, 500);
  // A round window up in the middle with the sun shining in.
  window(cr, 340, 150, 120, 90, true);
  cairo_pattern_t* beam_light = cairo_pattern_create_linear(400, 200, 470, 480);
  cairo_pattern_add_color_stop_rgba(beam_light, 0, 1, 0.95, 0.7, 0.22);
  cairo_pattern_add_color_stop_rgba(beam_light, 1, 1, 0.95, 0.7, 0.0);
  cairo_move_to(cr, 372, 220);
  cairo_line_to(cr, 450, 228);
  cairo_line_to(cr, 560, 500);
  cairo_line_to(cr, 380, 500);
  cairo_close_path(cr);
  cairo_set_source(cr, beam_light);
  cairo_fill(cr);
  cairo_pattern_destroy(beam_light);
  // A small window at the right between the gutters.
  window(cr, 572, 318, 60, 46, false);
  // A horseshoe for luck and a hanging lantern at the top left.
  cairo_new_path(cr);
  cairo_arc(cr, 240, 158, 11, 0.95 * M_PI, 2.05 * M_PI);
  outlined_stroke(cr, pal::grey, 4.5, 8);
  cairo_move_to(cr, 240, 120);
  cairo_line_to(cr, 240, 146);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);

  // Floor: boards running into the room, with straw scattered.
  cairo_move_to(cr, 0, 494);
  cairo_line_to(cr, 800, 504);
  cairo_line_to(cr, 800, 608);
  cairo_line_to(cr, 0, 608);
  cairo_close_path(cr);
  Rgb f0 = rgb8(150, 98, 54);
  fill_blend(cr, 0, 494, 0, 608, f0, rgb8(186, 128, 72));
  set(cr, darker(f0, 0.35), 0.7);
  cairo_set_line_width(cr, 1.5);
  for (int k = -14; k <= 14; ++k) {
    cairo_move_to(cr, 400 + k * 30, 499);
    cairo_line_to(cr, 400 + k * 62, 608);
  }
  cairo_stroke(cr);
  for (double y : {520.0, 548.0, 582.0}) {
    cairo_move_to(cr, 0, y - 4);
    cairo_line_to(cr, 800, y + 2);
  }
  set(cr, darker(f0, 0.2), 0.35);
  cairo_stroke(cr);
  // Skirting board where the wall meets the floor.
  cairo_move_to(cr, 0, 486);
  cairo_line_to(cr, 800, 496);
  cairo_line_to(cr, 800, 505);
  cairo_line_to(cr, 0, 495);
  cairo_close_path(cr);
  fill_outline(cr, pal::wood_dark, 2.5);
  // Straw wisps on the floor.
  unsigned seed = 99;
  set(cr, pal::straw, 0.9);
  cairo_set_line_width(cr, 1.6);
  for (int k = 0; k < 60; ++k) {
    seed = seed * 1103515245u + 12345u;
    double x = (seed >> 8) % 800, y = 515 + ((seed >> 20) % 80);
    double a = ((seed >> 4) % 628) / 100.0;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 9 * std::cos(a), y + 3 * std::sin(a));
  }
  cairo_stroke(cr);
  hay_pile(cr, 70, 520, 90, 46);
  hay_pile(cr, 760, 530, 70, 38);
  // The hay bale at the right: its straight top hides the cat's tail until it rises.
  art2::hay_bale(cr, 556, 489, 90, 28, 2.5, 1.2, 7, 6, 3);
  for (double x : {580.0, 622.0}) {
    cairo_rectangle(cr, x, 489, 4, 28);
    set(cr, pal::barn_red);
    cairo_fill(cr);
  }

  // Nests: the hens' strips sit in these bowls.
  nest(cr, 52, 152, 222, 34, 160);
  nest(cr, 642, 752, 222, 628, 770);
  nest(cr, 58, 160, 366, 38, 166);
  nest(cr, 656, 764, 368, 634, 770);
  // A peg for the sparrow to land on, and a crate the chick peeks out from behind.
  beam(cr, 176, 233, 48, 7);
  cairo_rectangle(cr, 160, 336, 42, 42);
  shade_outline(cr, pal::wood_light, 160, 336, 42, 42, 2.5);
  cairo_move_to(cr, 160, 336);
  cairo_line_to(cr, 202, 378);
  cairo_move_to(cr, 160, 357);
  cairo_line_to(cr, 202, 357);
  set(cr, pal::wood_dark);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (const Gutter& g : kGutters) gutter_back(cr, g);
}

}  // namespace

ZELVORA_ART_DRAWER(DrawKurnik);
ZELVORA_ART_DRAWER(DrawTla);

void DrawKurnik(Out& out) {
  Canvas c(800, 608);
  draw_henhouse(c.cr());
  out.tiles("gfx/backgrounds/kurnik2/kurnik2", "png", c);
}

void DrawTla(Out& out) {
  for (const Gutter& g : kGutters) {
    double bottom = std::max(g.centre(g.x0), g.centre(g.x1)) + kLipBottom + 2;
    int w = static_cast<int>(std::ceil(g.x1 + 2 - g.left)), h = static_cast<int>(std::ceil(bottom - g.top));
    Canvas c(w, h);
    cairo_translate(c.cr(), -g.left, -g.top);
    gutter_front(c.cr(), g);
    out.image(std::string("gfx/tla/") + g.file + ".png", c);
  }
}

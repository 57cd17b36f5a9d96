// Hit the target: the meadow (sky left clear), the hay bale with its target board, the
// flying, splashed and broken eggs, the egg tray and stool, the clouds that also drift
// over the start and options screens, the prompts, the sliders and the cross-hair.
#include <cmath>
#include <string>
#include <vector>

#include "art/canvas.h"
#include "art/kit2.h"

namespace {

using namespace art;

void meadow(Out& out) {
  Canvas c(800, 608);
  cairo_t* cr = c.cr();
  // distant hills at the horizon (y ~300), the sky above stays clear
  cairo_move_to(cr, 0, 608);
  cairo_line_to(cr, 0, 290);
  cairo_curve_to(cr, 150, 262, 300, 276, 430, 294);
  cairo_curve_to(cr, 560, 310, 680, 262, 800, 282);
  cairo_line_to(cr, 800, 608);
  cairo_close_path(cr);
  fill_outline(cr, rgb8(160, 204, 120), 2);
  art2::Rng rng(77);
  for (int i = 0; i < 9; ++i) {  // far trees
    double x = 20 + i * 92 + rng.uniform(-20, 20), y = 296 + rng.uniform(-8, 4),
           r = rng.uniform(10, 16);
    cairo_rectangle(cr, x - 2, y - 4, 4, 10);
    fill_outline(cr, pal::wood_dark, 1.2);
    cairo_arc(cr, x, y - 10, r, 0, 2 * M_PI);
    shade_outline(cr, rgb8(96, 156, 70), x - r, y - 10 - r, 2 * r, 2 * r, 1.5);
  }
  // the meadow, darker towards the viewer
  cairo_move_to(cr, 0, 608);
  cairo_line_to(cr, 0, 306);
  cairo_curve_to(cr, 260, 296, 540, 300, 800, 304);
  cairo_line_to(cr, 800, 608);
  cairo_close_path(cr);
  blend_outline(cr, 0, 300, 0, 608, lighter(pal::grass, 0.15), pal::grass_dark, 2);
  // mown stripes receding to the board
  for (int i = -4; i <= 4; ++i) {
    cairo_move_to(cr, 428 + i * 30, 306);
    cairo_line_to(cr, 428 + i * 30 + 26, 306);
    cairo_line_to(cr, 428 + i * 200 + 180, 608);
    cairo_line_to(cr, 428 + i * 200, 608);
    cairo_close_path(cr);
    set(cr, pal::white, (i % 2) ? 0.06 : 0.0);
    cairo_fill(cr);
  }
  // grass tufts, bigger near the viewer
  for (int i = 0; i < 140; ++i) {
    double y = rng.uniform(312, 600);
    double k = (y - 300) / 300;
    double x = rng.uniform(0, 800);
    set(cr, darker(pal::grass_dark, 0.1), 0.8);
    cairo_set_line_width(cr, 1 + k);
    cairo_move_to(cr, x - 4 * k, y);
    cairo_line_to(cr, x - 6 * k, y - 9 * k);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - 12 * k);
    cairo_move_to(cr, x + 4 * k, y);
    cairo_line_to(cr, x + 6 * k, y - 9 * k);
    cairo_stroke(cr);
  }
  // the throwing spot: a worn patch with a chalk line at its front, below the free
  // game's key help (two lines written from (450, 530), down to about y 570)
  ellipse(cr, 437, 566, 124, 30);
  set(cr, rgb8(196, 164, 100), 0.9);
  cairo_fill(cr);
  set(cr, pal::white, 0.85);
  cairo_set_line_width(cr, 4);
  cairo_move_to(cr, 356, 588);
  cairo_line_to(cr, 518, 588);
  cairo_stroke(cr);
  out.tiles("gfx/backgrounds/tarcza/tarcza", "png", c);
}

void hay_bale(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
  round_rect(cr, x, y, w, h, 14);
  shade_outline(cr, pal::straw, x, y, w, h, 3);
  art2::Rng rng(seed);
  cairo_save(cr);
  round_rect(cr, x, y, w, h, 14);
  cairo_clip(cr);
  set(cr, rgb8(196, 150, 60), 0.85);
  cairo_set_line_width(cr, 1.5);
  for (int i = 0; i < w * h / 260; ++i) {
    double sx = rng.uniform(x, x + w), sy = rng.uniform(y, y + h);
    double a = rng.uniform(-0.6, 0.6);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, sx + 12 * std::cos(a), sy + 12 * std::sin(a));
  }
  cairo_stroke(cr);
  // binding twine
  set(cr, pal::barn_red);
  cairo_set_line_width(cr, 3);
  for (double t : {0.3, 0.7}) {
    cairo_move_to(cr, x + w * t, y);
    cairo_line_to(cr, x + w * t, y + h);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The hay bales with the target board, centre (297, 185): rings 18/38/60/82, the board
// face the 180 x 180 square round it, the pole above it, hay beside and below.
void target(Out& out) {
  Canvas c(594, 370);
  cairo_t* cr = c.cr();
  const double cx = 297, cy = 185;
  hay_bale(cr, 40, 160, 250, 110, 1);
  hay_bale(cr, 304, 160, 250, 110, 2);
  hay_bale(cr, 4, 262, 290, 104, 3);
  hay_bale(cr, 290, 262, 300, 104, 4);
  // pole with a pennant, above the board
  cairo_rectangle(cr, cx - 9, 6, 18, 92);
  shade_outline(cr, pal::wood, cx - 9, 6, 18, 92, 3);
  cairo_move_to(cr, cx + 9, 10);
  cairo_line_to(cr, cx + 62, 24);
  cairo_line_to(cr, cx + 9, 40);
  cairo_close_path(cr);
  fill_outline(cr, pal::red, 2.5);
  ellipse(cr, cx, 6, 8, 6);
  fill_outline(cr, pal::gold, 2);
  // the board face
  cairo_save(cr);
  round_rect(cr, cx - 90, cy - 90, 180, 180, 10);
  cairo_clip(cr);
  art2::Rng rng(9);
  for (double x = cx - 90; x < cx + 90; x += 30) {
    cairo_rectangle(cr, x, cy - 90, 30, 180);
    set(cr, mix(pal::wood_light, pal::wood, rng.uniform(0, 0.5)));
    cairo_fill_preserve(cr);
    set(cr, pal::outline, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  round_rect(cr, cx - 90, cy - 90, 180, 180, 10);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  struct Ring {
    double r;
    Rgb c;
  };
  static const Ring kRings[] = {{82, pal::white}, {60, pal::red}, {38, pal::white}, {18, pal::red}};
  for (const Ring& r : kRings) {
    cairo_arc(cr, cx, cy, r.r, 0, 2 * M_PI);
    fill_outline(cr, r.c, 2.5);
  }
  cairo_arc(cr, cx, cy, 5, 0, 2 * M_PI);
  fill_outline(cr, pal::gold, 1.5);
  out.image("gfx/tarcza/backgrounds/siano.png", c);
}

// Whole eggs and broken ones.
void eggs(Out& out) {
  {
    Canvas c(960, 64);
    draw_cells(c, 64, 64, 15, [](cairo_t* cr, int i) {
      cairo_translate(cr, 32, 32);
      cairo_rotate(cr, i * 2 * M_PI / 15);
      art2::egg(cr, 0, 0, 14, 19, pal::cream);
    });
    out.image("gfx/tarcza/eggs/jajo2.png", c);
  }
  {
    Canvas c(256, 64);
    draw_cells(c, 64, 64, 4, [](cairo_t* cr, int i) {
      art2::Rng rng(100 + i);
      // splash of white with drips, yolk in the middle
      cairo_new_path(cr);
      std::vector<double> pts;
      for (int k = 0; k < 12; ++k) {
        double a = k * 2 * M_PI / 12, r = rng.uniform(14, 28);
        pts.push_back(32 + r * std::cos(a));
        pts.push_back(32 + r * std::sin(a) * 0.9);
      }
      smooth_closed(cr, pts);
      fill_outline(cr, rgb8(250, 248, 236), 2);
      for (int d = 0; d < 2; ++d) {
        double dx = 22 + d * 18 + rng.uniform(-3, 3);
        round_rect(cr, dx, 40, 5, rng.uniform(12, 20), 2.5);
        fill_outline(cr, rgb8(250, 248, 236), 1.5);
      }
      cairo_arc(cr, 32 + rng.uniform(-4, 4), 30 + rng.uniform(-3, 3), 9, 0, 2 * M_PI);
      shade_outline(cr, pal::gold, 22, 20, 20, 20, 2);
    });
    out.image("gfx/tarcza/eggs/jajecznica4.png", c);
  }
  {
    // Also the dish over the book's recipe, which draws cells 0-2 at (580,160),
    // (560,178) and (600,190) just above the first ingredient line (y 206 at the
    // highest): each egg keeps to the upper part of its cell, clear of the letters.
    Canvas c(256, 32);
    draw_cells(c, 64, 32, 4, [](cairo_t* cr, int i) {
      art2::Rng rng(200 + i);
      const double cy = 14;
      std::vector<double> pts;
      for (int k = 0; k < 10; ++k) {
        double a = k * 2 * M_PI / 10, r = rng.uniform(13, 23);
        pts.push_back(32 + r * std::cos(a));
        pts.push_back(cy + r * std::sin(a) * 0.4);
      }
      smooth_closed(cr, pts);
      fill_outline(cr, rgb8(248, 246, 232), 1.8);
      ellipse(cr, 32 + rng.uniform(-5, 5), cy, 7, 4.5);
      shade_outline(cr, pal::gold, 25, cy - 4.5, 14, 9, 1.8);
      // shell pieces
      for (int k = 0; k < 2; ++k) {
        double sx = rng.uniform(10, 54), sy = rng.uniform(6, 18);
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx + 7, sy - 3);
        cairo_line_to(cr, sx + 5, sy + 4);
        cairo_close_path(cr);
        fill_outline(cr, pal::cream, 1.5);
      }
    });
    out.image("gfx/tarcza/eggs/jaja4ziemia.png", c);
  }
}

// Egg carton: holes along a line that drops to the right, as the eggs are placed at
// left + 10/27/45/63/82 with tops at -14/-10/-7/-4/0.
const double kHoleX[] = {22, 39, 57, 75, 94};
const double kHoleY[] = {16, 20, 23, 26, 30};
const Rgb kCarton = rgb8(196, 170, 130);

void tray_and_stool(Out& out) {
  {
    Canvas c(110, 40);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 3, 10);
    cairo_line_to(cr, 107, 24);
    cairo_line_to(cr, 105, 38);
    cairo_line_to(cr, 4, 26);
    cairo_close_path(cr);
    shade_outline(cr, kCarton, 3, 10, 104, 28, 2.5);
    for (int i = 0; i < 5; ++i) {
      ellipse(cr, kHoleX[i], kHoleY[i], 7, 3.5);
      fill_outline(cr, darker(kCarton, 0.35), 1.5);
    }
    out.image("gfx/tarcza/eggs/pojemnik.png", c);
  }
  {
    // one egg standing in its hole, the carton's front lip over its foot
    Canvas c(24, 30);
    cairo_t* cr = c.cr();
    art2::egg(cr, 12, 14, 8.5, 11.5, pal::cream);
    cairo_move_to(cr, 3, 24);
    cairo_curve_to(cr, 6, 30, 18, 30, 21, 24);
    cairo_line_to(cr, 21, 29);
    cairo_line_to(cr, 3, 29);
    cairo_close_path(cr);
    fill_outline(cr, kCarton, 1.5);
    out.image("gfx/tarcza/eggs/jajo_w_pojemniku.png", c);
  }
  {
    Canvas c(180, 100);
    cairo_t* cr = c.cr();
    for (auto [x0, x1] : {std::pair{30.0, 18.0}, {150.0, 162.0}, {70.0, 66.0}, {112.0, 116.0}}) {
      cairo_move_to(cr, x0 - 6, 34);
      cairo_line_to(cr, x0 + 6, 34);
      cairo_line_to(cr, x1 + 6, 98);
      cairo_line_to(cr, x1 - 6, 98);
      cairo_close_path(cr);
      fill_outline(cr, pal::wood_dark, 2.5);
    }
    ellipse(cr, 90, 30, 86, 22);
    shade_outline(cr, pal::wood, 4, 8, 172, 44, 3);
    ellipse(cr, 90, 28, 70, 15);
    set(cr, pal::wood_light, 0.5);
    cairo_fill(cr);
    out.image("gfx/tarcza/backgrounds/stolek.png", c);
  }
}

void clouds(Out& out) {
  struct Cloud {
    const char* file;
    int w, h;
  };
  static const Cloud kClouds[] = {
      {"gfx/tarcza/backgrounds/chmurka1.png", 256, 96},
      {"gfx/tarcza/backgrounds/chmurka2.png", 160, 64},
      {"gfx/tarcza/backgrounds/chmurka3.png", 112, 48},
  };
  uint32_t seed = 1;
  for (const Cloud& k : kClouds) {
    Canvas c(k.w, k.h);
    art2::cloud(c.cr(), 2, 2, k.w - 4, k.h - 4, seed++, true);
    out.image(k.file, c);
  }
}

void prompts(Out& out) {
  for (const char* n : {"10", "8", "5", "1"})
    art2::word_file(out, std::string("gfx/tarcza/fonts/") + n + "d.png", n, 90, 60, pal::wheat,
                    pal::gold);
  art2::word_file(out, "gfx/tarcza/fonts/aim.png", "Aim!", 250, 32, pal::cream, pal::gold);
  art2::word_file(out, "gfx/tarcza/fonts/set strength.png", "Set strength", 250, 32, pal::cream,
                  pal::gold);
  art2::word_file(out, "gfx/tarcza/fonts/set scattering.png", "Set scattering", 250, 32, pal::cream,
                  pal::gold);
  art2::word_file(out, "gfx/tarcza/fonts/great_shot.png", "Great shot!", 260, 70, pal::wheat,
                  pal::orange);
  art2::word_file(out, "gfx/tarcza/fonts/new_distance.png", "New distance!", 260, 70, pal::wheat,
                  pal::orange);
}

void aiming(Out& out) {
  {
    // light, so the green lock tint shows
    Canvas c(32, 32);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 16, 16, 11, 0, 2 * M_PI);
    outlined_stroke(cr, pal::white, 2, 4.5);
    for (int k = 0; k < 4; ++k) {
      double a = k * M_PI / 2;
      cairo_move_to(cr, 16 + 5 * std::cos(a), 16 + 5 * std::sin(a));
      cairo_line_to(cr, 16 + 15 * std::cos(a), 16 + 15 * std::sin(a));
    }
    outlined_stroke(cr, pal::white, 1.8, 4);
    out.image("gfx/tarcza/cursors/celownik.png", c);
  }
  {
    // the bar: a wooden frame round a dark trough at x 15-241, y 19-42
    Canvas c(512, 64);
    draw_cells(c, 256, 64, 2, [](cairo_t* cr, int) {
      round_rect(cr, 3, 8, 250, 46, 14);
      shade_outline(cr, pal::wood, 3, 8, 250, 46, 3);
      cairo_rectangle(cr, 15, 19, 226, 23);
      cairo_pattern_t* g = cairo_pattern_create_linear(15, 0, 241, 0);
      cairo_pattern_add_color_stop_rgb(g, 0, 0.20, 0.36, 0.62);
      cairo_pattern_add_color_stop_rgb(g, 0.5, 0.30, 0.26, 0.30);
      cairo_pattern_add_color_stop_rgb(g, 1, 0.62, 0.18, 0.14);
      cairo_set_source(cr, g);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(g);
      set(cr, pal::outline);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      set(cr, pal::cream, 0.6);
      cairo_set_line_width(cr, 1.5);
      for (int k = 1; k < 8; ++k) {
        cairo_move_to(cr, 15 + k * 226 / 8.0, 21);
        cairo_line_to(cr, 15 + k * 226 / 8.0, k == 4 ? 40 : 26);
      }
      cairo_stroke(cr);
    });
    out.image("gfx/tarcza/cursors/suwaki.png", c);
  }
  {
    Canvas c(16, 24);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 2, 2);
    cairo_line_to(cr, 14, 2);
    cairo_line_to(cr, 14, 12);
    cairo_line_to(cr, 8, 22);
    cairo_line_to(cr, 2, 12);
    cairo_close_path(cr);
    shade_outline(cr, pal::gold, 2, 2, 12, 20, 2);
    out.image("gfx/tarcza/cursors/wskaznik.png", c);
  }
  {
    Canvas c(48, 48);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 14, 2);
    cairo_line_to(cr, 24, 18);
    cairo_line_to(cr, 34, 2);
    cairo_line_to(cr, 40, 2);
    cairo_line_to(cr, 28, 22);
    cairo_line_to(cr, 20, 22);
    cairo_line_to(cr, 8, 2);
    cairo_close_path(cr);
    fill_outline(cr, pal::denim, 2);
    cairo_arc(cr, 24, 32, 14, 0, 2 * M_PI);
    shade_outline(cr, pal::gold, 10, 18, 28, 28, 2.5);
    art2::star_path(cr, 24, 32, 8, 3.5);
    fill_outline(cr, lighter(pal::gold, 0.5), 1.5);
    out.image("gfx/tarcza/order.png", c);
  }
}

}  // namespace

ZELVORA_ART_DRAWER(DrawTargetMeadow);
ZELVORA_ART_DRAWER(DrawTargetBoard);
ZELVORA_ART_DRAWER(DrawTarget);

void DrawTargetMeadow(art::Out& out) { meadow(out); }
void DrawTargetBoard(art::Out& out) { target(out); }

void DrawTarget(art::Out& out) {
  eggs(out);
  tray_and_stool(out);
  clouds(out);
  prompts(out);
  aiming(out);
}

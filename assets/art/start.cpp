// The start screen: the farmyard picture with Pellan (a masked tiled background whose sky
// is left clear for the sky and clouds behind), the menu's word buttons and wooden board,
// the blinking eyelids, the players' speech bubble and buttons, and the credits lettering.
#include <cmath>
#include <string>

#include "art/canvas.h"
#include "art/kit2.h"

namespace {

using namespace art;
using art2::Rng;

// Where the start picture puts Pellan's open eyes: the eyelid pictures are drawn with
// their top-left here and must cover exactly these eyes.
constexpr double kEyesX = 643, kEyesY = 418;
constexpr double kEyeL = kEyesX + 11, kEyeR = kEyesX + 29, kEyeY = kEyesY + 8;
constexpr double kEyeRx = 6.5, kEyeRy = 7.5;
constexpr double kHeadX = 663, kHeadY = 440, kHeadR = 44;

const Rgb kHair = rgb8(150, 84, 36);
const Rgb kCap = pal::barn_red;
const Rgb kShirt = rgb8(246, 196, 64);

// The face without eyes.
void face_skin(cairo_t* cr) {
  cairo_arc(cr, kHeadX, kHeadY, kHeadR, 0, 2 * M_PI);
  shade_outline(cr, pal::skin, kHeadX - kHeadR, kHeadY - kHeadR, 2 * kHeadR, 2 * kHeadR, 3);
}

void eye_path(cairo_t* cr, double cx) { ellipse(cr, cx, kEyeY, kEyeRx, kEyeRy); }

void open_eyes(cairo_t* cr) {
  for (double cx : {kEyeL, kEyeR}) {
    eye_path(cr, cx);
    fill_outline(cr, pal::white, 1.8);
    ellipse(cr, cx + 1.5, kEyeY + 1.5, 3.6, 4.4);
    set(cr, rgb8(90, 60, 30));
    cairo_fill(cr);
    ellipse(cr, cx + 1.8, kEyeY + 1.8, 2.2, 2.8);
    set(cr, pal::ink);
    cairo_fill(cr);
    ellipse(cr, cx + 0.3, kEyeY - 0.8, 1.1, 1.3);
    set(cr, pal::white);
    cairo_fill(cr);
  }
}

void pellan(cairo_t* cr, bool eyes);

// Eyelids closing over the eyes: `level` 1 half shut, 2 nearly shut, 3 shut. Drawn in
// screen coordinates.
void eyelids(cairo_t* cr, int level) {
  static const double kCover[] = {0, 0.5, 0.74, 1.0};
  double cover = kCover[level];
  for (double cx : {kEyeL, kEyeR}) {
    double top = kEyeY - kEyeRy - 1.5;
    double edge = top + (2 * kEyeRy + 3) * cover;
    cairo_save(cr);
    ellipse(cr, cx, kEyeY, kEyeRx + 1.6, kEyeRy + 1.6);
    cairo_clip(cr);
    cairo_rectangle(cr, cx - 10, top - 2, 20, edge - top + 2);
    cairo_clip(cr);
    pellan(cr, false);
    cairo_restore(cr);
    // the lid's rim: a curve across the eye, and the eye's outline above it
    set(cr, pal::outline);
    cairo_set_line_width(cr, level == 1 ? 1.8 : 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    double half = kEyeRx * std::sqrt(std::max(0.0, 1 - std::pow((edge - kEyeY) / kEyeRy, 2)));
    if (level == 3) {
      cairo_move_to(cr, cx - kEyeRx, kEyeY + 1);
      cairo_curve_to(cr, cx - 3, kEyeY + 5, cx + 3, kEyeY + 5, cx + kEyeRx, kEyeY + 1);
      cairo_stroke(cr);
      for (double lx : {-3.5, 0.0, 3.5}) {  // lashes
        cairo_move_to(cr, cx + lx, kEyeY + 4);
        cairo_line_to(cr, cx + lx * 1.3, kEyeY + 7);
      }
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    } else {
      cairo_move_to(cr, cx - half - 0.5, edge);
      cairo_curve_to(cr, cx - half / 2, edge + 1.5, cx + half / 2, edge + 1.5, cx + half + 0.5,
                     edge);
      cairo_stroke(cr);
      cairo_save(cr);
      cairo_rectangle(cr, cx - 10, top - 3, 20, edge - top + 3);
      cairo_clip(cr);
      eye_path(cr, cx);
      cairo_set_line_width(cr, 1.8);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  }
}

void wicker_basket(cairo_t* cr, double x, double y, double w, double h) {
  // handle
  cairo_arc(cr, x + w / 2, y + 2, w * 0.36, M_PI, 2 * M_PI);
  outlined_stroke(cr, pal::straw, 4, 7);
  // body: wider at the rim
  auto body = [&] {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w * 0.88, y + h);
    cairo_line_to(cr, x + w * 0.12, y + h);
    cairo_close_path(cr);
  };
  body();
  shade_outline(cr, pal::straw, x, y, w, h, 3);
  // weave
  cairo_save(cr);
  body();
  cairo_clip(cr);
  set(cr, rgb8(170, 120, 50), 0.8);
  cairo_set_line_width(cr, 1.5);
  for (double yy = y + 8; yy < y + h; yy += 8) {
    cairo_move_to(cr, x, yy);
    cairo_line_to(cr, x + w, yy);
  }
  for (double xx = x + 6; xx < x + w; xx += 11) {
    cairo_move_to(cr, xx, y);
    cairo_line_to(cr, x + w / 2 + (xx - x - w / 2) * 0.8, y + h);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  // rim
  round_rect(cr, x - 3, y - 4, w + 6, 9, 4);
  fill_outline(cr, rgb8(214, 170, 80), 2.5);
}

// Pellan standing at the right of the yard, his face at (kHeadX, kHeadY).
void pellan(cairo_t* cr, bool eyes) {
  // body: shirt with dungarees, cut by the bottom of the screen
  cairo_move_to(cr, 590, 612);
  cairo_curve_to(cr, 592, 540, 606, 492, 663, 488);
  cairo_curve_to(cr, 720, 492, 736, 540, 738, 612);
  cairo_close_path(cr);
  shade_outline(cr, kShirt, 590, 488, 148, 124, 3);
  // dungarees bib and straps
  cairo_move_to(cr, 622, 612);
  cairo_line_to(cr, 628, 530);
  cairo_line_to(cr, 698, 530);
  cairo_line_to(cr, 704, 612);
  cairo_close_path(cr);
  shade_outline(cr, pal::denim, 622, 530, 82, 82, 3);
  for (double sx : {-1.0, 1.0}) {
    cairo_move_to(cr, 663 + sx * 30, 532);
    cairo_line_to(cr, 663 + sx * 48, 496);
    cairo_line_to(cr, 663 + sx * 36, 494);
    cairo_line_to(cr, 663 + sx * 20, 532);
    cairo_close_path(cr);
    fill_outline(cr, pal::denim, 2.5);
    ellipse(cr, 663 + sx * 26, 536, 4, 4);
    fill_outline(cr, pal::gold, 1.8);
  }
  // pocket
  round_rect(cr, 646, 552, 34, 24, 4);
  fill_outline(cr, lighter(pal::denim, 0.15), 2);
  // neck
  cairo_rectangle(cr, 651, 474, 24, 18);
  fill_outline(cr, darker(pal::skin, 0.08), 2.5);
  // ears
  for (double sx : {-1.0, 1.0}) {
    ellipse(cr, kHeadX + sx * 43, kHeadY + 4, 9, 11);
    shade_outline(cr, pal::skin, kHeadX + sx * 43 - 9, kHeadY - 7, 18, 22, 2.5);
  }
  face_skin(cr);
  // hair peeking out under the cap at the sides
  for (double sx : {-1.0, 1.0}) {
    cairo_move_to(cr, kHeadX + sx * 42, kHeadY - 14);
    cairo_curve_to(cr, kHeadX + sx * 46, kHeadY - 30, kHeadX + sx * 36, kHeadY - 44,
                   kHeadX + sx * 22, kHeadY - 42);
    cairo_line_to(cr, kHeadX + sx * 30, kHeadY - 30);
    cairo_line_to(cr, kHeadX + sx * 34, kHeadY - 20);
    cairo_close_path(cr);
    fill_outline(cr, kHair, 2.5);
  }
  // cap: a dome and a brim over the forehead
  cairo_move_to(cr, kHeadX - 44, kHeadY - 26);
  cairo_curve_to(cr, kHeadX - 44, kHeadY - 78, kHeadX + 44, kHeadY - 78, kHeadX + 44, kHeadY - 26);
  cairo_curve_to(cr, kHeadX + 20, kHeadY - 32, kHeadX - 20, kHeadY - 32, kHeadX - 44, kHeadY - 26);
  cairo_close_path(cr);
  shade_outline(cr, kCap, kHeadX - 44, kHeadY - 78, 88, 52, 3);
  // the visor, seen from the front: a flat crescent over the brow
  cairo_move_to(cr, kHeadX - 48, kHeadY - 30);
  cairo_curve_to(cr, kHeadX - 30, kHeadY - 46, kHeadX + 30, kHeadY - 46, kHeadX + 48, kHeadY - 30);
  cairo_curve_to(cr, kHeadX + 30, kHeadY - 22, kHeadX - 30, kHeadY - 22, kHeadX - 48, kHeadY - 30);
  cairo_close_path(cr);
  shade_outline(cr, darker(kCap, 0.2), kHeadX - 48, kHeadY - 46, 96, 24, 2.5);
  ellipse(cr, kHeadX, kHeadY - 66, 5, 3);
  fill_outline(cr, darker(kCap, 0.2), 2);
  if (eyes) open_eyes(cr);
  // freckles, cheeks, nose, smile
  for (double sx : {-1.0, 1.0}) {
    soft_shadow(cr, kHeadX + sx * 26, kHeadY + 14, 9, 6, 0.0);
    cairo_save(cr);
    ellipse(cr, kHeadX + sx * 26, kHeadY + 14, 8, 5);
    set(cr, pal::pink, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    for (int f = 0; f < 3; ++f) {
      ellipse(cr, kHeadX + sx * (21 + f * 4), kHeadY + 7 + (f % 2) * 3, 1.1, 1.1);
      set(cr, rgb8(190, 120, 70));
      cairo_fill(cr);
    }
  }
  ellipse(cr, kHeadX + 1, kHeadY + 6, 5, 4);
  shade_outline(cr, darker(pal::skin, 0.05), kHeadX - 4, kHeadY + 2, 10, 8, 2);
  cairo_move_to(cr, kHeadX - 17, kHeadY + 17);
  cairo_curve_to(cr, kHeadX - 8, kHeadY + 34, kHeadX + 10, kHeadY + 34, kHeadX + 18, kHeadY + 16);
  cairo_curve_to(cr, kHeadX + 6, kHeadY + 21, kHeadX - 6, kHeadY + 21, kHeadX - 17, kHeadY + 17);
  cairo_close_path(cr);
  fill_outline(cr, rgb8(150, 50, 40), 2.5);
  // arm holding the basket at his side
  cairo_move_to(cr, 604, 510);
  cairo_curve_to(cr, 586, 530, 576, 552, 580, 572);
  cairo_line_to(cr, 598, 574);
  cairo_curve_to(cr, 598, 556, 606, 540, 616, 526);
  cairo_close_path(cr);
  shade_outline(cr, kShirt, 576, 510, 40, 64, 2.5);
  wicker_basket(cr, 548, 566, 70, 46);
  ellipse(cr, 590, 572, 9, 8);
  shade_outline(cr, pal::skin, 581, 564, 18, 16, 2.5);
}

void henhouse(cairo_t* cr) {
  // raised coop on legs, straw roof, a ramp down to the yard
  for (double lx : {40.0, 208.0}) {
    cairo_rectangle(cr, lx, 420, 12, 70);
    fill_outline(cr, pal::wood_dark, 2.5);
  }
  cairo_save(cr);
  cairo_rectangle(cr, 24, 300, 204, 130);
  cairo_clip(cr);
  art2::planks(cr, 24, 300, 204, 130, 20, pal::barn_red, 7);
  cairo_restore(cr);
  cairo_rectangle(cr, 24, 300, 204, 130);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // white trim boards
  for (double tx : {24.0, 220.0}) {
    cairo_rectangle(cr, tx, 300, 8, 130);
    fill_outline(cr, pal::cream, 2);
  }
  // round window with a hen looking out
  cairo_arc(cr, 80, 350, 24, 0, 2 * M_PI);
  fill_outline(cr, rgb8(70, 40, 30), 3);
  cairo_save(cr);
  cairo_arc(cr, 80, 350, 22, 0, 2 * M_PI);
  cairo_clip(cr);
  art2::hen(cr, 84, 384, 34, art2::kHenWhite);
  cairo_restore(cr);
  cairo_arc(cr, 80, 350, 24, 0, 2 * M_PI);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // door and ramp
  round_rect(cr, 150, 360, 46, 70, 6);
  fill_outline(cr, rgb8(70, 40, 30), 3);
  cairo_move_to(cr, 150, 430);
  cairo_line_to(cr, 196, 430);
  cairo_line_to(cr, 250, 498);
  cairo_line_to(cr, 214, 504);
  cairo_close_path(cr);
  fill_outline(cr, pal::wood_light, 2.5);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 2);
  for (int i = 1; i < 5; ++i) {
    double t = i / 5.0;
    cairo_move_to(cr, 150 + 64 * t, 430 + 74 * t);
    cairo_line_to(cr, 196 + 54 * t, 430 + 68 * t);
  }
  cairo_stroke(cr);
  // straw roof
  cairo_move_to(cr, 6, 312);
  cairo_line_to(cr, 126, 222);
  cairo_line_to(cr, 246, 312);
  cairo_close_path(cr);
  shade_outline(cr, pal::straw, 6, 222, 240, 90, 3);
  Rng rng(3);
  set(cr, rgb8(196, 150, 60), 0.9);
  cairo_set_line_width(cr, 1.4);
  for (int i = 0; i < 60; ++i) {
    double t = rng.uniform(0.08, 0.92);
    double x = 6 + 240 * t;
    double top = 312 - 90 * (1 - std::fabs(t - 0.5) * 2);
    double y = rng.uniform(top + 6, 308);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + rng.uniform(-3, 3), y + rng.uniform(8, 14));
  }
  cairo_stroke(cr);
}

void fence(cairo_t* cr, double x0, double x1, double y) {
  for (double x = x0; x <= x1; x += 34) {
    cairo_move_to(cr, x, y + 60);
    cairo_line_to(cr, x, y + 4);
    cairo_line_to(cr, x + 7, y - 4);
    cairo_line_to(cr, x + 14, y + 4);
    cairo_line_to(cr, x + 14, y + 60);
    cairo_close_path(cr);
    fill_outline(cr, pal::cream, 2.5);
  }
  for (double ry : {y + 14, y + 38}) {
    cairo_rectangle(cr, x0 - 10, ry, x1 - x0 + 34, 9);
    fill_outline(cr, pal::wood_light, 2.5);
  }
}

void start_picture(Out& out) {
  Canvas c(800, 608);
  cairo_t* cr = c.cr();
  // far hills; everything above them stays clear for the sky
  cairo_move_to(cr, 0, 608);
  cairo_line_to(cr, 0, 330);
  cairo_curve_to(cr, 120, 280, 260, 290, 380, 318);
  cairo_curve_to(cr, 500, 346, 620, 270, 800, 300);
  cairo_line_to(cr, 800, 608);
  cairo_close_path(cr);
  fill_outline(cr, rgb8(150, 200, 100), 2.5);
  cairo_move_to(cr, 0, 608);
  cairo_line_to(cr, 0, 372);
  cairo_curve_to(cr, 200, 340, 420, 350, 560, 366);
  cairo_curve_to(cr, 660, 378, 740, 352, 800, 350);
  cairo_line_to(cr, 800, 608);
  cairo_close_path(cr);
  fill_outline(cr, rgb8(128, 186, 80), 2.5);
  // a tree on the far hill
  for (auto [tx, ty, s] : {std::tuple{300.0, 316.0, 1.0}, {760.0, 312.0, 1.2}}) {
    cairo_rectangle(cr, tx - 4 * s, ty - 6, 8 * s, 26 * s);
    fill_outline(cr, pal::wood_dark, 2);
    cairo_arc(cr, tx, ty - 16 * s, 22 * s, 0, 2 * M_PI);
    shade_outline(cr, pal::grass_dark, tx - 22 * s, ty - 38 * s, 44 * s, 44 * s, 2.5);
  }
  // yard ground
  cairo_rectangle(cr, 0, 430, 800, 178);
  fill_blend(cr, 0, 430, 0, 608, pal::grass, pal::grass_dark);
  fence(cr, 236, 800, 392);
  cairo_rectangle(cr, 0, 448, 800, 160);
  fill_blend(cr, 0, 448, 0, 608, pal::grass, pal::grass_dark);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 2.5);
  cairo_move_to(cr, 0, 448);
  cairo_line_to(cr, 800, 448);
  cairo_stroke(cr);
  // sandy patch in front of the coop
  ellipse(cr, 130, 540, 150, 44);
  set(cr, rgb8(222, 190, 120));
  cairo_fill(cr);
  Rng rng(11);
  // grass tufts and flowers
  for (int i = 0; i < 70; ++i) {
    double x = rng.uniform(0, 800), y = rng.uniform(456, 604);
    set(cr, pal::grass_dark);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x - 4, y);
    cairo_line_to(cr, x - 6, y - 8);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - 10);
    cairo_move_to(cr, x + 4, y);
    cairo_line_to(cr, x + 6, y - 8);
    cairo_stroke(cr);
    if (i % 5 == 0) {
      ellipse(cr, x, y - 11, 3, 3);
      fill_outline(cr, (i % 10) ? pal::cream : pal::gold, 1.2);
    }
  }
  henhouse(cr);
  // hay bale beside the coop and hens in the yard
  round_rect(cr, 8, 470, 86, 56, 10);
  shade_outline(cr, pal::straw, 8, 470, 86, 56, 3);
  art2::hen(cr, 200, 560, 46, art2::kHenBrown);
  art2::hen(cr, 70, 588, 40, art2::kHenWhite, true);
  art2::hen(cr, 572, 500, 28, art2::kHenBrown, true);
  // eggs in the straw
  art2::egg(cr, 120, 520, 7, 9, pal::cream);
  art2::egg(cr, 134, 524, 7, 9, rgb8(236, 200, 150));
  pellan(cr, true);
  out.tiles("gfx/start/start_screen/start_screen", "png", c);
}

void menu_buttons(Out& out) {
  struct Button {
    const char* file;
    const char* text;
  };
  static const Button kButtons[] = {
      {"gfx/start/start.png", "Start"},     {"gfx/start/career.png", "Career"},
      {"gfx/start/classic.png", "Classic"}, {"gfx/start/relaxed.png", "Relaxed"},
      {"gfx/start/options.png", "Options"}, {"gfx/start/high_scores.png", "High scores"},
      {"gfx/start/exit.png", "Exit"},       {"gfx/start/easy.png", "Easy"},
      {"gfx/start/medium.png", "Medium"},   {"gfx/start/hard.png", "Hard"},
  };
  for (const Button& b : kButtons)
    art2::word_file(out, b.file, b.text, 200, 44, pal::cream, pal::gold);
}

void sky(Out& out) {
  Canvas c(512, 512);
  cairo_t* cr = c.cr();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 512);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.30, 0.56, 0.86);
  cairo_pattern_add_color_stop_rgb(g, 0.6, pal::sky.r, pal::sky.g, pal::sky.b);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.80, 0.90, 0.97);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  out.image("gfx/start/niebo.jpg", c);
}

void menu_board(Out& out) {
  Canvas c(294, 423);
  cairo_t* cr = c.cr();
  art2::board(cr, 3, 3, 288, 417, 18, 21);
  out.image("gfx/start/ramka.png", c);
}

void eyes(Out& out) {
  for (int level = 1; level <= 3; ++level) {
    Canvas c(40, 16);
    cairo_t* cr = c.cr();
    cairo_translate(cr, -kEyesX, -kEyesY);
    eyelids(cr, level);
    out.image("gfx/start/oczy" + std::to_string(level) + ".png", c);
  }
}

// The 'change player' strip of the bubble, plain or lit.
void change_strip(cairo_t* cr, double x, double y, double w, double h, bool lit) {
  round_rect(cr, x, y, w, h, h / 2);
  if (lit)
    shade_outline(cr, pal::gold, x, y, w, h, 2);
  else
    fill_outline(cr, pal::wheat, 2, pal::wood);
  art2::centred_word(cr, x + w / 2, y + h / 2, "change player", h * 0.8, w - 12,
                     lit ? pal::white : pal::wood_dark, lit ? pal::wheat : pal::wood_dark,
                     lit ? 2 : 0);
}

void players_panel(Out& out) {
  {
    Canvas c(250, 140);
    cairo_t* cr = c.cr();
    // bubble body with a tail pointing down at Pellan's head
    round_rect(cr, 4, 4, 242, 128, 40);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 96, 120);
    cairo_line_to(cr, 112, 138);
    cairo_line_to(cr, 124, 120);
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    set(cr, pal::outline);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    fill_blend(cr, 0, 4, 0, 132, Rgb{1, 0.99, 0.95}, pal::wheat);
    art2::centred_word(cr, 125, 40, "Player", 22, 200, pal::barn_red, pal::barn_red, 0);
    // the name field the code writes into
    round_rect(cr, 34, 72, 182, 30, 10);
    fill_outline(cr, pal::wood, 2);
    // exactly under the lit strip, which the code draws at picture (58,109)
    change_strip(cr, 59, 110, 134, 18, false);
    out.image("gfx/start/dymek.png", c);
  }
  {
    Canvas c(136, 20);
    change_strip(c.cr(), 1, 1, 134, 18, true);
    out.image("gfx/start/changeplayer.png", c);
  }
  // A list row and the name field: a dark groove cut into the board, so that the names
  // written over it stand out from the wood around it.
  {
    Canvas c(240, 29);
    cairo_t* cr = c.cr();
    round_rect(cr, 2, 2, 236, 25, 11);
    fill_blend(cr, 0, 2, 0, 27, rgb8(48, 30, 18), rgb8(88, 58, 36));
    // the groove's lit lower lip and its shaded upper edge
    cairo_save(cr);
    round_rect(cr, 2, 2, 236, 25, 11);
    cairo_clip(cr);
    round_rect(cr, 3, 5, 234, 24, 10);
    set(cr, pal::wood_light, 0.55);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    round_rect(cr, 3, 0, 234, 24, 10);
    set(cr, pal::outline, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    round_rect(cr, 2, 2, 236, 25, 11);
    set(cr, pal::outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    out.image("gfx/start/gracz_tlo.png", c);
  }
  // Label buttons: the code writes the label; the pill sits in the hover box
  // (x + 10 .. w - 2, y + 2 .. h - 10) with its shadow below.
  struct Pill {
    const char* file;
    int w;
    bool lit;
  };
  static const Pill kPills[] = {
      {"gfx/start/bt.png", 100, false},
      {"gfx/start/bt2.png", 100, true},
      {"gfx/start/2bt.png", 120, false},
      {"gfx/start/2bt2.png", 120, true},
  };
  for (const Pill& p : kPills) {
    Canvas c(p.w, 40);
    cairo_t* cr = c.cr();
    round_rect(cr, 12, 8, p.w - 14, 30, 14);
    set(cr, pal::outline, 0.35);
    cairo_fill(cr);
    round_rect(cr, 10, 3, p.w - 13, 28, 13);
    shade_outline(cr, p.lit ? pal::orange : pal::barn_red, 10, 3, p.w - 13, 28, 2.5);
    gloss(cr, p.w / 2.0 + 4, 9, (p.w - 30) / 2.0, 3.5, p.lit ? 0.7 : 0.45);
    out.image(p.file, c);
  }
}

void credits(Out& out) {
  struct Line {
    const char* file;
    const char* text;
    int h;
    bool role;
  };
  // Role titles, then the name pictures. Under the roles stands what is ours: the team,
  // the pictures drawn in code and the sounds and music of our own generator. The thanks
  // pages show names 6 and 7, then 8 and 4: the libraries and the font the game is built
  // with. Name 7 also stands under "Design", so it says what the font gave.
  static const Line kLines[] = {
      {"team leader.png", "Team leader", 48, true},
      {"programming.png", "Programming", 48, true},
      {"graphics.png", "Graphics", 48, true},
      {"animations.png", "Animations", 48, true},
      {"music sfx.png", "Music & SFX", 48, true},
      {"special t to.png", "Special thanks to", 48, true},
      {"design.png", "Design", 48, true},
      {"name0.png", "The Zelvora team", 44, false},
      {"name1.png", "In C++20, engine and all", 44, false},
      {"name2.png", "Drawn in code by", 44, false},
      {"name3.png", "Zelvora's art generator", 44, false},
      {"name4.png", "Ogg Vorbis and GoogleTest", 44, false},
      {"name5.png", "Zelvora's sound generator", 44, false},
      {"name6.png", "SDL2, FreeType and cairo", 44, false},
      {"name7.png", "Comic Neue, for the letters", 44, false},
      {"name8.png", "libpng, libjpeg and OpenJPEG", 44, false},
  };
  for (const Line& l : kLines) {
    Canvas c(320, l.h);
    if (l.role)
      art2::word_picture(c, l.text, pal::gold, pal::orange);
    else
      art2::word_picture(c, l.text, pal::white, pal::wheat, l.h * 0.7);
    out.image(std::string("gfx/start/credits/") + l.file, c);
  }
}

}  // namespace

ZELVORA_ART_DRAWER(DrawStart);
ZELVORA_ART_DRAWER(DrawStartPicture);

void DrawStart(art::Out& out) {
  menu_buttons(out);
  sky(out);
  menu_board(out);
  eyes(out);
  players_panel(out);
  credits(out);
}

void DrawStartPicture(art::Out& out) { start_picture(out); }

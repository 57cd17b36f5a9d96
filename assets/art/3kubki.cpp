// The three cups game: the table, the cup and its shadow, the egg, the banners and
// lettering, the price tags of the stake dialog, the dialog panel, the yes/no buttons
// and the game's pointing-hand cursor.
#include <cmath>
#include <string>

#include "art/canvas.h"
#include "art/kit2.h"

namespace {

using namespace art;

const Rgb kFelt = rgb8(52, 128, 70);
const Rgb kCup = rgb8(196, 92, 52);  // terracotta pot

void table(Out& out) {
  Canvas c(800, 600);
  cairo_t* cr = c.cr();
  art2::planks(cr, 0, 0, 800, 600, 40, pal::wood_dark, 17);
  // green cloth with a soft light in the middle, calm at the top where the texts go
  round_rect(cr, 40, 40, 720, 520, 36);
  cairo_pattern_t* g = cairo_pattern_create_radial(400, 330, 40, 400, 330, 480);
  Rgb l = lighter(kFelt, 0.18), d = darker(kFelt, 0.3);
  cairo_pattern_add_color_stop_rgb(g, 0, l.r, l.g, l.b);
  cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  round_rect(cr, 56, 56, 688, 488, 28);
  set(cr, pal::gold, 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // no shadows painted on the cloth: each cup brings its own, which moves with it
  out.image("gfx/3kubki/stol.jpg", c);
}

// The pot upside down, seen from the front, in a 96 x 100 picture: base on top, wide rim
// at the bottom, wide enough to hide the egg lying at (19..77, 37..82).
void cup_path(cairo_t* cr, double ox, double oy) {
  cairo_move_to(cr, ox + 22, oy + 6);
  cairo_line_to(cr, ox + 74, oy + 6);
  cairo_curve_to(cr, ox + 82, oy + 40, ox + 88, oy + 70, ox + 90, oy + 88);
  cairo_line_to(cr, ox + 6, oy + 88);
  cairo_curve_to(cr, ox + 8, oy + 70, ox + 14, oy + 40, ox + 22, oy + 6);
  cairo_close_path(cr);
}

void cup(Out& out) {
  {
    Canvas c(96, 100);
    cairo_t* cr = c.cr();
    cup_path(cr, 0, 0);
    shade_outline(cr, kCup, 6, 6, 84, 82, 3);
    round_rect(cr, 2, 84, 92, 13, 6);
    shade_outline(cr, darker(kCup, 0.12), 2, 84, 92, 13, 3);
    round_rect(cr, 18, 2, 60, 8, 4);
    fill_outline(cr, darker(kCup, 0.2), 2.5);
    // a painted band
    cairo_save(cr);
    cup_path(cr, 0, 0);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 44, 96, 8);
    set(cr, pal::cream, 0.9);
    cairo_fill(cr);
    for (double x = 14; x < 90; x += 14) {
      art2::star_path(cr, x, 48, 3, 1.3);
      set(cr, kCup);
      cairo_fill(cr);
    }
    cairo_restore(cr);
    gloss(cr, 32, 30, 6, 16, 0.5);
    out.image("gfx/3kubki/kubek4.png", c);
  }
  {
    // The cup's one shadow: a soft pool on the cloth at the foot of its right side, the
    // light coming from the upper left as on the cup's gloss. The game draws this picture
    // 2 px right of and 15 px above the cup, so its bottom row meets the cup's rim and
    // only what lies right of the cup shows while it stands; a lifted cup takes its
    // shadow 28 px up and right, and the pool keeps right of the egg it uncovers.
    Canvas c(104, 112);
    soft_shadow(c.cr(), 76, 96, 27, 16, 0.6);
    out.image("gfx/3kubki/cien-kubek.png", c);
  }
  {
    Canvas c(58, 45);
    cairo_t* cr = c.cr();
    soft_shadow(cr, 30, 38, 25, 5, 0.4);
    cairo_save(cr);
    cairo_translate(cr, 29, 22);
    cairo_rotate(cr, M_PI / 2 - 0.15);
    art2::egg(cr, 0, 0, 17, 25, pal::cream);
    cairo_restore(cr);
    out.image("gfx/3kubki/jajo.png", c);
  }
}

void lettering_pictures(Out& out) {
  art2::word_file(out, "gfx/3kubki/you-missed.png", "You missed!", 360, 90, pal::cream,
                  rgb8(150, 180, 240));
  art2::word_file(out, "gfx/3kubki/jackpot.png", "Jackpot!", 360, 90, pal::wheat, pal::gold);
  art2::word_file(out, "gfx/3kubki/pickapot.png", "Pick a pot!", 240, 60, pal::cream, pal::gold);
  art2::word_file(out, "gfx/3kubki/place your.png", "Place your stake", 320, 40, pal::cream,
                  pal::gold);
  art2::word_file(out, "gfx/3kubki/do you want.png", "Do you want to play more?", 400, 40,
                  pal::cream, pal::gold);
  art2::word_file(out, "gfx/3kubki/win.png", "win", 48, 28, pal::cream, pal::wheat);
  art2::word_file(out, "gfx/3kubki/more.png", "more", 64, 28, pal::cream, pal::wheat);
  for (int m = 2; m <= 5; ++m)
    art2::word_file(out, "gfx/3kubki/" + std::to_string(m) + "x.png", std::to_string(m) + "x", 48,
                    28, pal::gold, pal::orange);
  // question mark: light, so the hover tint shows
  art2::word_file(out, "gfx/3kubki/pytajnik.png", "?", 46, 64, pal::white, pal::cream, 76);
}

void price_tags(Out& out) {
  for (int v : {50, 100, 250, 500, 750, 1000, 2500}) {
    Canvas c(84, 40);
    cairo_t* cr = c.cr();
    // a paper tag with a string hole at the left
    cairo_move_to(cr, 14, 3);
    cairo_line_to(cr, 80, 3);
    cairo_line_to(cr, 80, 37);
    cairo_line_to(cr, 14, 37);
    cairo_line_to(cr, 3, 20);
    cairo_close_path(cr);
    fill_outline(cr, pal::wheat, 2.5);
    ellipse(cr, 12, 20, 3, 3);
    fill_outline(cr, pal::wood, 1.5);
    std::string label = "$";
    label += std::to_string(v);
    art2::centred_word(cr, 48, 20, label, 24, 62, pal::green, darker(pal::green, 0.3), 0);
    out.image("gfx/3kubki/" + std::to_string(v) + "d.png", c);
  }
}

void dialog(Out& out) {
  {
    Canvas c(528, 224);
    art2::board(c.cr(), 2, 2, 524, 220, 22, 33, rgb8(92, 56, 32), pal::straw);
    out.image("gfx/3kubki/ramka.png", c);
  }
  struct Button {
    const char* file;
    const char* text;
    Rgb colour;
  };
  static const Button kButtons[] = {
      {"gfx/3kubki/yes big.png", "YES", pal::green},
      {"gfx/3kubki/no big.png", "NO", pal::red},
  };
  for (const Button& b : kButtons) {
    Canvas c(96, 64);
    cairo_t* cr = c.cr();
    round_rect(cr, 4, 8, 90, 54, 18);
    set(cr, pal::outline, 0.35);
    cairo_fill(cr);
    round_rect(cr, 3, 3, 88, 54, 18);
    shade_outline(cr, b.colour, 3, 3, 88, 54, 3);
    art2::centred_word(cr, 47, 30, b.text, 34, 78, pal::white, pal::cream, 3);
    out.image(b.file, c);
  }
}

// A pointing hand; the fingertip is the hot spot at (21, 4).
void cursor(Out& out) {
  Canvas c(40, 40);
  cairo_t* cr = c.cr();
  // finger
  round_rect(cr, 16.5, 2, 10, 22, 5);
  fill_outline(cr, pal::white, 2.2);
  // palm with folded fingers
  cairo_move_to(cr, 12, 22);
  cairo_curve_to(cr, 12, 17, 16, 16, 17, 19);
  cairo_line_to(cr, 34, 19);
  cairo_curve_to(cr, 38, 19, 38, 24, 36, 27);
  cairo_curve_to(cr, 36, 34, 32, 38, 24, 38);
  cairo_curve_to(cr, 16, 38, 12, 32, 12, 22);
  cairo_close_path(cr);
  fill_outline(cr, pal::white, 2.2);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 1.5);
  for (double x : {27.0, 32.0}) {
    cairo_move_to(cr, x, 19);
    cairo_line_to(cr, x, 25);
  }
  cairo_stroke(cr);
  round_rect(cr, 16.5, 2, 10, 22, 5);
  fill_outline(cr, pal::white, 2.2);
  // cuff
  round_rect(cr, 15, 33, 20, 6, 2);
  fill_outline(cr, pal::barn_red, 1.8);
  out.image("gfx/3kubki/kursor.png", c);
}

}  // namespace

ZELVORA_ART_DRAWER(DrawCupsTable);
ZELVORA_ART_DRAWER(DrawCups);

void DrawCupsTable(art::Out& out) { table(out); }

void DrawCups(art::Out& out) {
  cup(out);
  lettering_pictures(out);
  price_tags(out);
  dialog(out);
  cursor(out);
}

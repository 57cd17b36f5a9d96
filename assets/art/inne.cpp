// Shared play-screen pictures: digits, labels, word pictures, buttons, the notice board,
// the loading picture, the instructions and the celebration scene.
#include <cmath>
#include <string>

#include "art/canvas.h"
#include "art/figures.h"
#include "art/kit2.h"

namespace {
using namespace art;

const Rgb kLetterTop = rgb8(255, 244, 170), kLetterBottom = rgb8(250, 176, 40);
// The rows of the "Next level!" banner that its lettering may use.
constexpr int kNextLevelLetteringRows = 34;

// Lettering centred in a w x h picture with a soft shadow under it.
void word(cairo_t* cr, double w, double h, const std::string& s, double size, Rgb top, Rgb bottom,
          double outline = 0) {
  size = fit_size(cr, s, size, w - 2 * (outline > 0 ? outline : size * 0.09) - 6);
  double ow = outline > 0 ? outline : std::max(2.0, size * 0.085);
  double base = h / 2 + size * 0.34;
  cairo_save(cr);
  cairo_translate(cr, 2, 3);
  lettering(cr, w / 2, base, s, size, pal::outline, pal::outline, ow, pal::outline);
  cairo_restore(cr);
  cairo_push_group(cr);
  lettering(cr, w / 2, base, s, size, top, bottom, ow);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

void word_picture(Out& out, const std::string& name, int w, int h, const std::string& s, double size,
                  Rgb top = kLetterTop, Rgb bottom = kLetterBottom) {
  Canvas c(w, h);
  word(c.cr(), w, h, s, size, top, bottom);
  out.image("gfx/inne/" + name, c);
}

void star(cairo_t* cr, double cx, double cy, double r, Rgb col) {
  for (int k = 0; k < 10; ++k) {
    double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? r * 0.45 : r;
    double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
    if (k == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  shade_outline(cr, col, cx - r, cy - r, 2 * r, 2 * r, 2);
}

// Digit strips: cream-to-gold numbers with a dark outline, readable over the planks.
void digits(Out& out, const std::string& name, int cw, int ch, const std::string& glyphs) {
  Canvas c(cw * static_cast<int>(glyphs.size()), ch);
  draw_cells(c, cw, ch, static_cast<int>(glyphs.size()), [&](cairo_t* cr, int i) {
    std::string g(1, glyphs[i]);
    double size = ch * 1.0;
    double ow = ch > 28 ? 3 : 2.5;
    lettering(cr, cw / 2.0, ch * 0.83, g, size, pal::white, rgb8(255, 214, 90), ow);
  });
  out.image("gfx/inne/" + name, c, cw);
}

// A wooden sign with a word, for the small buttons.
void sign(cairo_t* cr, double x, double y, double w, double h, const std::string& s, double size) {
  round_rect(cr, x, y, w, h, 7);
  shade_outline(cr, pal::wood_light, x, y, w, h, 2.5);
  for (double nx : {x + 6, x + w - 6}) {
    ellipse(cr, nx, y + h / 2, 1.6, 1.6);
    set(cr, pal::wood_dark);
    cairo_fill(cr);
  }
  size = fit_size(cr, s, size, w - 20);
  lettering(cr, x + w / 2, y + h / 2 + size * 0.35, s, size, pal::white, pal::wheat, 2.2);
}

void arrow_right(cairo_t* cr, double x, double y, double w, double h, Rgb col) {
  cairo_move_to(cr, x, y + h * 0.3);
  cairo_line_to(cr, x + w * 0.55, y + h * 0.3);
  cairo_line_to(cr, x + w * 0.55, y);
  cairo_line_to(cr, x + w, y + h / 2);
  cairo_line_to(cr, x + w * 0.55, y + h);
  cairo_line_to(cr, x + w * 0.55, y + h * 0.7);
  cairo_line_to(cr, x, y + h * 0.7);
  cairo_close_path(cr);
  shade_outline(cr, col, x, y, w, h, 2.5);
}

void heart(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx, cy + s * 0.9);
  cairo_curve_to(cr, cx - s * 1.4, cy - s * 0.1, cx - s * 0.8, cy - s * 1.2, cx, cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 0.8, cy - s * 1.2, cx + s * 1.4, cy - s * 0.1, cx, cy + s * 0.9);
  cairo_close_path(cr);
  shade_outline(cr, pal::red, cx - s, cy - s, 2 * s, 2 * s, 2.2);
  gloss(cr, cx - s * 0.45, cy - s * 0.35, s * 0.25, s * 0.18, 0.8);
}

// Pellan in his centre pose, scaled by `scale`, with the point (from_x, from_y) of his
// play-screen figure placed on (x, y).
void pellan_at(cairo_t* cr, double x, double y, double scale, double from_x, double from_y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -from_x, -from_y);
  draw_pellan(cr, PellanPose::Centre);
  cairo_restore(cr);
}

void board(Out& out) {
  Canvas c(512, 384);
  chalkboard(c.cr(), 4, 4, 504, 376);
  out.image("gfx/inne/tablica.png", c);
}

void loading_picture(Out& out) {
  Canvas c(256, 164);
  cairo_t* cr = c.cr();
  // On the loading screen's dark brown; the bar's trough at (41,114) 184x17.
  lettering(cr, 140, 46, "Zelvora", 44, kLetterTop, kLetterBottom, 3.5);
  // Between the hen and the eggs she has laid, the game in small: a strip of straw under
  // both, and a gutter from her nest down to the eggs with one egg rolling on it.
  art2::Rng rng(40);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = 0; k < 46; ++k) {
    double x = 14 + k * 5.2 + rng.uniform(-2, 2), y = 101 + rng.uniform(-2.5, 2.5);
    double a = rng.uniform(-0.5, 0.5), len = rng.uniform(7, 12);
    cairo_move_to(cr, x - len / 2 * std::cos(a), y - len / 2 * std::sin(a));
    cairo_line_to(cr, x + len / 2 * std::cos(a), y + len / 2 * std::sin(a));
    set(cr, k % 3 == 0 ? pal::wheat : pal::straw);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  }
  // The gutter: a trough's floor seen from above it, and its front board.
  const double gx0 = 56, gy0 = 80, gx1 = 188, gy1 = 95;   // the floor's far edge
  const double floor = 5, board = 6;
  cairo_move_to(cr, gx0, gy0);
  cairo_line_to(cr, gx1, gy1);
  cairo_line_to(cr, gx1, gy1 + floor);
  cairo_line_to(cr, gx0, gy0 + floor);
  cairo_close_path(cr);
  fill_outline(cr, pal::wood_dark, 1.5);
  cairo_move_to(cr, gx0, gy0 + floor);
  cairo_line_to(cr, gx1, gy1 + floor);
  cairo_line_to(cr, gx1, gy1 + floor + board);
  cairo_line_to(cr, gx0, gy0 + floor + board);
  cairo_close_path(cr);
  shade_outline(cr, pal::wood_light, gx0, gy0 + floor, gx1 - gx0, gy1 - gy0 + board, 1.8);
  const double ex = 128, ey = gy0 + floor + (ex - gx0) * (gy1 - gy0) / (gx1 - gx0) - 9;
  for (int k = 0; k < 3; ++k) {   // speed lines behind the rolling egg
    cairo_move_to(cr, ex - 26 + 3 * k, ey - 5 + 5 * k);
    cairo_line_to(cr, ex - 13 + k, ey - 4 + 5 * k);
  }
  set(cr, pal::white, 0.7);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, ex, ey);
  cairo_rotate(cr, 1.1);
  cairo_scale(cr, 1.1, 1.1);
  draw_egg_kind(cr, 1);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 36, 80);
  cairo_scale(cr, 0.62, 0.62);
  draw_sitting_hen(cr, false);
  cairo_restore(cr);
  for (int k = 0; k < 3; ++k) {
    cairo_save(cr);
    cairo_translate(cr, 200 + k * 16, 90 + (k == 1 ? -4 : 0));
    cairo_scale(cr, 1.2, 1.2);
    draw_egg_kind(cr, k == 1 ? 6 : (k == 0 ? 1 : 3));
    cairo_restore(cr);
  }
  round_rect(cr, 38, 111, 190, 23, 6);
  fill_outline(cr, rgb8(60, 44, 34), 3, pal::wood_light);
  round_rect(cr, 41, 114, 184, 17, 4);
  set(cr, rgb8(36, 26, 20));
  cairo_fill(cr);
  out.image("gfx/inne/loading2.png", c);
}

void speed_picture(Out& out) {
  Canvas c(240, 48);
  cairo_t* cr = c.cr();
  for (int k = 0; k < 4; ++k) {  // motion streaks behind the words
    cairo_move_to(cr, 4 + k * 6, 12 + k * 8);
    cairo_line_to(cr, 40 + k * 4, 12 + k * 8);
  }
  set(cr, pal::white, 0.8);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_translate(cr, 24, 0);
  cairo_matrix_t slant{1, 0, -0.2, 1, 5, 0};  // leaning forward
  cairo_transform(cr, &slant);
  word(cr, 210, 48, "Speed up!", 36, rgb8(255, 220, 120), rgb8(240, 90, 40));
  out.image("gfx/inne/speed.png", c);
}

void checkboxes(Out& out) {
  for (bool ticked : {false, true}) {
    Canvas c(28, 28);
    cairo_t* cr = c.cr();
    if (!ticked) {
      round_rect(cr, 2, 2, 24, 24, 5);
      shade_outline(cr, pal::cream, 2, 2, 24, 24, 2.5);
    } else {
      cairo_move_to(cr, 5, 14);
      cairo_line_to(cr, 12, 22);
      cairo_line_to(cr, 25, 3);
      outlined_stroke(cr, pal::green, 4, 7);
    }
    out.image(ticked ? "gfx/inne/checkboxselect.png" : "gfx/inne/checkbox.png", c);
  }
}

void sky_and_barn_wall(cairo_t* cr) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 600);
  cairo_pattern_add_color_stop_rgb(p, 0, pal::sky_deep.r, pal::sky_deep.g, pal::sky_deep.b);
  cairo_pattern_add_color_stop_rgb(p, 0.6, lighter(pal::sky, 0.35).r, lighter(pal::sky, 0.35).g,
                                   lighter(pal::sky, 0.35).b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void meadow(cairo_t* cr, double y) {
  cairo_move_to(cr, 0, y);
  cairo_curve_to(cr, 200, y - 40, 500, y + 30, 800, y - 20);
  cairo_line_to(cr, 800, 600);
  cairo_line_to(cr, 0, 600);
  cairo_close_path(cr);
  shade_outline(cr, pal::grass, 0, y - 40, 800, 640 - y, 3);
}

// Key caps for the instructions.
void key(cairo_t* cr, double x, double y, double w, const std::string& label, int arrow = -1) {
  round_rect(cr, x, y, w, 30, 6);
  shade_outline(cr, pal::cream, x, y, w, 30, 2.2);
  if (arrow >= 0) {
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + 15);
    cairo_rotate(cr, arrow * M_PI / 2);
    cairo_move_to(cr, -7, 4);
    cairo_line_to(cr, 0, -6);
    cairo_line_to(cr, 7, 4);
    cairo_close_path(cr);
    set(cr, pal::outline);
    cairo_fill(cr);
    cairo_restore(cr);
  } else {
    double size = fit_size(cr, label, 16, w - 8);
    text(cr, x + w / 2, y + 21, label, size, pal::outline, Align::Centre);
  }
}

void instructions(Out& out) {
  Canvas c(800, 600);
  cairo_t* cr = c.cr();
  // Paper on a wooden wall: a cheerful sheet that fades in over white. The wall is dark
  // enough for the white "Don't show again" label drawn on it at the bottom left.
  set(cr, pal::wood);
  cairo_paint(cr);
  round_rect(cr, 14, 14, 772, 510, 20);
  fill_outline(cr, rgb8(255, 250, 236), 3);
  lettering(cr, 400, 66, "How to play", 48, kLetterTop, kLetterBottom, 3.5);
  // Pellan with his basket on the left.
  pellan_at(cr, 40, 120, 0.95, 300, 270);
  Rgb ink = pal::outline;
  text(cr, 200, 118, "Help Pellan catch the eggs before they break!", 22, ink);
  text(cr, 200, 150, "Move him to the four corners under the gutters:", 18, ink);
  // Step keys.
  key(cr, 236, 166, 34, "", 0);
  key(cr, 200, 200, 34, "", 3);
  key(cr, 236, 200, 34, "", 2);
  key(cr, 272, 200, 34, "", 1);
  text(cr, 318, 222, "or", 18, ink);
  key(cr, 344, 166, 34, "W");
  key(cr, 308 + 40, 200, 34, "A");
  key(cr, 384, 200, 34, "S");
  key(cr, 420, 200, 34, "D");
  text(cr, 470, 190, "one step at a time,", 18, ink);
  text(cr, 470, 214, "two keys at once: a corner", 18, ink);
  key(cr, 200, 244, 70, "Home");
  key(cr, 274, 244, 70, "Pg Up");
  key(cr, 200, 278, 70, "End");
  key(cr, 274, 278, 70, "Pg Dn");
  text(cr, 360, 266, "jump straight to a corner,", 18, ink);
  text(cr, 360, 292, "or steer him with the mouse.", 18, ink);
  // The eggs.
  struct Row {
    const char* title;
    Rgb col;
    int kinds[5];
    const char* note;
  };
  static const Row kRows[] = {
      {"Good eggs", pal::green, {0, 1, 3, 4, 6}, "Catch them all!"},
      {"Bad eggs", pal::red, {7, 8, -1, -1, -1}, "Rotten eggs and stones: keep away."},
      {"Bonus", pal::sky_deep, {9, 10, 11, 12, -1}, "Cash, diamonds, faster or slower."},
  };
  double y = 350;
  for (const Row& r : kRows) {
    lettering(cr, 200, y, r.title, 22, lighter(r.col, 0.2), r.col, 2, pal::outline, Align::Left);
    double x = 330;
    for (int k : r.kinds) {
      if (k < 0) continue;
      cairo_save(cr);
      cairo_translate(cr, x, y - 8);
      cairo_scale(cr, 1.8, 1.8);
      draw_egg_kind(cr, k);
      cairo_restore(cr);
      x += 34;
    }
    text(cr, 510, y, r.note, 16, ink);
    y += 52;
  }
  heart(cr, 214, 500, 11);
  text(cr, 236, 507, "A good egg that breaks costs a life.", 18, ink);
  out.image("gfx/inne/instrukcja.jpg", c);
}

void celebration(Out& out) {
  Canvas c(800, 600);
  cairo_t* cr = c.cr();
  sky_and_barn_wall(cr);
  // Sun, hills, barn at the left; the band x 300-800, y 110-260 stays open sky.
  ellipse(cr, 120, 90, 50, 50);
  shade_outline(cr, pal::gold, 70, 40, 100, 100, 3);
  meadow(cr, 420);
  // Barn.
  cairo_move_to(cr, 20, 440);
  cairo_line_to(cr, 20, 300);
  cairo_line_to(cr, 110, 230);
  cairo_line_to(cr, 200, 300);
  cairo_line_to(cr, 200, 440);
  cairo_close_path(cr);
  shade_outline(cr, pal::barn_red, 20, 230, 180, 210, 3);
  cairo_rectangle(cr, 80, 350, 60, 90);
  fill_outline(cr, pal::wood_dark, 3);
  cairo_move_to(cr, 80, 350);
  cairo_line_to(cr, 140, 440);
  cairo_move_to(cr, 140, 350);
  cairo_line_to(cr, 80, 440);
  set(cr, pal::wheat);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Bunting across the top.
  for (int k = 0; k < 16; ++k) {
    double x = 300 + k * 32, yb = 66 - 0.0005 * std::pow(x + 13 - 556, 2);  // hanging in a curve
    cairo_move_to(cr, x, yb);
    cairo_line_to(cr, x + 26, yb + 1);
    cairo_line_to(cr, x + 13, yb + 26);
    cairo_close_path(cr);
    Rgb cols[] = {pal::red, pal::gold, pal::sky_deep, pal::green};
    fill_outline(cr, cols[k % 4], 2);
  }
  // Pellan cheering with his basket, hens around him.
  pellan_at(cr, 420, 560, 1.1, 400, 512);
  // A trophy standing on a hay bale beside him.
  art2::hay_bale(cr, 510, 452, 100, 50, 3, 1.3, 8, 8, 4);
  cairo_save(cr);
  cairo_translate(cr, 560, 404);
  cairo_move_to(cr, -26, -30);
  cairo_line_to(cr, 26, -30);
  cairo_curve_to(cr, 26, 10, 10, 18, 0, 18);
  cairo_curve_to(cr, -10, 18, -26, 10, -26, -30);
  cairo_close_path(cr);
  shade_outline(cr, pal::gold, -26, -30, 52, 48, 3);
  cairo_rectangle(cr, -6, 18, 12, 18);
  fill_outline(cr, pal::gold, 3);
  round_rect(cr, -20, 36, 40, 12, 3);
  fill_outline(cr, pal::wood, 3);
  for (int s : {-1, 1}) {
    cairo_new_path(cr);
    cairo_arc(cr, s * 30, -14, 10, s > 0 ? -M_PI / 2 : M_PI / 2, s > 0 ? M_PI / 2 : 3 * M_PI / 2);
    outlined_stroke(cr, pal::gold, 3.5, 7);
  }
  star(cr, 0, -8, 10, pal::white);
  cairo_restore(cr);
  for (int k = 0; k < 3; ++k) {
    cairo_save(cr);
    cairo_translate(cr, k == 0 ? 250 : (k == 1 ? 680 : 110), k == 0 ? 540 : (k == 1 ? 555 : 520));
    cairo_scale(cr, k == 1 ? -1.3 : 1.2, k == 1 ? 1.3 : 1.2);
    draw_sitting_hen(cr, k == 1);
    cairo_restore(cr);
  }
  for (int k = 0; k < 5; ++k) star(cr, 240 + k * 50, 300 - (k % 2) * 30, 9, pal::gold);
  out.image("gfx/inne/gratulacje.jpg", c);
}

}  // namespace

ZELVORA_ART_DRAWER(DrawInne);
ZELVORA_ART_DRAWER(DrawInneScenes);

void DrawInne(Out& out) {
  digits(out, "cyfry-male.png", 20, 26, "0123456789:$");
  digits(out, "cyfry-duze.png", 25, 32, "0123456789-");
  word_picture(out, "goal.png", 56, 18, "Goal", 17);
  word_picture(out, "level.png", 96, 32, "Level", 28);
  word_picture(out, "at.png", 64, 32, "Goal:", 26);
  word_picture(out, "ready.png", 256, 96, "Ready?", 72);
  word_picture(out, "go.png", 256, 96, "Go!", 84, rgb8(210, 255, 150), rgb8(60, 170, 60));
  word_picture(out, "game-over.png", 256, 96, "Game over", 56, rgb8(255, 190, 170), rgb8(210, 50, 40));
  {
    // The classic game draws the level's goal ("Goal:" and the digits) over this picture
    // from y 568, which is its row 37 at the largest scale: the lettering keeps to the
    // rows above, shadow included, and the rest stays clear.
    Canvas c(256, 64);
    word(c.cr(), 256, kNextLevelLetteringRows, "Next level!", 34, rgb8(220, 245, 255), rgb8(70, 150, 230));
    out.image("gfx/inne/nextlevel.png", c);
  }
  {
    Canvas c(320, 96);
    word(c.cr(), 320, 96, "New high score!", 48, kLetterTop, kLetterBottom);
    star(c.cr(), 16, 20, 11, pal::gold);
    star(c.cr(), 304, 78, 9, pal::gold);
    out.image("gfx/inne/new-hiscore.png", c);
  }
  {
    Canvas c(256, 80);
    word(c.cr(), 256, 80, "Well done!", 58, kLetterTop, kLetterBottom);
    star(c.cr(), 14, 16, 9, pal::white);
    star(c.cr(), 242, 64, 8, pal::white);
    out.image("gfx/inne/well-done.png", c);
  }
  speed_picture(out);
  {
    Canvas c(30, 30);
    heart(c.cr(), 15, 15.5, 12);
    out.image("gfx/inne/zycie.png", c);
  }
  {
    Canvas c(100, 32);
    sign(c.cr(), 9, 1.5, 82, 29, "MENU", 20);
    out.image("gfx/inne/menu.png", c);
  }
  {
    Canvas c(115, 32);
    sign(c.cr(), 2, 1.5, 84, 29, "Next", 20);
    arrow_right(c.cr(), 86, 3, 27, 26, pal::green);
    out.image("gfx/inne/nextlevel2.png", c);
  }
  checkboxes(out);
  board(out);
  loading_picture(out);
}

void DrawInneScenes(Out& out) {
  instructions(out);
  celebration(out);
}

// The slate: a wooden frame round a dark green board, plain in the middle for the white
// texts written over it.
void art::chalkboard(cairo_t* cr, double x, double y, double w, double h) {
  round_rect(cr, x, y, w, h, 18);
  shade_outline(cr, pal::wood, x, y, w, h, 3);
  double ix = x + 20, iy = y + 18, iw = w - 40, ih = h - 36;
  round_rect(cr, ix, iy, iw, ih, 8);
  cairo_pattern_t* p = cairo_pattern_create_radial(ix + iw / 2, iy + ih * 0.45, 40, ix + iw / 2, iy + ih / 2,
                                                   std::max(iw, ih) * 0.65);
  Rgb a = rgb8(58, 98, 70), b = rgb8(34, 64, 46);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Faint chalk smudges.
  set(cr, pal::white, 0.05);
  ellipse(cr, ix + iw * 0.27, iy + ih * 0.27, iw * 0.17, 20);
  ellipse(cr, ix + iw * 0.72, iy + ih * 0.76, iw * 0.19, 18);
  cairo_fill(cr);
  // Corner nails and a chalk stub on the ledge.
  for (double nx : {x + 10, x + w - 10})
    for (double ny : {y + 9, y + h - 9}) {
      ellipse(cr, nx, ny, 3.5, 3.5);
      shade_outline(cr, pal::grey, nx - 3.5, ny - 3.5, 7, 7, 1.5);
    }
  round_rect(cr, x + w * 0.78, y + h - 20, 30, 9, 4);
  fill_outline(cr, pal::white, 1.5);
}

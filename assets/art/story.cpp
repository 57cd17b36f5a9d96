// The story book: the open book on the table, its page buttons and the little
// illustrations laid over the pages. The book is drawn masked over white and the pictures
// masked: no pure black anywhere.
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "art/canvas.h"
#include "art/kit2.h"

namespace {

using namespace art;

const Rgb kPaper = rgb8(252, 244, 222);
const Rgb kCap = pal::barn_red;
const Rgb kShirt = rgb8(246, 196, 64);

// Builds only the outline of one page (left page x 84 to 404, right page x 414 to 764), leaving a
// 10-pixel gutter at the spine; the caller fills and strokes it, and both pages share the spine
// edge from y 84 to 546.
void page_shape(cairo_t* cr, bool left) {
  if (left) {
    cairo_move_to(cr, 150, 72);
    cairo_curve_to(cr, 250, 60, 340, 66, 404, 84);
    cairo_line_to(cr, 404, 546);
    cairo_curve_to(cr, 320, 528, 200, 526, 84, 538);
    cairo_close_path(cr);
  } else {
    cairo_move_to(cr, 414, 84);
    cairo_curve_to(cr, 480, 66, 620, 58, 736, 70);
    cairo_line_to(cr, 764, 536);
    cairo_curve_to(cr, 640, 524, 500, 528, 414, 546);
    cairo_close_path(cr);
  }
}

// Draws the 800 x 600 book scene and saves it as a JPEG, so every pixel of the canvas is covered
// first by the planks.
void book(Out& out) {
  Canvas c(800, 600);
  cairo_t* cr = c.cr();
  art2::planks(cr, 0, 0, 800, 600, 50, pal::wood_dark, 71);
  // the cover under the pages
  cairo_move_to(cr, 136, 58);
  cairo_curve_to(cr, 300, 44, 380, 60, 409, 70);
  cairo_curve_to(cr, 440, 60, 600, 44, 748, 56);
  cairo_line_to(cr, 780, 552);
  cairo_curve_to(cr, 600, 540, 460, 548, 409, 562);
  cairo_curve_to(cr, 360, 548, 200, 540, 66, 552);
  cairo_close_path(cr);
  // The box 66..780 by 44..562 is the cover path's extent, so the shading spans the whole cover.
  shade_outline(cr, pal::barn_red, 66, 44, 714, 518, 3);
  for (bool left : {true, false}) {
    // a few page edges showing under the top page
    for (int k = 3; k >= 1; --k) {
      // The save and restore keep each translation from carrying over to the next copy and to the
      // top page.
      cairo_save(cr);
      cairo_translate(cr, left ? -k * 2.0 : k * 2.0, k * 2.0);
      page_shape(cr, left);
      fill_outline(cr, darker(kPaper, 0.08), 1.2);
      cairo_restore(cr);
    }
    page_shape(cr, left);
    // The gradient runs from the outer edge towards the spine. Paper stays flat until stop 0.85,
    // which is x 356 on the left (84 + 0.85 × 320) and x 466.5 on the right (764 − 0.85 × 350),
    // then darkens by 22% at the gutter.
    cairo_pattern_t* g = left ? cairo_pattern_create_linear(84, 0, 404, 0)
                              : cairo_pattern_create_linear(764, 0, 414, 0);
    Rgb d = darker(kPaper, 0.22);
    cairo_pattern_add_color_stop_rgb(g, 0, kPaper.r, kPaper.g, kPaper.b);
    cairo_pattern_add_color_stop_rgb(g, 0.85, kPaper.r, kPaper.g, kPaper.b);
    cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
    cairo_set_source(cr, g);
    // The preserved path is then stroked as the page outline.
    cairo_fill_preserve(cr);
    // The pattern can be destroyed here because the context keeps its own reference after
    // cairo_set_source.
    cairo_pattern_destroy(g);
    set(cr, pal::outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  // a ribbon bookmark hanging out at the bottom
  cairo_move_to(cr, 404, 540);
  // The ribbon covers the gutter at x 404 to 420 and hangs below the page bottom (y 546) to y 590,
  // with a notch cut up to y 582.
  cairo_line_to(cr, 418, 540);
  cairo_line_to(cr, 420, 590);
  cairo_line_to(cr, 412, 582);
  cairo_line_to(cr, 404, 590);
  cairo_close_path(cr);
  fill_outline(cr, pal::gold, 2);
  out.image("gfx/story/tlo.jpg", c);
}

void buttons(Out& out) {
  struct Button {
    const char* file;
    const char* text;
    int w;
    int arrow;  // -1 left, 1 right, 0 none
  };
  static const Button kButtons[] = {
      {"gfx/story/prev.png", "Back", 102, -1},
      {"gfx/story/next.png", "Next", 102, 1},
      {"gfx/story/exit story.png", "Exit", 117, 0},
  };
  for (const Button& b : kButtons) {
    Canvas c(b.w, 32);
    cairo_t* cr = c.cr();
    round_rect(cr, 2, 2, b.w - 4, 28, 12);
    shade_outline(cr, pal::wood_light, 2, 2, b.w - 4, 28, 2.5);
    // Shifts the label 9 pixels away from the arrow: Back gives 51 + 9 = 60, Next gives 51 − 9 =
    // 42, and Exit, with no arrow, stays centred at 58.5.
    double tx = b.w / 2.0 - b.arrow * 9;
    if (b.arrow) {
      // The arrow sits 16 pixels in from its own side and points outward. For Back, ax = 16 puts
      // the tip at 8 and the base at 20; for Next, ax = 86 puts the tip at 94 and the base at 82.
      double ax = b.arrow < 0 ? 16 : b.w - 16;
      cairo_move_to(cr, ax + b.arrow * 8, 16);
      cairo_line_to(cr, ax - b.arrow * 4, 8);
      cairo_line_to(cr, ax - b.arrow * 4, 24);
      cairo_close_path(cr);
      fill_outline(cr, pal::gold, 2);
    }
    art2::centred_word(cr, tx, 16, b.text, 22, b.w - 44, pal::cream, pal::wheat, 2.5);
    out.image(b.file, c);
  }
}

// --- the people of the story ---

// Pellan, full figure, feet at (x, y), `s` = height / 100.
void boy(cairo_t* cr, double x, double y, double s, bool basket) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  // Dividing by the scale keeps outlines at 2.5 canvas pixels whatever the size: at s = 1.6 the
  // user-space width is 1.5625.
  double lw = 2.5 / s;
  for (double lx : {-8.0, 8.0}) {  // legs and shoes
    cairo_rectangle(cr, lx - 5, -34, 10, 30);
    fill_outline(cr, pal::denim, lw);
    ellipse(cr, lx + 2, -3, 8, 4);
    fill_outline(cr, pal::wood_dark, lw);
  }
  round_rect(cr, -18, -64, 36, 34, 8);
  shade_outline(cr, kShirt, -18, -64, 36, 34, lw);
  round_rect(cr, -14, -50, 28, 20, 4);
  fill_outline(cr, pal::denim, lw);
  for (double sx : {-1.0, 1.0}) {  // arms
    cairo_move_to(cr, sx * 16, -60);
    cairo_line_to(cr, sx * 26, -40);
    // This cap setting lasts until the restore at the end, so both arm strokes get round ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlined_stroke(cr, kShirt, 5, 9);
    cairo_arc(cr, sx * 27, -38, 4.5, 0, 2 * M_PI);
    fill_outline(cr, pal::skin, lw);
  }
  // The head spans y −96 to −64, meeting the top of the shirt at −64.
  cairo_arc(cr, 0, -80, 16, 0, 2 * M_PI);
  shade_outline(cr, pal::skin, -16, -96, 32, 32, lw);
  cairo_move_to(cr, -16, -84);
  cairo_curve_to(cr, -16, -104, 16, -104, 16, -84);
  cairo_close_path(cr);
  fill_outline(cr, kCap, lw);
  // The brim juts to the left (negative x), drawn after the dome so it overlaps it.
  cairo_move_to(cr, -16, -85);
  cairo_line_to(cr, -30, -83);
  cairo_line_to(cr, -14, -90);
  cairo_close_path(cr);
  fill_outline(cr, darker(kCap, 0.2), lw);
  for (double ex : {-5.0, 5.0}) {
    ellipse(cr, ex, -80, 1.8, 2.4);
    set(cr, pal::ink);
    cairo_fill(cr);
  }
  cairo_arc(cr, 0, -74, 5, 0.2, M_PI - 0.2);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  if (basket) {
    cairo_move_to(cr, 18, -40);
    cairo_line_to(cr, 44, -40);
    cairo_line_to(cr, 40, -20);
    cairo_line_to(cr, 22, -20);
    cairo_close_path(cr);
    shade_outline(cr, pal::straw, 18, -40, 26, 20, lw);
    // Angles π to 2π sweep through the top of the circle, since y grows downward, so the handle
    // arches over the basket mouth.
    cairo_arc(cr, 31, -40, 10, M_PI, 2 * M_PI);
    set(cr, pal::outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// The old man: white beard, wide hat, walking stick; feet at (x, y).
void old_man(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  double lw = 2.5 / s;
  set(cr, pal::wood_dark);  // stick
  cairo_set_line_width(cr, 4);
  cairo_move_to(cr, 30, -60);
  cairo_line_to(cr, 36, 0);
  cairo_stroke(cr);
  cairo_move_to(cr, -22, -80);
  cairo_line_to(cr, 22, -80);
  cairo_line_to(cr, 28, -2);
  cairo_line_to(cr, -28, -2);
  cairo_close_path(cr);
  shade_outline(cr, rgb8(110, 130, 90), -28, -80, 56, 78, lw);
  cairo_arc(cr, 0, -96, 16, 0, 2 * M_PI);
  shade_outline(cr, pal::skin, -16, -112, 32, 32, lw);
  cairo_move_to(cr, -14, -92);  // beard
  cairo_curve_to(cr, -16, -64, 16, -64, 14, -92);
  cairo_curve_to(cr, 6, -84, -6, -84, -14, -92);
  cairo_close_path(cr);
  fill_outline(cr, pal::white, lw);
  // The brim is an ellipse at y −108; the crown box above it spans y −126 to −106.
  ellipse(cr, 0, -108, 30, 6);  // hat
  fill_outline(cr, pal::wood, lw);
  round_rect(cr, -14, -126, 28, 20, 6);
  fill_outline(cr, pal::wood, lw);
  for (double ex : {-5.0, 5.0}) {
    ellipse(cr, ex, -98, 1.8, 2.2);
    set(cr, pal::ink);
    cairo_fill(cr);
  }
  cairo_arc(cr, 27, -58, 5, 0, 2 * M_PI);
  fill_outline(cr, pal::skin, lw);
  cairo_restore(cr);
}

// The tree scales its coordinates by hand instead of transforming the context, so its outline
// widths stay at 2 pixels whatever `s` is. (x, y) is the foot of the trunk.
void tree(cairo_t* cr, double x, double y, double s) {
  cairo_rectangle(cr, x - 5 * s, y - 30 * s, 10 * s, 30 * s);
  fill_outline(cr, pal::wood_dark, 2);
  for (auto [dx, dy, r] :
       {std::tuple{0.0, -52.0, 22.0}, {-14.0, -38.0, 16.0}, {14.0, -38.0, 16.0}}) {
    cairo_arc(cr, x + dx * s, y + dy * s, r * s, 0, 2 * M_PI);
    // The shading box is the square around each crown circle, e.g. top circle at s = 1.2: side 2 ×
    // 22 × 1.2 = 52.8.
    shade_outline(cr, pal::grass_dark, x + (dx - r) * s, y + (dy - r) * s, 2 * r * s, 2 * r * s, 2);
  }
}

// A vignette: a scene on a sky-and-ground wash inside a rounded brown border, the
// scene clipped to the border.
// A framed scene of w x h, drawn as if the picture were `drawnHeight` high and squeezed
// into the frame; `clearBelow` rows at the bottom stay transparent, for a picture that the
// book also places low on a page whose edge it must not cross.
void scene(Out& out, const char* file, int w, int h, Rgb top, Rgb bottom, double horizon,
           const std::function<void(cairo_t*)>& draw, int clearBelow = 0) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  // The full height is kept before the transparent strip is subtracted, so it can serve as the
  // divisor for the squeeze below.
  const int drawnHeight = h;
  h -= clearBelow;
  round_rect(cr, 4, 4, w - 8, h - 8, 26);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  Rgb haze = lighter(top, 0.5), foot = darker(bottom, 0.15);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  // Stops 240 and 241 share one offset, which gives a hard horizon: the sky fades from `top` to
  // haze, then the ground starts abruptly in `bottom`.
  cairo_pattern_add_color_stop_rgb(g, horizon, haze.r, haze.g, haze.b);
  cairo_pattern_add_color_stop_rgb(g, horizon, bottom.r, bottom.g, bottom.b);
  cairo_pattern_add_color_stop_rgb(g, 1, foot.r, foot.g, foot.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  // Clips to the rounded frame path kept by fill_preserve, so the scene cannot paint over the
  // border or the cleared strip.
  cairo_clip(cr);
  // Squeezes the scene vertically. For page 2, (220 − 14) / 220 ≈ 0.936, so the figures' feet at y
  // 204 land near y 191. With no clearBelow the factor is 1.
  cairo_scale(cr, 1.0, double(h) / drawnHeight);
  draw(cr);
  cairo_restore(cr);
  // The clip consumed the frame path, so it is rebuilt for the border stroke.
  round_rect(cr, 4, 4, w - 8, h - 8, 26);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  out.image(file, c);
}

void pictures(Out& out) {
  // page 1: the orphanage behind, Pellan running off with a basket of eggs
  scene(out, "gfx/story/page1.png", 220, 220, pal::sky, pal::grass, 0.62, [](cairo_t* cr) {
    cairo_rectangle(cr, 20, 60, 110, 80);
    fill_outline(cr, rgb8(190, 180, 170), 2.5);
    cairo_move_to(cr, 10, 62);
    cairo_line_to(cr, 75, 24);
    cairo_line_to(cr, 140, 62);
    cairo_close_path(cr);
    fill_outline(cr, rgb8(110, 100, 110), 2.5);
    for (double wx : {36.0, 66.0, 96.0}) {
      cairo_rectangle(cr, wx, 78, 16, 18);
      fill_outline(cr, rgb8(90, 110, 140), 2);
    }
    // At scale 1.15 from x 160, the basket spans x ≈ 181 to 211 with its rim at y ≈ 150, so the
    // egg at (188, 144) sits in its mouth.
    boy(cr, 160, 196, 1.15, true);
    art2::egg(cr, 188, 144, 6, 8, pal::cream);
  });
  // page 2: the forest, the boy and the old man
  scene(out, "gfx/story/page2.png", 250, 220, rgb8(150, 200, 230), rgb8(120, 170, 80), 0.6,
        [](cairo_t* cr) {
          // The tree feet at y 150 lie a little below the horizon at 0.6 × 220 = 132.
          for (auto [tx, ts] : {std::pair{30.0, 1.2}, {90.0, 0.9}, {220.0, 1.3}, {160.0, 0.8}})
            tree(cr, tx, 150, ts);
          for (int k = 0; k < 3; ++k) {  // firewood
            // Each log sits 6 pixels higher and 4 pixels further right than the one below it,
            // forming a small pile.
            round_rect(cr, 100 + k * 4, 186 - k * 6, 40, 6, 3);
            fill_outline(cr, pal::wood, 2);
          }
          old_man(cr, 190, 204, 1.05);
          boy(cr, 70, 204, 1.0, false);
        },
        // Placed at y 330 on a right-hand page that ends near y 538.
        14);
  // page 3: the old champion with his trophy
  scene(out, "gfx/story/page3.png", 230, 160, rgb8(240, 220, 170), rgb8(200, 170, 120), 0.75,
        [](cairo_t* cr) {
          old_man(cr, 80, 150, 0.9);
          cairo_move_to(cr, 140, 60);
          cairo_line_to(cr, 190, 60);
          cairo_curve_to(cr, 190, 100, 140, 100, 140, 60);
          cairo_close_path(cr);
          // The cup bowl spans x 140 to 190. The stem (x 158 to 172) and the base (y 120 to 130)
          // are drawn under it, and the star is drawn on the bowl.
          shade_outline(cr, pal::gold, 140, 60, 50, 40, 2.5);
          cairo_rectangle(cr, 158, 96, 14, 24);
          fill_outline(cr, pal::gold, 2);
          cairo_rectangle(cr, 146, 120, 38, 10);
          fill_outline(cr, pal::wood_dark, 2);
          art2::star_path(cr, 165, 74, 10, 4);
          fill_outline(cr, pal::cream, 1.5);
        });
  // page 4: the old man shows the hens he promises
  scene(out, "gfx/story/page4.png", 250, 240, pal::sky, pal::grass, 0.58, [](cairo_t* cr) {
    cairo_rectangle(cr, 140, 80, 90, 70);
    fill_outline(cr, pal::barn_red, 2.5);
    cairo_move_to(cr, 130, 82);
    cairo_line_to(cr, 185, 40);
    cairo_line_to(cr, 240, 82);
    cairo_close_path(cr);
    fill_outline(cr, pal::straw, 2.5);
    old_man(cr, 70, 220, 1.2);
    art2::hen(cr, 150, 214, 30, art2::kHenBrown);
    art2::hen(cr, 206, 220, 34, art2::kHenWhite);
  });
  // page 6: Pellan with his basket among the hens
  scene(out, "gfx/story/page6.png", 250, 260, pal::sky, pal::grass, 0.55, [](cairo_t* cr) {
    boy(cr, 110, 236, 1.6, true);
    art2::hen(cr, 40, 244, 30, art2::kHenBrown, true);
    art2::hen(cr, 210, 240, 34, art2::kHenWhite);
    art2::hen(cr, 196, 170, 20, art2::kHenBrown);
    art2::egg(cr, 64, 226, 6, 8, pal::cream);
  });
  // page 9: the festival's banner between two flag poles
  scene(out, "gfx/story/page9.png", 200, 140, pal::sky, pal::grass, 0.8, [](cairo_t* cr) {
    // The poles stand at x 24 and 176, and each pennant points inward: +20 for the left pole, −20
    // for the right.
    for (double px : {24.0, 176.0}) {
      cairo_rectangle(cr, px - 3, 20, 6, 120);
      fill_outline(cr, pal::wood, 2);
      cairo_move_to(cr, px, 20);
      cairo_line_to(cr, px + (px < 100 ? 20 : -20), 28);
      cairo_line_to(cr, px, 36);
      cairo_close_path(cr);
      fill_outline(cr, pal::red, 1.5);
    }
    // The banner's sides at x 27 and 173 are the poles' inner edges (24 + 3 and 176 − 3), so it
    // hangs between them.
    cairo_move_to(cr, 27, 44);
    cairo_curve_to(cr, 80, 54, 120, 54, 173, 44);
    cairo_line_to(cr, 173, 92);
    cairo_curve_to(cr, 120, 102, 80, 102, 27, 92);
    cairo_close_path(cr);
    fill_outline(cr, pal::cream, 2.5);
    art2::centred_word(cr, 100, 64, "Festival of", 18, 130, pal::barn_red, pal::barn_red, 0);
    art2::centred_word(cr, 100, 84, "Chicken Egg", 20, 130, pal::barn_red, pal::barn_red, 0);
    // Seven flags run from x 30 to 30 + 6 × 24 + 16 = 190, alternating red and gold and starting
    // with red.
    for (int k = 0; k < 7; ++k) {  // bunting
      double bx = 30 + k * 24;
      cairo_move_to(cr, bx, 110);
      cairo_line_to(cr, bx + 16, 110);
      cairo_line_to(cr, bx + 8, 124);
      cairo_close_path(cr);
      fill_outline(cr, (k % 2) ? pal::gold : pal::red, 1.5);
    }
  });
}

}  // namespace

ZELVORA_ART_DRAWER(DrawStoryBook);
ZELVORA_ART_DRAWER(DrawStoryPictures);

// Produces the book background and then the three page buttons.
void DrawStoryBook(art::Out& out) {
  book(out);
  buttons(out);
}

void DrawStoryPictures(art::Out& out) { pictures(out); }

// The maker's animated logo: the red shape, the white arc and frame, seven letter
// pictures (five drawn, two used twice) and the slogan. The code paints the blue bar
// between them. All loaded masked: every dark part is brown, never pure black.
//
// Where the code puts them on the 800 x 600 screen: the red shape's picture at (122,200),
// the arc and the frame at (133,200), both 529 x 100; the blue bar fills x 402-662,
// y 200-300, square-cornered. Drawing order: shape, bar, arc, frame, letters.
#include <cmath>
#include <string>

#include "art/canvas.h"
#include "art/kit2.h"

namespace {

using namespace art;

const Rgb kLogoRed = rgb8(214, 52, 44);
const Rgb kLetterOutline = rgb8(120, 30, 30);
const Rgb kLetterTop = pal::white, kLetterBottom = rgb8(255, 236, 200);
// The intro's ground colour, which the frame's corners are painted in.
const Rgb kGround = rgb8(180, 200, 220);

// The frame in the frame picture's own coordinates: the white line's centre runs round
// this rounded box, kFrameLine wide, so its outer edge is the picture's edge.
constexpr double kFrameLine = 5;
constexpr double kFrameX = kFrameLine / 2, kFrameY = kFrameLine / 2;
constexpr double kFrameW = 529 - kFrameLine, kFrameH = 100 - kFrameLine;
constexpr double kFrameRadius = 18;
// The shape's picture lies 11 px further left than the frame's.
constexpr double kShapeToFrame = 11;

// The red shape: the left part of the frame's inside, its left corners rounded as the
// frame's, running on under the blue bar so that no gap shows where they meet. The frame
// casts a soft shadow over its upper and left edge.
void red_shape(Out& out) {
  Canvas c(290, 100);
  cairo_t* cr = c.cr();
  const double x = kShapeToFrame + kFrameX, y = kFrameY, w = 288 - x, h = kFrameH;
  const double r = kFrameRadius, rr = 6;   // the right end hides under the bar
  cairo_new_path(cr);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_arc(cr, x + w - rr, y + rr, rr, 1.5 * M_PI, 2 * M_PI);
  cairo_arc(cr, x + w - rr, y + h - rr, rr, 0, 0.5 * M_PI);
  cairo_arc(cr, x + r, y + h - r, r, 0.5 * M_PI, M_PI);
  cairo_close_path(cr);
  cairo_path_t* panel = cairo_copy_path(cr);
  shade_outline(cr, kLogoRed, x, y, w, h, 2);
  // The shadow inside the frame's upper and left edge.
  cairo_save(cr);
  cairo_append_path(cr, panel);
  cairo_clip(cr);
  for (int k = 0; k < 6; ++k) {
    round_rect(cr, x - 8 + k, y - 8 + k, w + 16, h + 16, r + 8 - k);
    set(cr, rgb8(60, 20, 20), 0.07);
    cairo_set_line_width(cr, 18 - 2 * k);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  cairo_path_destroy(panel);
  gloss(cr, 120, 16, 70, 5, 0.4);
  out.image("gfx/logo/czerw z cieniem.png", c);
}

// The arc sweeps across both parts of the logo; the frame outlines them. The bar the code
// paints under the frame is square and the arc's ends reach its edge, so the frame's
// picture fills its corners outside the rounded line with the ground colour.
void arc_and_frame(Out& out) {
  {
    Canvas c(529, 100);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 6, 94);
    cairo_curve_to(cr, 140, 40, 360, 2, 524, 20);
    cairo_curve_to(cr, 360, 14, 150, 56, 6, 98);
    cairo_close_path(cr);
    set(cr, pal::white);
    cairo_fill(cr);
    out.image("gfx/logo/luk.png", c);
  }
  {
    Canvas c(529, 100);
    cairo_t* cr = c.cr();
    const double outer = kFrameRadius + kFrameLine / 2;
    for (int corner = 0; corner < 4; ++corner) {
      // The corner's square less the disc of the frame's outer edge.
      const bool right = corner & 1, bottom = corner & 2;
      const double cx = right ? 529 - outer : outer, cy = bottom ? 100 - outer : outer;
      cairo_save(cr);
      cairo_rectangle(cr, right ? cx : 0, bottom ? cy : 0, outer, outer);
      cairo_clip_preserve(cr);
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, outer, 0, 2 * M_PI);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      set(cr, kGround);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    round_rect(cr, kFrameX, kFrameY, kFrameW, kFrameH, kFrameRadius);
    set(cr, pal::white);
    cairo_set_line_width(cr, kFrameLine);
    cairo_stroke(cr);
    out.image("gfx/logo/biala ramka.png", c);
  }
}

// The lettering: "GOOD EGG", the game's own reward, in capitals narrowed to fit the
// intro's narrow slots, the two O's drawn as eggs. The seven slots take five pictures:
//   slot   0    1    2    3    4    5    6
//   shows  G    O    O    D    E    G    G
//   file   1    2    2    3    4    1    5
// The code draws slots 0-3 with their tops at y 230 and slots 4-6 at y 215, so "EGG"
// stands a step higher than "GOOD". Each picture places its glyph so that the glyphs'
// centres fall at x 180 250 330 402 | 520 580 640: even gaps within each word (the D
// straddles the red shape's end), a wide one between them, and the last G clear of the
// frame, which ends at x 657 inside.
constexpr double kCapHeight = 46;
constexpr double kGlyphWidth = 22;    // the G's body, which the narrowest slot sets
constexpr double kGlyphBold = 1.3;    // added round the narrowed body, so it keeps its weight
constexpr double kGlyphOutline = 2.5;
constexpr double kBaseline = 52;      // in the letter pictures

struct LetterPicture {
  const char* file;
  int width;
  const char* glyph;   // nullptr: an egg
  double centre;       // of the glyph, from the picture's left edge
};
const LetterPicture kLetterPictures[] = {
    {"letter1.png", 70, "G",     38},   // slots 0 and 5: x 142 and 542
    {"letter2.png", 70, nullptr, 28},   // slots 1 and 2: x 222 and 302
    {"letter3.png", 70, "D",     20},   // slot 3: x 382
    {"letter4.png", 36, "E",     18},   // slot 4: x 502
    {"letter5.png", 36, "G",     18},   // slot 6: x 622
};

// One capital centred on cx with its baseline at kBaseline, narrowed so that a G is
// kGlyphWidth wide, then thickened by kGlyphBold; the outline keeps its width all round.
void logo_glyph(cairo_t* cr, double cx, const char* glyph) {
  cairo_save(cr);
  cairo_set_font_face(cr, game_font());
  cairo_set_font_size(cr, 100);
  cairo_text_extents_t cap, g, ext;
  cairo_text_extents(cr, "H", &cap);
  cairo_text_extents(cr, "G", &g);
  const double size = 100 * kCapHeight / -cap.y_bearing;
  cairo_set_font_size(cr, size);
  cairo_text_extents(cr, glyph, &ext);
  const double narrow = kGlyphWidth / (g.width * size / 100);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, kBaseline);
  cairo_scale(cr, narrow, 1);
  cairo_move_to(cr, -(ext.x_bearing + ext.width / 2), 0);
  cairo_text_path(cr, glyph);
  cairo_restore(cr);   // the path stays as drawn; the pen is round again
  set(cr, kLetterOutline);
  cairo_set_line_width(cr, 2 * (kGlyphBold + kGlyphOutline));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* body = cairo_pattern_create_linear(0, kBaseline - kCapHeight, 0, kBaseline);
  cairo_pattern_add_color_stop_rgb(body, 0, kLetterTop.r, kLetterTop.g, kLetterTop.b);
  cairo_pattern_add_color_stop_rgb(body, 1, kLetterBottom.r, kLetterBottom.g, kLetterBottom.b);
  cairo_set_source(cr, body);
  cairo_set_line_width(cr, 2 * kGlyphBold);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  cairo_restore(cr);
}

void logo_egg(cairo_t* cr, double cx) {
  const double rx = 18, ry = 24;
  art::egg_path(cr, cx, kBaseline + 1 - ry, rx, ry);
  blend_outline(cr, 0, kBaseline - 2 * ry, 0, kBaseline, kLetterTop, kLetterBottom, 2 * kGlyphOutline,
                kLetterOutline);
}

void letters(Out& out) {
  for (const LetterPicture& l : kLetterPictures) {
    Canvas c(l.width, 64);
    if (l.glyph) logo_glyph(c.cr(), l.centre, l.glyph);
    else logo_egg(c.cr(), l.centre);
    out.image(std::string("gfx/logo/") + l.file, c);
  }
}

void slogan(Out& out) {
  Canvas c(529, 36);
  art2::centred_word(c.cr(), 264.5, 18, "Vorlund Games - fun for the whole farm", 26, 520,
                     rgb8(70, 90, 170), rgb8(40, 60, 140), 0);
  out.image("gfx/logo/slogan.png", c);
}

}  // namespace

ZELVORA_ART_DRAWER(DrawLogoIntro);

void DrawLogoIntro(art::Out& out) {
  red_shape(out);
  arc_and_frame(out);
  letters(out);
  slogan(out);
}

// The maker's animated logo: the red shape, the white arc and frame, seven letter
// pictures (five drawn, two used twice) and the slogan. The code paints the blue bar
// between them. All loaded masked: every dark part is brown, never pure black.
#include <cmath>
#include <string>

#include "art/canvas.h"
#include "art/kit2.h"

namespace {

using namespace art;

const Rgb kLogoRed = rgb8(214, 52, 44);

// The red shape: a rounded shield from the logo's left edge to just inside the blue bar,
// with a soft shadow to its lower right. Letters 0-3 stand on it at y 30 (picture).
void red_shape(Out& out) {
  Canvas c(290, 100);
  cairo_t* cr = c.cr();
  round_rect(cr, 10, 8, 276, 90, 26);
  set(cr, rgb8(60, 40, 50), 0.35);
  cairo_fill(cr);
  round_rect(cr, 3, 2, 276, 90, 26);
  shade_outline(cr, kLogoRed, 3, 2, 276, 90, 3);
  gloss(cr, 80, 16, 60, 6, 0.45);
  out.image("gfx/logo/czerw z cieniem.png", c);
}

// The arc sweeps across both parts of the logo; the frame outlines them.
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
    round_rect(cr, 2.5, 2.5, 524, 95, 18);
    set(cr, pal::white);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    out.image("gfx/logo/biala ramka.png", c);
  }
}

// Letter pictures. Slots 0-6 show pictures 1 2 3 4 5 2 5: "V", egg-shaped "O", "R",
// "L" on the red shape, then sparkle, egg "O", sparkle on the blue bar.
void letters(Out& out) {
  const char* kGlyphs[] = {"V", nullptr, "R", "L"};
  for (int i = 0; i < 4; ++i) {
    Canvas c(70, 64);
    cairo_t* cr = c.cr();
    if (kGlyphs[i]) {
      art2::centred_word(cr, 35, 34, kGlyphs[i], 84, 68, pal::white, rgb8(255, 236, 200), 3.5,
                         rgb8(120, 30, 30));
    } else {
      art::egg_path(cr, 35, 33, 24, 29);
      fill_outline(cr, pal::white, 7, rgb8(120, 30, 30));
      art::egg_path(cr, 35, 33, 10, 14);
      set(cr, rgb8(200, 60, 50));
      cairo_fill_preserve(cr);
      set(cr, rgb8(120, 30, 30));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
    out.image("gfx/logo/letter" + std::to_string(i + 1) + ".png", c);
  }
  Canvas c(36, 64);
  cairo_t* cr = c.cr();
  art2::star_path(cr, 18, 34, 17, 7);
  fill_outline(cr, rgb8(255, 236, 140), 2.5, rgb8(40, 60, 140));
  out.image("gfx/logo/letter5.png", c);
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

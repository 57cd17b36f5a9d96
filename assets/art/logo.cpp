// The maker's logo shown in the start menu's top-left corner (also compiled into the
// program): a red shape, a blue bar crossed by a white arc, and the maker's name.
#include "art/canvas.h"

ZELVORA_ART_DRAWER(DrawMakerLogo);

void DrawMakerLogo(art::Out& out) {
  using namespace art;
  Canvas c(160, 80);
  cairo_t* cr = c.cr();
  // The logo intro in small: a red block, a blue bar, a white sweep and a white frame,
  // with the name in cream letters outlined in dark red. The top 10 rows sit off screen,
  // so everything is drawn below y 14.
  const double x = 4, y = 18, w = 152, h = 52;
  round_rect(cr, x, y, w, h, 9);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  fill_blend(cr, 0, y, 0, y + h, Rgb{0.40, 0.62, 0.92}, Rgb{0.16, 0.34, 0.72});
  round_rect(cr, x, y, 84, h, 9);
  shade_outline(cr, pal::red, x, y, 84, h, 0);
  // The white sweep from the lower left to the upper right.
  cairo_move_to(cr, x - 2, y + h - 2);
  cairo_curve_to(cr, x + 50, y + 18, x + 100, y + 6, x + w + 2, y + 5);
  cairo_curve_to(cr, x + 100, y + 12, x + 50, y + 26, x - 2, y + h + 4);
  cairo_close_path(cr);
  set(cr, pal::white, 0.85);
  cairo_fill(cr);
  cairo_restore(cr);
  round_rect(cr, x, y, w, h, 9);
  set(cr, pal::white);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  round_rect(cr, x - 2, y - 2, w + 4, h + 4, 11);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  double size = fit_size(cr, "VORLUND", 30, w - 16);
  lettering(cr, x + w / 2, y + h / 2 + size * 0.36, "VORLUND", size, rgb8(255, 250, 230), rgb8(250, 226, 180), 2.6,
            rgb8(128, 24, 24));
  out.image("gfx/inne/vorlund.png", c);
}

// The maker's logo shown in the start menu's top-left corner (also compiled into the
// program): a red shape, a blue bar crossed by a white arc, and the maker's name.
#include <cmath>

#include "art/canvas.h"

ZELVORA_ART_DRAWER(DrawMakerLogo);

void DrawMakerLogo(art::Out& out) {
  using namespace art;
  Canvas c(160, 80);
  cairo_t* cr = c.cr();
  // The top 10 rows sit off screen: everything that matters is below y 12.
  // Blue bar behind the name.
  round_rect(cr, 44, 30, 112, 34, 8);
  cairo_pattern_t* bar = cairo_pattern_create_linear(0, 30, 0, 64);
  cairo_pattern_add_color_stop_rgb(bar, 0, 0.36, 0.62, 0.90);
  cairo_pattern_add_color_stop_rgb(bar, 1, 0.16, 0.36, 0.70);
  cairo_set_source(cr, bar);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(bar);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Red shape: a rounded drop leaning into the bar.
  cairo_new_path(cr);
  smooth_closed(cr, {30, 14, 50, 34, 46, 60, 26, 70, 8, 56, 8, 32});
  shade_outline(cr, pal::red, 6, 14, 46, 58, 2.5);
  gloss(cr, 22, 32, 8, 6, 0.7);
  // White arc sweeping over the bar.
  cairo_new_path(cr);
  cairo_arc(cr, 100, 78, 52, 1.12 * M_PI, 1.88 * M_PI);
  set(cr, pal::outline);
  cairo_set_line_width(cr, 7);
  cairo_stroke_preserve(cr);
  set(cr, pal::white);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  lettering(cr, 100, 56, "VORLUND", fit_size(cr, "VORLUND", 22, 104), pal::white, lighter(pal::sky, 0.4), 2.2);
  out.image("gfx/inne/vorlund.png", c);
}

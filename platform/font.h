// TrueType fonts rendered into glyph images, and text drawing.
#pragma once
#include <memory>
#include "text.h"

namespace pf {

struct Font;
using FontRef = std::shared_ptr<Font>;

enum FontStyle { FONT_SMOOTH = 4 };

FontRef load_image_font(const Text& path, int size, int style);   // null when unreadable
void set_image_font(const FontRef& font);     // null selects the built-in font
FontRef get_image_font();                     // the current font (the built-in one as an object)
// Top-left corner at (x, y); colour, alpha, blend, rotation and scale about (x, y) apply.
void draw_text(const Text& text, double x, double y);
// Sum of glyph advances, each truncated to whole pixels; unscaled.
int text_width(const Text& text);
int text_height();                            // line height of the current font

}  // namespace pf

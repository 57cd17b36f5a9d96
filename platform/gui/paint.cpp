// Paints the converter window's client area in memory: strips, etched lines and label
// text rasterised with FreeType from the built-in font.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "platform/gui/gui_internal.h"

extern const unsigned char kBuiltinFontTtf[];
extern const unsigned int kBuiltinFontTtf_size;

namespace pf::gui {
namespace {

constexpr int kFontPixels = 11;

struct LabelFont {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  int ascent = 0;
};

// Null face when FreeType cannot open the font: the labels then show no text.
const LabelFont& label_font() {
  static LabelFont font = [] {
    LabelFont f;
    if (FT_Init_FreeType(&f.library) != 0) return f;
    if (FT_New_Memory_Face(f.library, kBuiltinFontTtf, static_cast<FT_Long>(kBuiltinFontTtf_size), 0, &f.face) != 0 ||
        FT_Set_Pixel_Sizes(f.face, 0, kFontPixels) != 0) {
      f.face = nullptr;
      return f;
    }
    f.ascent = static_cast<int>((f.face->size->metrics.ascender + 63) >> 6);
    return f;
  }();
  return font;
}

struct Clip {
  int x0, y0, x1, y1;   // x1, y1 exclusive
};

Clip intersect(Clip a, Clip b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

void fill(const PixmapRef& canvas, Clip area, Colour c) {
  area = intersect(area, {0, 0, canvas->width, canvas->height});
  for (int y = area.y0; y < area.y1; ++y) {
    for (int x = area.x0; x < area.x1; ++x) {
      uint8_t* p = pixmap_pixel_ptr(canvas, x, y);
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = 255;
    }
  }
}

// One glyph's coverage laid over the canvas in the text colour, inside `clip`.
void blend_glyph(const PixmapRef& canvas, const FT_Bitmap& bm, int left, int top, Clip clip, Colour c) {
  for (unsigned row = 0; row < bm.rows; ++row) {
    const int y = top + static_cast<int>(row);
    if (y < clip.y0 || y >= clip.y1) continue;
    const unsigned char* src = bm.buffer + static_cast<long>(row) * bm.pitch;
    for (unsigned col = 0; col < bm.width; ++col) {
      const int x = left + static_cast<int>(col);
      if (x < clip.x0 || x >= clip.x1 || src[col] == 0) continue;
      uint8_t* p = pixmap_pixel_ptr(canvas, x, y);
      const int a = src[col];
      p[0] = static_cast<uint8_t>((p[0] * (255 - a) + c.r * a + 127) / 255);
      p[1] = static_cast<uint8_t>((p[1] * (255 - a) + c.g * a + 127) / 255);
      p[2] = static_cast<uint8_t>((p[2] * (255 - a) + c.b * a + 127) / 255);
    }
  }
}

void draw_text(const PixmapRef& canvas, const Text& text, int x, int y, Clip clip) {
  const LabelFont& font = label_font();
  if (!font.face) return;
  int pen = x;
  const int baseline = y + font.ascent;
  for (char16_t ch : text) {
    if (pen >= clip.x1) break;
    if (FT_Load_Char(font.face, ch, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) continue;
    const FT_GlyphSlot g = font.face->glyph;
    blend_glyph(canvas, g->bitmap, pen + g->bitmap_left, baseline - g->bitmap_top, clip, kTextColour);
    pen += static_cast<int>((g->advance.x + 32) >> 6);
  }
}

}  // namespace

void paint_window(const Gadget& window, const PixmapRef& canvas) {
  if (!canvas || canvas->format != PF_RGBA8888) return;
  const int w = canvas->width;
  const int h = canvas->height;
  fill(canvas, {0, 0, w, h}, kBackground);
  // The empty menu strip, with a line under it.
  fill(canvas, {0, 0, w, kMenuStrip - 1}, kMenuColour);
  fill(canvas, {0, kMenuStrip - 1, w, kMenuStrip}, kShadow);
  // The status strip, set off by an etched line.
  fill(canvas, {0, h - kStatusStrip, w, h - kStatusStrip + 1}, kShadow);
  fill(canvas, {0, h - kStatusStrip + 1, w, h - kStatusStrip + 2}, kHighlight);

  const Clip content{0, kMenuStrip, w, h - kStatusStrip};
  for (const GadgetRef& label : window.labels) {
    const int x = label->x;
    const int y = kMenuStrip + label->y;
    const Clip box = intersect({x, y, x + label->width, y + label->height}, content);
    if (box.x0 >= box.x1 || box.y0 >= box.y1) continue;
    if (label->style == kEtchedLine) {
      fill(canvas, intersect({x, y, x + label->width, y + 1}, box), kShadow);
      fill(canvas, intersect({x, y + 1, x + label->width, y + 2}, box), kHighlight);
    } else {
      // An opaque label: a later label covers what an earlier one drew beneath it.
      fill(canvas, box, kBackground);
      draw_text(canvas, label->text, x, y, box);
    }
  }
}

}  // namespace pf::gui

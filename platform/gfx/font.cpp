// TrueType fonts through FreeType. Glyphs are rendered on first use into white pictures
// whose alpha is the coverage, and drawn like images, so text takes colour, alpha,
// blend, rotation and scale, and survives a graphics reopen.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <cmath>
#include <unordered_map>
#include "platform/font.h"
#include "platform/gfx/gfx_internal.h"
#include "platform/internal/hooks.h"
#include "platform/runtime.h"

extern const unsigned char kBuiltinFontTtf[];
extern const unsigned int kBuiltinFontTtf_size;

namespace pf {

namespace {

constexpr int kBuiltinSize = 13;

FT_Library library() {
  static FT_Library lib = nullptr;   // never released: fonts may be dropped at exit
  if (!lib && FT_Init_FreeType(&lib) != 0) lib = nullptr;
  return lib;
}

struct Glyph {
  int advance = 0;   // whole pixels, truncated
  int left = 0;      // bitmap_left
  int top = 0;       // bitmap_top
  std::unique_ptr<gfx::Picture> picture;   // null for an empty bitmap (space)
};

}  // namespace

struct Font {
  FT_Face face = nullptr;
  std::vector<uint8_t> bytes;   // the face reads from here while it lives
  bool smooth = false;
  int ascender = 0;             // whole pixels
  int height = 0;
  std::unordered_map<char16_t, Glyph> glyphs;

  ~Font() {
    if (face) FT_Done_Face(face);
  }

  const Glyph& glyph(char16_t code) {
    auto found = glyphs.find(code);
    if (found != glyphs.end()) return found->second;
    Glyph& g = glyphs[code];
    // A character the face lacks gets glyph 0 (its "missing" box).
    FT_UInt index = FT_Get_Char_Index(face, code);
    FT_Int32 load = smooth ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | load) != 0) return g;
    FT_GlyphSlot slot = face->glyph;
    g.advance = int(slot->advance.x / 64);
    if (FT_Render_Glyph(slot, smooth ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) return g;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.width == 0 || bm.rows == 0) return g;
    // A clear border round smooth glyphs: a stroke only a pixel or two wide would
    // otherwise vanish when the rasteriser shrinks and turns it (the story book's text),
    // and filtering never reaches past an edge. Crisp glyphs are never transformed.
    const int pad = smooth ? 2 : 0;
    g.left = slot->bitmap_left - pad;
    g.top = slot->bitmap_top + pad;
    PixmapRef pm = create_pixmap(int(bm.width) + 2 * pad, int(bm.rows) + 2 * pad, PF_RGBA8888, 4);
    std::fill(pm->pixels.begin(), pm->pixels.end(), uint8_t(0));
    for (unsigned y = 0; y < bm.rows; ++y) {
      const unsigned char* row = bm.buffer + ptrdiff_t(y) * bm.pitch;
      uint8_t* out = pm->pixels.data() + size_t(y + pad) * pm->pitch + size_t(pad) * 4;
      for (unsigned x = 0; x < bm.width; ++x, out += 4) {
        uint8_t coverage = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255
                                                                : row[x];
        out[0] = out[1] = out[2] = 255;
        out[3] = coverage;
      }
    }
    // Smooth text is often scaled (the story book); monochrome text stays crisp.
    g.picture = std::make_unique<gfx::Picture>(pm, smooth);
    return g;
  }
};

namespace {

// Opens a face over `data` (which must outlive it) at `size` pixels.
bool open_face(Font& font, const unsigned char* data, size_t size, int pixels, int style) {
  FT_Library lib = library();
  if (!lib || size == 0 || pixels <= 0) return false;
  if (FT_New_Memory_Face(lib, data, FT_Long(size), 0, &font.face) != 0) {
    font.face = nullptr;
    return false;
  }
  if (FT_Set_Pixel_Sizes(font.face, 0, FT_UInt(pixels)) != 0) return false;
  font.smooth = style == FONT_SMOOTH;
  const FT_Size_Metrics& m = font.face->size->metrics;
  font.ascender = int(std::ceil(m.ascender / 64.0));
  font.height = int(std::ceil((m.ascender - m.descender) / 64.0));
  return true;
}

// Both never destroyed, so that no glyph outlives the display code it would call at exit.
FontRef& builtin() {
  static FontRef& font = *new FontRef;
  if (!font) {
    auto f = std::make_shared<Font>();
    if (open_face(*f, kBuiltinFontTtf, kBuiltinFontTtf_size, kBuiltinSize, 0)) font = f;
  }
  return font;
}

FontRef& current() {
  static FontRef& font = *new FontRef;
  if (!font) font = builtin();
  return font;
}

}  // namespace

void start_font_loader() { library(); }

FontRef load_image_font(const Text& path, int size, int style) {
  std::string name = text_to_utf8(path);
  auto font = std::make_shared<Font>();
  bool ok = false;
  if (StreamRef s = read_file(path)) {
    int64_t n = stream_size(s);
    if (n > 0 && n < (int64_t(1) << 30)) {
      font->bytes.resize(size_t(n));
      ok = stream_read(s, font->bytes.data(), int(n)) == int(n);
    }
    close_file(s);
  }
  ok = ok && open_face(*font, font->bytes.data(), font->bytes.size(), size, style);
  internal::note_load(name, ok);
  if (!ok) {
    internal::warn_once("load:" + name, "cannot load font " + name);
    return nullptr;
  }
  return font;
}

void set_image_font(const FontRef& font) { current() = font ? font : builtin(); }

FontRef get_image_font() { return current(); }

void draw_text(const Text& text, double x, double y) {
  Font* font = current().get();
  if (!font) return;
  int pen = 0;
  for (char16_t c : text) {
    const Glyph& g = font->glyph(c);
    if (g.picture) {
      // The text origin in the glyph's own coordinates is its handle, so rotation and
      // scale turn the whole line about (x, y).
      double hx = -(pen + g.left), hy = -(font->ascender - g.top);
      gfx::draw_picture(*g.picture, g.picture->width(), g.picture->height(), hx, hy, x, y);
    }
    pen += g.advance;
  }
}

int text_width(const Text& text) {
  Font* font = current().get();
  if (!font) return 0;
  int width = 0;
  for (char16_t c : text) width += font->glyph(c).advance;
  return width;
}

int text_height() {
  Font* font = current().get();
  return font ? font->height : 0;
}

}  // namespace pf

namespace pf::gfx {

void select_builtin_font() { set_image_font(nullptr); }

}  // namespace pf::gfx

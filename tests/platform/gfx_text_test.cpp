// Text: widths from truncated advances, glyphs drawn on the same pen positions, line
// height, the built-in font, and transformed text.
#include <gtest/gtest.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "support/headless_session.h"

namespace {

const char* const kComic = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf";
const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const test::Rgba kBlack{0, 0, 0, 255};

// The face read straight through FreeType, to measure what the platform should do.
class Reference {
 public:
  // A pixel width of 0 tells FreeType to use the same value as the height.
  Reference(const char* path, int size, bool smooth) : smooth_(smooth) {
    FT_Init_FreeType(&lib_);
    FT_New_Face(lib_, path, 0, &face_);
    FT_Set_Pixel_Sizes(face_, 0, FT_UInt(size));
  }
  ~Reference() {
    FT_Done_Face(face_);
    FT_Done_FreeType(lib_);
  }
  FT_GlyphSlot load(FT_UInt index) {
    // Smooth loading yields 8-bit coverage bitmaps, and the other mode yields 1-bit monochrome
    // ones.
    FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT | (smooth_ ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO));
    FT_Render_Glyph(face_->glyph, smooth_ ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO);
    return face_->glyph;
  }
  FT_GlyphSlot load_char(char16_t c) { return load(FT_Get_Char_Index(face_, c)); }
  int width(const std::u16string& text) {
    int w = 0;
    // Advances are 26.6 fixed point, and each one is truncated before it is added: two advances of
    // 7.75 pixels sum to 14, not 15.
    for (char16_t c : text) w += int(load_char(c)->advance.x / 64);
    return w;
  }
  int ascender() const { return int(std::ceil(face_->size->metrics.ascender / 64.0)); }
  int height() const {
    // The descender is negative, so subtracting it adds the depth below the baseline.
    return int(std::ceil((face_->size->metrics.ascender - face_->size->metrics.descender) / 64.0));
  }

 private:
  bool smooth_;
  FT_Library lib_ = nullptr;
  FT_Face face_ = nullptr;
};

// A face at one size, loaded through the platform and measured by the reference.
struct FontCase {
  const char* name;
  const char* path;
  int size;
  bool smooth;
  pf::FontRef load() const {
    return pf::load_image_font(pf::text_from_utf8(path), size, smooth ? pf::FONT_SMOOTH : 0);
  }
};

// The box of canvas pixels that differ from black.
struct Box {
  // The box starts inverted so that empty() holds until a pixel is added. x1 and y1 are inclusive.
  int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
  bool empty() const { return x0 > x1; }
};
Box lit_box(int x, int y, int w, int h) {
  pf::PixmapRef pm = pf::headless::canvas();
  Box b;
  for (int yy = y; yy < y + h; ++yy) {
    for (int xx = x; xx < x + w; ++xx) {
      test::Rgba p = test::pixel_at(pm, xx, yy);
      // Any nonzero colour channel counts as lit, and alpha is ignored.
      if (p.r || p.g || p.b) {
        b.x0 = std::min(b.x0, xx);
        b.x1 = std::max(b.x1, xx);
        b.y0 = std::min(b.y0, yy);
        b.y1 = std::max(b.y1, yy);
      }
    }
  }
  return b;
}

class Text : public ::testing::Test {
 protected:
  // The tests call this again whenever they need a black canvas. It does not reset the transform,
  // because clearing ignores it.
  void SetUp() override {
    pf::set_clear_color(0, 0, 0);
    pf::clear_screen();
    pf::set_blend(pf::BLEND_ALPHA);
  }
  pf::FontRef comic(int size) { return pf::load_image_font(pf::text_from_utf8(kComic), size, pf::FONT_SMOOTH); }
  test::HeadlessSession session;
};

TEST_F(Text, WidthIsTheSumOfAdvancesTruncatedAfterEachCharacter) {
  const FontCase fonts[] = {
      {"comic 14 smooth", kComic, 14, true},
      {"comic 26 smooth", kComic, 26, true},
      {"dejavu 13 monochrome", kDejaVu, 13, false},
  };
  const std::u16string texts[] = {u"", u"A", u"Hello, World!", u"Wiiiiiiiiiii", u"0123456789", u"Zażółć gęślą"};
  for (const FontCase& f : fonts) {
    pf::FontRef font = f.load();
    ASSERT_NE(font, nullptr) << f.name;
    pf::set_image_font(font);
    Reference ref(f.path, f.size, f.smooth);
    EXPECT_EQ(pf::text_height(), ref.height()) << f.name;
    for (const auto& t : texts) {
      int sum = 0;
      // If the whole string's width equals the sum of its single characters' widths, no kerning or
      // fractional carry-over occurs between characters. The empty string gives 0 both ways.
      for (char16_t c : t) sum += pf::text_width(std::u16string(1, c));
      EXPECT_EQ(pf::text_width(t), ref.width(t)) << f.name << ": " << pf::text_to_utf8(t);
      EXPECT_EQ(pf::text_width(t), sum) << f.name << ": " << pf::text_to_utf8(t);
    }
  }
}

TEST_F(Text, DrawTextPlacesGlyphsOnTheSamePenPositionsAsLetterByLetter) {
  // The congratulations screens draw letter by letter, moving by text_width of each.
  const std::u16string word = u"Wonderful jiggly eggs!";
  // A null FontRef selects the built-in font. SetUp runs after the font is chosen, to wipe the
  // canvas.
  for (pf::FontRef font : {comic(26), pf::FontRef()}) {
    pf::set_image_font(font);
    SetUp();
    pf::draw_text(word, 10, 100);
    int pen = 10;
    for (char16_t c : word) {
      pf::draw_text(std::u16string(1, c), pen, 200);
      pen += pf::text_width(std::u16string(1, c));
    }
    pf::PixmapRef pm = pf::headless::canvas();
    int lit = 0;
    // Rows 90..149 of the whole-word line are compared with rows 190..249 of the letter-by-letter
    // line, and the count of lit pixels proves that something was drawn.
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 600; ++x) {
        test::Rgba whole = test::pixel_at(pm, x, 90 + y), single = test::pixel_at(pm, x, 190 + y);
        ASSERT_EQ(whole, single) << (font ? "comic" : "built-in") << " at " << x << ", " << y;
        if (whole.r) ++lit;
      }
    }
    EXPECT_GT(lit, 100);
  }
}

TEST_F(Text, EachGlyphBitmapHangsFromTheTopEdgeAtItsPenPosition) {
  // White on black under the alpha blend: the canvas shows each glyph's coverage, laid
  // at x + pen + bitmap_left and y + ascender - bitmap_top, overlaps composited.
  const FontCase cases[] = {
      {"comic 24 smooth", kComic, 24, true},
      {"dejavu 13 monochrome", kDejaVu, 13, false},
  };
  const std::u16string text = u"Hen's \"Ajq\" pays 7.5!";
  const int x = 20, y = 100;
  for (const FontCase& c : cases) {
    SetUp();
    pf::set_image_font(c.load());
    pf::draw_text(text, x, y);
    Reference ref(c.path, c.size, c.smooth);
    // The 50-row offset lets ascenders that rise above y stay inside the buffer.
    std::vector<double> expected(800 * 200, 0.0);   // coverage 0..1 of rows y - 50 .. y + 149
    int pen = 0;
    for (char16_t ch : text) {
      FT_GlyphSlot g = ref.load_char(ch);
      const FT_Bitmap& bm = g->bitmap;
      for (unsigned r = 0; r < bm.rows; ++r) {
        for (unsigned col = 0; col < bm.width; ++col) {
          const unsigned char* row = bm.buffer + r * bm.pitch;
          // Monochrome rows pack eight pixels a byte, most significant bit first: column 10 is bit
          // 5 of byte 1.
          double a = c.smooth ? row[col] / 255.0 : ((row[col >> 3] >> (7 - (col & 7))) & 1);
          int px = x + pen + g->bitmap_left + int(col), py = ref.ascender() - g->bitmap_top + int(r) + 50;
          double& e = expected[size_t(py) * 800 + size_t(px)];
          // Coverage combines as one layer over another, so overlapping glyphs darken the way the
          // alpha blend does.
          e = a + e * (1 - a);
        }
      }
      pen += int(g->advance.x / 64);
    }
    pf::PixmapRef pm = pf::headless::canvas();
    int lit = 0, wrong = 0;
    for (int py = 0; py < 200; ++py) {
      for (int px = 0; px < 800; ++px) {
        int want = int(std::lround(expected[size_t(py) * 800 + size_t(px)] * 255));
        // The text is white, so any one channel carries the coverage; green is compared within 3.
        int got = test::pixel_at(pm, px, y - 50 + py).g;
        if (want) ++lit;
        if (std::abs(got - want) > 3) ++wrong;
      }
    }
    EXPECT_GT(lit, 100) << c.name;
    EXPECT_EQ(wrong, 0) << c.name;
  }
}

TEST_F(Text, ColourAlphaAndSmoothing) {
  pf::set_image_font(comic(24));
  pf::set_color(255, 0, 0);
  pf::draw_text(u"Egg", 100, 100);
  EXPECT_EQ(test::count_canvas_pixels(100, 100, 60, 40, {255, 0, 0, 255}) > 20, true);
  int partial = 0;
  // This counts pixels between pure red and black, which only appear at anti-aliased edges.
  for (int v = 20; v < 235; ++v) partial += test::count_canvas_pixels(100, 100, 60, 40, {uint8_t(v), 0, 0, 255});
  EXPECT_GT(partial, 0) << "smooth text has anti-aliased edges";

  pf::set_color(255, 255, 255);
  pf::set_image_font(nullptr);   // the built-in font is monochrome
  pf::draw_text(u"Egg", 100, 200);
  int all = 60 * 30;
  // Every one of the 1800 pixels must be pure black or pure white.
  int pure = test::count_canvas_pixels(100, 200, 60, 30, kBlack) + test::count_canvas_pixels(100, 200, 60, 30, {255, 255, 255, 255});
  EXPECT_EQ(pure, all);

  pf::set_alpha(0.5);
  pf::draw_text(u"Egg", 100, 300);
  // White at half alpha over black gives about 128 grey.
  EXPECT_GT(test::count_canvas_pixels(100, 300, 60, 30, {128, 128, 128, 255}, 1), 10);
}

TEST_F(Text, RotationAndScaleTurnTheLineAboutItsCorner) {
  pf::set_image_font(comic(24));
  const std::u16string text = u"HHHH";
  pf::draw_text(text, 100, 100);
  Box plain = lit_box(0, 0, 800, 200);
  SetUp();
  pf::set_transform(90, 1, 1);   // clockwise: the line runs down, its top to the right
  pf::draw_text(text, 400, 300);
  Box turned = lit_box(0, 0, 800, 600);
  pf::set_transform(0, 2, 2);
  SetUp();
  pf::draw_text(text, 100, 100);
  Box doubled = lit_box(0, 0, 800, 600);
  SetUp();
  pf::set_transform(0, -1, 1);
  pf::draw_text(text, 400, 100);
  Box mirrored = lit_box(0, 0, 800, 600);

  ASSERT_FALSE(plain.empty());
  // left and top are the lit box's offsets from the drawing point 100, 100.
  int w = plain.x1 - plain.x0, h = plain.y1 - plain.y0, left = plain.x0 - 100, top = plain.y0 - 100;
  // Turned clockwise about 400, 300, the line's horizontal offsets become offsets down the screen,
  // and its top offset becomes a distance to the left of x 400.
  EXPECT_NEAR(turned.y0, 300 + left, 1);
  EXPECT_NEAR(turned.y1 - turned.y0, w, 1);
  EXPECT_NEAR(turned.x1, 400 - top, 1);
  EXPECT_NEAR(turned.x1 - turned.x0, h, 1);
  EXPECT_NEAR(doubled.x0, 100 + 2 * left, 1);
  EXPECT_NEAR(doubled.y0, 100 + 2 * top, 1);
  EXPECT_NEAR(doubled.x1 - doubled.x0, 2 * w, 2);
  // Mirroring flips only x, so the box ends at 400 - left and its rows stay where they were.
  EXPECT_NEAR(mirrored.x1, 400 - left, 1);
  EXPECT_NEAR(mirrored.x1 - mirrored.x0, w, 1);
  EXPECT_EQ(mirrored.y0, plain.y0);
}

TEST_F(Text, NarrowGlyphsSurviveShrinkingAndTurningTogether) {
  // The story book's text: 16 pixels at 0.9, turned by one degree. Each narrow glyph
  // alone must still leave a visible stroke.
  pf::set_image_font(comic(16));
  for (const char16_t* glyph : {u"l", u"i", u"!", u"."}) {
    SCOPED_TRACE(pf::text_to_utf8(glyph));
    SetUp();
    // Rotation -1 turns the line by one degree in the direction opposite to the 90 used above.
    pf::set_transform(-1, 0.9, 0.9);
    pf::draw_text(glyph, 100, 100);
    pf::set_transform(0, 1, 1);
    EXPECT_FALSE(lit_box(90, 90, 30, 30).empty());
  }
}

TEST_F(Text, TheBuiltInFontIsAnObjectAndNullSelectsIt) {
  pf::FontRef builtin = pf::get_image_font();
  ASSERT_NE(builtin, nullptr);
  // The built-in font must measure like DejaVu Sans at 13 pixels, monochrome.
  Reference ref(kDejaVu, 13, false);
  EXPECT_EQ(pf::text_width(u"Player name"), ref.width(u"Player name"));
  EXPECT_EQ(pf::text_height(), ref.height());

  pf::FontRef font = comic(16);
  pf::set_image_font(font);
  EXPECT_EQ(pf::get_image_font(), font);
  pf::set_image_font(nullptr);
  EXPECT_EQ(pf::get_image_font(), builtin);
  pf::set_image_font(font);
  pf::close_graphics();
  ASSERT_TRUE(pf::open_graphics(800, 600, 0, 60, 0));
  EXPECT_EQ(pf::get_image_font(), builtin) << "opening selects the built-in font";
}

TEST_F(Text, MissingCharactersUseGlyphZeroAndUnreadableFontsAreNull) {
  pf::set_image_font(comic(16));
  Reference ref(kComic, 16, true);
  // Glyph index 0 is the face's fallback glyph, so every character the face lacks adds its
  // advance.
  int notdef = int(ref.load(0)->advance.x / 64);
  EXPECT_EQ(pf::text_width(u"\u4e00"), notdef);
  EXPECT_EQ(pf::text_width(u"a\u4e00\u4e01"), ref.width(u"a") + 2 * notdef);

  EXPECT_EQ(pf::load_image_font(u"gfx/missing.ttf", 16, pf::FONT_SMOOTH), nullptr);
  session.write_file("gfx/broken.ttf", "not a font at all");
  EXPECT_EQ(pf::load_image_font(u"gfx/broken.ttf", 16, pf::FONT_SMOOTH), nullptr);
  // After the failed loads, drawing empty text must still run without crashing.
  pf::draw_text(u"", 10, 10);
}

TEST_F(Text, FontsStayDrawableAcrossAReopen) {
  pf::FontRef font = comic(24);
  pf::set_image_font(font);
  pf::draw_text(u"Hen", 100, 100);   // glyph textures made on this display
  Box before = lit_box(0, 0, 300, 200);
  pf::close_graphics();
  ASSERT_TRUE(pf::open_graphics(800, 600, 0, 60, 0));
  SetUp();
  pf::set_image_font(font);
  pf::draw_text(u"Hen", 100, 100);
  Box after = lit_box(0, 0, 300, 200);
  ASSERT_FALSE(after.empty());
  // x0, x1 and y1 of the lit box must come out the same after the reopen as before it.
  EXPECT_EQ(after.x0, before.x0);
  EXPECT_EQ(after.x1, before.x1);
  EXPECT_EQ(after.y1, before.y1);
}

}  // namespace

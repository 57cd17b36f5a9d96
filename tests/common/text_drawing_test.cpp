// Shadowed and wrapped text, checked against the same lines drawn one by one.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "common/text_drawing.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "support/headless_session.h"

namespace {

// The canvas after `draw`, on a grey ground so that black and white both show.
std::vector<uint8_t> Render(const std::function<void()>& draw) {
  pf::set_clear_color(90, 90, 90);
  pf::clear_screen();
  pf::set_color(255, 255, 255);
  draw();
  return pf::headless::canvas()->pixels;
}

// What a wrapped paragraph must look like: each line white over a black shadow.
void DrawLines(const std::vector<std::u16string>& lines, int x, int y, int indent) {
  for (const std::u16string& line : lines) {
    pf::set_color(0, 0, 0);
    pf::draw_text(line, x + 1 + indent, y + 1);
    pf::set_color(255, 255, 255);
    pf::draw_text(line, x + indent, y);
    y += pf::text_height() + 2;
    indent = 0;
  }
}

}  // namespace

TEST(DrawWrappedText, BreaksAtSpacesAndNeverLoopsOnLongWords) {
  test::HeadlessSession s;
  pf::set_image_font(nullptr);
  // Widths are built from the built-in font's own advances of "a" and " ".
  const int a = pf::text_width(u"a");
  const int sp = pf::text_width(u" ");
  const int pitch = pf::text_height() + 2;
  struct Case {
    const char* name;
    std::u16string text;
    int width;
    int indent;
    std::vector<std::u16string> lines;
    int lastLine;   // index of the returned y in line pitches
  };
  const Case cases[] = {
      {"fits", u"aa aa", 4 * a + sp, 0, {u"aa aa"}, 0},
      {"fits exactly with indent", u"aa", 2 * a + 5, 5, {u"aa"}, 0},
      {"three lines", u"aaa aaa aaa", 3 * a + sp, 0, {u"aaa", u"aaa", u"aaa"}, 2},
      {"two words per line", u"aa aa aa aa", 4 * a + sp, 0, {u"aa aa", u"aa aa"}, 1},
      {"indent on the first line only", u"aa aa aa", 4 * a + sp, a, {u"aa", u"aa aa"}, 1},
      {"overflowing character is a space", u"aaa aaa", 3 * a, 0, {u"aaa", u"aaa"}, 1},
      {"trailing space that breaks", u"aaa ", 3 * a, 0, {u"aaa"}, 1},
      {"empty text", u"", 100, 0, {}, 0},
      {"word wider than the line", u"aaaaaaa", 3 * a, 0, {u"aaa", u"aaa", u"a"}, 2},
      {"long word after a short one", u"a aaaaa", 3 * a, 0, {u"a", u"aaa", u"aa"}, 2},
      {"glyph wider than the line", u"aa a", a - 1, 0, {u"a", u"a", u"", u"a"}, 4},
      {"indent wider than the line", u"aa", a, a, {u"a", u"a"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int x = 40, y = 100;
    int returned = 0;
    int r = 0, g = 0, b = 0;
    std::vector<uint8_t> got = Render([&] {
      returned = DrawWrappedText(c.text, nullptr, x, y, c.width, c.indent);
      pf::get_color(r, g, b);
    });
    std::vector<uint8_t> want = Render([&] { DrawLines(c.lines, x, y, c.indent); });
    EXPECT_EQ(returned, y + c.lastLine * pitch);
    EXPECT_TRUE(got == want) << "the drawn lines differ";
    EXPECT_EQ(r + g + b, 3 * 255);
  }
}

TEST(DrawShadowText, ShadowsAlignmentColourAndFont) {
  test::HeadlessSession s;
  pf::set_image_font(nullptr);
  const std::u16string text = u"iaa";   // an odd width: centring rounds toward zero
  const int w = pf::text_width(text);
  ASSERT_EQ(w % 2, 1);
  struct Case {
    const char* name;
    int align;
    int offset;
  };
  const Case cases[] = {{"left", ALIGN_LEFT, 0}, {"centred", ALIGN_CENTRE, w / 2}, {"right", ALIGN_RIGHT, w}, {"unknown", 7, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int r = 0, g = 0, b = 0;
    std::vector<uint8_t> got = Render([&] {
      DrawShadowText(text, 300, 200, nullptr, c.align, 200, 30, 40);
      pf::get_color(r, g, b);
    });
    std::vector<uint8_t> want = Render([&] {
      pf::set_color(0, 0, 0);
      pf::draw_text(text, 300 + 1 - c.offset, 201);
      pf::set_color(100, 100, 100);
      pf::draw_text(text, 300 - 1 - c.offset, 199);
      pf::set_color(200, 30, 40);
      pf::draw_text(text, 300 - c.offset, 200);
    });
    EXPECT_TRUE(got == want);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 255);
  }

  // A font given becomes current and stays; a null font keeps whatever is current.
  pf::FontRef comic = pf::load_image_font(pf::text_from_utf8(std::string(ZELVORA_DIST_DIR) + "/gfx/comic.ttf"), 16, 4);
  if (!comic) GTEST_SKIP() << "no built font to switch to";
  pf::set_image_font(nullptr);
  pf::FontRef builtin = pf::get_image_font();
  DrawShadowText(text, 10, 10, comic, ALIGN_LEFT, 255, 255, 255);
  EXPECT_EQ(pf::get_image_font(), comic);
  DrawShadowText(text, 10, 10, nullptr, ALIGN_CENTRE, 255, 255, 255);
  EXPECT_EQ(pf::get_image_font(), comic);
  EXPECT_NE(builtin, comic);
}

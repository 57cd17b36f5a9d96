#include "common/text_drawing.h"

#include "platform/draw.h"

void DrawShadowText(const pf::Text& text, int x, int y, const pf::FontRef& font, int align, int r, int g, int b) {
  if (font) pf::set_image_font(font);
  int offset = 0;
  if (align == ALIGN_CENTRE) offset = pf::text_width(text) / 2;
  else if (align == ALIGN_RIGHT) offset = pf::text_width(text);
  pf::set_color(0, 0, 0);
  pf::draw_text(text, x + 1 - offset, y + 1);
  pf::set_color(100, 100, 100);
  pf::draw_text(text, x - 1 - offset, y - 1);
  pf::set_color(r, g, b);
  pf::draw_text(text, x - offset, y);
  pf::set_color(255, 255, 255);
}

namespace {

void DrawWrappedLine(const pf::Text& line, int x, int y) {
  pf::set_color(0, 0, 0);
  pf::draw_text(line, x + 1, y + 1);
  pf::set_color(255, 255, 255);
  pf::draw_text(line, x, y);
}

}  // namespace

int DrawWrappedText(const pf::Text& text, const pf::FontRef& font, int x, int y, int width, int indent) {
  pf::set_image_font(font);
  const int n = static_cast<int>(text.size());
  pf::Text line;
  int start = 0;
  for (int i = 0; i < n; ++i) {
    line += text[i];
    if (pf::text_width(line) + indent <= width) continue;
    // Break at the nearest space of this line, never before its start.
    int brk = i;
    while (brk > start && text[brk] != u' ') --brk;
    int next;   // first character of the next line
    if (text[brk] == u' ') {
      next = brk + 1;              // the space itself is drawn on neither line
    } else if (i > start) {
      brk = next = i;              // no space: break before the overflowing character
    } else {
      brk = next = i + 1;          // one glyph wider than the line stands alone
    }
    DrawWrappedLine(text.substr(start, brk - start), x + indent, y);
    y = y + pf::text_height() + 2;
    indent = 0;
    line.clear();
    start = next;
    i = next - 1;                  // gather again from the next line's first character
  }
  if (!line.empty()) DrawWrappedLine(line, x + indent, y);
  return y;
}

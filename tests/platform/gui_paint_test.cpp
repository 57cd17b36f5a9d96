// The converter window's client area as painted in memory: strips, etched line, label
// text kept inside its rectangle.
#include <gtest/gtest.h>

#include "platform/gui/gui_internal.h"

namespace {

using pf::gui::Colour;

bool Is(const pf::PixmapRef& c, int x, int y, Colour want) {
  const uint8_t* p = pf::pixmap_pixel_ptr(c, x, y);
  return p && p[0] == want.r && p[1] == want.g && p[2] == want.b;
}

// Dark pixels (text) inside a rectangle of the canvas.
int Ink(const pf::PixmapRef& c, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(y1, c->height); ++y)
    for (int x = std::max(0, x0); x < std::min(x1, c->width); ++x)
      if (pf::pixmap_pixel_ptr(c, x, y)[0] < 128) ++n;
  return n;
}

TEST(ConverterWindow, PaintsStripsSeparatorAndClippedLabels) {
  // No GUI driver started: the window lives in memory only.
  pf::GadgetRef window = pf::create_window(u"test", 200, 220, 420, 140, nullptr, 15);
  pf::create_label(u"Converting graphics - please wait", 10, 10, 300, 12, window, 0);
  pf::create_label(u"not applicable", 10, 24, 280, 12, window, 3);
  pf::GadgetRef narrow = pf::create_label(u"WWWWWWWWWWWWWWWWWWWW", 10, 60, 30, 20, window, 0);
  pf::create_label(u"", 200, 32, 100, 20, window, 0);
  pf::PixmapRef canvas = pf::create_pixmap(420, 140, pf::PF_RGBA8888, 4);
  pf::gui::paint_window(*window, canvas);

  const int top = pf::gui::kMenuStrip;
  const int bottom = 140 - pf::gui::kStatusStrip;
  struct Spot {
    const char* what;
    int x, y;
    Colour colour;
  };
  const Spot spots[] = {
      {"menu strip", 300, 5, pf::gui::kMenuColour},
      {"background", 350, 80, pf::gui::kBackground},
      {"separator shadow", 150, top + 24, pf::gui::kShadow},
      {"separator highlight", 150, top + 25, pf::gui::kHighlight},
      {"past the separator's end", 295, top + 24, pf::gui::kBackground},
      {"status strip edge", 100, bottom, pf::gui::kShadow},
      {"status strip", 100, bottom + 10, pf::gui::kBackground},
  };
  for (const Spot& s : spots) EXPECT_TRUE(Is(canvas, s.x, s.y, s.colour)) << s.what;

  // The heading shows, inside its own rectangle only.
  EXPECT_GT(Ink(canvas, 10, top + 10, 310, top + 22), 50);
  EXPECT_EQ(Ink(canvas, 0, top + 22, 420, top + 24), 0);
  // Text wider than its label is cut at the label's edge.
  EXPECT_GT(Ink(canvas, 10, top + 60, 40, top + 80), 20);
  EXPECT_EQ(Ink(canvas, 40, top + 55, 420, top + 85), 0);
  // The separator's text is never shown.
  EXPECT_EQ(Ink(canvas, 0, top + 26, 420, top + 36), 0);

  // A new text replaces the old one.
  pf::set_gui_text(narrow, u"");
  pf::gui::paint_window(*window, canvas);
  EXPECT_EQ(Ink(canvas, 10, top + 60, 40, top + 80), 0);
  EXPECT_EQ(pf::gui_text(narrow), u"");
}

}  // namespace

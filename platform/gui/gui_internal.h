// The converter window's elements and the painter of its client area, shared by the
// window module and the tests. Never included by game code.
#pragma once
#include <vector>
#include "platform/gui.h"
#include "platform/pixmap.h"

namespace pf {

struct Gadget {
  enum Kind { WINDOW, LABEL };
  Kind kind = LABEL;
  Text text;
  int x = 0, y = 0, width = 0, height = 0;
  int style = 0;
  Gadget* window = nullptr;            // a label's window (windows live to the end)
  std::vector<GadgetRef> labels;       // a window's labels, in creation order
};

}  // namespace pf

namespace pf::gui {

// Label styles.
constexpr int kPlainText = 0;
constexpr int kEtchedLine = 3;

// Heights of the empty menu strip above the labels and the status strip at the bottom.
constexpr int kMenuStrip = 20;
constexpr int kStatusStrip = 20;

struct Colour {
  uint8_t r, g, b;
};
constexpr Colour kBackground{240, 240, 240};
constexpr Colour kMenuColour{252, 252, 252};
constexpr Colour kShadow{160, 160, 160};
constexpr Colour kHighlight{255, 255, 255};
constexpr Colour kTextColour{0, 0, 0};

// Paints the client area of `window` into `canvas` (RGBA8888, any size): the strips,
// then the labels in creation order, each plain text label in the built-in font clipped
// to its rectangle, each etched line across its width. Label positions count from
// below the menu strip.
void paint_window(const Gadget& window, const PixmapRef& canvas);

}  // namespace pf::gui

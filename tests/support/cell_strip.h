// Pictures for checking where and which cell a game object draws: a strip of cells, each
// filled with a colour of its own, and the reading of a canvas pixel back to a cell.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/draw.h"
#include "platform/pixmap.h"
#include "support/headless_session.h"

namespace test {

inline Rgba CellColour(int cell) {
  return Rgba{uint8_t(20 + 17 * cell), uint8_t(250 - 17 * cell), 128, 255};
}

// A strip of `cells` cells of w x h, cut like the game's own strips (loaded from a PNG in
// the working folder, flags 0, handle at the top-left). Cell n has the colour of cell
// firstColour + n.
inline pf::ImageRef MakeCellStrip(const std::string& name, int cells, int w, int h, int firstColour = 0) {
  pf::PixmapRef pm = pf::create_pixmap(w * cells, h, pf::PF_RGBA8888, 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w * cells; ++x) {
      const Rgba c = CellColour(firstColour + x / w);
      uint8_t* p = pf::pixmap_pixel_ptr(pm, x, y);
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(name).parent_path(), ec);
  const pf::Text path = pf::text_from_utf8(name + ".png");
  pf::save_png(pm, path, 1);
  return pf::load_anim_image(path, w, h, 0, cells, 0);
}

// The cell drawn at a canvas pixel at this alpha over black, or -1 for none.
inline int CellAt(int x, int y, double alpha = 1.0) {
  const Rgba got = canvas_pixel(x, y);
  for (int cell = 0; cell < 13; ++cell) {
    const Rgba c = CellColour(cell);
    if (std::abs(got.r - c.r * alpha) <= 3 && std::abs(got.g - c.g * alpha) <= 3 &&
        std::abs(got.b - c.b * alpha) <= 3)
      return cell;
  }
  return -1;
}

}  // namespace test

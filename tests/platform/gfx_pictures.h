// Small pictures for the drawing and collision tests, drawn as rows of characters.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "platform/draw.h"
#include "platform/pixmap.h"
#include "support/headless_session.h"

namespace gfxtest {

// One character per pixel: '#' opaque white, '.' fully transparent, 'R', 'G', 'B' opaque
// primaries, 'K' opaque black, 'h' white at alpha 128, 'l' white at alpha 127.
inline pf::PixmapRef pattern_pixmap(const std::vector<std::string>& rows) {
  int w = int(rows.at(0).size()), h = int(rows.size());
  pf::PixmapRef pm = pf::create_pixmap(w, h, pf::PF_RGBA8888, 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      test::Rgba c{0, 0, 0, 0};
      switch (rows[size_t(y)][size_t(x)]) {
        case '#': c = {255, 255, 255, 255}; break;
        case 'R': c = {255, 0, 0, 255}; break;
        case 'G': c = {0, 255, 0, 255}; break;
        case 'B': c = {0, 0, 255, 255}; break;
        case 'K': c = {0, 0, 0, 255}; break;
        case 'h': c = {255, 255, 255, 128}; break;
        case 'l': c = {255, 255, 255, 127}; break;
        default: break;
      }
      uint8_t* p = pf::pixmap_pixel_ptr(pm, x, y);
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
    }
  }
  return pm;
}

inline pf::ImageRef pattern_image(const std::vector<std::string>& rows, int flags = 0) {
  return pf::create_image_from_pixmap(pattern_pixmap(rows), flags);
}

// A w x h picture of one colour.
inline pf::ImageRef solid_image(int w, int h, test::Rgba c, int flags = 0) {
  pf::PixmapRef pm = pf::create_pixmap(w, h, pf::PF_RGBA8888, 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = pf::pixmap_pixel_ptr(pm, x, y);
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
    }
  }
  return pf::create_image_from_pixmap(pm, flags);
}

}  // namespace gfxtest

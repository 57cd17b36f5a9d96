// The drawing module's cheaper routes through the software renderer (plain copies of
// opaque pictures, stretches kept from draw to draw) give exactly the pixels of the
// renderer's general path.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include "platform/draw.h"
#include "platform/frame.h"
#include "platform/gfx/gfx_internal.h"
#include "platform/headless.h"
#include "support/headless_session.h"

namespace {

// Every texel different, so that any change in sampling shows; `opaque` or alphas
// spread over 0..255.
pf::ImageRef noise_image(int w, int h, int seed, bool opaque, int flags) {
  pf::PixmapRef pm = pf::create_pixmap(w, h, pf::PF_RGBA8888, 4);
  uint32_t v = 2166136261u ^ uint32_t(seed);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = pf::pixmap_pixel_ptr(pm, x, y);
      for (int c = 0; c < 4; ++c) {
        // The step runs once per channel, and only the top byte is kept, because the low bits of
        // this kind of generator repeat with short periods.
        v = v * 1664525u + 1013904223u;
        p[c] = uint8_t(v >> 24);
      }
      // Alpha is overwritten only after the generator has stepped four times, so one seed gives
      // the same colours whether the picture is opaque or not.
      if (opaque) p[3] = 255;
    }
  }
  return pf::create_image_from_pixmap(pm, flags);
}

struct Case {
  const char* name;
  bool opaque;
  int flags;
  int blend;
  double alpha;
  int r, g, b;
  double sx, sy;
  double x, y;
};

// The canvas after a busy background and the case's picture, drawn three times over
// (the cheaper routes start on a repeated draw).
pf::PixmapRef draw_case(const Case& c, bool fast) {
  // The switch holds for all three draws and is turned back on afterwards.
  pf::gfx::set_fast_paths(fast);
  // Made once and reused by every call, so the general and fast renders start from identical
  // pixels.
  static const pf::ImageRef background = noise_image(800, 600, 1, true, 0);
  pf::ImageRef picture = noise_image(120, 90, 2, c.opaque, c.flags);
  for (int i = 0; i < 3; ++i) {
    // The background is drawn with the solid blend, which ignores the drawing alpha, so the case's
    // alpha left over from the previous pass has no effect. The identity transform and white keep
    // it untinted and in place.
    pf::set_blend(pf::BLEND_SOLID);
    pf::set_transform(0, 1, 1);
    pf::set_color(255, 255, 255);
    pf::draw_image(background, 0, 0);
    pf::set_blend(c.blend);
    pf::set_alpha(c.alpha);
    pf::set_color(c.r, c.g, c.b);
    pf::set_scale(c.sx, c.sy);
    pf::draw_image(picture, c.x, c.y);
  }
  pf::gfx::set_fast_paths(true);
  return pf::headless::canvas();
}

// The dimensions come from a, both maps are assumed to use 4 bytes a pixel, and the search runs
// row by row. An empty string means that every byte matched.
std::string first_difference(const pf::Pixmap& a, const pf::Pixmap& b) {
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const uint8_t* p = a.pixels.data() + size_t(y) * a.pitch + size_t(x) * 4;
      const uint8_t* q = b.pixels.data() + size_t(y) * b.pitch + size_t(x) * 4;
      for (int k = 0; k < 4; ++k) {
        if (p[k] != q[k]) {
          return "at " + std::to_string(x) + "," + std::to_string(y) + " channel " + std::to_string(k) + ": " +
                 std::to_string(p[k]) + " against " + std::to_string(q[k]);
        }
      }
    }
  }
  return "";
}

TEST(DrawingFastPaths, GiveThePixelsOfTheGeneralPath) {
  test::HeadlessSession session;
  const int kFiltered = pf::IMG_FILTERED;
  // The cases cover opaque and translucent pictures, filtered and unfiltered, stretched and
  // shrunk, under the alpha, mask, light and shade blends, with tints, fades, fractional positions
  // and pictures running off the canvas.
  const Case cases[] = {
      {"opaque, unscaled, alpha blend", true, 0, pf::BLEND_ALPHA, 1.0, 255, 255, 255, 1, 1, 10.5, 20.25},
      {"opaque, unscaled, tinted", true, 0, pf::BLEND_ALPHA, 1.0, 200, 120, 40, 1, 1, 300, 200},
      {"opaque, unscaled, faded", true, 0, pf::BLEND_ALPHA, 0.6, 255, 255, 255, 1, 1, 300, 200},
      {"opaque, unscaled, mask blend", true, 0, pf::BLEND_MASK, 1.0, 255, 255, 255, 1, 1, 300, 200},
      {"opaque, unscaled, partly off the canvas", true, 0, pf::BLEND_ALPHA, 1.0, 255, 255, 255, 1, 1, -30.5, 550},
      {"translucent, unscaled", false, 0, pf::BLEND_ALPHA, 1.0, 255, 255, 255, 1, 1, 100, 100},
      {"opaque filtered, stretched", true, kFiltered, pf::BLEND_ALPHA, 1.0, 255, 255, 255, 1.5625, 1.171875, 0, 0},
      {"opaque filtered, stretched, tinted", true, kFiltered, pf::BLEND_ALPHA, 1.0, 90, 200, 255, 2.5, 1.5, 33.7, 41},
      {"translucent filtered, stretched", false, kFiltered, pf::BLEND_ALPHA, 1.0, 255, 255, 255, 1.7, 1.3, 12, 7},
      {"translucent filtered, stretched, faded", false, kFiltered, pf::BLEND_ALPHA, 0.45, 255, 255, 255, 1.7, 1.3,
       12, 7},
      {"translucent filtered, shrunk, mask blend", false, kFiltered, pf::BLEND_MASK, 1.0, 255, 255, 255, 0.8, 0.6,
       400, 300},
      {"filtered, stretched, light blend", false, kFiltered, pf::BLEND_LIGHT, 0.8, 255, 200, 255, 1.25, 1.25, 50, 60},
      {"filtered, stretched, shade blend", false, kFiltered, pf::BLEND_SHADE, 0.7, 255, 255, 255, 1.25, 1.25, 50,
       60},
      {"filtered, stretched over the edge", true, kFiltered, pf::BLEND_ALPHA, 1.0, 255, 255, 255, 2, 2, 700, 500},
      {"opaque, stretched unfiltered", true, 0, pf::BLEND_ALPHA, 1.0, 255, 255, 255, 1.5625, 1.171875, 0, 0},
      {"opaque, stretched unfiltered, tinted", true, 0, pf::BLEND_MASK, 1.0, 10, 250, 128, 1.3, 2.1, 99.5, 3},
      {"opaque, shrunk unfiltered", true, 0, pf::BLEND_ALPHA, 1.0, 255, 255, 255, 0.7, 0.55, 640, 480},
      {"translucent, stretched unfiltered", false, 0, pf::BLEND_ALPHA, 1.0, 255, 255, 255, 1.5, 1.5, 20, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pf::PixmapRef general = draw_case(c, false);
    pf::PixmapRef fast = draw_case(c, true);
    ASSERT_TRUE(general && fast);
    // Comparing against the empty string makes a failure print where the first difference lies.
    EXPECT_EQ(first_difference(*fast, *general), "");
  }
}

}  // namespace

// Draws a typical play frame many times and prints the median time per frame: a tiled
// 800 x 600 background of 13 pieces, 40 rotated and scaled sprites, a few lines of text.
// First on the headless backend, then through an SDL window when a display is present.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/internal/hooks.h"
#include "platform/runtime.h"

namespace {

constexpr int kFrames = 300;
constexpr int kPieces = 13;
constexpr int kSprites = 40;

pf::ImageRef make_image(int w, int h, int seed, bool round) {
  pf::PixmapRef pm = pf::create_pixmap(w, h, pf::PF_RGBA8888, 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = pf::pixmap_pixel_ptr(pm, x, y);
      p[0] = static_cast<uint8_t>(x * 3 + seed * 40);
      p[1] = static_cast<uint8_t>(y * 2 + seed * 17);
      p[2] = static_cast<uint8_t>((x ^ y) + seed);
      double dx = x - w / 2.0, dy = y - h / 2.0;
      p[3] = !round || dx * dx + dy * dy < (w / 2.0) * (w / 2.0) ? 255 : 0;
    }
  }
  return pf::create_image_from_pixmap(pm, 0);
}

struct Scene {
  std::vector<pf::ImageRef> pieces;   // 13 vertical strips side by side
  std::vector<pf::ImageRef> sprites;
  Scene() {
    for (int i = 0, x = 0; i < kPieces; ++i) {
      int w = (800 - x) / (kPieces - i);
      pieces.push_back(make_image(w, 600, i, false));
      x += w;
    }
    for (int i = 0; i < 4; ++i) {
      pf::ImageRef s = make_image(48 + i * 8, 48 + i * 8, i + 20, true);
      pf::mid_handle_image(s);
      sprites.push_back(s);
    }
  }
  void draw(int frame) const {
    pf::set_blend(pf::BLEND_ALPHA);
    pf::set_alpha(1);
    pf::set_color(255, 255, 255);
    pf::set_transform(0, 1, 1);
    int x = 0;
    for (const pf::ImageRef& p : pieces) {
      pf::draw_image(p, x, 0);
      x += pf::image_width(p);
    }
    for (int i = 0; i < kSprites; ++i) {
      double t = frame * 0.02 + i;
      pf::set_transform(std::fmod(frame * 3.0 + i * 17, 360), 0.6 + 0.4 * std::sin(t), 0.8);
      pf::draw_image(sprites[i % sprites.size()], 40 + (i % 10) * 75, 80 + (i / 10) * 120 + 20 * std::cos(t));
    }
    pf::set_transform(0, 1, 1);
    pf::set_color(250, 240, 120);
    pf::draw_text(u"Score 012345   Level 7   Eggs 31", 20, 10);
    pf::draw_text(u"Caught 120  Broken 3  Time 01:42", 20, 30);
    pf::set_color(255, 255, 255);
    pf::draw_text(u"Press Escape to pause", 300, 570);
  }
};

// Median milliseconds per frame of drawing and flipping.
double measure(const Scene& scene) {
  std::vector<double> ms;
  for (int f = 0; f < kFrames; ++f) {
    auto t0 = std::chrono::steady_clock::now();
    scene.draw(f);
    pf::flip_frame(0);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

}  // namespace

int main() {
  pf::start_font_loader();
  pf::headless::Config cfg;
  cfg.max_frames = kFrames * 4;
  pf::headless::install(cfg);
  pf::start_graphics_driver();
  if (!pf::open_graphics(800, 600, 0, 60, 0)) {
    std::fprintf(stderr, "headless graphics did not open\n");
    return 1;
  }
  Scene scene;
  measure(scene);   // textures made, caches warm
  std::printf("headless: %.3f ms per frame (median of %d)\n", measure(scene), kFrames);
  pf::headless::uninstall();

  pf::start_graphics_driver();   // the SDL backend
  if (!pf::open_graphics(800, 600, 0, 60, 0)) {
    std::printf("sdl: no display, not measured\n");
    return 0;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(pf::internal::canvas_renderer(), &info);
  measure(scene);
  std::printf("sdl window (%s): %.3f ms per frame (median of %d)\n", info.name ? info.name : "?", measure(scene),
              kFrames);
  pf::close_graphics();
  return 0;
}

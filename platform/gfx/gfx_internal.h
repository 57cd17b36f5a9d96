// Shared pieces of the drawing module: the drawing state, drawable pictures with their
// per-display texture cache, the image record, and the routine that draws a picture
// under the current state. Never included by game code.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "platform/draw.h"

struct SDL_Texture;
struct SDL_Renderer;

namespace pf::gfx {

struct DrawState {
  int clear_r = 0, clear_g = 0, clear_b = 0;
  int r = 255, g = 255, b = 255;
  double alpha = 1.0;
  int blend = BLEND_MASK;
  double rotation = 0.0;
  double sx = 1.0, sy = 1.0;
  int mask_r = 0, mask_g = 0, mask_b = 0;
  bool auto_mid = false;
};
DrawState& state();

// One RGBA8888 bitmap that can be drawn. Textures are made from the kept pixels on first
// use in a display generation; every live picture is registered so that all textures can
// be dropped before the renderer that owns them is destroyed.
class Picture {
 public:
  Picture(PixmapRef rgba, bool linear);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  const PixmapRef& pixels() const { return rgba_; }
  int width() const { return rgba_->width; }
  int height() const { return rgba_->height; }
  // Texture variants: as loaded; every texel opaque; colours premultiplied by alpha;
  // or, for 1..255, alpha binarised: 255 where the texel's alpha is at least that, else 0.
  static constexpr int kAsLoaded = -1;
  static constexpr int kOpaque = 0;
  static constexpr int kPremultiplied = 256;
  SDL_Texture* texture(SDL_Renderer* renderer, int variant);
  // True when every texel is opaque: blending such a picture at full alpha changes
  // nothing against a plain copy.
  bool opaque() const { return opaque_; }
  bool linear() const { return linear_; }
  // A filtered picture stretched to w x h the way SDL's software blitter stretches it on
  // its way to the canvas, kept while the same size is asked for draw after draw (a
  // background stretched over the screen); null the first time a size is asked for.
  SDL_Texture* stretched(SDL_Renderer* renderer, int variant, int w, int h);
  void forget();

 private:
  struct Cached {
    int variant;
    SDL_Texture* texture;
  };
  struct Stretch {
    int variant = 0, w = 0, h = 0;
    bool operator==(const Stretch&) const = default;
  };
  void begin_generation();
  PixmapRef rgba_;
  bool linear_;
  bool opaque_;
  int generation_ = -1;
  std::vector<Cached> cached_;
  Stretch last_stretch_;
  Stretch stretch_;
  SDL_Texture* stretch_texture_ = nullptr;
};

// One frame of an image: its mip levels (level 0 is the picture itself) and the
// collision mask (1 where alpha >= 128), row by row. Copies of a kept image share the
// pictures (internal::gfx_keep_loaded_pictures).
struct Cell {
  std::vector<std::shared_ptr<Picture>> levels;
  std::vector<uint8_t> solid;
};

// Off: every draw goes through the renderer's general path (tests compare the two).
void set_fast_paths(bool on);

// Mip level for a draw at scale (sx, sy) when `count` levels exist.
int mip_level(double sx, double sy, int count);

}  // namespace pf::gfx

namespace pf {

struct Image {
  int width = 0;              // one cell
  int height = 0;
  double handle_x = 0.0;
  double handle_y = 0.0;
  int flags = 0;
  std::vector<gfx::Cell> cells;
  PixmapRef source;           // the first cell in the format it was loaded in
};

}  // namespace pf

namespace pf::gfx {

// Draws a picture of logical size w x h (a mip level is stretched over the full size)
// with its handle (hx, hy) on (x, y), under the current colour, alpha, blend, rotation
// and scale.
void draw_picture(Picture& pic, double w, double h, double hx, double hy, double x, double y);

// Exact sine and cosine of degrees at multiples of 90, so that quarter turns map pixel
// centres without rounding noise.
void sin_cos_deg(double degrees, double& s, double& c);

void select_builtin_font();

}  // namespace pf::gfx

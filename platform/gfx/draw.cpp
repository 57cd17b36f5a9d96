// Drawing images and rectangles into the canvas under the current state.
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include "platform/frame.h"
#include "platform/gfx/gfx_internal.h"
#include "platform/internal/hooks.h"

namespace pf::gfx {

// How the current blend mode draws: which texture variant, the colour and alpha to
// modulate with, and SDL's blend mode. False when nothing would be drawn.
struct BlendSetup {
  int variant;
  Uint8 r, g, b, alpha;
  SDL_BlendMode mode;
};

static bool blend_setup(BlendSetup& out) {
  const DrawState& s = state();
  Uint8 alpha = Uint8(std::lround(s.alpha * 255.0));
  out = {Picture::kAsLoaded, Uint8(s.r), Uint8(s.g), Uint8(s.b), alpha, SDL_BLENDMODE_BLEND};
  switch (s.blend) {
    case BLEND_MASK: {
      // Alpha test: a texel shows, opaque, where texel alpha x drawing alpha >= 0.5.
      if (s.alpha <= 0.0) return false;
      double threshold = std::ceil(127.5 / s.alpha);
      if (threshold > 255.0) return false;
      out.variant = int(threshold);
      out.alpha = 255;
      return true;
    }
    case BLEND_SOLID:
      out.variant = Picture::kOpaque;
      out.alpha = 255;
      out.mode = SDL_BLENDMODE_NONE;
      return true;
    case BLEND_LIGHT:
      out.mode = SDL_BLENDMODE_ADD;
      return alpha > 0;
    case BLEND_SHADE:
      // SDL multiplies by the colour as it stands and keeps (1 - alpha) of the
      // background: premultiplied colours make a transparent or faded texel darken less.
      out.variant = Picture::kPremultiplied;
      out.r = Uint8(std::lround(s.r * s.alpha));
      out.g = Uint8(std::lround(s.g * s.alpha));
      out.b = Uint8(std::lround(s.b * s.alpha));
      out.mode = SDL_BLENDMODE_MUL;
      return alpha > 0;
    default:
      return alpha > 0;
  }
}

namespace {

bool fast_paths = true;

bool software_renderer(SDL_Renderer* ren) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(ren, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// SDL's software renderer spends most of a frame in its general blitters. Where a
// cheaper route gives the very same pixels it is taken: an opaque picture drawn at full
// alpha is copied instead of blended (blending an opaque texel is a copy), and a
// filtered picture stretched to the same size draw after draw is stretched once and
// then drawn unscaled (the renderer stretches through a temporary copy on every draw,
// and blends that copy as it is). Mirrored or turned draws and GPU renderers keep the
// general path.
SDL_Texture* fast_texture(Picture& pic, SDL_Renderer* ren, BlendSetup& blend, SDL_FRect& dst) {
  if (!fast_paths || state().rotation != 0.0 || !software_renderer(ren)) return nullptr;
  int w = int(dst.w), h = int(dst.h);
  bool copy = pic.opaque() && blend.alpha == 255 && blend.mode == SDL_BLENDMODE_BLEND;
  if (w == pic.width() && h == pic.height()) {
    if (!copy) return nullptr;
    blend.mode = SDL_BLENDMODE_NONE;
    return pic.texture(ren, Picture::kOpaque);
  }
  // Only wholly inside the canvas: clipping moves where SDL starts sampling.
  int x0 = int(dst.x), y0 = int(dst.y);
  if (x0 < 0 || y0 < 0 || x0 + w > graphics_width() || y0 + h > graphics_height()) return nullptr;
  if (blend.mode == SDL_BLENDMODE_NONE) return nullptr;   // stretched without a copy in between
  if (copy && !pic.linear()) {
    blend.mode = SDL_BLENDMODE_NONE;
    return pic.texture(ren, Picture::kOpaque);
  }
  SDL_Texture* tex = pic.stretched(ren, blend.variant, w, h);
  if (!tex) return nullptr;
  if (copy) blend.mode = SDL_BLENDMODE_NONE;
  dst.w = float(w);
  dst.h = float(h);
  return tex;
}

}  // namespace

void set_fast_paths(bool on) { fast_paths = on; }

void draw_picture(Picture& pic, double w, double h, double hx, double hy, double x, double y) {
  SDL_Renderer* ren = internal::canvas_renderer();
  const DrawState& s = state();
  BlendSetup blend;
  if (!ren || s.sx == 0.0 || s.sy == 0.0 || !blend_setup(blend)) return;
  double ax = std::abs(s.sx), ay = std::abs(s.sy);
  // The handle is mirrored with the picture, so a negative scale mirrors about it.
  double cx = (s.sx >= 0 ? hx : w - hx) * ax;
  double cy = (s.sy >= 0 ? hy : h - hy) * ay;
  SDL_FRect dst{float(x - cx), float(y - cy), float(w * ax), float(h * ay)};
  SDL_FPoint pivot{float(cx), float(cy)};
  int flip = (s.sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (s.sy < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_Texture* tex = flip ? nullptr : fast_texture(pic, ren, blend, dst);
  if (!tex) tex = pic.texture(ren, blend.variant);
  if (!tex) return;
  SDL_SetTextureColorMod(tex, blend.r, blend.g, blend.b);
  SDL_SetTextureAlphaMod(tex, blend.alpha);
  SDL_SetTextureBlendMode(tex, blend.mode);
  SDL_RenderCopyExF(ren, tex, nullptr, &dst, s.rotation, &pivot, SDL_RendererFlip(flip));
}

}  // namespace pf::gfx

namespace pf {

void draw_image(const ImageRef& img, double x, double y, int frame) {
  if (!img || frame < 0 || frame >= int(img->cells.size())) return;
  gfx::Cell& cell = img->cells[size_t(frame)];
  const gfx::DrawState& s = gfx::state();
  int level = gfx::mip_level(s.sx, s.sy, int(cell.levels.size()));
  gfx::draw_picture(*cell.levels[size_t(level)], img->width, img->height, img->handle_x, img->handle_y, x, y);
}

void draw_rect(double x, double y, double w, double h) {
  // One white texel stretched over the rectangle: the same path as images, so every
  // blend mode and the transform apply alike. (The software renderer turns untextured
  // axis-aligned geometry into plain fills that lose the light and shade modes.)
  static gfx::Picture* white = [] {
    PixmapRef pm = create_pixmap(1, 1, PF_RGBA8888, 4);
    std::fill(pm->pixels.begin(), pm->pixels.end(), uint8_t(255));
    return new gfx::Picture(pm, false);
  }();
  if (w == 0.0 || h == 0.0) return;
  // (x, y) is a corner; a negative size extends left or up from it, and rotation and
  // scale act about it.
  gfx::draw_picture(*white, std::abs(w), std::abs(h), w < 0 ? -w : 0.0, h < 0 ? -h : 0.0, x, y);
}

}  // namespace pf

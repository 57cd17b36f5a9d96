// Drawing images and rectangles into the canvas under the current state.
#include <SDL.h>
#include <cmath>
#include "platform/gfx/gfx_internal.h"
#include "platform/internal/hooks.h"

namespace pf::gfx {

// How the current blend mode draws: which texture variant, the alpha to modulate with,
// and SDL's blend mode. False when nothing would be drawn.
struct BlendSetup {
  int variant;        // -1 the texture as loaded, else a binarised copy (see Picture)
  Uint8 alpha;
  SDL_BlendMode mode;
};

static bool blend_setup(BlendSetup& out) {
  const DrawState& s = state();
  switch (s.blend) {
    case BLEND_MASK: {
      // Alpha test: a texel shows where texel alpha x drawing alpha >= 0.5.
      if (s.alpha <= 0.0) return false;
      double threshold = std::ceil(127.5 / s.alpha);
      if (threshold > 255.0) return false;
      out = {int(threshold), 255, SDL_BLENDMODE_BLEND};
      return true;
    }
    case BLEND_SOLID:
      out = {0, 255, SDL_BLENDMODE_NONE};
      return true;
    case BLEND_LIGHT:
      out = {-1, Uint8(std::lround(s.alpha * 255.0)), SDL_BLENDMODE_ADD};
      return out.alpha > 0;
    case BLEND_SHADE:
      out = {-1, Uint8(std::lround(s.alpha * 255.0)), SDL_BLENDMODE_MUL};
      return out.alpha > 0;
    default:
      out = {-1, Uint8(std::lround(s.alpha * 255.0)), SDL_BLENDMODE_BLEND};
      return out.alpha > 0;
  }
}

void draw_picture(Picture& pic, double w, double h, double hx, double hy, double x, double y) {
  SDL_Renderer* ren = internal::canvas_renderer();
  const DrawState& s = state();
  BlendSetup blend;
  if (!ren || s.sx == 0.0 || s.sy == 0.0 || !blend_setup(blend)) return;
  SDL_Texture* tex = pic.texture(ren, blend.variant);
  if (!tex) return;
  double ax = std::abs(s.sx), ay = std::abs(s.sy);
  // The handle is mirrored with the picture, so a negative scale mirrors about it.
  double cx = (s.sx >= 0 ? hx : w - hx) * ax;
  double cy = (s.sy >= 0 ? hy : h - hy) * ay;
  SDL_FRect dst{float(x - cx), float(y - cy), float(w * ax), float(h * ay)};
  SDL_FPoint pivot{float(cx), float(cy)};
  int flip = (s.sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (s.sy < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureColorMod(tex, Uint8(s.r), Uint8(s.g), Uint8(s.b));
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
  SDL_Renderer* ren = internal::canvas_renderer();
  const gfx::DrawState& s = gfx::state();
  if (!ren || w == 0.0 || h == 0.0 || s.sx == 0.0 || s.sy == 0.0) return;
  gfx::BlendSetup blend;   // under the mask blend: drawn opaque when alpha >= 0.5
  if (!gfx::blend_setup(blend)) return;
  // Corners relative to (x, y); a negative size extends left or up. Rotation and scale
  // act about (x, y), as for an image whose handle is its top-left corner.
  double u[4] = {std::fmin(0.0, w), std::fmax(0.0, w), std::fmax(0.0, w), std::fmin(0.0, w)};
  double v[4] = {std::fmin(0.0, h), std::fmin(0.0, h), std::fmax(0.0, h), std::fmax(0.0, h)};
  double sn, cs;
  gfx::sin_cos_deg(s.rotation, sn, cs);
  SDL_Vertex vert[4];
  for (int i = 0; i < 4; ++i) {
    double lx = u[i] * s.sx, ly = v[i] * s.sy;
    vert[i].position = {float(x + cs * lx - sn * ly), float(y + sn * lx + cs * ly)};
    vert[i].color = {Uint8(s.r), Uint8(s.g), Uint8(s.b), blend.alpha};
    vert[i].tex_coord = {0.0f, 0.0f};
  }
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetRenderDrawBlendMode(ren, blend.mode);
  SDL_RenderGeometry(ren, nullptr, vert, 4, kIndices, 6);
}

}  // namespace pf

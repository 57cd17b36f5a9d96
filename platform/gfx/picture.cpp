// Drawable pictures and their texture cache. Textures belong to one renderer, which dies
// with every close_graphics; pixels are kept, so a picture can always make its textures
// again on the next display.
#include <SDL.h>
#include <algorithm>
#include <cstring>
#include <unordered_set>
#include "platform/gfx/gfx_internal.h"
#include "platform/internal/hooks.h"

namespace pf::gfx {

namespace {

// Never destroyed: pictures held by static objects may outlive any other static.
std::unordered_set<Picture*>& registry() {
  static auto* live = new std::unordered_set<Picture*>;
  return *live;
}

// `pixels` in `format`, `pitch` bytes a row.
SDL_Texture* make_texture(SDL_Renderer* ren, Uint32 format, int w, int h, const void* pixels, int pitch,
                          bool linear) {
  SDL_Texture* tex = SDL_CreateTexture(ren, format, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex) {
    internal::warn_once("texture", std::string("cannot create a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(tex, nullptr, pixels, pitch);
  SDL_SetTextureScaleMode(tex, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return tex;
}

SDL_Texture* make_texture(SDL_Renderer* ren, const Pixmap& pm, bool linear) {
  return make_texture(ren, SDL_PIXELFORMAT_RGBA32, pm.width, pm.height, pm.pixels.data(), pm.pitch, linear);
}

// Opaque texels in the canvas's own format: the software renderer copies them row by
// row instead of converting every pixel.
SDL_Texture* make_opaque_texture(SDL_Renderer* ren, const Pixmap& pm, bool linear) {
  std::vector<Uint32> argb(size_t(pm.width) * pm.height);
  SDL_ConvertPixels(pm.width, pm.height, SDL_PIXELFORMAT_RGBA32, pm.pixels.data(), pm.pitch,
                    SDL_PIXELFORMAT_ARGB8888, argb.data(), pm.width * 4);
  return make_texture(ren, SDL_PIXELFORMAT_ARGB8888, pm.width, pm.height, argb.data(), pm.width * 4, linear);
}

bool all_opaque(const Pixmap& pm) {
  for (int y = 0; y < pm.height; ++y) {
    const uint8_t* p = pm.pixels.data() + size_t(y) * pm.pitch;
    for (int x = 0; x < pm.width; ++x) {
      if (p[x * 4 + 3] != 255) return false;
    }
  }
  return true;
}

// The pixels a texture variant is made from (see Picture).
Pixmap variant_pixels(const Pixmap& src, int variant) {
  Pixmap out = src;
  for (int y = 0; y < out.height; ++y) {
    uint8_t* p = out.pixels.data() + size_t(y) * out.pitch;
    for (int x = 0; x < out.width; ++x, p += 4) {
      if (variant == Picture::kPremultiplied) {
        for (int c = 0; c < 3; ++c) p[c] = uint8_t((p[c] * p[3] + 127) / 255);
      } else {
        p[3] = p[3] >= variant ? 255 : 0;
      }
    }
  }
  return out;
}

}  // namespace

Picture::Picture(PixmapRef rgba, bool linear)
    : rgba_(std::move(rgba)), linear_(linear), opaque_(all_opaque(*rgba_)) {
  registry().insert(this);
}

Picture::~Picture() {
  forget();
  registry().erase(this);
}

void Picture::forget() {
  if (cached_.empty()) return;   // pictures dropped at exit, after the display closed
  // Textures of an earlier generation died with their renderer; only the live ones
  // may be destroyed.
  if (generation_ == internal::display_generation() && internal::canvas_renderer()) {
    for (const auto& c : cached_) SDL_DestroyTexture(c.texture);
    if (stretch_texture_) SDL_DestroyTexture(stretch_texture_);
  }
  cached_.clear();
  stretch_texture_ = nullptr;
}

void Picture::begin_generation() {
  int generation = internal::display_generation();
  if (generation == generation_) return;
  cached_.clear();   // left over from a renderer that no longer exists
  stretch_texture_ = nullptr;
  last_stretch_ = {};
  generation_ = generation;
}

SDL_Texture* Picture::texture(SDL_Renderer* ren, int variant) {
  if (!ren || rgba_->width <= 0 || rgba_->height <= 0) return nullptr;
  begin_generation();
  for (const auto& c : cached_) {
    if (c.variant == variant) return c.texture;
  }
  SDL_Texture* tex = variant == kAsLoaded ? make_texture(ren, *rgba_, linear_)
                     : variant == kOpaque ? make_opaque_texture(ren, variant_pixels(*rgba_, variant), linear_)
                                          : make_texture(ren, variant_pixels(*rgba_, variant), linear_);
  if (!tex) return nullptr;
  // A fade under the mask blend asks for a new threshold each frame: keep only the two
  // latest binarised copies.
  auto binarised = [](const Cached& c) { return c.variant > kOpaque && c.variant < kPremultiplied; };
  if (binarised({variant, nullptr}) && std::count_if(cached_.begin(), cached_.end(), binarised) >= 2) {
    auto oldest = std::find_if(cached_.begin(), cached_.end(), binarised);
    SDL_DestroyTexture(oldest->texture);
    cached_.erase(oldest);
  }
  cached_.push_back({variant, tex});
  return tex;
}

SDL_Texture* Picture::stretched(SDL_Renderer* ren, int variant, int w, int h) {
  if (!ren || !linear_ || rgba_->width <= 0 || rgba_->height <= 0 || w <= 0 || h <= 0) return nullptr;
  begin_generation();
  Stretch want{variant, w, h};
  if (stretch_texture_ && stretch_ == want) return stretch_texture_;
  bool repeated = last_stretch_ == want;
  last_stretch_ = want;
  if (!repeated) return nullptr;   // a size that changes every draw is not worth keeping
  // SDL filters a blended or modulated stretch into a temporary copy, stretched without
  // blending, and blends that; the same stretch here gives the same texels.
  Pixmap pm = variant == kAsLoaded ? *rgba_ : variant_pixels(*rgba_, variant);
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(pm.pixels.data(), pm.width, pm.height, 32, pm.pitch,
                                                        SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Texture* tex = nullptr;
  if (src && out && SDL_SoftStretchLinear(src, nullptr, out, nullptr) == 0) {
    tex = make_texture(ren, SDL_PIXELFORMAT_RGBA32, w, h, out->pixels, out->pitch, linear_);
  }
  SDL_FreeSurface(out);
  SDL_FreeSurface(src);
  if (!tex) return nullptr;
  if (stretch_texture_) SDL_DestroyTexture(stretch_texture_);
  stretch_texture_ = tex;
  stretch_ = want;
  return tex;
}

}  // namespace pf::gfx

namespace pf::internal {

void gfx_forget_textures() {
  for (gfx::Picture* p : gfx::registry()) p->forget();
}

}  // namespace pf::internal

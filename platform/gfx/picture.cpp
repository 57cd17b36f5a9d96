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

SDL_Texture* make_texture(SDL_Renderer* ren, const Pixmap& pm, bool linear) {
  SDL_Texture* tex = SDL_CreateTexture(ren, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       pm.width, pm.height);
  if (!tex) {
    internal::warn_once("texture", std::string("cannot create a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(tex, nullptr, pm.pixels.data(), pm.pitch);
  SDL_SetTextureScaleMode(tex, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return tex;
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

Picture::Picture(PixmapRef rgba, bool linear) : rgba_(std::move(rgba)), linear_(linear) {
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
  }
  cached_.clear();
}

SDL_Texture* Picture::texture(SDL_Renderer* ren, int variant) {
  if (!ren || rgba_->width <= 0 || rgba_->height <= 0) return nullptr;
  int generation = internal::display_generation();
  if (generation != generation_) {
    cached_.clear();   // left over from a renderer that no longer exists
    generation_ = generation;
  }
  for (const auto& c : cached_) {
    if (c.variant == variant) return c.texture;
  }
  SDL_Texture* tex = variant == kAsLoaded ? make_texture(ren, *rgba_, linear_)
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

}  // namespace pf::gfx

namespace pf::internal {

void gfx_forget_textures() {
  for (gfx::Picture* p : gfx::registry()) p->forget();
}

}  // namespace pf::internal

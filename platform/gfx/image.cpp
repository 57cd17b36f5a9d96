// Images: pixel maps from the loader chain, cut into cells, masked, colour-bled for
// filtering, mip-mapped, with collision masks. Loading needs no graphics.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include "platform/gfx/gfx_internal.h"
#include "platform/internal/hooks.h"

namespace pf::gfx {

namespace {

// The part of `src` at (x, y) of size w x h in the same format; what lies outside the
// source stays zero (transparent for RGBA).
PixmapRef crop(const Pixmap& src, int x, int y, int w, int h) {
  PixmapRef out = create_pixmap(w, h, src.format, 4);
  if (!out) return nullptr;
  int bpp = bytes_per_pixel(src.format);
  int x0 = std::max(x, 0), x1 = std::min(x + w, src.width);
  for (int row = 0; row < h && x0 < x1; ++row) {
    int sy = y + row;
    if (sy < 0 || sy >= src.height) continue;
    std::memcpy(out->pixels.data() + size_t(row) * out->pitch + size_t(x0 - x) * bpp,
                src.pixels.data() + size_t(sy) * src.pitch + size_t(x0) * bpp, size_t(x1 - x0) * bpp);
  }
  return out;
}

void apply_mask_colour(Pixmap& pm, int r, int g, int b) {
  for (int y = 0; y < pm.height; ++y) {
    uint8_t* p = pm.pixels.data() + size_t(y) * pm.pitch;
    for (int x = 0; x < pm.width; ++x, p += 4) {
      if (p[0] == r && p[1] == g && p[2] == b) p[3] = 0;
    }
  }
}

// Fills the colour of every fully transparent pixel from the nearest pixel that is not
// (breadth first, four neighbours), so that linear filtering pulls no black into edges.
void bleed_colour(Pixmap& pm) {
  int w = pm.width, h = pm.height;
  std::vector<uint8_t> done(size_t(w) * h, 0);
  std::deque<int> queue;
  auto px = [&](int i) { return pm.pixels.data() + size_t(i / w) * pm.pitch + size_t(i % w) * 4; };
  for (int i = 0; i < w * h; ++i) {
    if (px(i)[3] != 0) {
      done[i] = 1;
      queue.push_back(i);
    }
  }
  while (!queue.empty()) {
    int i = queue.front();
    queue.pop_front();
    int x = i % w, y = i / w;
    const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& n : next) {
      if (n[0] < 0 || n[0] >= w || n[1] < 0 || n[1] >= h) continue;
      int j = n[1] * w + n[0];
      if (done[j]) continue;
      done[j] = 1;
      std::memcpy(px(j), px(i), 3);
      queue.push_back(j);
    }
  }
}

// Half size with a 2 x 2 box filter; colours are weighted by alpha so that transparent
// texels lend no colour to their neighbours.
PixmapRef half_size(const Pixmap& src) {
  int w = std::max(1, src.width / 2), h = std::max(1, src.height / 2);
  PixmapRef out = create_pixmap(w, h, PF_RGBA8888, 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      unsigned sum[3] = {0, 0, 0}, alpha = 0, plain[3] = {0, 0, 0};
      for (int k = 0; k < 4; ++k) {
        int sx = std::min(2 * x + (k & 1), src.width - 1);
        int sy = std::min(2 * y + (k >> 1), src.height - 1);
        const uint8_t* p = src.pixels.data() + size_t(sy) * src.pitch + size_t(sx) * 4;
        for (int c = 0; c < 3; ++c) {
          sum[c] += unsigned(p[c]) * p[3];
          plain[c] += p[c];
        }
        alpha += p[3];
      }
      uint8_t* q = out->pixels.data() + size_t(y) * out->pitch + size_t(x) * 4;
      for (int c = 0; c < 3; ++c) q[c] = uint8_t(alpha ? (sum[c] + alpha / 2) / alpha : (plain[c] + 2) / 4);
      q[3] = uint8_t((alpha + 2) / 4);
    }
  }
  return out;
}

Cell make_cell(PixmapRef rgba, int flags) {
  Cell cell;
  const Pixmap& pm = *rgba;
  cell.solid.resize(size_t(pm.width) * pm.height);
  for (int y = 0; y < pm.height; ++y) {
    const uint8_t* p = pm.pixels.data() + size_t(y) * pm.pitch;
    for (int x = 0; x < pm.width; ++x) cell.solid[size_t(y) * pm.width + x] = p[x * 4 + 3] >= 128;
  }
  bool linear = flags & IMG_FILTERED;
  if (linear) bleed_colour(*rgba);
  cell.levels.push_back(std::make_shared<Picture>(rgba, linear));
  if (flags & IMG_MIPMAPPED) {
    while (cell.levels.back()->width() > 1 || cell.levels.back()->height() > 1) {
      PixmapRef next = half_size(*cell.levels.back()->pixels());
      if (linear) bleed_colour(*next);
      cell.levels.push_back(std::make_shared<Picture>(next, linear));
    }
  }
  return cell;
}

// The flags a load goes by: automatic ones resolved, unknown bits dropped.
int load_flags(int flags) {
  if (flags == IMG_AUTO) flags = automatic_image_flags();
  return flags & (IMG_MASKED | IMG_FILTERED | IMG_MIPMAPPED);
}

// The handle every new image starts with: its top-left corner, or its middle while loads
// take automatic mid-handles.
void set_fresh_handle(const ImageRef& img) {
  img->handle_x = 0;
  img->handle_y = 0;
  if (state().auto_mid) mid_handle_image(img);
}

// The shared path of every load: `src` in any format, cut into `count` cells of
// cellW x cellH from cell `first`.
ImageRef build_image(const PixmapRef& src, int cellW, int cellH, int first, int count, int flags,
                     const std::string& name) {
  flags = load_flags(flags);
  // Always a private copy: masking and bleeding change it, the source stays as loaded.
  PixmapRef rgba = src->format == PF_RGBA8888 ? std::make_shared<Pixmap>(*src) : convert_pixmap(src, PF_RGBA8888);
  if (!rgba) return nullptr;
  const DrawState& st = state();
  if (flags & IMG_MASKED) apply_mask_colour(*rgba, st.mask_r, st.mask_g, st.mask_b);

  auto img = std::make_shared<Image>();
  img->width = cellW;
  img->height = cellH;
  img->flags = flags;
  bool whole = first == 0 && count == 1 && cellW == src->width && cellH == src->height;
  img->source = whole ? src : nullptr;
  int per_row = src->width / cellW;
  bool missing = false;
  for (int k = 0; k < count; ++k) {
    int index = first + k;
    int cx = per_row > 0 ? (index % per_row) * cellW : src->width;
    int cy = per_row > 0 ? (index / per_row) * cellH : src->height;
    if (cx + cellW > src->width || cy + cellH > src->height) missing = true;
    if (k == 0 && !img->source) img->source = crop(*src, cx, cy, cellW, cellH);
    PixmapRef pixels = whole ? rgba : crop(*rgba, cx, cy, cellW, cellH);
    if (!pixels) return nullptr;   // a cell too large to hold in memory
    img->cells.push_back(make_cell(std::move(pixels), flags));
  }
  if (missing) {
    internal::warn_once("cells:" + name, "image " + name + ": some cells lie outside the picture and stay transparent");
  }
  set_fresh_handle(img);
  return img;
}

// Everything a load builds its image from: the file, the cells cut from it, the flags, and
// the mask colour where they mask.
struct LoadKey {
  std::string name;
  bool whole;
  int cellW, cellH, first, count, flags;
  int mask_r, mask_g, mask_b;
  auto operator<=>(const LoadKey&) const = default;
};

// The images kept while keeping is on, as they were built.
bool keeping = false;
std::map<LoadKey, Image>& kept() {
  static auto* images = new std::map<LoadKey, Image>;   // never destroyed, like the pictures' registry
  return *images;
}

// A copy of the kept image, with the handle a fresh load would give it; null when none is kept.
ImageRef copy_of_kept(const LoadKey& key) {
  auto it = kept().find(key);
  if (it == kept().end()) return nullptr;
  auto img = std::make_shared<Image>(it->second);
  set_fresh_handle(img);
  return img;
}

// The whole picture as one cell, or cells of cellW x cellH.
ImageRef load_cells(const Text& path, bool whole, int cellW, int cellH, int first, int count, int flags) {
  std::string name = text_to_utf8(path);
  const DrawState& st = state();
  const int used = load_flags(flags);
  const bool masked = used & IMG_MASKED;
  const LoadKey key{name, whole, cellW, cellH, first, count, used,
                    masked ? st.mask_r : 0, masked ? st.mask_g : 0, masked ? st.mask_b : 0};
  ImageRef img = keeping ? copy_of_kept(key) : nullptr;
  if (!img) {
    PixmapRef pm = load_pixmap(path);
    if (pm && pm->width > 0 && pm->height > 0) {
      if (whole) img = build_image(pm, pm->width, pm->height, 0, 1, flags, name);
      else if (cellW > 0 && cellH > 0 && count > 0 && first >= 0) img = build_image(pm, cellW, cellH, first, count, flags, name);
    }
    if (img && keeping) kept().emplace(key, *img);
  }
  internal::note_load(name, img != nullptr);
  if (!img) internal::warn_once("load:" + name, "cannot load image " + name);
  return img;
}

}  // namespace

int mip_level(double sx, double sy, int count) {
  double s = std::max(std::abs(sx), std::abs(sy));
  if (count <= 1 || !(s < 1.0) || s <= 0.0) return 0;
  int level = int(std::floor(std::log2(1.0 / s)));
  return std::clamp(level, 0, count - 1);
}

}  // namespace pf::gfx

namespace pf::internal {

void gfx_keep_loaded_pictures(bool on) {
  gfx::keeping = on;
  if (!on) gfx::kept().clear();
}

}  // namespace pf::internal

namespace pf {

ImageRef load_image(const Text& path, int flags) {
  return gfx::load_cells(path, true, 0, 0, 0, 1, flags);
}

ImageRef load_anim_image(const Text& path, int cellW, int cellH, int first, int count, int flags) {
  return gfx::load_cells(path, false, cellW, cellH, first, count, flags);
}

ImageRef create_image_from_pixmap(const PixmapRef& pm, int flags) {
  if (!pm || pm->width <= 0 || pm->height <= 0) return nullptr;
  return gfx::build_image(pm, pm->width, pm->height, 0, 1, flags, "pixmap");
}

void set_image_handle(const ImageRef& img, double x, double y) {
  if (!img) return;
  img->handle_x = x;
  img->handle_y = y;
}

void mid_handle_image(const ImageRef& img) {
  if (!img) return;
  img->handle_x = img->width / 2;
  img->handle_y = img->height / 2;
}

int image_width(const ImageRef& img) { return img ? img->width : 0; }
int image_height(const ImageRef& img) { return img ? img->height : 0; }
int image_frames(const ImageRef& img) { return img ? int(img->cells.size()) : 0; }
double image_handle_x(const ImageRef& img) { return img ? img->handle_x : 0.0; }
double image_handle_y(const ImageRef& img) { return img ? img->handle_y : 0.0; }
PixmapRef image_pixmap(const ImageRef& img) { return img ? img->source : nullptr; }

}  // namespace pf

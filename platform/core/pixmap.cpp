// Pixel maps, conversions between the five formats, and the loader chain.
#include "platform/pixmap.h"

#include <cstring>
#include <limits>
#include <mutex>
#include <new>

namespace pf {

namespace {

// Every conversion between two different formats passes through this 8-bit RGBA value.
struct Rgba {
  uint8_t r, g, b, a;
};

// Grey copies its one byte into all three colour channels, and formats without alpha read as
// opaque 255; any unknown format is read as RGBA8888.
Rgba read_pixel(const uint8_t* p, int format) {
  switch (format) {
    case PF_I8: return {p[0], p[0], p[0], 255};
    case PF_BGR888: return {p[2], p[1], p[0], 255};
    case PF_RGB888: return {p[0], p[1], p[2], 255};
    case PF_BGRA8888: return {p[2], p[1], p[0], p[3]};
    default: return {p[0], p[1], p[2], p[3]};
  }
}

void write_pixel(uint8_t* p, int format, Rgba c) {
  switch (format) {
    // White gives (255·256 + 128) >> 8 = 255; pure red gives (255·77 + 128) >> 8 = 77, where the
    // 128 rounds to nearest.
    case PF_I8:   // luma with integer weights that sum to 256
      p[0] = static_cast<uint8_t>((c.r * 77 + c.g * 150 + c.b * 29 + 128) >> 8);
      break;
    case PF_BGR888: p[0] = c.b; p[1] = c.g; p[2] = c.r; break;
    case PF_RGB888: p[0] = c.r; p[1] = c.g; p[2] = c.b; break;
    case PF_BGRA8888: p[0] = c.b; p[1] = c.g; p[2] = c.r; p[3] = c.a; break;
    default: p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a; break;
  }
}

// Guards the loader chain, which is shared by register_pixmap_loader and load_pixmap_stream.
std::mutex loadersMutex;
std::vector<std::shared_ptr<PixmapLoader>>& loaders() {
  static std::vector<std::shared_ptr<PixmapLoader>> chain;   // front is asked first
  return chain;
}

}  // namespace

// Returns 0 for an unknown format, which callers use to refuse it.
int bytes_per_pixel(int format) {
  switch (format) {
    case PF_I8: return 1;
    case PF_BGR888:
    case PF_RGB888: return 3;
    case PF_BGRA8888:
    case PF_RGBA8888: return 4;
    default: return 0;
  }
}

// Rows are padded up to a multiple of align: width 3 in RGB888 with align 4 gives a row of 9 bytes
// and a pitch of (9 + 3) / 4 · 4 = 12. Returns nullptr on a bad format, size or alignment, or when
// memory runs out.
PixmapRef create_pixmap(int width, int height, int format, int align) {
  const int bpp = bytes_per_pixel(format);
  if (bpp == 0 || width <= 0 || height <= 0) return nullptr;
  if (align != 1 && align != 2 && align != 4 && align != 8) return nullptr;
  const int64_t row = int64_t(width) * bpp;
  const int64_t pitch = (row + align - 1) / align * align;
  // Offsets are computed in int, so the whole map must stay below 2 GiB.
  if (pitch > std::numeric_limits<int>::max() / height) return nullptr;
  auto pm = std::make_shared<Pixmap>();
  pm->width = width;
  pm->height = height;
  pm->format = format;
  pm->pitch = int(pitch);
  try {
    pm->pixels.assign(size_t(pitch) * size_t(height), 0);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return pm;
}

// Returns nullptr for a missing map or any coordinate outside it.
uint8_t* pixmap_pixel_ptr(const PixmapRef& pm, int x, int y) {
  if (!pm || x < 0 || y < 0 || x >= pm->width || y >= pm->height) return nullptr;
  return pm->pixels.data() + size_t(y) * size_t(pm->pitch) + size_t(x) * size_t(bytes_per_pixel(pm->format));
}

void convert_pixels(const uint8_t* src, int srcFormat, uint8_t* dst, int dstFormat, int count) {
  const int sb = bytes_per_pixel(srcFormat);
  const int db = bytes_per_pixel(dstFormat);
  if (!src || !dst || sb == 0 || db == 0 || count <= 0) return;
  // memmove keeps overlapping source and destination correct.
  if (srcFormat == dstFormat) {
    std::memmove(dst, src, size_t(count) * size_t(sb));
    return;
  }
  for (int i = 0; i < count; ++i) write_pixel(dst + size_t(i) * db, dstFormat, read_pixel(src + size_t(i) * sb, srcFormat));
}

// Converted row by row, because the two maps' pitches can differ.
PixmapRef convert_pixmap(const PixmapRef& pm, int format) {
  if (!pm) return nullptr;
  PixmapRef out = create_pixmap(pm->width, pm->height, format, 4);
  if (!out) return nullptr;
  for (int y = 0; y < pm->height; ++y)
    convert_pixels(pixmap_pixel_ptr(pm, 0, y), pm->format, pixmap_pixel_ptr(out, 0, y), format, pm->width);
  return out;
}

void register_pixmap_loader(std::shared_ptr<PixmapLoader> loader) {
  if (!loader) return;
  std::lock_guard<std::mutex> lock(loadersMutex);
  // Inserting at the front means the loader registered last is asked first: start_jpeg_loader runs
  // after start_png_loader, so JPEG is tried before PNG.
  loaders().insert(loaders().begin(), std::move(loader));
}

PixmapRef load_pixmap(const Text& path) {
  StreamRef s = read_stream(path);
  if (!s) return nullptr;
  PixmapRef pm = load_pixmap_stream(s);
  s->close();
  return pm;
}

PixmapRef load_pixmap_stream(const StreamRef& s) {
  if (!s) return nullptr;
  std::vector<std::shared_ptr<PixmapLoader>> chain;
  {
    std::lock_guard<std::mutex> lock(loadersMutex);
    // A copy is taken under the lock, so the loaders run without holding it and a registration
    // during a load cannot change the list being walked.
    chain = loaders();
  }
  const int64_t start = s->pos();
  for (const auto& loader : chain) {
    // Each loader starts from the same position, since a refused loader has already read its
    // signature bytes.
    s->seek(start);
    if (PixmapRef pm = loader->load(s)) return pm;
  }
  return nullptr;
}

}  // namespace pf

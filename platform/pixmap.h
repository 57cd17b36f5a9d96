// Pixel maps, the pixel-map loader chain, and PNG writing.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "files.h"

namespace pf {

enum PixelFormat {
  PF_I8 = 1,        // grey, one byte
  PF_BGR888 = 2,    // three bytes B, G, R
  PF_RGB888 = 3,    // three bytes R, G, B
  PF_BGRA8888 = 4,  // four bytes B, G, R, A
  PF_RGBA8888 = 5,  // four bytes R, G, B, A (a 32-bit word from the lowest byte up)
};
int bytes_per_pixel(int format);

struct Pixmap {
  int width = 0;
  int height = 0;
  int format = PF_RGBA8888;
  int pitch = 0;                 // bytes per row, a multiple of the alignment
  std::vector<uint8_t> pixels;
};
using PixmapRef = std::shared_ptr<Pixmap>;

// Rows aligned to `align` bytes (1, 2, 4 or 8); null when the size is impossible.
PixmapRef create_pixmap(int width, int height, int format, int align);
uint8_t* pixmap_pixel_ptr(const PixmapRef& pm, int x, int y);
// Converts `count` pixels. Grey expands to R=G=B with A=255; dropping alpha keeps B, G, R.
void convert_pixels(const uint8_t* src, int srcFormat, uint8_t* dst, int dstFormat, int count);
// A copy in another format (rows aligned to 4).
PixmapRef convert_pixmap(const PixmapRef& pm, int format);

// A loader returns null when the stream is not its format ("stream error": the next
// loader is asked after the stream is rewound); any exception it throws passes out.
class PixmapLoader {
 public:
  virtual ~PixmapLoader() = default;
  virtual PixmapRef load(const StreamRef& stream) = 0;
};
void register_pixmap_loader(std::shared_ptr<PixmapLoader> loader);  // at the head of the chain
PixmapRef load_pixmap(const Text& path);            // asks the chain; null when nobody can
PixmapRef load_pixmap_stream(const StreamRef& s);

// PNG writing: I8 -> grey, BGR/RGB -> RGB, BGRA/RGBA -> RGBA; zlib level 0..9 (0 stored).
// Returns 0 when the file cannot be opened or a later write fails (the partial file is
// removed), 1 on success.
int save_png(const PixmapRef& pm, const Text& path, int level);
// The same in two steps, so that the encoding can run on another thread: the bytes of
// the PNG file (empty when the pixel map cannot be written), then the file itself.
std::vector<uint8_t> encode_png(const PixmapRef& pm, int level);
int save_png_bytes(const std::vector<uint8_t>& png, const Text& path);

}  // namespace pf

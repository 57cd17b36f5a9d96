// PNG reading (a pixel-map loader) and writing, with libpng over platform streams.
// libpng reports errors by longjmp; everything that must survive one lives on the heap
// and is reached through a pointer that never changes after setjmp.
#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/loaders.h"
#include "platform/core/write_all.h"
#include "platform/internal/hooks.h"
#include "platform/pixmap.h"

namespace pf {

namespace {

struct PngRead {
  StreamRef stream;
  std::string error;
  PixmapRef result;
  std::vector<png_bytep> rows;
};

void read_error(png_structp png, png_const_charp message) {
  static_cast<PngRead*>(png_get_error_ptr(png))->error = message ? message : "";
  png_longjmp(png, 1);
}

void ignore_warning(png_structp, png_const_charp) {}

void read_data(png_structp png, png_bytep data, size_t length) {
  auto* st = static_cast<PngRead*>(png_get_io_ptr(png));
  if (st->stream->read(data, int(length)) != int(length)) png_error(png, "unexpected end of data");
}

// Runs the decoding proper; only called after setjmp was armed.
void decode_png(png_structp png, png_infop info, PngRead* st) {
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
  if (png_get_image_width(png, info) > png_uint_32(core::kMaxPictureSide) ||
      png_get_image_height(png, info) > png_uint_32(core::kMaxPictureSide))
    png_error(png, "image too large");
  const int type = png_get_color_type(png, info);
  const bool trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  png_set_expand(png);   // palette -> RGB, small greys -> 8 bits, tRNS -> alpha
  if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
  if (type == PNG_COLOR_TYPE_GRAY_ALPHA || (type == PNG_COLOR_TYPE_GRAY && trns)) png_set_gray_to_rgb(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);

  int format;
  switch (png_get_channels(png, info)) {
    case 1: format = PF_I8; break;
    case 3: format = PF_RGB888; break;
    case 4: format = PF_RGBA8888; break;
    default: png_error(png, "unsupported channel layout");
  }
  const int width = int(png_get_image_width(png, info));
  const int height = int(png_get_image_height(png, info));
  st->result = create_pixmap(width, height, format, 4);
  if (!st->result) png_error(png, "image too large");
  st->rows.resize(size_t(height));
  for (int y = 0; y < height; ++y) st->rows[size_t(y)] = pixmap_pixel_ptr(st->result, 0, y);
  png_read_image(png, st->rows.data());
  // Chunks after the image data are not needed, so a damaged tail does not lose the picture.
}

class PngLoader : public PixmapLoader {
 public:
  PixmapRef load(const StreamRef& stream) override {
    png_byte sig[8];
    if (stream->read(sig, 8) != 8 || png_sig_cmp(sig, 0, 8) != 0) return nullptr;
    auto st = std::make_unique<PngRead>();
    st->stream = stream;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, st.get(), read_error, ignore_warning);
    if (!png) return nullptr;
    png_infop info = png_create_info_struct(png);
    if (!info) {
      png_destroy_read_struct(&png, nullptr, nullptr);
      return nullptr;
    }
    png_set_read_fn(png, st.get(), read_data);
    if (setjmp(png_jmpbuf(png))) {
      png_destroy_read_struct(&png, &info, nullptr);
      internal::warn_once("png:" + st->error, "PNG image could not be decoded: " + st->error);
      return nullptr;
    }
    decode_png(png, info, st.get());
    png_destroy_read_struct(&png, &info, nullptr);
    return std::move(st->result);
  }
};

struct PngWrite {
  std::vector<uint8_t> bytes;
  std::vector<png_bytep> rows;
};

void write_data(png_structp png, png_bytep data, size_t length) {
  auto* st = static_cast<PngWrite*>(png_get_io_ptr(png));
  st->bytes.insert(st->bytes.end(), data, data + length);
}

void flush_data(png_structp) {}

void write_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void encode_png(png_structp png, png_infop info, const PixmapRef& pm, int level, PngWrite* st) {
  int type = PNG_COLOR_TYPE_RGB_ALPHA;
  if (pm->format == PF_I8) type = PNG_COLOR_TYPE_GRAY;
  else if (pm->format == PF_BGR888 || pm->format == PF_RGB888) type = PNG_COLOR_TYPE_RGB;
  png_set_write_fn(png, st, write_data, flush_data);
  png_set_compression_level(png, std::clamp(level, 0, 9));
  png_set_IHDR(png, info, png_uint_32(pm->width), png_uint_32(pm->height), 8, type, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  if (pm->format == PF_BGR888 || pm->format == PF_BGRA8888) png_set_bgr(png);
  st->rows.resize(size_t(pm->height));
  for (int y = 0; y < pm->height; ++y) st->rows[size_t(y)] = pixmap_pixel_ptr(pm, 0, y);
  png_write_image(png, st->rows.data());
  png_write_end(png, info);
}

// The whole libpng write into st->bytes; false after any libpng error.
bool write_png(PngWrite* st, const PixmapRef& pm, int level) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, write_error, ignore_warning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  encode_png(png, info, pm, level, st);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

namespace core {
std::shared_ptr<PixmapLoader> make_png_loader() { return std::make_shared<PngLoader>(); }
}  // namespace core

std::vector<uint8_t> encode_png(const PixmapRef& pm, int level) {
  if (!pm || bytes_per_pixel(pm->format) == 0 || pm->width <= 0 || pm->height <= 0) return {};
  auto st = std::make_unique<PngWrite>();
  // Room for the rows as they are, which a stored PNG needs, so that a large picture is
  // not copied again each time the buffer would grow.
  st->bytes.reserve(size_t(pm->height) * (size_t(pm->width) * 4 + 1) + 1024);
  if (!write_png(st.get(), pm, level)) return {};
  return std::move(st->bytes);
}

int save_png_bytes(const std::vector<uint8_t>& png, const Text& path) {
  if (png.empty()) return 0;
  if (path.compare(0, 8, u"incbin::") == 0) return 0;
  const std::string file = text_to_utf8(path);
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return 0;
  struct stat info;
  // Only an ordinary file is removed after a failure, never a device such as /dev/full.
  const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  bool ok = core::write_all(fd, png.data(), png.size()) == png.size();
  if (::close(fd) != 0) ok = false;
  if (!ok) {
    if (regular) ::unlink(file.c_str());
    return 0;
  }
  return 1;
}

int save_png(const PixmapRef& pm, const Text& path, int level) {
  return save_png_bytes(encode_png(pm, level), path);
}

}  // namespace pf

/*
 * Tests pixmaps and image loading: create_pixmap's row pitch and refusals, convert_pixels between
 * the five byte formats, and save_png round trips through load_pixmap. Fixtures written directly
 * with libpng and libjpeg cover colour types that save_png never writes, damaged files and the
 * header width limit. Embedded pictures and the order in which registered loaders are tried are
 * covered as well. Tests that load PNG or JPEG files call start_loaders first. Fixtures go into a
 * ScratchFolder under fixed names and are overwritten case by case.
 */
#include <gtest/gtest.h>

#include <png.h>
#include <sys/stat.h>

#include <functional>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "platform/pixmap.h"
#include "platform/runtime.h"
#include "tests/platform/core_scratch.h"

namespace {

using coretest::FileSizeLimit;
using coretest::ScratchFolder;

// The five pixel formats that every conversion and round-trip test loops over.
const int kFormats[] = {pf::PF_I8, pf::PF_BGR888, pf::PF_RGB888, pf::PF_BGRA8888, pf::PF_RGBA8888};

const char* format_name(int f) {
  switch (f) {
    case pf::PF_I8: return "I8";
    case pf::PF_BGR888: return "BGR888";
    case pf::PF_RGB888: return "RGB888";
    case pf::PF_BGRA8888: return "BGRA8888";
    case pf::PF_RGBA8888: return "RGBA8888";
    default: return "?";
  }
}

// Copies one pixel's bytes, as many as its format uses, so that pixels can be compared as vectors.
std::vector<uint8_t> bytes_at(const pf::PixmapRef& pm, int x, int y) {
  const uint8_t* p = pf::pixmap_pixel_ptr(pm, x, y);
  return std::vector<uint8_t>(p, p + pf::bytes_per_pixel(pm->format));
}

// Every test that loads PNG or JPEG files calls this before load_pixmap.
void start_loaders() {
  pf::start_png_loader();
  pf::start_jpeg_loader();
}

// Pitch is width times bytes per pixel, rounded up to the alignment; for example, 7 BGR888 pixels
// take 21 bytes, rounded to 22 for align 2. The buffer is pitch * height bytes. The refused cases
// are a zero or negative size, format 9, align 3, and sizes whose byte count is far too large.
TEST(Pixmap, RowsAreAlignedAndImpossibleSizesRefused) {
  struct Case { int w, h, format, align, pitch; };
  const Case cases[] = {
      {3, 2, pf::PF_RGB888, 4, 12}, {3, 2, pf::PF_I8, 1, 3},       {5, 1, pf::PF_I8, 8, 8},
      {2, 2, pf::PF_RGBA8888, 4, 8}, {7, 3, pf::PF_BGR888, 2, 22}, {1, 1, pf::PF_BGRA8888, 8, 8},
      // refused
      {0, 2, pf::PF_I8, 4, 0},      {2, -1, pf::PF_I8, 4, 0},      {2, 2, 9, 4, 0},
      {2, 2, pf::PF_I8, 3, 0},      {100000, 100000, pf::PF_RGBA8888, 4, 0},
      {2147483647, 1, pf::PF_RGBA8888, 4, 0},
  };
  for (const Case& c : cases) {
    pf::PixmapRef pm = pf::create_pixmap(c.w, c.h, c.format, c.align);
    const std::string name = std::to_string(c.w) + "x" + std::to_string(c.h) + " " + format_name(c.format) +
                             " align " + std::to_string(c.align);
    // A pitch of 0 in the table marks a case that must give a null pixmap.
    if (c.pitch == 0) {
      EXPECT_FALSE(pm) << name;
      continue;
    }
    ASSERT_TRUE(pm) << name;
    EXPECT_EQ(pm->pitch, c.pitch) << name;
    EXPECT_EQ(pm->pixels.size(), size_t(c.pitch * c.h)) << name;
    // The last pixel sits at (h - 1) * pitch + (w - 1) * bpp, so 3x2 RGB888 with align 4 gives 12
    // + 6 = 18. Coordinates outside the picture give nullptr.
    EXPECT_EQ(pf::pixmap_pixel_ptr(pm, c.w - 1, c.h - 1) - pm->pixels.data(),
              (c.h - 1) * c.pitch + (c.w - 1) * pf::bytes_per_pixel(c.format)) << name;
    EXPECT_EQ(pf::pixmap_pixel_ptr(pm, c.w, 0), nullptr) << name;
    EXPECT_EQ(pf::pixmap_pixel_ptr(pm, 0, -1), nullptr) << name;
  }
}

// The colour (10, 20, 30, 40) as each format stores it.
std::vector<uint8_t> sample_in(int format) {
  // I8 keeps one grey value: (77 * 10 + 150 * 20 + 29 * 30 + 128) / 256 = 4768 / 256, which
  // truncates to 18. The three-byte formats drop the alpha.
  switch (format) {
    case pf::PF_I8: return {18};   // (77 R + 150 G + 29 B + 128) / 256
    case pf::PF_BGR888: return {30, 20, 10};
    case pf::PF_RGB888: return {10, 20, 30};
    case pf::PF_BGRA8888: return {30, 20, 10, 40};
    default: return {10, 20, 30, 40};
  }
}

// Two pixels are converted, so a wrong stride shows in the second one, and the 0xEE filler after
// them must stay untouched.
TEST(ConvertPixels, BetweenAllFormats) {
  for (int src : kFormats) {
    for (int dst : kFormats) {
      std::vector<uint8_t> expected;
      if (src == pf::PF_I8) {
        // From I8 the grey goes into each colour channel with alpha 255; resize trims this to 3
        // bytes for the three-byte formats.
        expected = dst == pf::PF_I8 ? std::vector<uint8_t>{18} : std::vector<uint8_t>{18, 18, 18, 255};
        expected.resize(size_t(pf::bytes_per_pixel(dst)));
      } else {
        expected = sample_in(dst);
        const bool srcAlpha = src == pf::PF_BGRA8888 || src == pf::PF_RGBA8888;
        // A source without alpha gives 255 in the fourth byte instead of 40.
        if (expected.size() == 4 && !srcAlpha) expected[3] = 255;
      }
      std::vector<uint8_t> in = sample_in(src);
      in.insert(in.end(), in.begin(), in.end());   // two pixels
      std::vector<uint8_t> out(8, 0xEE);
      pf::convert_pixels(in.data(), src, out.data(), dst, 2);
      const size_t n = size_t(pf::bytes_per_pixel(dst));
      EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + n), expected)
          << format_name(src) << " -> " << format_name(dst);
      EXPECT_EQ(std::vector<uint8_t>(out.begin() + n, out.begin() + 2 * n), expected)
          << format_name(src) << " -> " << format_name(dst) << ", second pixel";
      if (2 * n < out.size()) {
        EXPECT_EQ(out[2 * n], 0xEE) << "wrote past the pixels";
      }
    }
  }
}

// A small picture whose every pixel differs, in the given format, rows aligned to 4.
pf::PixmapRef test_picture(int format, int w = 5, int h = 3) {
  // Built in RGBA8888 with align 1 and then converted. Each channel is a different function of x
  // and y, so a swapped channel or a shifted row changes the result; x * 50 stays at most 200 for
  // x up to 4.
  pf::PixmapRef rgba = pf::create_pixmap(w, h, pf::PF_RGBA8888, 1);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = pf::pixmap_pixel_ptr(rgba, x, y);
      p[0] = uint8_t(x * 50);
      p[1] = uint8_t(y * 80 + 7);
      p[2] = uint8_t(255 - x * 20 - y);
      p[3] = uint8_t(40 + x * 30 + y * 10);
    }
  pf::PixmapRef pm = pf::convert_pixmap(rgba, format);
  // Padding bytes must never reach the file.
  for (int y = 0; y < h; ++y)
    for (int i = w * pf::bytes_per_pixel(format); i < pm->pitch; ++i) pm->pixels[size_t(y * pm->pitch + i)] = 0xAB;
  return pm;
}

// save_png returns 1 on success. Loading gives I8 back for I8, RGB888 for either three-byte format
// and RGBA8888 for both four-byte ones, so the original is converted to that format before
// comparing. Levels 0, 6 and 9 cover stored and compressed data.
TEST(SavePng, RoundTripThroughTheLoaderChainForEveryFormat) {
  ScratchFolder dir;
  start_loaders();
  for (int format : kFormats) {
    for (int level : {0, 6, 9}) {
      const std::string name = std::string(format_name(format)) + " level " + std::to_string(level);
      pf::PixmapRef pm = test_picture(format);
      ASSERT_EQ(pf::save_png(pm, u"out.png", level), 1) << name;
      pf::PixmapRef back = pf::load_pixmap(u"out.png");
      ASSERT_TRUE(back) << name;
      const int expectedFormat = format == pf::PF_I8 ? pf::PF_I8
                                 : (format == pf::PF_BGR888 || format == pf::PF_RGB888) ? pf::PF_RGB888
                                                                                          : pf::PF_RGBA8888;
      EXPECT_EQ(back->format, expectedFormat) << name;
      ASSERT_EQ(back->width, 5) << name;
      ASSERT_EQ(back->height, 3) << name;
      pf::PixmapRef same = pf::convert_pixmap(pm, expectedFormat);
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(bytes_at(back, x, y), bytes_at(same, x, y)) << name << " at " << x << "," << y;
    }
  }
}

// 64x64x4 is 16384 zero bytes. Level 0 must store them as they are, so the file exceeds that size,
// while level 9 packs them under 1000 bytes.
TEST(SavePng, LevelZeroStoresUncompressed) {
  ScratchFolder dir;
  pf::PixmapRef pm = pf::create_pixmap(64, 64, pf::PF_RGBA8888, 4);   // all zero: very compressible
  ASSERT_EQ(pf::save_png(pm, u"stored.png", 0), 1);
  ASSERT_EQ(pf::save_png(pm, u"packed.png", 9), 1);
  EXPECT_GT(coretest::get_bytes("stored.png").size(), 64u * 64u * 4u);
  EXPECT_LT(coretest::get_bytes("packed.png").size(), 1000u);
}

// Each failure returns 0 and leaves neither out.png nor big.png behind. A 200x200 RGBA picture at
// level 0 holds 160000 bytes of pixels, far past the 100-byte limit, so the write fails partway.
TEST(SavePng, FailuresReturnZeroAndLeaveNoPartialFile) {
  ScratchFolder dir;
  pf::PixmapRef pm = test_picture(pf::PF_RGBA8888, 200, 200);
  EXPECT_EQ(pf::save_png(pm, u"missing/out.png", 6), 0);
  EXPECT_EQ(pf::save_png(nullptr, u"out.png", 6), 0);
  EXPECT_EQ(pf::file_type(u"out.png"), 0);
  mkdir("folder.png", 0755);
  EXPECT_EQ(pf::save_png(pm, u"folder.png", 6), 0);
  {
    FileSizeLimit limit(100);
    EXPECT_EQ(pf::save_png(pm, u"big.png", 0), 0);
  }
  EXPECT_EQ(pf::file_type(u"big.png"), 0) << "the partial file stays behind";

  struct stat before;
  if (stat("/dev/full", &before) == 0) {
    // The /dev/full case runs only where that device exists. Afterwards the device must still
    // exist as a character device, so cleanup after the failed save must not delete it.
    EXPECT_EQ(pf::save_png(pm, u"/dev/full", 0), 0);
    struct stat after;
    ASSERT_EQ(stat("/dev/full", &after), 0) << "a device was removed";
    EXPECT_TRUE(S_ISCHR(after.st_mode));
  }
}

// A PNG written directly with libpng, for colour types save_png never writes.
void write_raw_png(const char* path, int w, int h, int type, int depth, const std::vector<uint8_t>& data,
                   const std::vector<png_color>& palette = {}, const std::vector<png_byte>& alphas = {},
                   const png_color_16* greyKey = nullptr) {
  FILE* f = std::fopen(path, "wb");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_set_IHDR(png, info, w, h, depth, type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), int(palette.size()));
  // Palette tRNS entries give one alpha per index, while the grey key instead marks one grey value
  // as transparent.
  if (!alphas.empty()) png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
  if (greyKey) png_set_tRNS(png, info, nullptr, 0, const_cast<png_color_16*>(greyKey));
  png_write_info(png, info);
  // Row length is taken from the data size, so callers pass exactly h rows of already packed
  // bytes; for example, one byte 0x40 holds two 1-bit grey pixels, 0 and 1.
  const size_t rowBytes = data.size() / size_t(h);
  for (int y = 0; y < h; ++y) png_write_row(png, data.data() + size_t(y) * rowBytes);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

// A palette with tRNS loads as RGBA8888 and one without as RGB888, and 4-bit indexes are unpacked.
// 1-bit grey scales to 0 or 255. Grey stays I8 unless a transparent key or an alpha channel makes
// it RGBA8888. 16-bit samples keep their high byte, so 0x1234 gives 0x12.
TEST(PngLoader, ExpandsPalettesGreysTransparencyAndSixteenBits) {
  ScratchFolder dir;
  start_loaders();
  struct Case {
    const char* name;
    std::function<void()> write;
    int format;
    std::vector<uint8_t> first, second;   // the two pixels of the 2 x 1 picture
  };
  // The key's grey value is 200, so the first pixel (200) becomes transparent and the second (90)
  // stays opaque.
  static const png_color_16 greyKey = {0, 0, 0, 0, 200};
  const Case cases[] = {
      {"palette with alpha",
       [] { write_raw_png("p.png", 2, 1, PNG_COLOR_TYPE_PALETTE, 8, {1, 0}, {{1, 2, 3}, {200, 100, 50}}, {255, 128}); },
       pf::PF_RGBA8888, {200, 100, 50, 128}, {1, 2, 3, 255}},
      {"palette opaque",
       [] { write_raw_png("p.png", 2, 1, PNG_COLOR_TYPE_PALETTE, 8, {1, 0}, {{1, 2, 3}, {200, 100, 50}}); },
       pf::PF_RGB888, {200, 100, 50}, {1, 2, 3}},
      {"four-bit palette",
       [] { write_raw_png("p.png", 2, 1, PNG_COLOR_TYPE_PALETTE, 4, {0x10}, {{1, 2, 3}, {200, 100, 50}}); },
       pf::PF_RGB888, {200, 100, 50}, {1, 2, 3}},
      {"grey", [] { write_raw_png("p.png", 2, 1, PNG_COLOR_TYPE_GRAY, 8, {7, 250}); },
       pf::PF_I8, {7}, {250}},
      {"one-bit grey", [] { write_raw_png("p.png", 2, 1, PNG_COLOR_TYPE_GRAY, 1, {0x40}); },
       pf::PF_I8, {0}, {255}},
      {"grey with a transparent key",
       [] { write_raw_png("p.png", 2, 1, PNG_COLOR_TYPE_GRAY, 8, {200, 90}, {}, {}, &greyKey); },
       pf::PF_RGBA8888, {200, 200, 200, 0}, {90, 90, 90, 255}},
      {"grey and alpha", [] { write_raw_png("p.png", 2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {9, 99, 60, 255}); },
       pf::PF_RGBA8888, {9, 9, 9, 99}, {60, 60, 60, 255}},
      {"sixteen-bit RGB",
       [] { write_raw_png("p.png", 2, 1, PNG_COLOR_TYPE_RGB, 16, {0x12, 0x34, 0xAB, 0xCD, 0xFF, 0xFF, 0, 0, 1, 0, 2, 0}); },
       pf::PF_RGB888, {0x12, 0xAB, 0xFF}, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    c.write();
    pf::PixmapRef pm = pf::load_pixmap(u"p.png");
    ASSERT_TRUE(pm) << c.name;
    EXPECT_EQ(pm->format, c.format) << c.name;
    EXPECT_EQ(bytes_at(pm, 0, 0), c.first) << c.name;
    EXPECT_EQ(bytes_at(pm, 1, 0), c.second) << c.name;
  }
}

// A valid PNG is cut at several points or has its header chunk's CRC replaced. That CRC sits at
// bytes 29 to 32, after the 8-byte signature and the chunk's 4-byte length, 4-byte type and 13
// bytes of data. Each damaged case, plain text, empty bytes and a missing file must all load as
// null.
TEST(PngLoader, DamagedOrForeignFilesGiveNull) {
  ScratchFolder dir;
  start_loaders();
  ASSERT_EQ(pf::save_png(test_picture(pf::PF_RGB888, 40, 40), u"good.png", 6), 1);
  const std::string good = coretest::get_bytes("good.png");
  struct Case { const char* name; std::string bytes; };
  const Case cases[] = {
      {"cut after the header", good.substr(0, 40)},
      {"cut in the image data", good.substr(0, good.size() / 2)},
      {"only the signature", good.substr(0, 8)},
      {"bad chunk crc", good.substr(0, 29) + "\x01\x02\x03\x04" + good.substr(33)},
      {"text", "hello, world"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    coretest::put_bytes("bad.png", c.bytes);
    EXPECT_FALSE(pf::load_pixmap(u"bad.png")) << c.name;
  }
  EXPECT_FALSE(pf::load_pixmap(u"missing.png"));
}

// Writes a w x h JPEG at quality 95 in one flat colour; a grey picture uses only the colour's
// first byte.
void write_jpeg(const char* path, int w, int h, bool grey, const uint8_t colour[3]) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  FILE* f = std::fopen(path, "wb");
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = JDIMENSION(w);
  cinfo.image_height = JDIMENSION(h);
  cinfo.input_components = grey ? 1 : 3;
  cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 95, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<uint8_t> row;
  for (int x = 0; x < w; ++x) row.insert(row.end(), colour, colour + (grey ? 1 : 3));
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&cinfo, &r, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::fclose(f);
}

// JPEG is lossy, so sampled pixels are allowed to be up to 3 away from the colour. Colour loads as
// RGB888 and grey as I8; 33x17 leaves partial blocks at the right and bottom edges.
TEST(JpegLoader, DecodesColourAndGreyFixtures) {
  ScratchFolder dir;
  start_loaders();
  const uint8_t orange[3] = {200, 100, 50};
  struct Case { const char* name; bool grey; int format; std::vector<uint8_t> expected; };
  const Case cases[] = {
      {"colour", false, pf::PF_RGB888, {200, 100, 50}},
      {"grey", true, pf::PF_I8, {200}},
  };
  for (const Case& c : cases) {
    write_jpeg("pic.jpg", 33, 17, c.grey, orange);
    pf::PixmapRef pm = pf::load_pixmap(u"pic.jpg");
    ASSERT_TRUE(pm) << c.name;
    EXPECT_EQ(pm->format, c.format) << c.name;
    EXPECT_EQ(pm->width, 33) << c.name;
    EXPECT_EQ(pm->height, 17) << c.name;
    for (int y : {0, 8, 16})
      for (int x : {0, 16, 32}) {
        const std::vector<uint8_t> got = bytes_at(pm, x, y);
        for (size_t i = 0; i < got.size(); ++i)
          EXPECT_NEAR(got[i], c.expected[i], 3) << c.name << " at " << x << "," << y;
      }
  }
  // A damaged file gives null, never a crash.
  write_jpeg("pic.jpg", 33, 17, false, orange);
  const std::string bytes = coretest::get_bytes("pic.jpg");
  // Only the first 20 bytes are kept, so decoding cannot complete and must give null.
  coretest::put_bytes("cut.jpg", bytes.substr(0, 20));
  EXPECT_FALSE(pf::load_pixmap(u"cut.jpg"));
}

// A picture wider than any texture the game can use is refused from its header, before
// its pixels take memory; one at the limit still loads. The fixtures are one row high, so
// they stay small on disk while their headers ask for the extreme width.
TEST(LoaderChain, PicturesWiderThanTheLargestTextureAreRefused) {
  ScratchFolder dir;
  start_loaders();
  const uint8_t grey[3] = {90, 90, 90};
  struct Case { const char* name; int width; bool jpeg; bool loads; };
  const Case cases[] = {
      {"PNG at the limit", 16384, false, true},
      {"PNG one pixel past it", 16385, false, false},
      {"JPEG at the limit", 16384, true, true},
      {"JPEG one pixel past it", 16385, true, false},
  };
  // The fixtures are one row high, so even 16385 pixels make a small file; whether it loads
  // depends only on the width in its header.
  for (const Case& c : cases) {
    if (c.jpeg) {
      write_jpeg("wide.pic", c.width, 1, true, grey);
    } else {
      write_raw_png("wide.pic", c.width, 1, PNG_COLOR_TYPE_GRAY, 8, std::vector<uint8_t>(size_t(c.width), 90));
    }
    pf::PixmapRef pm = pf::load_pixmap(u"wide.pic");
    EXPECT_EQ(bool(pm), c.loads) << c.name;
    if (pm) {
      EXPECT_EQ(pm->width, c.width) << c.name;
    }
  }
}

// The PNG bytes are kept in a static string so they stay valid for the registry after the test
// ends. load_pixmap accepts incbin:: names as read_file does.
TEST(LoaderChain, EmbeddedPicturesLoad) {
  ScratchFolder dir;
  start_loaders();
  ASSERT_EQ(pf::save_png(test_picture(pf::PF_RGBA8888), u"logo.png", 6), 1);
  static const std::string bytes = coretest::get_bytes("logo.png");
  pf::register_embedded_file(u"gfx/core-test-logo.png", reinterpret_cast<const unsigned char*>(bytes.data()),
                             unsigned(bytes.size()));
  pf::PixmapRef pm = pf::load_pixmap(u"incbin::gfx/core-test-logo.png");
  ASSERT_TRUE(pm);
  EXPECT_EQ(pm->format, pf::PF_RGBA8888);
  EXPECT_EQ(bytes_at(pm, 4, 2), bytes_at(test_picture(pf::PF_RGBA8888), 4, 2));
}

// Loaders that claim only files starting with their own tag, so that they stay harmless
// for every other test after they were registered.
class TagLoader : public pf::PixmapLoader {
 public:
  TagLoader(std::string tag, int width, std::vector<std::string>* log) : tag_(std::move(tag)), width_(width), log_(log) {}
  // Logs its tag and the stream position it saw, then reads 6 bytes. It claims the stream only
  // when those bytes equal its tag, and the THROW! loader raises a runtime error instead of
  // returning a pixmap.
  pf::PixmapRef load(const pf::StreamRef& s) override {
    char head[6] = {};
    const int64_t at = s->pos();
    const int n = s->read(head, 6);
    log_->push_back(tag_ + "@" + std::to_string(at));
    // A short read or different leading bytes returns null, and load_pixmap then tries another
    // loader.
    if (n != 6 || std::string(head, 6) != tag_) return nullptr;
    if (tag_ == "THROW!") pf::raise_runtime_error(u"jas_image_decode failed");
    return pf::create_pixmap(width_, 1, pf::PF_I8, 1);
  }

 private:
  std::string tag_;
  int width_;
  std::vector<std::string>* log_;
};

// Loaders registered later are asked first, and the first non-null pixmap wins. These loaders stay
// registered for the rest of the run, so the log they point to is static.
TEST(LoaderChain, LaterLoadersAreAskedFirstOnARewoundStream) {
  ScratchFolder dir;
  static std::vector<std::string> log;
  pf::register_pixmap_loader(std::make_shared<TagLoader>("TAG-A!", 1, &log));
  pf::register_pixmap_loader(std::make_shared<TagLoader>("TAG-B!", 2, &log));
  pf::register_pixmap_loader(std::make_shared<TagLoader>("THROW!", 3, &log));

  coretest::put_bytes("a.bin", "TAG-A!rest");
  log.clear();
  pf::PixmapRef pm = pf::load_pixmap(u"a.bin");
  ASSERT_TRUE(pm);
  EXPECT_EQ(pm->width, 1);
  // Every loader saw position 0, so load_pixmap rewinds the stream between attempts even though
  // each loader read 6 bytes.
  EXPECT_EQ(log, (std::vector<std::string>{"THROW!@0", "TAG-B!@0", "TAG-A!@0"}));

  coretest::put_bytes("b.bin", "TAG-B!rest");
  pm = pf::load_pixmap(u"b.bin");
  ASSERT_TRUE(pm);
  EXPECT_EQ(pm->width, 2);

  // An error raised by a loader passes out unchanged.
  coretest::put_bytes("t.bin", "THROW!rest");
  // The error from the THROW! loader propagates instead of being treated as a refusal, so later
  // loaders are not tried.
  EXPECT_THROW(pf::load_pixmap(u"t.bin"), pf::RuntimeError);
}

}  // namespace

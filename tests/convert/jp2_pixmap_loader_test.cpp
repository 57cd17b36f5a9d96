// The JPEG-2000 loader: generated pictures decoded, written as PNG and read back.
#include "convert/jp2_pixmap_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "convert/jp2_fixture.h"
#include "platform/files.h"
#include "platform/runtime.h"

namespace fs = std::filesystem;
using fixture::Component;
using fixture::Container;
using fixture::Picture;

namespace {

// A scattered pattern over a component's whole range.
int Pattern(const Component& k, int c, int i, int j) {
  const uint32_t h = uint32_t(i) * 2654435761u ^ uint32_t(j) * 2246822519u ^ uint32_t(c + 1) * 3266489917u;
  const int64_t range = int64_t{1} << k.prec;
  const int64_t v = int64_t(h % uint64_t(range));
  return static_cast<int>(k.sgnd ? v - range / 2 : v);
}

// The 8-bit value a sample becomes: signed samples moved up by half the range, then
// the top 8 bits, or a short sample moved to the top of the byte.
int To8(const Component& k, int v) {
  const int64_t u = int64_t(v) + (k.sgnd ? int64_t{1} << (k.prec - 1) : 0);
  return static_cast<int>(k.prec >= 8 ? u >> (k.prec - 8) : u << (8 - k.prec));
}

// The sample of component c that covers pixel (x, y) of the image, as 8 bits.
int Expected(const Picture& p, int c, int x, int y) {
  const Component& k = p.comps[c];
  const int i = std::max(0, (p.x0 + x) / k.dx - fixture::CompOrigin(p.x0, k.dx));
  const int j = std::max(0, (p.y0 + y) / k.dy - fixture::CompOrigin(p.y0, k.dy));
  return To8(k, p.sample(c, i, j));
}

Picture Make(Container container, int x0, int y0, int w, int h, int colourSpace, std::vector<Component> comps) {
  Picture p;
  p.container = container;
  p.x0 = x0;
  p.y0 = y0;
  p.x1 = x0 + w;
  p.y1 = y0 + h;
  p.colourSpace = colourSpace;
  p.comps = comps;
  p.sample = [comps](int c, int i, int j) { return Pattern(comps[c], c, i, j); };
  return p;
}

// The same picture with its colour box rewritten (see fixture::Picture).
Picture WithColourBox(Picture p, int method, int enumerated) {
  p.colourMethod = method;
  p.colourEnum = enumerated;
  return p;
}

// The same picture through the irreversible coder, which leaves samples off their pattern.
Picture Lossy(Picture p) {
  p.lossyRatio = 6;
  return p;
}

// Decodes through the platform stream, writes the PNG as the converter does, reads it back.
fixture::PngPixels Convert(const fs::path& dir, const Picture& pic, std::string* error) {
  const fs::path in = dir / "in.jp2";
  const fs::path out = dir / "out.png";
  if (!fixture::WriteJp2(pic, in, error)) return {};
  pf::PixmapRef pm = LoadJp2Pixmap(pf::text_from_utf8(in.string()));
  if (!pm || !pf::save_png(pm, pf::text_from_utf8(out.string()), 0)) {
    *error = "no pixel map or no PNG";
    return {};
  }
  return fixture::ReadPng(out);
}

constexpr int kSRGB = 1, kGrey = 2, kSycc = 3;
// Colour box methods and enumerated spaces as a JP2 file numbers them.
constexpr int kIccBox = 2, kVendorBox = 4;
constexpr int kEnumCmyk = 12, kEnumEsycc = 24;

// Which component fills each PNG channel; -1 means "must be 255" (no alpha in the file).
struct Case {
  const char* name;
  Picture picture;
  bool colour, alpha;
  std::vector<int> channelComp;
};

TEST(Jp2PixmapLoader, ComponentsBecomePngChannelsWithTheirSamples) {
  const Component c8{8};
  const Component a8{8, false, 1, 1, 1};
  const Component sub2{8, false, 2, 2};
  const std::vector<Case> cases = {
      {"rgb jp2", Make(Container::JP2, 0, 0, 37, 21, kSRGB, {c8, c8, c8}), true, false, {0, 1, 2}},
      {"rgb raw codestream", Make(Container::J2K, 0, 0, 37, 21, 0, {c8, c8, c8}), true, false, {0, 1, 2}},
      {"grey", Make(Container::JP2, 0, 0, 33, 17, kGrey, {c8}), false, false, {0}},
      {"rgba with channel definition", Make(Container::JP2, 0, 0, 24, 19, kSRGB, {c8, c8, c8, a8}), true, true,
       {0, 1, 2, 3}},
      {"rgba jp2 without channel definition", Make(Container::JP2, 0, 0, 24, 19, kSRGB, {c8, c8, c8, c8}), true,
       true, {0, 1, 2, 3}},
      {"rgba raw codestream", Make(Container::J2K, 0, 0, 24, 19, 0, {c8, c8, c8, c8}), true, true, {0, 1, 2, 3}},
      {"grey with alpha", Make(Container::JP2, 0, 0, 22, 18, kGrey, {c8, a8}), true, true, {0, 0, 0, 1}},
      // Two components are grey and alpha, as readers take them, whether or not the
      // second is marked as opacity and whatever the colour box names.
      {"two components under an ICC colour box",
       WithColourBox(Make(Container::JP2, 0, 0, 22, 18, kGrey, {c8, c8}), kIccBox, -1), true, true, {0, 0, 0, 1}},
      {"two components under a vendor's colour box",
       WithColourBox(Make(Container::JP2, 0, 0, 22, 18, kGrey, {c8, c8}), kVendorBox, -1), true, true, {0, 0, 0, 1}},
      {"two components named grey, unmarked", Make(Container::JP2, 0, 0, 22, 18, kGrey, {c8, c8}), true, true,
       {0, 0, 0, 1}},
      {"two components in a raw codestream", Make(Container::J2K, 0, 0, 22, 18, 0, {c8, c8}), true, true,
       {0, 0, 0, 1}},
      {"12-bit rgb", Make(Container::JP2, 0, 0, 20, 20, kSRGB, {{12}, {12}, {12}}), true, false, {0, 1, 2}},
      {"16-bit signed grey", Make(Container::JP2, 0, 0, 20, 20, kGrey, {{16, true}}), false, false, {0}},
      {"4-bit grey", Make(Container::JP2, 0, 0, 20, 20, kGrey, {{4}}), false, false, {0}},
      {"sub-sampled chroma", Make(Container::JP2, 0, 0, 73, 41, kSRGB, {c8, sub2, sub2}), true, false, {0, 1, 2}},
      {"origin 5,3", Make(Container::JP2, 5, 3, 40, 24, kSRGB, {c8, c8, c8}), true, false, {0, 1, 2}},
      {"origin 5,3 sub-sampled", Make(Container::J2K, 5, 3, 41, 27, 0, {c8, sub2, {8, false, 3, 1}}), true, false,
       {0, 1, 2}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    fixture::TempDir dir;
    std::string error;
    const fixture::PngPixels png = Convert(dir.path(), k.picture, &error);
    ASSERT_TRUE(png.ok) << error;
    const int w = k.picture.x1 - k.picture.x0;
    const int h = k.picture.y1 - k.picture.y0;
    ASSERT_EQ(png.width, w);
    ASSERT_EQ(png.height, h);
    EXPECT_EQ(png.colour, k.colour);
    EXPECT_EQ(png.alpha, k.alpha);
    ASSERT_EQ(png.channels, int(k.channelComp.size()));
    int wrong = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int ch = 0; ch < png.channels; ++ch) {
          const int want = Expected(k.picture, k.channelComp[ch], x, y);
          if (png.at(x, y, ch) != want && wrong++ < 3)
            ADD_FAILURE() << "pixel " << x << "," << y << " channel " << ch << ": " << int(png.at(x, y, ch))
                          << " != " << want;
        }
    EXPECT_EQ(wrong, 0);
  }
}

// Whole-picture values at the edges of each precision.
TEST(Jp2PixmapLoader, PrecisionBecomesEightBits) {
  struct Sample {
    int prec;
    bool sgnd;
    int value;
    int grey;
  };
  const Sample samples[] = {
      {12, false, 4095, 255}, {12, false, 2048, 128}, {12, false, 15, 0},     {1, false, 1, 128},
      {1, false, 0, 0},       {4, false, 15, 240},    {8, false, 200, 200},   {16, true, -32768, 0},
      {16, true, 0, 128},     {16, true, 32767, 255}, {8, true, -1, 127},     {16, false, 65535, 255},
      {16, false, 255, 0},    {24, false, 0x7fffff, 127},
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(testing::Message() << s.prec << (s.sgnd ? " bits signed, " : " bits, ") << s.value);
    Picture p = Make(Container::J2K, 0, 0, 8, 8, 0, {{s.prec, s.sgnd}});
    p.sample = [&](int, int, int) { return s.value; };
    fixture::TempDir dir;
    std::string error;
    const fixture::PngPixels png = Convert(dir.path(), p, &error);
    ASSERT_TRUE(png.ok) << error;
    EXPECT_EQ(png.at(3, 5, 0), s.grey);
  }
}

// sYCC and e-sYCC: full-range luminance and chroma; e-sYCC's chroma may also be signed,
// centred on 0 instead of on half the range.
TEST(Jp2PixmapLoader, LuminanceAndChromaAreTurnedIntoRgb) {
  struct Kind {
    const char* name;
    int colourSpace, colourEnum;
    bool signedChroma;
  };
  const Kind kinds[] = {
      {"sYCC", 3, -1, false},
      {"e-sYCC", 0, kEnumEsycc, false},
      {"e-sYCC, signed chroma", 0, kEnumEsycc, true},
  };
  struct Colour {
    int y, cb, cr;   // chroma centred on 128
    int r, g, b;
  };
  const Colour colours[] = {
      {128, 128, 128, 128, 128, 128},   // grey stays grey
      {76, 85, 255, 254, 0, 0},         // red
      {150, 44, 21, 0, 255, 1},         // green
      {29, 255, 107, 0, 0, 254},        // blue
  };
  for (const Kind& k : kinds) {
    for (const Colour& c : colours) {
      SCOPED_TRACE(testing::Message() << k.name << " " << c.y << "," << c.cb << "," << c.cr);
      const Component chroma{8, k.signedChroma};
      Picture p = WithColourBox(Make(Container::JP2, 0, 0, 16, 16, k.colourSpace, {{8}, chroma, chroma}), 0,
                                k.colourEnum);
      const int centre = k.signedChroma ? 128 : 0;
      p.sample = [&](int comp, int, int) { return comp == 0 ? c.y : (comp == 1 ? c.cb : c.cr) - centre; };
      fixture::TempDir dir;
      std::string error;
      const fixture::PngPixels png = Convert(dir.path(), p, &error);
      ASSERT_TRUE(png.ok) << error;
      ASSERT_EQ(png.channels, 3);
      EXPECT_NEAR(png.at(7, 7, 0), c.r, 2);
      EXPECT_NEAR(png.at(7, 7, 1), c.g, 2);
      EXPECT_NEAR(png.at(7, 7, 2), c.b, 2);
    }
  }
}

// Inks take light away: white paper under no ink, each ink leaves its complement, the
// black darkens all three. A fifth component is alpha.
TEST(Jp2PixmapLoader, CmykInksAreTurnedIntoRgb) {
  struct Colour {
    int c, m, y, k;
    int r, g, b;
  };
  const Colour colours[] = {
      {0, 0, 0, 0, 255, 255, 255},      // paper
      {255, 0, 0, 0, 0, 255, 255},      // cyan
      {0, 255, 0, 0, 255, 0, 255},      // magenta
      {0, 0, 255, 0, 255, 255, 0},      // yellow
      {0, 0, 0, 255, 0, 0, 0},          // black
      {128, 64, 0, 51, 101, 152, 204},  // 255 x (1 - ink / 255) x (1 - 51 / 255)
  };
  for (const bool withAlpha : {false, true}) {
    for (const Colour& c : colours) {
      SCOPED_TRACE(testing::Message() << (withAlpha ? "with alpha " : "") << c.c << "," << c.m << "," << c.y << ","
                                      << c.k);
      std::vector<Component> comps(withAlpha ? 5 : 4, Component{8});
      Picture p = WithColourBox(Make(Container::JP2, 0, 0, 16, 16, 0, comps), 0, kEnumCmyk);
      p.sample = [&](int comp, int, int) {
        const int ink[5] = {c.c, c.m, c.y, c.k, 77};
        return ink[comp];
      };
      fixture::TempDir dir;
      std::string error;
      const fixture::PngPixels png = Convert(dir.path(), p, &error);
      ASSERT_TRUE(png.ok) << error;
      ASSERT_TRUE(png.colour);
      ASSERT_EQ(png.alpha, withAlpha);
      EXPECT_NEAR(png.at(7, 7, 0), c.r, 1);
      EXPECT_NEAR(png.at(7, 7, 1), c.g, 1);
      EXPECT_NEAR(png.at(7, 7, 2), c.b, 1);
      if (withAlpha) {
        EXPECT_EQ(png.at(7, 7, 3), 77);
      }
    }
  }
}

// A pixel as red, green, blue and alpha, whatever the PNG's layout.
std::array<int, 4> RgbaAt(const fixture::PngPixels& png, int x, int y) {
  const int r = png.at(x, y, 0);
  const int g = png.colour ? png.at(x, y, 1) : r;
  const int b = png.colour ? png.at(x, y, 2) : r;
  const int a = png.alpha ? png.at(x, y, png.channels - 1) : 255;
  return {r, g, b, a};
}

// One component as the reference tool writes it in PGX (a text header, then each sample
// in one byte up to 8 bits, in two bytes, high byte first, up to 16), the plainest form it
// has and one that keeps its samples at their own precision. Deeper samples are brought
// to 8 bits as the converter does, by keeping the top 8.
struct PgxPlane {
  int width = 0, height = 0;
  std::vector<uint8_t> samples;
};

bool ReadPgx(const fs::path& path, PgxPlane& plane) {
  const std::vector<uint8_t> bytes = fixture::ReadBytes(path);
  const auto end = std::find(bytes.begin(), bytes.end(), uint8_t{'\n'});
  if (end == bytes.end()) return false;
  const std::string header(bytes.begin(), end);
  char sign = 0;
  int prec = 0;
  if (std::sscanf(header.c_str(), "PG ML %c %d %d %d", &sign, &prec, &plane.width, &plane.height) != 4 || prec > 16)
    return false;
  const size_t count = size_t(plane.width) * size_t(plane.height);
  const size_t size = prec > 8 ? 2 : 1;
  const size_t first = size_t(end - bytes.begin()) + 1;
  if (bytes.size() - first != count * size) return false;
  plane.samples.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* at = bytes.data() + first + i * size;
    const int v = size == 2 ? at[0] << 8 | at[1] : at[0];
    plane.samples[i] = uint8_t(prec > 8 ? v >> (prec - 8) : v);
  }
  return true;
}

// OpenJPEG's own decoder tool is the reference: every pixel of these pictures, over each
// component's whole range, comes out as it makes them, deeper ones as its samples cut to
// their top 8 bits. Its components are read as its PNG writer reads them: grey, grey and
// alpha, RGB, RGBA. (e-sYCC with signed chroma, which every writer of the tool refuses or
// clips, is left to the test below.)
TEST(Jp2PixmapLoader, PicturesComeOutAsTheReferenceDecoderToolMakesThem) {
  ASSERT_EQ(std::system("command -v opj_decompress >/dev/null"), 0)
      << "opj_decompress (Debian's libopenjp2-tools, scripts/install-deps.sh) is needed";
  const Component c8{8};
  const Component a8{8, false, 1, 1, 1};
  const Component c12{12};
  const Component sub2{8, false, 2, 2};
  struct Reference {
    const char* name;
    Picture picture;
  };
  const Reference cases[] = {
      {"rgb", Make(Container::JP2, 0, 0, 31, 17, kSRGB, {c8, c8, c8})},
      {"rgba", Make(Container::JP2, 0, 0, 31, 17, kSRGB, {c8, c8, c8, a8})},
      {"grey", Make(Container::JP2, 0, 0, 31, 17, kGrey, {c8})},
      {"grey with alpha", Make(Container::JP2, 0, 0, 31, 17, kGrey, {c8, a8})},
      {"two components, ICC box", WithColourBox(Make(Container::JP2, 0, 0, 31, 17, kGrey, {c8, c8}), kIccBox, -1)},
      {"two components, vendor's box",
       WithColourBox(Make(Container::JP2, 0, 0, 31, 17, kGrey, {c8, c8}), kVendorBox, -1)},
      {"two components named grey", Make(Container::JP2, 0, 0, 31, 17, kGrey, {c8, c8})},
      {"two components, raw codestream", Make(Container::J2K, 0, 0, 31, 17, 0, {c8, c8})},
      {"e-sYCC", WithColourBox(Make(Container::JP2, 0, 0, 31, 17, 0, {c8, c8, c8}), 0, kEnumEsycc)},
      {"CMYK", WithColourBox(Make(Container::JP2, 0, 0, 31, 17, 0, {c8, c8, c8, c8}), 0, kEnumCmyk)},
      {"CMYK, 12 bits", WithColourBox(Make(Container::JP2, 0, 0, 31, 17, 0, {c12, c12, c12, c12}), 0, kEnumCmyk)},
      {"CMYK and alpha", WithColourBox(Make(Container::JP2, 0, 0, 31, 17, 0, {c8, c8, c8, c8, c8}), 0, kEnumCmyk)},
      {"sYCC", Make(Container::JP2, 0, 0, 37, 23, kSycc, {c8, c8, c8})},
      {"sYCC, lossy", Lossy(Make(Container::JP2, 0, 0, 37, 23, kSycc, {c8, c8, c8}))},
      {"sYCC, 4:2:2", Make(Container::JP2, 0, 0, 37, 23, kSycc, {c8, {8, false, 2, 1}, {8, false, 2, 1}})},
      {"sYCC, 4:2:0", Make(Container::JP2, 0, 0, 37, 23, kSycc, {c8, sub2, sub2})},
      {"sYCC, 4:2:0 lossy", Lossy(Make(Container::JP2, 0, 0, 37, 23, kSycc, {c8, sub2, sub2}))},
      {"sYCC, 12 bits", Make(Container::JP2, 0, 0, 37, 23, kSycc, {c12, c12, c12})},
      {"sYCC, 12 bits lossy", Lossy(Make(Container::JP2, 0, 0, 37, 23, kSycc, {c12, c12, c12}))},
      {"sYCC, 12 bits 4:2:0", Make(Container::JP2, 0, 0, 37, 23, kSycc, {c12, {12, false, 2, 2}, {12, false, 2, 2}})},
  };
  for (const Reference& k : cases) {
    SCOPED_TRACE(k.name);
    fixture::TempDir dir;
    std::string error;
    const fixture::PngPixels ours = Convert(dir.path(), k.picture, &error);
    ASSERT_TRUE(ours.ok) << error;
    // The tool tells the two containers apart by the name's extension.
    const fs::path in = dir.path() / (k.picture.container == Container::JP2 ? "in.jp2" : "in.j2k");
    if (k.picture.container == Container::J2K) fs::rename(dir.path() / "in.jp2", in);
    // mkdtemp's names hold letters, digits and "/-_." only.
    const std::string cmd = "opj_decompress -quiet -i '" + in.string() + "' -o '" +
                            (dir.path() / "reference.pgx").string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::vector<PgxPlane> theirs;
    for (PgxPlane plane; ReadPgx(dir.path() / ("reference_" + std::to_string(theirs.size()) + ".pgx"), plane);)
      theirs.push_back(plane);
    ASSERT_TRUE(theirs.size() >= 1 && theirs.size() <= 4) << theirs.size() << " components";
    for (const PgxPlane& plane : theirs) {
      ASSERT_EQ(plane.width, ours.width);
      ASSERT_EQ(plane.height, ours.height);
    }
    const bool grey = theirs.size() <= 2;
    const bool alpha = theirs.size() % 2 == 0;
    EXPECT_EQ(ours.alpha, alpha);
    int wrong = 0;
    for (int y = 0; y < ours.height; ++y)
      for (int x = 0; x < ours.width; ++x) {
        auto at = [&](size_t c) { return int(theirs[c].samples[size_t(y) * size_t(ours.width) + size_t(x)]); };
        const std::array<int, 4> want = {at(0), at(grey ? 0 : 1), at(grey ? 0 : 2),
                                         alpha ? at(theirs.size() - 1) : 255};
        const std::array<int, 4> got = RgbaAt(ours, x, y);
        if (got != want && wrong++ < 3)
          ADD_FAILURE() << "pixel " << x << "," << y << ": " << got[0] << " " << got[1] << " " << got[2] << " "
                        << got[3] << " != " << want[0] << " " << want[1] << " " << want[2] << " " << want[3];
      }
    EXPECT_EQ(wrong, 0);
  }
}

// Signed e-sYCC chroma is centred on 0: every pixel is that of the same picture whose
// chroma is centred on half the range (the pattern gives both the same samples, less 128).
TEST(Jp2PixmapLoader, SignedEsyccChromaGivesThePictureOfItsCentredTwin) {
  const Component c8{8};
  const Component s8{8, true};
  fixture::TempDir dir;
  std::string error;
  const fixture::PngPixels centred =
      Convert(dir.path(), WithColourBox(Make(Container::JP2, 0, 0, 31, 17, 0, {c8, c8, c8}), 0, kEnumEsycc), &error);
  ASSERT_TRUE(centred.ok) << error;
  const fixture::PngPixels sign =
      Convert(dir.path(), WithColourBox(Make(Container::JP2, 0, 0, 31, 17, 0, {c8, s8, s8}), 0, kEnumEsycc), &error);
  ASSERT_TRUE(sign.ok) << error;
  EXPECT_EQ(sign.channels, 3);
  EXPECT_TRUE(sign.samples == centred.samples);
}

// A stream over bytes in memory that remembers being closed.
class MemoryStream : public pf::Stream {
 public:
  explicit MemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  int read(void* buf, int count) override {
    if (closed_) return 0;
    const int64_t n = std::max<int64_t>(0, std::min<int64_t>(count, int64_t(bytes_.size()) - pos_));
    if (n > 0) std::memcpy(buf, bytes_.data() + pos_, size_t(n));
    pos_ += n;
    if (n < count) eof_ = true;
    return int(n);
  }
  int write(const void*, int) override { return 0; }
  int seek(int64_t pos) override {
    pos_ = std::clamp<int64_t>(pos, 0, int64_t(bytes_.size()));
    return int(pos_);
  }
  int64_t pos() override { return pos_; }
  int64_t size() override { return int64_t(bytes_.size()); }
  bool eof() override { return eof_; }
  void close() override { closed_ = true; }
  bool closed() const { return closed_; }

 private:
  std::vector<uint8_t> bytes_;
  int64_t pos_ = 0;
  bool eof_ = false;
  bool closed_ = false;
};

TEST(Jp2PixmapLoader, DecodesFromWhereTheStreamStandsAndClosesIt) {
  const std::vector<uint8_t> jp2 = fixture::EncodeJp2(Make(Container::JP2, 0, 0, 30, 20, kSRGB, {{8}, {8}, {8}}));
  ASSERT_FALSE(jp2.empty());
  std::vector<uint8_t> bytes = {'p', 'r', 'e', 'f', 'i', 'x', '!'};
  bytes.insert(bytes.end(), jp2.begin(), jp2.end());
  auto s = std::make_shared<MemoryStream>(bytes);
  s->seek(7);
  pf::PixmapRef pm = LoadJp2Pixmap(pf::StreamRef(s));
  ASSERT_TRUE(pm);
  EXPECT_EQ(pm->width, 30);
  EXPECT_EQ(pm->height, 20);
  EXPECT_EQ(pm->format, pf::PF_BGR888);
  EXPECT_EQ(pm->pitch % 4, 0);
  EXPECT_TRUE(s->closed());
}

// The encoder marks opacity as plain; the channel definition box is edited to say
// premultiplied, which is alpha just the same.
TEST(Jp2PixmapLoader, PremultipliedOpacityIsAlpha) {
  const Picture pic = Make(Container::JP2, 0, 0, 16, 16, kGrey, {{8}, {8, false, 1, 1, 1}});
  std::vector<uint8_t> bytes = fixture::EncodeJp2(pic);
  const uint8_t cdef[4] = {'c', 'd', 'e', 'f'};
  auto box = std::search(bytes.begin(), bytes.end(), std::begin(cdef), std::end(cdef));
  ASSERT_NE(box, bytes.end());
  const size_t at = size_t(box - bytes.begin()) + 4;
  const int entries = bytes[at] << 8 | bytes[at + 1];
  int edited = 0;
  for (int e = 0; e < entries; ++e) {
    uint8_t* typ = &bytes[at + 2 + size_t(e) * 6 + 2];
    if (typ[0] == 0 && typ[1] == 1) {
      typ[1] = 2;
      ++edited;
    }
  }
  ASSERT_EQ(edited, 1);
  pf::PixmapRef pm = LoadJp2Pixmap(pf::StreamRef(std::make_shared<MemoryStream>(bytes)));
  ASSERT_TRUE(pm);
  ASSERT_EQ(pm->format, pf::PF_BGRA8888);
  for (int y : {0, 7, 15})
    for (int x : {0, 9, 15}) {
      const uint8_t* p = pf::pixmap_pixel_ptr(pm, x, y);
      EXPECT_EQ(p[2], Expected(pic, 0, x, y));
      EXPECT_EQ(p[1], p[2]);
      EXPECT_EQ(p[0], p[2]);
      EXPECT_EQ(p[3], Expected(pic, 1, x, y));
    }
}

TEST(Jp2PixmapLoader, UndecodableDataRaisesTheDecodeErrorAfterClosingTheStream) {
  const std::vector<uint8_t> jp2 = fixture::EncodeJp2(Make(Container::JP2, 0, 0, 64, 64, kSRGB, {{8}, {8}, {8}}));
  const std::vector<uint8_t> j2k = fixture::EncodeJp2(Make(Container::J2K, 0, 0, 64, 64, kSRGB, {{8}, {8}, {8}}));
  ASSERT_GT(jp2.size(), 200u);
  ASSERT_GT(j2k.size(), 200u);
  auto cut = [](const std::vector<uint8_t>& v, size_t n) { return std::vector<uint8_t>(v.begin(), v.begin() + n); };
  struct Bad {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Bad cases[] = {
      {"empty", {}},
      {"text", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e', '\n'}},
      {"signature box only", cut(jp2, 12)},
      {"truncated jp2", cut(jp2, jp2.size() * 2 / 3)},
      {"truncated codestream", cut(j2k, j2k.size() - 10)},
      {"codestream markers then junk", {0xFF, 0x4F, 0xFF, 0x51, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Bad& b : cases) {
    SCOPED_TRACE(b.name);
    auto s = std::make_shared<MemoryStream>(b.bytes);
    try {
      LoadJp2Pixmap(pf::StreamRef(s));
      ADD_FAILURE() << "decoded";
    } catch (const pf::RuntimeError& e) {
      EXPECT_STREQ(e.what(), "jas_image_decode failed");
    }
    EXPECT_TRUE(s->closed());
  }
}

TEST(Jp2PixmapLoader, APathThatCannotBeOpenedRaisesTheStreamError) {
  fixture::TempDir dir;
  try {
    LoadJp2Pixmap(pf::text_from_utf8((dir.path() / "missing.jp2").string()));
    ADD_FAILURE() << "opened";
  } catch (const pf::RuntimeError& e) {
    EXPECT_STREQ(e.what(), "ReadJasperStream failed");
  }
}

// Registered behind the PNG loader: PNG data reaches the PNG loader, everything else
// this one, which raises rather than passing the data on.
TEST(Jp2PixmapLoader, TheChainAsksPngFirstAndLetsDecodeErrorsOut) {
  StartJp2PixmapLoader();
  pf::start_png_loader();
  fixture::TempDir dir;
  const fs::path png = dir.path() / "p.png";
  const fs::path asJp2 = dir.path() / "p.jp2";
  pf::PixmapRef grey = pf::create_pixmap(5, 4, pf::PF_I8, 4);
  ASSERT_TRUE(pf::save_png(grey, pf::text_from_utf8(png.string()), 0));
  fs::copy_file(png, asJp2);
  EXPECT_TRUE(pf::load_pixmap(pf::text_from_utf8(asJp2.string())));

  const fs::path jp2 = dir.path() / "c.jp2";
  ASSERT_TRUE(fixture::WriteJp2(Make(Container::JP2, 0, 0, 9, 9, kGrey, {{8}}), jp2));
  pf::PixmapRef pm = pf::load_pixmap(pf::text_from_utf8(jp2.string()));
  ASSERT_TRUE(pm);
  EXPECT_EQ(pm->format, pf::PF_I8);

  const fs::path text = dir.path() / "t.jp2";
  fixture::WriteBytes(text, {'h', 'e', 'l', 'l', 'o'});
  EXPECT_THROW(pf::load_pixmap(pf::text_from_utf8(text.string())), pf::RuntimeError);
}

}  // namespace

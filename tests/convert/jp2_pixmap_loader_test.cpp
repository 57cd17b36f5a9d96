// The JPEG-2000 loader: generated pictures decoded, written as PNG and read back.
#include "convert/jp2_pixmap_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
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

constexpr int kSRGB = 1, kGrey = 2;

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

TEST(Jp2PixmapLoader, SyccIsTurnedIntoRgb) {
  struct Colour {
    int y, cb, cr;
    int r, g, b;
  };
  const Colour colours[] = {
      {128, 128, 128, 128, 128, 128},   // grey stays grey
      {76, 85, 255, 254, 0, 0},         // red
      {150, 44, 21, 0, 255, 1},         // green
      {29, 255, 107, 0, 0, 254},        // blue
  };
  for (const Colour& c : colours) {
    SCOPED_TRACE(testing::Message() << c.y << "," << c.cb << "," << c.cr);
    Picture p = Make(Container::JP2, 0, 0, 16, 16, 3, {{8}, {8}, {8}});
    p.sample = [&](int comp, int, int) { return comp == 0 ? c.y : comp == 1 ? c.cb : c.cr; };
    fixture::TempDir dir;
    std::string error;
    const fixture::PngPixels png = Convert(dir.path(), p, &error);
    ASSERT_TRUE(png.ok) << error;
    EXPECT_NEAR(png.at(7, 7, 0), c.r, 2);
    EXPECT_NEAR(png.at(7, 7, 1), c.g, 2);
    EXPECT_NEAR(png.at(7, 7, 2), c.b, 2);
  }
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

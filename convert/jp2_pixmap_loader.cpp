// JPEG-2000 decoding through OpenJPEG, reading the platform stream handed over by
// the loader chain, and the mapping of the decoded components to a pixel map.
#include "convert/jp2_pixmap_loader.h"

#include <openjpeg.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/runtime.h"

namespace {

[[noreturn]] void DecodeFailed() {
  pf::raise_runtime_error(u"jas_image_decode failed");
}

// ---------------------------------------------------------------------------
// The platform stream as OpenJPEG's input. OpenJPEG counts positions from where
// the data begins; `start` is that position in the platform stream.

struct StreamSource {
  pf::StreamRef stream;
  int64_t start = 0;
};

OPJ_SIZE_T ReadSource(void* buffer, OPJ_SIZE_T count, void* user) {
  auto* src = static_cast<StreamSource*>(user);
  const int want = count > static_cast<OPJ_SIZE_T>(INT_MAX) ? INT_MAX : static_cast<int>(count);
  const int got = pf::stream_read(src->stream, buffer, want);
  // The library's own readers report the end of the data as -1.
  return got > 0 ? static_cast<OPJ_SIZE_T>(got) : static_cast<OPJ_SIZE_T>(-1);
}

OPJ_OFF_T SkipSource(OPJ_OFF_T count, void* user) {
  auto* src = static_cast<StreamSource*>(user);
  const int64_t target = pf::stream_pos(src->stream) + count;
  if (target < src->start) return -1;
  pf::stream_seek(src->stream, target);
  return pf::stream_pos(src->stream) == target ? count : -1;
}

OPJ_BOOL SeekSource(OPJ_OFF_T offset, void* user) {
  auto* src = static_cast<StreamSource*>(user);
  if (offset < 0) return OPJ_FALSE;
  const int64_t target = src->start + offset;
  pf::stream_seek(src->stream, target);
  return pf::stream_pos(src->stream) == target ? OPJ_TRUE : OPJ_FALSE;
}

// Called by opj_stream_destroy: decoding has ended, so the input is closed.
void CloseSource(void* user) {
  auto* src = static_cast<StreamSource*>(user);
  pf::close_stream(src->stream);
  delete src;
}

void Silent(const char*, void*) {}

// ---------------------------------------------------------------------------
// Format detection from the first bytes: OpenJPEG has no automatic detection.

OPJ_CODEC_FORMAT DetectCodec(const uint8_t* head, int count) {
  static const uint8_t kJp2SignatureBox[12] = {0x00, 0x00, 0x00, 0x0C, 0x6A, 0x50,
                                               0x20, 0x20, 0x0D, 0x0A, 0x87, 0x0A};
  static const uint8_t kJp2OldMagic[4] = {0x0D, 0x0A, 0x87, 0x0A};
  static const uint8_t kCodestreamSocSiz[4] = {0xFF, 0x4F, 0xFF, 0x51};
  if (count >= 12 && std::memcmp(head, kJp2SignatureBox, 12) == 0) return OPJ_CODEC_JP2;
  if (count >= 4 && std::memcmp(head, kJp2OldMagic, 4) == 0) return OPJ_CODEC_JP2;
  if (count >= 4 && std::memcmp(head, kCodestreamSocSiz, 4) == 0) return OPJ_CODEC_J2K;
  return OPJ_CODEC_UNKNOWN;
}

std::atomic<int> decodeThreads{0};   // 0: as many as there are CPUs

int DecodeThreads() {
  if (!opj_has_thread_support()) return 0;
  const int set = decodeThreads.load();
  return set > 0 ? set : std::max(1, opj_get_num_cpus());
}

// The pixel map's size limit: rows of at most 4 bytes a pixel, aligned to 4, and the whole
// map within the platform's int sizes.
bool PixmapFits(uint32_t width, uint32_t height) {
  const uint64_t pitch = (uint64_t{width} * 4 + 3) & ~uint64_t{3};
  return pitch <= INT_MAX && height <= INT_MAX && pitch * height <= uint64_t{INT_MAX};
}

// What the header promises, checked before the decoder takes memory for it: a picture no
// pixel map could hold, more tiles than a codestream can number (tile indices are 16-bit),
// or components whose samples (4 bytes each while decoding) would take more than four
// full-size pixel maps are refused at once. A few damaged header bytes can otherwise ask
// the decoder for many gigabytes.
bool HeaderFits(opj_codec_t* codec, const opj_image_t& image) {
  if (image.x1 <= image.x0 || image.y1 <= image.y0 || image.numcomps == 0 || !image.comps) return false;
  if (!PixmapFits(image.x1 - image.x0, image.y1 - image.y0)) return false;
  opj_codestream_info_v2_t* info = opj_get_cstr_info(codec);
  if (!info) return false;
  const uint64_t tiles = uint64_t{info->tw} * info->th;
  opj_destroy_cstr_info(&info);
  if (tiles == 0 || tiles > 65535) return false;
  uint64_t sampleBytes = 0;
  for (uint32_t c = 0; c < image.numcomps; ++c) {
    const opj_image_comp_t& comp = image.comps[c];
    if (comp.dx == 0 || comp.dy == 0) return false;
    const uint64_t w = (uint64_t{image.x1} + comp.dx - 1) / comp.dx - (uint64_t{image.x0} + comp.dx - 1) / comp.dx;
    const uint64_t h = (uint64_t{image.y1} + comp.dy - 1) / comp.dy - (uint64_t{image.y0} + comp.dy - 1) / comp.dy;
    sampleBytes += w * h * 4;
    if (sampleBytes > 4 * uint64_t{INT_MAX}) return false;
  }
  return true;
}

// Decodes the whole image; the input stream is closed before this returns, whatever
// the outcome. Null when the data cannot be decoded.
opj_image_t* DecodeImage(const pf::StreamRef& input, int64_t start, OPJ_CODEC_FORMAT format) {
  opj_stream_t* stream = opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_TRUE);
  if (!stream) {
    pf::close_stream(input);
    return nullptr;
  }
  opj_stream_set_user_data(stream, new StreamSource{input, start}, CloseSource);
  const int64_t size = pf::stream_size(input);
  // Without the length, OpenJPEG aborts the process when it asks for the bytes left.
  opj_stream_set_user_data_length(stream, static_cast<OPJ_UINT64>(size > start ? size - start : 0));
  opj_stream_set_read_function(stream, ReadSource);
  opj_stream_set_skip_function(stream, SkipSource);
  opj_stream_set_seek_function(stream, SeekSource);

  opj_image_t* image = nullptr;
  opj_codec_t* codec = opj_create_decompress(format);
  bool ok = codec != nullptr;
  if (ok) {
    opj_set_info_handler(codec, Silent, nullptr);
    opj_set_warning_handler(codec, Silent, nullptr);
    opj_set_error_handler(codec, Silent, nullptr);
    opj_dparameters_t params;
    opj_set_default_decoder_parameters(&params);
    ok = opj_setup_decoder(codec, &params);
    // Strict: a truncated file fails rather than becoming a silently broken picture.
    ok = ok && opj_decoder_set_strict_mode(codec, OPJ_TRUE);
    const int threads = DecodeThreads();
    if (ok && threads > 1) opj_codec_set_threads(codec, threads);
    ok = ok && opj_read_header(stream, codec, &image);
    ok = ok && HeaderFits(codec, *image);
    ok = ok && opj_decode(codec, stream, image);
    ok = ok && opj_end_decompress(codec, stream);
  }
  opj_stream_destroy(stream);
  if (codec) opj_destroy_codec(codec);
  if (!ok && image) {
    opj_image_destroy(image);
    image = nullptr;
  }
  return image;
}

struct ImageGuard {
  opj_image_t* image;
  ~ImageGuard() { opj_image_destroy(image); }
};

// ---------------------------------------------------------------------------
// Components to pixels.

// One component's contribution: its samples brought to 8 bits and the pixel bytes
// (0 R, 1 G, 2 B, 3 A) they land in.
struct Plane {
  const opj_image_comp_t* comp = nullptr;
  int channel = 0;                  // kNoChannel: read by a colour conversion only
  bool grey = false;                // copied to R, G and B
  bool keepsPrecision = false;      // the row is read at the component's own precision first
  std::vector<uint32_t> column;     // sample column for each pixel column
  std::vector<uint32_t> value;      // the current row at the component's precision, unsigned
  std::vector<uint8_t> row;         // the current row, 8-bit
};

constexpr int kNoChannel = -1;

bool CompUsable(const opj_image_comp_t& c) {
  return c.data && c.w > 0 && c.h > 0 && c.dx > 0 && c.dy > 0 && c.prec >= 1 && c.prec <= 31;
}

bool IsOpacity(const opj_image_comp_t& c) {
  return c.alpha == 1 || c.alpha == 2;  // plain or premultiplied opacity
}

// Nearest neighbour over the image's reference grid: pixel (x, y) of the image takes
// the component sample that covers grid point (x0 + x, y0 + y).
uint32_t SampleIndex(uint32_t gridPos, uint32_t step, uint32_t compOrigin, uint32_t compSize) {
  const uint32_t i = gridPos / step;
  if (i < compOrigin) return 0;
  return std::min(i - compOrigin, compSize - 1);
}

// Precision to 8 bits: above 8 bits the top 8 are kept, below 8 the value moves to the
// top of the byte.
struct EightBits {
  int down = 0, up = 0;
  explicit EightBits(uint32_t prec)
      : down(prec > 8 ? static_cast<int>(prec) - 8 : 0), up(prec < 8 ? 8 - static_cast<int>(prec) : 0) {}
  uint8_t operator()(uint32_t v) const { return static_cast<uint8_t>((v >> down) << up); }
};

// Signed samples are first moved to the unsigned range, then clamped to it.
void SampleRow(const opj_image_t& image, uint32_t y, Plane& plane) {
  const opj_image_comp_t& c = *plane.comp;
  const uint32_t line = SampleIndex(image.y0 + y, c.dy, c.y0, c.h);
  const OPJ_INT32* samples = c.data + static_cast<size_t>(line) * c.w;
  const int64_t offset = c.sgnd ? (int64_t{1} << (c.prec - 1)) : 0;
  const int64_t top = (int64_t{1} << c.prec) - 1;
  if (plane.keepsPrecision) {
    for (size_t x = 0; x < plane.value.size(); ++x) {
      plane.value[x] = static_cast<uint32_t>(std::clamp<int64_t>(samples[plane.column[x]] + offset, 0, top));
    }
    return;
  }
  const EightBits toByte(c.prec);
  for (size_t x = 0; x < plane.row.size(); ++x) {
    const int64_t v = std::clamp<int64_t>(samples[plane.column[x]] + offset, 0, top);
    plane.row[x] = toByte(static_cast<uint32_t>(v));
  }
}

// The pictures below come out as OpenJPEG's own decoder tool makes them, so each is worked
// in its steps, its types and its order: a different order or a wider type moves a value
// that lies near a half by one.

// Chroma centred on 0: unsigned chroma on half the luminance's range, as the tool centres
// it; signed chroma, moved up by half its own range when it was read, back where it was.
float CentredChroma(const Plane& p, size_t x, int64_t lumaHalf) {
  const int64_t centre = p.comp->sgnd ? int64_t{1} << (p.comp->prec - 1) : lumaHalf;
  return static_cast<float>(static_cast<int64_t>(p.value[x]) - centre);
}

// sYCC (full-range luminance and chroma) to RGB at the luminance's precision, then to 8
// bits. Each chroma term is worked in double from the single-precision chroma, cut toward
// zero and added to the luminance; only the sum is held to the range. Rounding instead, or
// working on values already cut to 8 bits, leaves most pixels of a picture one level off.
// Sub-sampled chroma comes to each pixel from the sample that covers it, the pairs of
// columns and rows the tool makes of a picture that starts on an even column and row.
// (Starting on an odd one, the tool gives pixels of the first column or row, which no
// chroma sample covers, a zero sample: a colour the picture does not hold. Here they take
// the nearest sample.)
void SyccToRgb(Plane& y, Plane& cb, Plane& cr) {
  const uint32_t prec = y.comp->prec;
  const int64_t half = int64_t{1} << (prec - 1);
  const int64_t top = (int64_t{1} << prec) - 1;
  const EightBits toByte(prec);
  auto inRange = [top](int64_t v) { return static_cast<uint32_t>(std::clamp<int64_t>(v, 0, top)); };
  for (size_t x = 0; x < y.row.size(); ++x) {
    const int64_t l = y.value[x];
    const float u = CentredChroma(cb, x, half);
    const float v = CentredChroma(cr, x, half);
    const int64_t r = l + static_cast<int64_t>(1.402 * v);
    const int64_t g = l - static_cast<int64_t>(0.344 * u + 0.714 * v);
    const int64_t b = l + static_cast<int64_t>(1.772 * u);
    y.row[x] = toByte(inRange(r));
    cb.row[x] = toByte(inRange(g));
    cr.row[x] = toByte(inRange(b));
  }
}

// e-sYCC to RGB at the luminance's precision, then to 8 bits, in the tool's single-precision
// steps.
void EsyccToRgb(Plane& y, Plane& cb, Plane& cr) {
  const uint32_t prec = y.comp->prec;
  const int64_t half = int64_t{1} << (prec - 1);
  const int64_t top = (int64_t{1} << prec) - 1;
  const float topF = static_cast<float>(top);
  // Truncated toward zero and held to the range, as the tool does.
  auto toRange = [top, topF](float v) -> uint32_t {
    if (!(v > 0.0f)) return 0;
    if (v >= topF) return static_cast<uint32_t>(top);
    return static_cast<uint32_t>(v);
  };
  const EightBits toByte(prec);
  for (size_t x = 0; x < y.row.size(); ++x) {
    const float l = static_cast<float>(y.value[x]);
    const float u = CentredChroma(cb, x, half);
    const float v = CentredChroma(cr, x, half);
    const float r = l - 0.0000368f * u + 1.40199f * v + 0.5f;
    const float g = 1.0003f * l - 0.344125f * u - 0.7141128f * v + 0.5f;
    const float b = 0.999823f * l + 1.77204f * u - 0.000008f * v + 0.5f;
    y.row[x] = toByte(toRange(r));
    cb.row[x] = toByte(toRange(g));
    cr.row[x] = toByte(toRange(b));
  }
}

// CMYK to RGB: each ink and the black turned into how much light they let through, each
// on its own precision's scale; red is 255 x (1 - C) x (1 - K), truncated, and so on.
void CmykToRgb(Plane* ink[4]) {
  float scale[4];
  for (int i = 0; i < 4; ++i) scale[i] = 1.0f / static_cast<float>((uint64_t{1} << ink[i]->comp->prec) - 1);
  for (size_t x = 0; x < ink[0]->row.size(); ++x) {
    const float black = 1.0f - static_cast<float>(ink[3]->value[x]) * scale[3];
    for (int i = 0; i < 3; ++i) {
      const float light = 1.0f - static_cast<float>(ink[i]->value[x]) * scale[i];
      ink[i]->row[x] = static_cast<uint8_t>(static_cast<int>(255.0f * light * black));
    }
  }
}

enum class Colours { AsTheyAre, Sycc, Esycc, Cmyk };

pf::PixmapRef BuildPixmap(const opj_image_t& image) {
  if (image.x1 <= image.x0 || image.y1 <= image.y0 || image.numcomps == 0 || !image.comps) DecodeFailed();
  const uint32_t width = image.x1 - image.x0;
  const uint32_t height = image.y1 - image.y0;
  if (!PixmapFits(width, height)) DecodeFailed();
  const uint32_t n = image.numcomps;
  for (uint32_t c = 0; c < n; ++c) {
    if (!CompUsable(image.comps[c])) DecodeFailed();
  }

  int alpha = -1;
  uint32_t colours = 0;
  for (uint32_t c = 0; c < n; ++c) {
    if (IsOpacity(image.comps[c])) {
      if (alpha < 0) alpha = static_cast<int>(c);
    } else {
      ++colours;
    }
  }
  const bool cmyk = image.color_space == OPJ_CLRSPC_CMYK && colours >= 4;
  // Without a component marked as opacity, one more component than the colours need is
  // alpha: the fourth of four (a raw codestream cannot mark it), the second of two (grey
  // and alpha, whatever the colour box names), the fifth of five inks.
  if (alpha < 0) {
    const uint32_t needed = cmyk ? 4 : n == 2 ? 1 : 3;
    if (n == needed + 1) {
      alpha = static_cast<int>(needed);
      colours = needed;
    }
  }
  const bool greyWithAlpha = n > 1 && colours == 1 && alpha >= 0;
  const bool withAlpha = cmyk ? alpha >= 0 : n == 4 || greyWithAlpha;
  const int format = n == 1 ? pf::PF_I8 : withAlpha ? pf::PF_BGRA8888 : pf::PF_BGR888;

  std::vector<Plane> planes;
  size_t inks[4] = {};
  uint32_t inkCount = 0;
  for (uint32_t c = 0; c < n; ++c) {
    Plane p;
    p.comp = &image.comps[c];
    if (static_cast<int>(c) == alpha) {
      p.channel = 3;
    } else if (IsOpacity(*p.comp)) {
      continue;  // a second opacity component has no byte of its own
    } else if (greyWithAlpha) {
      p.grey = true;
    } else if (cmyk) {
      if (inkCount == 4) continue;  // no byte for a component after the black
      // Cyan, magenta and yellow become red, green and blue; the black only darkens them.
      p.channel = inkCount < 3 ? static_cast<int>(inkCount) : kNoChannel;
      p.keepsPrecision = true;
      inks[inkCount++] = planes.size();
    } else if (c <= 2) {
      p.channel = static_cast<int>(c);
    } else {
      continue;  // no byte for a fifth or later component
    }
    planes.push_back(std::move(p));
  }

  // The library applies palettes and channel definitions but leaves the colour spaces
  // as they are: luminance and chroma, or inks, are turned into RGB here.
  Colours conversion = cmyk ? Colours::Cmyk : Colours::AsTheyAre;
  constexpr size_t kMissing = SIZE_MAX;
  size_t ycc[3] = {kMissing, kMissing, kMissing};
  if ((image.color_space == OPJ_CLRSPC_SYCC || image.color_space == OPJ_CLRSPC_EYCC) && !greyWithAlpha) {
    for (size_t i = 0; i < planes.size(); ++i) {
      const Plane& p = planes[i];
      if (!p.grey && p.channel >= 0 && p.channel < 3) ycc[p.channel] = i;
    }
    if (ycc[0] != kMissing && ycc[1] != kMissing && ycc[2] != kMissing) {
      conversion = image.color_space == OPJ_CLRSPC_SYCC ? Colours::Sycc : Colours::Esycc;
    }
  }
  if (conversion == Colours::Sycc || conversion == Colours::Esycc) {
    for (size_t i : ycc) planes[i].keepsPrecision = true;
  }

  for (Plane& p : planes) {
    p.column.resize(width);
    p.row.resize(width);
    if (p.keepsPrecision) p.value.resize(width);
    for (uint32_t x = 0; x < width; ++x) {
      p.column[x] = SampleIndex(image.x0 + x, p.comp->dx, p.comp->x0, p.comp->w);
    }
  }
  Plane* inkPlanes[4] = {};
  if (conversion == Colours::Cmyk) {
    for (int i = 0; i < 4; ++i) inkPlanes[i] = &planes[inks[i]];
  }

  pf::PixmapRef pm = pf::create_pixmap(static_cast<int>(width), static_cast<int>(height), format, 4);
  if (!pm) DecodeFailed();
  std::vector<uint32_t> words(width);
  for (uint32_t y = 0; y < height; ++y) {
    for (Plane& p : planes) SampleRow(image, y, p);
    if (conversion == Colours::Sycc) {
      SyccToRgb(planes[ycc[0]], planes[ycc[1]], planes[ycc[2]]);
    } else if (conversion == Colours::Esycc) {
      EsyccToRgb(planes[ycc[0]], planes[ycc[1]], planes[ycc[2]]);
    } else if (conversion == Colours::Cmyk) {
      CmykToRgb(inkPlanes);
    }
    uint8_t* dst = pf::pixmap_pixel_ptr(pm, 0, static_cast<int>(y));
    if (format == pf::PF_I8) {
      std::copy(planes[0].row.begin(), planes[0].row.end(), dst);
      continue;
    }
    std::fill(words.begin(), words.end(), 0u);
    for (const Plane& p : planes) {
      if (p.channel == kNoChannel) continue;
      const uint32_t times = p.grey ? 0x010101u : (1u << (8 * p.channel));
      for (uint32_t x = 0; x < width; ++x) words[x] |= p.row[x] * times;
    }
    pf::convert_pixels(reinterpret_cast<const uint8_t*>(words.data()), pf::PF_RGBA8888, dst, format,
                       static_cast<int>(width));
  }
  return pm;
}

}  // namespace

pf::PixmapRef LoadJp2Pixmap(const pf::StreamRef& input) {
  if (!input) pf::raise_runtime_error(u"ReadJasperStream failed");
  const int64_t start = pf::stream_pos(input);
  uint8_t head[12] = {};
  const int got = pf::stream_read(input, head, sizeof head);
  pf::stream_seek(input, start);
  const OPJ_CODEC_FORMAT format = DetectCodec(head, got);
  if (format == OPJ_CODEC_UNKNOWN) {
    pf::close_stream(input);
    DecodeFailed();
  }
  opj_image_t* image = DecodeImage(input, start, format);
  if (!image) DecodeFailed();
  ImageGuard guard{image};
  return BuildPixmap(*image);
}

pf::PixmapRef LoadJp2Pixmap(const pf::Text& path) {
  pf::StreamRef s = pf::read_stream(path);
  if (!s) pf::raise_runtime_error(u"ReadJasperStream failed");
  return LoadJp2Pixmap(s);
}

pf::PixmapRef TJp2PixmapLoader::load(const pf::StreamRef& stream) {
  return LoadJp2Pixmap(stream);
}

void SetJp2DecodeThreads(int threads) { decodeThreads = threads; }

int StartJp2PixmapLoader() {
  static bool started = false;
  if (started) return 0;
  started = true;
  pf::start_runtime();
  pf::start_pixmaps();
  pf::register_pixmap_loader(std::make_shared<TJp2PixmapLoader>());
  return 0;
}

// JPEG-2000 decoding through OpenJPEG, reading the platform stream handed over by
// the loader chain, and the mapping of the decoded components to a pixel map.
#include "convert/jp2_pixmap_loader.h"

#include <openjpeg.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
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
  int channel = 0;
  bool grey = false;                // copied to R, G and B
  std::vector<uint32_t> column;     // sample column for each pixel column
  std::vector<uint8_t> row;         // the current row, 8-bit
};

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

// Precision to 8 bits: signed samples are first moved to the unsigned range; above 8
// bits the top 8 are kept, below 8 the value moves to the top of the byte.
void SampleRow(const opj_image_t& image, uint32_t y, Plane& plane) {
  const opj_image_comp_t& c = *plane.comp;
  const uint32_t line = SampleIndex(image.y0 + y, c.dy, c.y0, c.h);
  const OPJ_INT32* samples = c.data + static_cast<size_t>(line) * c.w;
  const int64_t offset = c.sgnd ? (int64_t{1} << (c.prec - 1)) : 0;
  const int64_t top = (int64_t{1} << c.prec) - 1;
  const int down = c.prec > 8 ? static_cast<int>(c.prec) - 8 : 0;
  const int up = c.prec < 8 ? 8 - static_cast<int>(c.prec) : 0;
  for (size_t x = 0; x < plane.row.size(); ++x) {
    const int64_t v = std::clamp<int64_t>(samples[plane.column[x]] + offset, 0, top);
    plane.row[x] = static_cast<uint8_t>((v >> down) << up);
  }
}

uint8_t ClampByte(double v) {
  return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// sYCC (full-range YCbCr) to RGB, on 8-bit values.
void SyccToRgb(std::vector<uint8_t>& y, std::vector<uint8_t>& cb, std::vector<uint8_t>& cr) {
  for (size_t x = 0; x < y.size(); ++x) {
    const double luma = y[x];
    const double u = cb[x] - 128.0;
    const double v = cr[x] - 128.0;
    y[x] = ClampByte(luma + 1.402 * v);
    cb[x] = ClampByte(luma - 0.344136 * u - 0.714136 * v);
    cr[x] = ClampByte(luma + 1.772 * u);
  }
}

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
  // A raw codestream cannot mark opacity: with four components the fourth is alpha.
  if (alpha < 0 && n == 4) {
    alpha = 3;
    colours = 3;
  }
  const bool greyWithAlpha = n > 1 && colours == 1 && alpha >= 0;
  const int format = n == 1                          ? pf::PF_I8
                     : (n == 4 || greyWithAlpha)     ? pf::PF_BGRA8888
                                                     : pf::PF_BGR888;

  std::vector<Plane> planes;
  for (uint32_t c = 0; c < n; ++c) {
    Plane p;
    p.comp = &image.comps[c];
    if (static_cast<int>(c) == alpha) {
      p.channel = 3;
    } else if (IsOpacity(*p.comp)) {
      continue;  // a second opacity component has no byte of its own
    } else if (greyWithAlpha) {
      p.grey = true;
    } else if (c <= 2) {
      p.channel = static_cast<int>(c);
    } else {
      continue;  // no byte for a fifth or later component
    }
    planes.push_back(std::move(p));
  }
  for (Plane& p : planes) {
    p.column.resize(width);
    p.row.resize(width);
    for (uint32_t x = 0; x < width; ++x) {
      p.column[x] = SampleIndex(image.x0 + x, p.comp->dx, p.comp->x0, p.comp->w);
    }
  }
  // The library applies palettes and channel definitions but leaves sYCC as it is.
  Plane* ycc[3] = {nullptr, nullptr, nullptr};
  if (image.color_space == OPJ_CLRSPC_SYCC && !greyWithAlpha) {
    for (Plane& p : planes) {
      if (!p.grey && p.channel < 3) ycc[p.channel] = &p;
    }
  }
  const bool convertYcc = ycc[0] && ycc[1] && ycc[2];

  pf::PixmapRef pm = pf::create_pixmap(static_cast<int>(width), static_cast<int>(height), format, 4);
  if (!pm) DecodeFailed();
  std::vector<uint32_t> words(width);
  for (uint32_t y = 0; y < height; ++y) {
    for (Plane& p : planes) SampleRow(image, y, p);
    if (convertYcc) SyccToRgb(ycc[0]->row, ycc[1]->row, ycc[2]->row);
    uint8_t* dst = pf::pixmap_pixel_ptr(pm, 0, static_cast<int>(y));
    if (format == pf::PF_I8) {
      std::copy(planes[0].row.begin(), planes[0].row.end(), dst);
      continue;
    }
    std::fill(words.begin(), words.end(), 0u);
    for (const Plane& p : planes) {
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

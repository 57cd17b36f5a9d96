// JPEG reading (a pixel-map loader) with libjpeg over a platform stream. libjpeg reports
// errors by calling error_exit, which must not return: we longjmp back to the loader.
// Everything that must survive the jump lives on the heap.
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <string>

#include <jpeglib.h>

#include "platform/core/loaders.h"
#include "platform/internal/hooks.h"
#include "platform/pixmap.h"

namespace pf {

namespace {

// Holds everything the libjpeg callbacks and the longjmp recovery touch; load keeps it in a
// unique_ptr, so its fields live on the heap and keep their values across the jump, and
// cinfo.client_data points back to it.
struct JpegRead {
  jpeg_decompress_struct cinfo{};
  jpeg_error_mgr err{};
  jmp_buf jump;
  char message[JMSG_LENGTH_MAX] = {};
  jpeg_source_mgr src{};
  StreamRef stream;
  // Refilled by fill_input_buffer; src.next_input_byte and src.bytes_in_buffer always describe
  // what is left of it.
  JOCTET buffer[4096];
  PixmapRef result;
};

JpegRead* state_of(j_decompress_ptr cinfo) { return static_cast<JpegRead*>(cinfo->client_data); }

// Formats libjpeg's error text into st->message and then jumps to the setjmp in JpegLoader::load,
// because libjpeg requires error_exit never to return.
void error_exit(j_common_ptr cinfo) {
  auto* st = static_cast<JpegRead*>(cinfo->client_data);
  (*cinfo->err->format_message)(cinfo, st->message);
  std::longjmp(st->jump, 1);
}

// Warnings are dropped; only a fatal error reaches the user, through warn_once in load.
void silent_message(j_common_ptr) {}

void init_source(j_decompress_ptr) {}
void term_source(j_decompress_ptr) {}

// Reads up to 4096 bytes from the stream. Returning TRUE every time means libjpeg never treats the
// source as suspended, so an empty read must still supply bytes.
boolean fill_input_buffer(j_decompress_ptr cinfo) {
  JpegRead* st = state_of(cinfo);
  int n = st->stream->read(st->buffer, int(sizeof st->buffer));
  if (n <= 0) {
    // A truncated file: end it with a marker, as libjpeg's own file source does.
    st->buffer[0] = 0xFF;
    st->buffer[1] = JPEG_EOI;
    n = 2;
  }
  st->src.next_input_byte = st->buffer;
  st->src.bytes_in_buffer = size_t(n);
  return TRUE;
}

// Skips count bytes, refilling as often as needed: with 1000 bytes buffered and count 5000, 1000
// are dropped, a refill brings 4096, and the pointer then moves 4000 into it.
void skip_input_data(j_decompress_ptr cinfo, long count) {
  JpegRead* st = state_of(cinfo);
  if (count <= 0) return;
  while (size_t(count) > st->src.bytes_in_buffer) {
    count -= long(st->src.bytes_in_buffer);
    fill_input_buffer(cinfo);
  }
  st->src.next_input_byte += count;
  st->src.bytes_in_buffer -= size_t(count);
}

// Runs the decoding proper; only called after setjmp was armed.
void decode_jpeg(JpegRead* st) {
  j_decompress_ptr cinfo = &st->cinfo;
  jpeg_read_header(cinfo, TRUE);
  // Checked right after the header and before jpeg_start_decompress, so an oversized picture is
  // refused before any pixel memory is taken.
  if (cinfo->image_width > JDIMENSION(core::kMaxPictureSide) || cinfo->image_height > JDIMENSION(core::kMaxPictureSide)) {
    std::snprintf(st->message, sizeof st->message, "image too large");
    std::longjmp(st->jump, 1);
  }
  const bool grey = cinfo->jpeg_color_space == JCS_GRAYSCALE;
  // Greyscale stays one channel; every other colour space is asked for as RGB, and the check after
  // start refuses any output that does not match.
  cinfo->out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_start_decompress(cinfo);
  if (cinfo->output_components != (grey ? 1 : 3)) {
    std::snprintf(st->message, sizeof st->message, "unsupported colour layout");
    std::longjmp(st->jump, 1);
  }
  st->result = create_pixmap(int(cinfo->output_width), int(cinfo->output_height), grey ? PF_I8 : PF_RGB888, 4);
  if (!st->result) {
    std::snprintf(st->message, sizeof st->message, "image too large");
    std::longjmp(st->jump, 1);
  }
  while (cinfo->output_scanline < cinfo->output_height) {
    // Each scanline is decoded straight into its row of the pixel map, so no second copy of the
    // picture is needed.
    JSAMPROW row = pixmap_pixel_ptr(st->result, 0, int(cinfo->output_scanline));
    jpeg_read_scanlines(cinfo, &row, 1);
  }
  jpeg_finish_decompress(cinfo);
}

class JpegLoader : public PixmapLoader {
 public:
  PixmapRef load(const StreamRef& stream) override {
    // The signature is the SOI marker FF D8 followed by the first byte of the next marker; the
    // stream is then seeked back so libjpeg reads from the start.
    const int64_t start = stream->pos();
    unsigned char sig[3];
    if (stream->read(sig, 3) != 3 || sig[0] != 0xFF || sig[1] != 0xD8 || sig[2] != 0xFF) return nullptr;
    stream->seek(start);

    auto st = std::make_unique<JpegRead>();
    st->stream = stream;
    st->cinfo.err = jpeg_std_error(&st->err);
    st->err.error_exit = error_exit;
    st->err.output_message = silent_message;
    st->cinfo.client_data = st.get();
    // A nonzero return means error_exit or decode_jpeg jumped here; the same message is warned
    // about only once.
    if (setjmp(st->jump)) {
      jpeg_destroy_decompress(&st->cinfo);
      internal::warn_once(std::string("jpeg:") + st->message,
                          std::string("JPEG image could not be decoded: ") + st->message);
      return nullptr;
    }
    // Created after setjmp is armed, so a failure inside it also lands in the recovery branch.
    jpeg_create_decompress(&st->cinfo);
    st->src.init_source = init_source;
    st->src.fill_input_buffer = fill_input_buffer;
    st->src.skip_input_data = skip_input_data;
    st->src.resync_to_restart = jpeg_resync_to_restart;
    st->src.term_source = term_source;
    st->cinfo.src = &st->src;
    decode_jpeg(st.get());
    jpeg_destroy_decompress(&st->cinfo);
    // The result is moved out before st is destroyed.
    return std::move(st->result);
  }
};

}  // namespace

namespace core {
std::shared_ptr<PixmapLoader> make_jpeg_loader() { return std::make_shared<JpegLoader>(); }
}  // namespace core

}  // namespace pf

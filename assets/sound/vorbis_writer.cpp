/*
 * Encodes one or two float channels as an Ogg Vorbis file at a fixed VBR quality. The write_vorbis
 * overloads check the channels and pass pointers to them to encode. encode sets up libvorbis, puts
 * the three header packets on pages of their own, feeds audio in chunks until the end-of-stream
 * page appears, and collects every page in memory. Only once all encoder state is cleared is the
 * buffer written to the path in one go.
 */
#include "sound/vorbis_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

namespace snd {

namespace {

constexpr float kQuality = 0.5f;   // about 160 kbit/s stereo: clean cymbals and bells
constexpr int kChunkFrames = 1024;

// The same name always gives the same serial, so rebuilding a file gives identical bytes.
uint32_t serial_for(const std::string& name) {
  uint32_t h = 2166136261u;   // FNV-1a
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

void append_page(std::vector<unsigned char>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// Expects at least one channel, all of the same length; both callers check this before calling.
bool encode(const std::string& path, const std::string& name, const std::vector<const Mono*>& channels,
            std::string& error) {
  const int nch = int(channels.size());
  // The frame count comes from the first channel, and every channel is read up to that length.
  const long frames = long(channels[0]->size());
  vorbis_info vi;
  vorbis_info_init(&vi);
  // Only vi has been set up at this point, so only vi is cleared.
  if (vorbis_encode_init_vbr(&vi, nch, kRate, kQuality) != 0) {
    vorbis_info_clear(&vi);
    error = "the Vorbis encoder refused its settings";
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, int(serial_for(name)));

  std::vector<unsigned char> bytes;
  ogg_page page;
  ogg_packet header, header_comments, header_code;
  vorbis_analysis_headerout(&vd, &vc, &header, &header_comments, &header_code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &header_comments);
  ogg_stream_packetin(&os, &header_code);
  // The headers get pages of their own, so audio starts on a fresh page.
  while (ogg_stream_flush(&os, &page) != 0) append_page(bytes, page);

  long done = 0;
  bool eos = false;
  while (!eos) {
    // Takes at most kChunkFrames frames; once everything has been fed, n is 0 and the
    // end-of-stream call is made instead.
    long n = std::min<long>(kChunkFrames, frames - done);
    if (n > 0) {
      // The analysis buffer has one row per channel (not interleaved), so each channel is copied
      // into its own row.
      float** buffer = vorbis_analysis_buffer(&vd, int(n));
      for (int c = 0; c < nch; ++c) {
        const float* src = channels[size_t(c)]->data() + done;
        for (long i = 0; i < n; ++i) buffer[c][i] = src[i];
      }
      vorbis_analysis_wrote(&vd, int(n));
      done += n;
    } else {
      vorbis_analysis_wrote(&vd, 0);   // end of stream
    }
    // Drains every block and packet the encoder has ready before more input is given.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet) != 0) {
        ogg_stream_packetin(&os, &packet);
        // Page collection stops at the page marked end of stream, which also ends the outer loop.
        while (!eos && ogg_stream_pageout(&os, &page) != 0) {
          append_page(bytes, page);
          if (ogg_page_eos(&page)) eos = true;
        }
      }
    }
  }

  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  file.close();
  // Checking after close also catches a failed open or write.
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace

bool write_vorbis(const std::string& path, const std::string& name, const Mono& mono, std::string& error) {
  // Empty input is refused here because encode reads channels[0] and sizes everything from it.
  if (mono.empty()) {
    error = "no samples for " + path;
    return false;
  }
  return encode(path, name, {&mono}, error);
}

bool write_vorbis(const std::string& path, const std::string& name, const Stereo& stereo,
                  std::string& error) {
  if (stereo.left.empty() || stereo.left.size() != stereo.right.size()) {
    error = "unmatched or empty channels for " + path;
    return false;
  }
  return encode(path, name, {&stereo.left, &stereo.right}, error);
}

}  // namespace snd

// Loading Ogg Vorbis sounds. Short sounds are decoded once into 16-bit PCM; long ones
// (music) keep their compressed bytes, and each channel playing them decodes a few
// hundred frames at a time, so several loaded tracks cost little memory and the audio
// thread never touches a file.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/audio/mixer.h"
#include "platform/files.h"
#include "platform/internal/hooks.h"

namespace pf {

namespace {

constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
constexpr int kStreamChunkFrames = 512;   // decoded per step by a streaming channel
constexpr int64_t kSeekAheadFrames = 8192; // further ahead than this, seek rather than decode

// vorbisfile reads through these callbacks from bytes already in memory.
struct MemorySource {
  const unsigned char* data = nullptr;
  size_t size = 0;
  size_t pos = 0;
};

size_t mem_read(void* ptr, size_t size, size_t nmemb, void* source) {
  auto* m = static_cast<MemorySource*>(source);
  if (size == 0) return 0;
  size_t items = std::min(nmemb, (m->size - m->pos) / size);
  std::memcpy(ptr, m->data + m->pos, items * size);
  m->pos += items * size;
  return items;
}

int mem_seek(void* source, ogg_int64_t offset, int whence) {
  auto* m = static_cast<MemorySource*>(source);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(m->pos) : ogg_int64_t(m->size);
  ogg_int64_t to = base + offset;
  if (to < 0 || to > ogg_int64_t(m->size)) return -1;
  m->pos = size_t(to);
  return 0;
}

long mem_tell(void* source) { return long(static_cast<MemorySource*>(source)->pos); }

const ov_callbacks kMemoryCallbacks = {mem_read, mem_seek, nullptr, mem_tell};

// The whole file through the platform's streams ("incbin::" names included).
bool read_all(const Text& path, std::vector<unsigned char>& bytes) {
  StreamRef s = read_stream(path);
  if (!s) return false;
  unsigned char chunk[65536];
  for (;;) {
    int n = stream_read(s, chunk, int(sizeof chunk));
    if (n <= 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  close_stream(s);
  return !bytes.empty();
}

// Reads whole frames into `out`: the bytes read, 0 at the end of the data, negative on a
// damaged stream. A hole (lost pages) is skipped, as a player would.
long read_pcm(OggVorbis_File& vf, int16_t* out, int max_bytes) {
  for (;;) {
    int link = 0;
    long n = ov_read(&vf, reinterpret_cast<char*>(out), max_bytes, kBigEndian, 2, 1, &link);
    if (n != OV_HOLE) return n;
  }
}

SoundRef decode_sound(const Text& path, bool loop) {
  auto bytes = std::make_shared<std::vector<unsigned char>>();
  if (!read_all(path, *bytes)) return nullptr;
  MemorySource src{bytes->data(), bytes->size(), 0};
  OggVorbis_File vf;
  if (ov_open_callbacks(&src, &vf, nullptr, 0, kMemoryCallbacks) != 0) return nullptr;

  auto sound = std::make_shared<Sound>();
  sound->path = text_to_utf8(path);
  sound->path_text = path;
  sound->loop = loop;
  vorbis_info* info = ov_info(&vf, -1);
  ogg_int64_t total = ov_pcm_total(&vf, -1);
  // A rate beyond an int would turn negative in the record, and a channel would then
  // move backwards through the sound and never end.
  if (!info || info->channels < 1 || info->rate < 1 || info->rate > INT_MAX || total < 0) {
    ov_clear(&vf);
    return nullptr;
  }
  sound->rate = int(info->rate);
  sound->channels = info->channels;
  const int frame_bytes = 2 * sound->channels;

  if (double(total) <= audio::kDecodeAllSeconds * sound->rate) {
    std::vector<int16_t> chunk(4096 * size_t(sound->channels));
    for (;;) {
      long n = read_pcm(vf, chunk.data(), int(chunk.size() * 2));
      if (n <= 0) break;
      sound->pcm.insert(sound->pcm.end(), chunk.begin(), chunk.begin() + n / 2);
    }
    sound->frames = int64_t(sound->pcm.size()) / sound->channels;
    sound->pcm.resize(size_t(sound->frames) * size_t(sound->channels));
    sound->head.assign(sound->pcm.begin(), sound->pcm.begin() + std::min<size_t>(sound->pcm.size(), size_t(sound->channels)));
  } else {
    sound->frames = total;
    sound->head.resize(size_t(sound->channels));
    if (read_pcm(vf, sound->head.data(), frame_bytes) < frame_bytes) {
      ov_clear(&vf);
      return nullptr;
    }
    sound->ogg = std::move(bytes);
  }
  sound->head.resize(size_t(sound->channels), 0);
  ov_clear(&vf);
  return sound;
}

}  // namespace

SoundRef load_sound(const Text& path, bool loop) {
  SoundRef sound = decode_sound(path, loop);
  const std::string name = text_to_utf8(path);
  internal::note_load(name, sound != nullptr);
  if (!sound) internal::warn_once("load:" + name, "cannot load sound " + name);
  return sound;
}

double sound_length_seconds(const SoundRef& sound) {
  if (!sound || sound->rate <= 0) return 0;
  return double(sound->frames) / sound->rate;
}

bool sound_loops(const SoundRef& sound) { return sound && sound->loop; }

Text sound_path(const SoundRef& sound) { return sound ? sound->path_text : Text(); }

namespace audio {

struct StreamDecoder::Impl {
  std::shared_ptr<const std::vector<unsigned char>> bytes;  // kept alive while decoding
  MemorySource src;
  OggVorbis_File vf;
};

StreamDecoder::StreamDecoder(const Sound& sound) : impl_(std::make_unique<Impl>()) {
  channels_ = sound.channels;
  if (!sound.ogg || channels_ < 1) return;
  impl_->bytes = sound.ogg;
  impl_->src = MemorySource{sound.ogg->data(), sound.ogg->size(), 0};
  if (ov_open_callbacks(&impl_->src, &impl_->vf, nullptr, 0, kMemoryCallbacks) != 0) return;
  open_ = true;
  capacity_ = kStreamChunkFrames + 1;
  buf_.resize(size_t(capacity_) * size_t(channels_));
}

StreamDecoder::~StreamDecoder() {
  if (open_) ov_clear(&impl_->vf);
}

void StreamDecoder::seek(int64_t index) {
  start_ = index;
  count_ = 0;
  exhausted_ = !open_ || ov_pcm_seek(&impl_->vf, index) != 0;
}

void StreamDecoder::decode_more() {
  int space = capacity_ - count_;
  long n = read_pcm(impl_->vf, buf_.data() + size_t(count_) * size_t(channels_), space * channels_ * 2);
  if (n <= 0) {
    exhausted_ = true;
    return;
  }
  count_ += int(n / (2 * channels_));
}

void StreamDecoder::frame(int64_t index, int16_t* out) {
  if (index < start_ || index >= start_ + count_) {
    if (index < start_ || index > start_ + count_ + kSeekAheadFrames) seek(index);
    while (!exhausted_ && index >= start_ + count_) {
      // Keep only the frame before the one asked for: the mixer interpolates between
      // neighbours, and a slow channel asks for the same frame again.
      int drop = int(std::min<int64_t>(std::max<int64_t>(index - 1 - start_, 0), count_));
      std::memmove(buf_.data(), buf_.data() + size_t(drop) * size_t(channels_),
                   size_t(count_ - drop) * size_t(channels_) * sizeof(int16_t));
      start_ += drop;
      count_ -= drop;
      decode_more();
    }
    if (index >= start_ + count_) {   // past the data the stream really holds
      std::fill(out, out + channels_, int16_t(0));
      return;
    }
  }
  const int16_t* f = buf_.data() + size_t(index - start_) * size_t(channels_);
  std::copy(f, f + channels_, out);
}

}  // namespace audio
}  // namespace pf

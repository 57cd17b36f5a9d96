// The audio module's own view of sounds, channels and the mixer. Never included by game
// code; tests use it to mix frames without a device.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "platform/audio.h"

namespace pf {

namespace audio {

constexpr int kMixRate = 44100;          // output frames per second, stereo float
constexpr int kMaxVoices = 64;           // more voices stop the oldest non-looping one
constexpr double kDecodeAllSeconds = 15; // longer sounds are decoded while they play

class StreamDecoder;

// Mixes `frames` stereo frames of every playing channel into `out` (2 * frames floats,
// overwritten, each sample clamped to [-1, 1]) and moves the channels on. This is what
// the device callback runs; tests call it directly.
void mix(float* out, int frames);

// Lets the channels started since the last frame be heard (called at every flip).
void release_held_channels();

// Lets new channels be heard, then moves every playing channel on by `ms` of output time
// without producing samples: the null sink, used when no device plays the channels.
void advance_channels(int ms);

// Stops every voice (program end).
void stop_all();

}  // namespace audio

struct Sound {
  std::string path;          // UTF-8, as loaded
  Text path_text;
  bool loop = false;
  int rate = 0;              // source frames per second
  int channels = 0;          // interleaved samples per frame
  int64_t frames = 0;
  std::vector<int16_t> pcm;  // the whole sound, when decoded at load
  // Compressed bytes of a long sound: each playing channel decodes its own copy of them.
  std::shared_ptr<const std::vector<unsigned char>> ogg;
  std::vector<int16_t> head; // the first frame, where a looping channel interpolates to
};

struct Channel {
  SoundRef sound;
  double pos = 0;            // in source frames
  double volume = 1;
  double rate = 1;
  bool playing = false;
  // A new channel stays silent until the next frame is shown: the game gives a sound its
  // volume and rate right after starting it, and the mixer on its own thread must never
  // play a moment of it at full volume first.
  bool held = true;
  std::unique_ptr<audio::StreamDecoder> decoder;  // long sounds only
  Channel();
  ~Channel();
};

namespace audio {

// Decodes a long sound's compressed bytes in small pieces, for one channel.
class StreamDecoder {
 public:
  explicit StreamDecoder(const Sound& sound);
  ~StreamDecoder();
  StreamDecoder(const StreamDecoder&) = delete;
  StreamDecoder& operator=(const StreamDecoder&) = delete;
  bool ok() const { return open_; }
  // Copies the samples of source frame `index` (0 <= index < frames) to `out`, one per
  // channel. Forward steps decode on; a step back or far ahead seeks.
  void frame(int64_t index, int16_t* out);

 private:
  void seek(int64_t index);
  void decode_more();

  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool open_ = false;
  int channels_ = 0;
  std::vector<int16_t> buf_;   // decoded frames [start_, start_ + count_)
  int64_t start_ = 0;
  int count_ = 0;
  int capacity_ = 0;           // frames that buf_ holds
  bool exhausted_ = false;     // no more data until the next seek
};

}  // namespace audio
}  // namespace pf

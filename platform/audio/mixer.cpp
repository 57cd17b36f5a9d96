// Channels and the mixer. The game thread starts, changes and polls channels; the audio
// thread mixes them. Both meet under one mutex, held only for short work: the audio
// thread never allocates a voice list entry, never frees one, and never reads a file.
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/internal/hooks.h"

namespace pf {

Channel::Channel() = default;
Channel::~Channel() = default;

namespace audio {
namespace {

struct Voices {
  std::mutex lock;
  std::vector<ChannelRef> list;   // in the order they started
};

Voices& voices() {
  static Voices v;
  return v;
}

// Source frames a channel moves on per output frame. A negative or undefined rate holds
// the channel where it is rather than letting it run backwards out of its sound.
double step_of(const Channel& c) {
  double rate = c.rate > 0 ? c.rate : 0;
  return rate * c.sound->rate / kMixRate;
}

// Moves a channel on by `by` source frames: a looping one wraps, another one ends.
// Positions add up many inexact steps (a 16 ms flip is 705.6 output frames), so a
// channel within a millionth of a frame of its end counts as there: a sound of one
// second at rate 2 has ended after exactly 500 ms, however the time was cut.
void move_on(Channel& c, double by) {
  constexpr double kSlack = 1e-6;
  c.pos += by;
  const double frames = double(c.sound->frames);
  if (c.pos < frames - kSlack) return;
  if (c.sound->loop && frames > 0) {
    c.pos = std::fmod(c.pos, frames);
    if (c.pos > frames - kSlack) c.pos = 0;
  } else {
    c.playing = false;
  }
}

void fetch(Channel& c, int64_t index, int16_t* out) {
  const Sound& s = *c.sound;
  if (c.decoder) {
    c.decoder->frame(index, out);
  } else {
    const int16_t* f = s.pcm.data() + size_t(index) * size_t(s.channels);
    std::copy(f, f + s.channels, out);
  }
}

void mix_channel(Channel& c, float* out, int frames) {
  const Sound& s = *c.sound;
  if (s.channels > 255) {   // more than a Vorbis stream can hold
    c.playing = false;
    return;
  }
  // Mono goes to both sides; with more than two channels the front left and right are
  // the first and third in Vorbis order.
  const int r = s.channels == 1 ? 0 : s.channels == 2 ? 1 : 2;
  const double step = step_of(c);
  const double gain = c.volume;
  int16_t a[255], b[255];
  for (int n = 0; n < frames && c.playing; n++) {
    const int64_t i = int64_t(c.pos);
    const double frac = c.pos - double(i);
    fetch(c, i, a);
    if (i + 1 < s.frames) {
      fetch(c, i + 1, b);
    } else if (s.loop) {
      std::copy(s.head.begin(), s.head.end(), b);
    } else {
      std::copy(a, a + s.channels, b);
    }
    const double left = a[0] + (b[0] - a[0]) * frac;
    const double right = a[r] + (b[r] - a[r]) * frac;
    out[2 * n] += float(left / 32768.0 * gain);
    out[2 * n + 1] += float(right / 32768.0 * gain);
    move_on(c, step);
  }
}

// Takes finished channels off the voice list (under the lock); the caller frees them
// after releasing it.
void prune(Voices& v, std::vector<ChannelRef>& finished) {
  auto keep = std::stable_partition(v.list.begin(), v.list.end(), [](const ChannelRef& c) { return c->playing; });
  std::move(keep, v.list.end(), std::back_inserter(finished));
  v.list.erase(keep, v.list.end());
}

void note(const char* what, const Channel& c) {
  internal::note_sound(what, c.sound->path, c.volume, c.rate, c.sound->loop);
}

}  // namespace

void mix(float* out, int frames) {
  std::fill(out, out + 2 * size_t(frames), 0.0f);
  Voices& v = voices();
  {
    std::lock_guard<std::mutex> guard(v.lock);
    for (const ChannelRef& c : v.list) {
      if (c->playing && !c->held) mix_channel(*c, out, frames);
    }
  }
  for (int i = 0; i < 2 * frames; i++) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void release_held_channels() {
  Voices& v = voices();
  std::lock_guard<std::mutex> guard(v.lock);
  for (const ChannelRef& c : v.list) c->held = false;
}

void advance_channels(int ms) {
  release_held_channels();
  if (ms <= 0) return;
  const double out_frames = double(kMixRate) * ms / 1000.0;
  std::vector<ChannelRef> finished;
  Voices& v = voices();
  std::lock_guard<std::mutex> guard(v.lock);
  for (const ChannelRef& c : v.list) {
    if (c->playing) move_on(*c, step_of(*c) * out_frames);
  }
  prune(v, finished);
}

void stop_all() {
  std::vector<ChannelRef> stopped;
  Voices& v = voices();
  std::lock_guard<std::mutex> guard(v.lock);
  for (const ChannelRef& c : v.list) c->playing = false;
  stopped.swap(v.list);
}

}  // namespace audio

ChannelRef play_sound(const SoundRef& sound) {
  if (!sound) return nullptr;
  auto ch = std::make_shared<Channel>();
  ch->sound = sound;
  ch->playing = sound->frames > 0;
  if (sound->ogg) {
    ch->decoder = std::make_unique<audio::StreamDecoder>(*sound);
    if (!ch->decoder->ok()) ch->playing = false;
  }
  ChannelRef evicted;
  std::vector<ChannelRef> finished;
  {
    audio::Voices& v = audio::voices();
    std::lock_guard<std::mutex> guard(v.lock);
    audio::prune(v, finished);
    if (int(v.list.size()) >= audio::kMaxVoices) {
      // The oldest one-shot sound makes way; music keeps playing unless every voice loops.
      auto it = std::find_if(v.list.begin(), v.list.end(), [](const ChannelRef& c) { return !c->sound->loop; });
      if (it == v.list.end()) it = v.list.begin();
      evicted = *it;
      evicted->playing = false;
      v.list.erase(it);
    }
    if (ch->playing) v.list.push_back(ch);
  }
  if (evicted) audio::note("stop", *evicted);
  audio::note("play", *ch);
  return ch;
}

namespace {

// Sets a channel's volume or rate; a playing channel's change goes into the sound log.
void change_channel(const ChannelRef& ch, double Channel::*field, double value, const char* what) {
  if (!ch) return;
  bool changed;
  {
    std::lock_guard<std::mutex> guard(audio::voices().lock);
    changed = ch->playing && (*ch).*field != value;
    (*ch).*field = value;
  }
  if (changed) audio::note(what, *ch);
}

}  // namespace

void set_channel_volume(const ChannelRef& ch, double volume) {
  change_channel(ch, &Channel::volume, volume > 0 ? std::min(volume, 1.0) : 0.0, "volume");
}

void set_channel_rate(const ChannelRef& ch, double factor) { change_channel(ch, &Channel::rate, factor, "rate"); }

void stop_channel(const ChannelRef& ch) {
  if (!ch) return;
  bool was;
  {
    std::lock_guard<std::mutex> guard(audio::voices().lock);
    was = ch->playing;
    ch->playing = false;
  }
  if (was) audio::note("stop", *ch);
}

int channel_playing(const ChannelRef& ch) {
  if (!ch) return 0;
  std::lock_guard<std::mutex> guard(audio::voices().lock);
  return ch->playing ? 1 : 0;
}

}  // namespace pf

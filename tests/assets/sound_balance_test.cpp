// What the player hears at the default options: each sound loaded with the game's own
// loader, played at the volume the game gives it and mixed by the game's mixer, then
// measured. The title and henhouse music sit a few dB under the effects heard over them,
// and the good-egg catch, the most frequent reward, carries enough of its energy above
// 300 Hz to be heard on small speakers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/audio/mixer.h"
#include "platform/internal/hooks.h"
#include "platform/text.h"

namespace {

// The options' defaults (data/options.ini, checked byte for byte by the data-file test).
constexpr double kSoundVol = 0.5;
constexpr double kMusicVol = 0.5;
// The title music and the henhouse tunes play at 0.2 x musicVol; a catch, the hover tick
// and every henhouse effect at soundVol.
constexpr double kMusicGain = 0.2 * kMusicVol;
constexpr double kEffectGain = kSoundVol;

// How far under the effects the music sits: far enough that an effect stands out over
// it, near enough that the music is still heard between effects.
constexpr double kMinMusicUnderEffectsDb = 2.0;
constexpr double kMaxMusicUnderEffectsDb = 8.0;

// Mixed output of one play of `path` at `gain`, left channel then right, as the device
// would receive it. A looping sound is mixed once round.
struct Mixed {
  std::vector<float> left, right;
};

Mixed play_and_mix(const std::string& path, bool loop, double gain) {
  pf::internal::audio_shutdown();
  Mixed m;
  pf::SoundRef sound = pf::load_sound(pf::text_from_utf8(std::string(ZELVORA_DIST_DIR) + "/" + path), loop);
  if (!sound) return m;
  const int frames = int(std::lround(pf::sound_length_seconds(sound) * pf::audio::kMixRate));
  pf::ChannelRef channel = pf::play_sound(sound);
  pf::set_channel_volume(channel, gain);
  pf::audio::release_held_channels();
  std::vector<float> out(2 * size_t(frames));
  for (int done = 0; done < frames; done += 256) {
    pf::audio::mix(out.data() + 2 * size_t(done), std::min(256, frames - done));
  }
  pf::internal::audio_shutdown();
  m.left.reserve(size_t(frames));
  m.right.reserve(size_t(frames));
  for (int i = 0; i < frames; ++i) {
    m.left.push_back(out[2 * size_t(i)]);
    m.right.push_back(out[2 * size_t(i) + 1]);
  }
  return m;
}

// RMS over the whole sound, both sides, in dB below full scale.
double rms_db(const Mixed& m) {
  double sum = 0;
  for (float v : m.left) sum += double(v) * v;
  for (float v : m.right) sum += double(v) * v;
  const size_t n = m.left.size() + m.right.size();
  return n == 0 || sum <= 0 ? -200.0 : 10.0 * std::log10(sum / double(n));
}

// Radix-2 FFT in place; the length is a power of two.
void fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2 * M_PI / double(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wk = 1;
      for (size_t k = 0; k < len / 2; ++k, wk *= w) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// The share of the sound's energy at frequencies above `hz`, from one spectrum of the
// whole (mono) sound.
double share_above(const std::vector<float>& samples, double hz) {
  size_t n = 1;
  while (n < samples.size()) n <<= 1;
  std::vector<std::complex<double>> a(n);
  for (size_t i = 0; i < samples.size(); ++i) a[i] = samples[i];
  fft(a);
  double all = 0, above = 0;
  for (size_t k = 1; k < n / 2; ++k) {   // the mean (k = 0) is no sound
    const double e = std::norm(a[k]);
    all += e;
    if (double(k) * pf::audio::kMixRate / double(n) > hz) above += e;
  }
  return all > 0 ? above / all : 0;
}

struct Track {
  const char* path;
  const char* where;
};

// Each music track against the effects the player hears over it.
struct Pairing {
  Track music;
  std::vector<Track> effects;
};

}  // namespace

TEST(SoundBalance, MusicSitsAFewDecibelsUnderTheEffectsHeardOverIt) {
  const std::vector<Track> henhouse = {
      {"sfx/kurnik/dobrejajo3.ogg", "good egg caught"},
      {"sfx/kurnik/dobrejajo2.ogg", "stone caught"},
      {"sfx/kurnik/kamien-zbuk3.ogg", "rotten egg caught"},
      {"sfx/kurnik/bonus.ogg", "bonus caught"},
      {"sfx/kurnik/upadek-jaja1.ogg", "egg breaking"},
      {"sfx/kurnik/upadek-jaja2.ogg", "egg breaking"},
  };
  const Pairing pairings[] = {
      {{"sfx/inne/title.ogg", "title music"}, {{"sfx/inne/over.ogg", "hover tick"}}},
      {{"sfx/kurnik/muza.ogg", "henhouse tune"}, henhouse},
      {{"sfx/kurnik/muza1.ogg", "second henhouse tune"}, henhouse},
  };
  for (const Pairing& p : pairings) {
    const double music = rms_db(play_and_mix(p.music.path, true, kMusicGain));
    for (const Track& e : p.effects) {
      const double effect = rms_db(play_and_mix(e.path, false, kEffectGain));
      const double under = effect - music;
      SCOPED_TRACE(testing::Message() << p.music.where << " (" << p.music.path << ") at " << music << " dB RMS, "
                                      << e.where << " (" << e.path << ") at " << effect << " dB RMS");
      EXPECT_GE(under, kMinMusicUnderEffectsDb) << "the music drowns the effect";
      EXPECT_LE(under, kMaxMusicUnderEffectsDb) << "the music is lost under the effect";
    }
  }
}

TEST(SoundBalance, TheGoodEggCatchIsHeardAboveThreeHundredHertz) {
  const Mixed m = play_and_mix("sfx/kurnik/dobrejajo3.ogg", false, kEffectGain);
  ASSERT_FALSE(m.left.empty());
  const double share = share_above(m.left, 300);
  EXPECT_GE(share, 0.5) << "share of the energy above 300 Hz: " << share;
}

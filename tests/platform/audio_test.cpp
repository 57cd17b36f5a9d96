// Sounds, channels and the mixer, on Ogg fixtures encoded here with libvorbisenc.
#include <SDL.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/audio/mixer.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/internal/hooks.h"
#include "platform/runtime.h"

namespace {

namespace fs = std::filesystem;

// A tone whose pitch rises over the sound, so that every position sounds different.
std::vector<float> sweep(double seconds, int rate, int channels, double amplitude, bool silent_right = false) {
  // The frame count is the duration times the sample rate, rounded: the 1-second 22050 Hz fixture
  // gets 22050 frames, and the 16-second 11025 Hz music gets 176400.
  const int frames = int(std::lround(seconds * rate));
  std::vector<float> pcm(size_t(frames) * size_t(channels));
  double phase = 0;
  for (int i = 0; i < frames; i++) {
    // The frequency climbs linearly from 300 Hz at the first frame towards 500 Hz at the last.
    // Adding up the phase, instead of taking sin of frequency times time, keeps the wave
    // continuous while the pitch changes.
    phase += 2 * M_PI * (300.0 + 200.0 * i / frames) / rate;
    for (int c = 0; c < channels; c++) {
      // Samples are interleaved frame by frame, so channel c of frame i sits at i*channels+c. With
      // silent_right, channel 1 is written as exact zeros.
      pcm[size_t(i) * size_t(channels) + size_t(c)] = (c == 1 && silent_right) ? 0.0f : float(amplitude * std::sin(phase));
    }
  }
  return pcm;
}


// Encodes interleaved float PCM as an in-memory Ogg Vorbis file at VBR quality 0.3. If the encoder
// refuses the channel count or rate, it records a test failure and returns an empty vector.
std::vector<unsigned char> encode_ogg(const std::vector<float>& pcm, int channels, int rate) {
  std::vector<unsigned char> out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, 0.3f) != 0) {
    ADD_FAILURE() << "vorbisenc refused " << channels << " channels at " << rate << " Hz";
    vorbis_info_clear(&vi);
    return out;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 7);
  ogg_page og;
  auto put_page = [&] {
    out.insert(out.end(), og.header, og.header + og.header_len);
    out.insert(out.end(), og.body, og.body + og.body_len);
  };
  ogg_packet id, comment, books;
  // The three Vorbis header packets are flushed onto their own pages before any audio is analysed,
  // so the header pages come first in the output.
  vorbis_analysis_headerout(&vd, &vc, &id, &comment, &books);
  ogg_stream_packetin(&os, &id);
  ogg_stream_packetin(&os, &comment);
  ogg_stream_packetin(&os, &books);
  while (ogg_stream_flush(&os, &og)) put_page();
  // Takes every block the analysis has completed, passes it through bitrate management into
  // packets, and writes out only the pages that are full; pageout holds back a partial page.
  auto drain = [&] {
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) put_page();
      }
    }
  };
  const int frames = int(pcm.size()) / channels;
  for (int done = 0; done < frames;) {
    // The PCM is fed in chunks of at most 4096 frames: 22050 frames go in as five chunks of 4096
    // and one of 1570.
    const int n = std::min(4096, frames - done);
    float** buf = vorbis_analysis_buffer(&vd, n);
    for (int i = 0; i < n; i++)
      for (int c = 0; c < channels; c++) buf[c][i] = pcm[size_t(done + i) * size_t(channels) + size_t(c)];
    vorbis_analysis_wrote(&vd, n);
    drain();
    done += n;
  }
  // Writing zero frames marks the end of the stream, so the last partial block is analysed. The
  // final flush then forces out the last page even though it is not full.
  vorbis_analysis_wrote(&vd, 0);
  drain();
  while (ogg_stream_flush(&os, &og)) put_page();
  // The libvorbis and libogg states are torn down in the reverse order of their initialisation.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

// vorbisfile's own decoding of a whole file: what a channel must play, sample for sample.
std::vector<int16_t> reference_pcm(const std::string& path) {
  // Returns an empty vector if vorbisfile cannot open the file; the caller's size check against
  // the loaded sound then fails.
  std::vector<int16_t> pcm;
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return pcm;
  char buf[8192];
  int link = 0;
  // The arguments ask for little-endian, 2-byte, signed samples. n counts bytes, so n/2 samples
  // are appended. The loop stops at end of stream (0) or on an error (negative).
  for (long n; (n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &link)) > 0;) {
    const auto* s = reinterpret_cast<const int16_t*>(buf);
    pcm.insert(pcm.end(), s, s + n / 2);
  }
  ov_clear(&vf);
  return pcm;
}

// The parameters of one generated fixture: the first five go to sweep and then to encode_ogg, and
// name is its file name inside the suite's temporary folder.
struct Fixture {
  const char* name;
  double seconds;
  int rate;
  int channels;
  double amplitude;
  bool silent_right;
};

// Every fixture is written once per suite. The comments next to the entries give the behaviour the
// tests expect from each: decoded at load, one side silent, or streamed because it is longer than
// 15 s.
const Fixture kFixtures[] = {
    {"one-second.ogg",   1.0,  22050, 1, 0.5, false},  // decoded at load
    {"cd-rate.ogg",      1.0,  44100, 1, 0.5, false},
    {"stereo-left.ogg",  0.5,  22050, 2, 0.5, true},   // right side silent
    {"loud.ogg",         0.5,  22050, 1, 0.9, false},
    {"music.ogg",        16.0, 11025, 1, 0.5, false},  // longer than 15 s: streamed
};

// The suite encodes the fixtures once into a temporary folder named after the process id. Each
// test starts and ends with audio_shutdown, so no channel from one test can sound in the next.
class AudioTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // folder_ lives on the heap from here until TearDownTestSuite deletes it, and path() may only
    // be used between those two points.
    folder_ = new fs::path(fs::temp_directory_path() / ("zelvora-audio-" + std::to_string(::getpid())));
    fs::create_directories(*folder_);
    for (const Fixture& f : kFixtures) {
      auto bytes = encode_ogg(sweep(f.seconds, f.rate, f.channels, f.amplitude, f.silent_right), f.channels, f.rate);
      write(f.name, bytes);
    }
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing during teardown.
    fs::remove_all(*folder_, ec);
    delete folder_;
  }
  void SetUp() override { pf::internal::audio_shutdown(); }
  void TearDown() override { pf::internal::audio_shutdown(); }

  static std::string path(const std::string& name) { return (*folder_ / name).string(); }
  static void write(const std::string& name, const std::vector<unsigned char>& bytes) {
    // Writes through a temporary stream in binary mode, replacing any file already at that path.
    std::ofstream(path(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  static std::vector<unsigned char> read(const std::string& name) {
    std::ifstream in(path(name), std::ios::binary);
    // Reads the whole file as bytes; a missing file gives an empty vector.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
  }
  static pf::SoundRef load(const std::string& name, bool loop = false) {
    // Loads a fixture by its full UTF-8 path, converted to the platform's text type.
    return pf::load_sound(pf::text_from_utf8(path(name)), loop);
  }

  // Output the way the device asks for it: 256 frames at a time, after the flip that lets
  // the channels started so far be heard.
  static std::vector<float> mix(int frames) {
    // Releasing held channels first is the flip: a channel started since the last release stays
    // silent until this call.
    pf::audio::release_held_channels();
    std::vector<float> out(2 * size_t(frames));
    // out holds two interleaved floats per frame. The last request is shorter: 4000 frames are 15
    // requests of 256 and one of 160.
    for (int done = 0; done < frames; done += 256) {
      pf::audio::mix(out.data() + 2 * done, std::min(256, frames - done));
    }
    return out;
  }
  // The null sink, the way the frame service drives it: 16 and 17 ms flips.
  static void advance(int ms) {
    // Steps follow the pattern 16, 17, 17 ms (16 whenever n is a multiple of 3), and the last step
    // is cut down to what is left: 50 ms is 16+17+17, and 20 ms is 16+4.
    for (int n = 0; ms > 0; n++) {
      int step = std::min(ms, n % 3 == 0 ? 16 : 17);
      pf::internal::audio_advance(step);
      ms -= step;
    }
  }

  static fs::path* folder_;
};

fs::path* AudioTest::folder_ = nullptr;

TEST_F(AudioTest, SoundsKnowTheirLengthLoopingAndPath) {
  struct Case { const char* name; bool loop; double seconds; bool streamed; };
  const Case cases[] = {
      {"one-second.ogg", false, 1.0,  false},
      {"cd-rate.ogg",    true,  1.0,  false},
      {"music.ogg",      true,  16.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pf::SoundRef s = load(c.name, c.loop);
    ASSERT_TRUE(s);
    // The lengths come out exact because every fixture's frame count is a whole multiple of its
    // rate.
    EXPECT_DOUBLE_EQ(pf::sound_length_seconds(s), c.seconds);
    EXPECT_EQ(pf::sound_loops(s), c.loop);
    EXPECT_EQ(pf::text_to_utf8(pf::sound_path(s)), path(c.name));
    // Long sounds keep only their compressed bytes; short ones only their samples.
    EXPECT_EQ(s->ogg != nullptr, c.streamed);
    EXPECT_EQ(s->pcm.empty(), c.streamed);
  }
}

// When a channel stops playing, through the null sink and through the mixer alike.
TEST_F(AudioTest, ChannelsEndWhenTheirSoundWouldHaveEnded) {
  struct Case { const char* label; const char* sound; bool loop; double rate; int ms; bool playing; };
  // A one-second sound at rate r lasts 1000/r ms. At rate 1.3 that is about 769.2 ms, so it still
  // plays at 768 ms and has ended by 770 ms.
  const Case cases[] = {
      {"rate 2 still plays at 499 ms",       "one-second.ogg", false, 2.0, 499,   true},
      {"rate 2 ends after half a second",    "one-second.ogg", false, 2.0, 500,   false},
      {"rate 1 still plays at 999 ms",       "one-second.ogg", false, 1.0, 999,   true},
      {"rate 1 ends after a second",         "one-second.ogg", false, 1.0, 1000,  false},
      {"rate 0.5 still plays at 1999 ms",    "one-second.ogg", false, 0.5, 1999,  true},
      {"rate 0.5 ends after two seconds",    "one-second.ogg", false, 0.5, 2000,  false},
      {"44.1 kHz source at rate 2, 499 ms",  "cd-rate.ogg",    false, 2.0, 499,   true},
      {"44.1 kHz source at rate 2, 500 ms",  "cd-rate.ogg",    false, 2.0, 500,   false},
      {"rate 1.3 ends at 770 ms",            "one-second.ogg", false, 1.3, 770,   false},
      {"rate 1.3 still plays at 768 ms",     "one-second.ogg", false, 1.3, 768,   true},
      {"a looping sound never ends",         "one-second.ogg", true,  1.0, 10000, true},
      {"looping at rate 2",                  "one-second.ogg", true,  2.0, 7777,  true},
      {"streamed music at rate 4, 3999 ms",  "music.ogg",      false, 4.0, 3999,  true},
      {"streamed music at rate 4 ends",      "music.ogg",      false, 4.0, 4000,  false},
      {"a looping streamed sound goes on",   "music.ogg",      true,  4.0, 9000,  true},
  };
  for (const Case& c : cases) {
    for (bool through_mixer : {false, true}) {
      SCOPED_TRACE(std::string(c.label) + (through_mixer ? " (mixing)" : " (null sink)"));
      pf::SoundRef s = load(c.sound, c.loop);
      ASSERT_TRUE(s);
      pf::ChannelRef ch = pf::play_sound(s);
      pf::set_channel_rate(ch, c.rate);
      EXPECT_EQ(pf::channel_playing(ch), 1);
      if (through_mixer) {
        // The mixer runs at 44.1 kHz, so c.ms milliseconds of output is ms*44.1 frames: 500 ms is
        // 22050 frames.
        mix(int(std::lround(c.ms * 44.1)));
      } else {
        advance(c.ms);
      }
      EXPECT_EQ(pf::channel_playing(ch), c.playing ? 1 : 0);
      // Shutting down between the two paths means each run starts with no channels.
      pf::internal::audio_shutdown();
    }
  }
}

TEST_F(AudioTest, VolumeIsALinearGainClampedToZeroToOne) {
  pf::SoundRef s = load("one-second.ogg");
  ASSERT_TRUE(s);
  pf::play_sound(s);
  // A mix at the default volume becomes the reference that every case below is scaled from.
  const std::vector<float> full = mix(4000);
  pf::internal::audio_shutdown();
  // Checks that the reference is really loud, so the comparisons below are not between two
  // silences.
  ASSERT_GT(*std::max_element(full.begin(), full.end()), 0.3f);

  struct Case { const char* label; double set; double gain; };
  const Case cases[] = {
      {"a quarter",       0.25, 0.25},
      {"silent",          0.0,  0.0},
      {"full",            1.0,  1.0},
      {"above 1 acts as 1", 1.5, 1.0},
      {"below 0 acts as 0", -0.5, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    pf::ChannelRef ch = pf::play_sound(s);
    pf::set_channel_volume(ch, c.set);
    const std::vector<float> out = mix(4000);
    for (size_t i = 0; i < out.size(); i++) {
      // Volume is a plain per-sample multiplier, so every output sample must equal the reference
      // times the clamped gain, to within 1e-6.
      ASSERT_NEAR(out[i], full[i] * c.gain, 1e-6) << "sample " << i;
    }
    pf::internal::audio_shutdown();
  }
}

// The mixer runs on its own thread: a sound started and then given its volume must not
// be mixed at full volume in between. Nothing of a new channel is heard before the flip.
TEST_F(AudioTest, ANewChannelIsSilentUntilTheNextFlip) {
  pf::SoundRef s = load("one-second.ogg");
  ASSERT_TRUE(s);
  pf::ChannelRef ch = pf::play_sound(s);
  std::vector<float> before(2 * 256);
  // This call skips release_held_channels, just as the device thread would if it asked for output
  // before the game flipped.
  pf::audio::mix(before.data(), 256);   // the device asking before the game's next flip
  EXPECT_TRUE(std::all_of(before.begin(), before.end(), [](float v) { return v == 0.0f; }));
  // The volume is set before the flip, so the first audible sample must already be quiet: quiet
  // must match a quarter of a fresh full-volume mix from sample 0 onwards.
  pf::set_channel_volume(ch, 0.25);
  const std::vector<float> quiet = mix(4000);
  pf::internal::audio_shutdown();
  pf::play_sound(s);
  const std::vector<float> full = mix(4000);
  ASSERT_GT(*std::max_element(full.begin(), full.end()), 0.3f);
  for (size_t i = 0; i < quiet.size(); i++) ASSERT_NEAR(quiet[i], full[i] * 0.25, 1e-6) << "sample " << i;
}

TEST_F(AudioTest, MonoGoesToBothSidesAndStereoKeepsItsSides) {
  pf::ChannelRef mono = pf::play_sound(load("one-second.ogg"));
  std::vector<float> out = mix(5000);
  float peak = 0;
  for (size_t i = 0; i < out.size(); i += 2) {
    // A mono source is copied to both sides, so the two sides must be bit-identical, not merely
    // close.
    ASSERT_EQ(out[i], out[i + 1]) << "frame " << i / 2;
    peak = std::max(peak, std::fabs(out[i]));
  }
  EXPECT_GT(peak, 0.3f);
  pf::internal::audio_shutdown();

  pf::ChannelRef stereo = pf::play_sound(load("stereo-left.ogg"));
  out = mix(5000);
  float left = 0, right = 0;
  for (size_t i = 0; i < out.size(); i += 2) {
    left = std::max(left, std::fabs(out[i]));
    right = std::max(right, std::fabs(out[i + 1]));
  }
  EXPECT_GT(left, 0.3f);
  // The right side is not required to be exactly zero, only below 0.05, while the left side peaks
  // above 0.3.
  EXPECT_LT(right, 0.05f);
}

TEST_F(AudioTest, TheSumIsClampedToTheFullScale) {
  pf::SoundRef s = load("loud.ogg");
  ASSERT_TRUE(s);
  // Four copies at amplitude 0.9 add up to as much as 3.6, well past full scale, so the output
  // extremes must be exactly +1 and -1.
  for (int i = 0; i < 4; i++) pf::play_sound(s);
  const std::vector<float> out = mix(5000);
  EXPECT_EQ(*std::max_element(out.begin(), out.end()), 1.0f);
  EXPECT_EQ(*std::min_element(out.begin(), out.end()), -1.0f);
}

TEST_F(AudioTest, StoppingSilencesAChannelAndEndedChannelsStayHarmless) {
  pf::SoundRef s = load("one-second.ogg", true);
  pf::ChannelRef ch = pf::play_sound(s);
  // Mixing 1000 frames first makes the looping channel audible before it is stopped.
  mix(1000);
  pf::stop_channel(ch);
  EXPECT_EQ(pf::channel_playing(ch), 0);
  const std::vector<float> out = mix(1000);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }));
  // Changing or stopping an ended channel does nothing, and does not bring it back.
  pf::stop_channel(ch);
  pf::set_channel_volume(ch, 0.5);
  pf::set_channel_rate(ch, 2.0);
  EXPECT_EQ(pf::channel_playing(ch), 0);

  pf::ChannelRef once = pf::play_sound(load("one-second.ogg"));
  // 1500 ms is well past the one-second sound, so the channel has ended on its own before stop is
  // called.
  advance(1500);
  EXPECT_EQ(pf::channel_playing(once), 0);
  pf::stop_channel(once);
  EXPECT_EQ(pf::channel_playing(once), 0);
}

TEST_F(AudioTest, EachPlayIsANewChannel) {
  pf::SoundRef s = load("one-second.ogg");
  pf::ChannelRef a = pf::play_sound(s);
  // When b starts, a is at 600 ms. After another 600 ms, a (at 1200 ms) has ended and b (at 600
  // ms) is still playing.
  advance(600);
  pf::ChannelRef b = pf::play_sound(s);
  EXPECT_NE(a, b);
  advance(600);
  EXPECT_EQ(pf::channel_playing(a), 0);
  EXPECT_EQ(pf::channel_playing(b), 1);
}

// The music and 70 effects make 71 voices against a limit of 64. The looping music is kept and 63
// effects fit beside it, so starting effects 63 to 69 stops the oldest seven, effects 0 to 6.
TEST_F(AudioTest, BeyondSixtyFourVoicesTheOldestOneShotMakesWay) {
  pf::ChannelRef music = pf::play_sound(load("music.ogg", true));
  pf::SoundRef effect = load("one-second.ogg");
  std::vector<pf::ChannelRef> effects;
  for (int i = 0; i < 70; i++) effects.push_back(pf::play_sound(effect));
  EXPECT_EQ(pf::channel_playing(music), 1);
  for (int i = 0; i < 70; i++) {
    // 63 effects fit beside the music; each later one stops the oldest effect.
    EXPECT_EQ(pf::channel_playing(effects[size_t(i)]), i < 7 ? 0 : 1) << "effect " << i;
  }
}

TEST_F(AudioTest, APlayingChannelKeepsItsSoundAlive) {
  pf::SoundRef s = load("one-second.ogg");
  // The weak_ptr watches the sound's lifetime without keeping it alive.
  std::weak_ptr<pf::Sound> watch = s;
  pf::ChannelRef ch = pf::play_sound(s);
  // Drops the test's own reference; from here on only the channel holds the sound.
  s.reset();
  EXPECT_FALSE(watch.expired());
  mix(2000);   // still mixes from the sound the game dropped
  advance(2000);
  EXPECT_EQ(pf::channel_playing(ch), 0);
  ch.reset();
  // Once the channel handle is also dropped, nothing keeps the sound alive.
  EXPECT_TRUE(watch.expired());
}

// Streamed and decoded channels must both play exactly what vorbisfile decodes from the
// file, wherever they start, whatever their rate, and across a loop's end.
TEST_F(AudioTest, ChannelsPlayTheDecodedSamplesAtAnyPosition) {
  struct Case { const char* label; const char* sound; bool loop; double rate; int start_ms; int frames; };
  const Case cases[] = {
      {"short sound from the start",            "one-second.ogg", false, 2.0, 0,    3000},
      {"short sound, looping across its end",   "one-second.ogg", true,  2.0, 490,  2000},
      {"streamed from the start",               "music.ogg",      false, 4.0, 0,    3000},
      {"streamed after a jump to 7 s",          "music.ogg",      false, 4.0, 1750, 3000},
      {"streamed at half speed",                "music.ogg",      false, 2.0, 1000, 3000},
      {"streamed at a rate with fractions",     "music.ogg",      false, 1.3, 500,  3000},
      {"streamed, looping across its end",      "music.ogg",      true,  4.0, 3990, 3000},
      {"streamed, played past its end",         "music.ogg",      false, 4.0, 3990, 3000},
      {"short sound at 1.3, looping",           "one-second.ogg", true,  1.3, 760,  2000},
      {"streamed at 1.3, looping",              "music.ogg",      true,  1.3, 12290, 3000},
  };
  std::map<std::string, std::vector<int16_t>> refs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<int16_t>& ref = refs[c.sound];
    if (ref.empty()) ref = reference_pcm(path(c.sound));
    pf::SoundRef s = load(c.sound, c.loop);
    ASSERT_TRUE(s);
    // The reference is a count of mono samples, and every sound in these cases is mono, so it must
    // equal the loaded sound's frame count.
    ASSERT_EQ(int64_t(ref.size()), s->frames);
    pf::ChannelRef ch = pf::play_sound(s);
    pf::set_channel_rate(ch, c.rate);
    advance(c.start_ms);
    const std::vector<float> out = mix(c.frames);

    // Where the channel should be, frame by frame, and the interpolated sample there.
    const double step = c.rate * s->rate / 44100.0;
    const double frames = double(ref.size());
    // advance moves the channel 44.1 output frames per ms, and fmod wraps looping starts. For the
    // jump case, 1750 ms at step 1.0 gives frame 77175, which is 7 s at 11025 Hz.
    double pos = std::fmod(step * 44.1 * c.start_ms, frames);
    bool playing = true;
    for (int n = 0; n < c.frames; n++) {
      double want = 0;
      if (playing) {
        const size_t i = size_t(pos);
        const double a = ref[i];
        // Linear interpolation between neighbouring samples. On the last frame, the next sample is
        // ref[0] when looping, and otherwise the last sample repeats.
        const double b = i + 1 < ref.size() ? ref[i + 1] : c.loop ? ref[0] : a;
        // Dividing by 32768 maps signed 16-bit samples onto the mixer's float scale.
        want = (a + (b - a) * (pos - double(i))) / 32768.0;
        pos += step;
        if (pos >= frames) {
          // A non-looping channel that runs past its end must output exact silence from then on.
          if (c.loop) pos -= frames; else playing = false;
        }
      }
      // Only the left side is compared; mono is copied unchanged to the right, as the mono/stereo
      // test checks.
      ASSERT_NEAR(out[2 * size_t(n)], want, 1e-6) << "frame " << n;
    }
    pf::internal::audio_shutdown();
  }
}

TEST_F(AudioTest, UnreadableFilesGiveNoSound) {
  const std::vector<unsigned char> good = read("one-second.ogg");
  ASSERT_GT(good.size(), 200u);
  write("empty.ogg", {});
  write("garbage.ogg", std::vector<unsigned char>(4000, 0x5a));
  write("headers-cut.ogg", std::vector<unsigned char>(good.begin(), good.begin() + 60));
  write("png.ogg", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13});
  fs::create_directories(path("folder.ogg"));
  // A first page claiming 3 000 000 000 frames a second (its checksum made to match):
  // no channel could ever count its way to the end of such a sound.
  std::vector<unsigned char> fast = good;
  // An Ogg page starts with a 27-byte fixed header followed by a segment table of byte-26 entries.
  // The body length is the sum of those segment sizes.
  const size_t header = 27 + size_t(fast[26]);
  size_t body = 0;
  for (size_t i = 27; i < header; i++) body += fast[i];
  const uint32_t rate = 3000000000u;
  // The sample rate sits 12 bytes into the Vorbis identification packet, stored little-endian, so
  // the four bytes are written lowest first.
  for (int i = 0; i < 4; i++) fast[header + 12 + size_t(i)] = uint8_t(rate >> (8 * i));
  ogg_page first{fast.data(), long(header), fast.data() + header, long(body)};
  // The CRC is recomputed over the edited header and body and stored in the page header, so a bad
  // checksum is not what gets the file refused.
  ogg_page_checksum_set(&first);
  write("rate-too-high.ogg", fast);
  // missing.ogg is never written, and folder.ogg is a directory. Each of these must load as a null
  // sound rather than a broken one.
  for (const char* name : {"missing.ogg", "empty.ogg", "garbage.ogg", "headers-cut.ogg", "png.ogg", "folder.ogg",
                           "rate-too-high.ogg"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(load(name), nullptr);
  }
}

// A file cut short after its headers loads what it holds; a channel over it plays to the
// end of what is there and stops, in both the decoded and the streamed form.
TEST_F(AudioTest, ATruncatedFilePlaysWhatItHolds) {
  for (const char* name : {"one-second.ogg", "music.ogg"}) {
    SCOPED_TRACE(name);
    const std::vector<unsigned char> bytes = read(name);
    const std::string cut = std::string("cut-") + name;
    // Keeps the first three quarters of the bytes, which leaves the header pages intact.
    write(cut, std::vector<unsigned char>(bytes.begin(), bytes.begin() + long(bytes.size() * 3 / 4)));
    pf::SoundRef s = load(cut);
    ASSERT_TRUE(s);
    EXPECT_LT(pf::sound_length_seconds(s), pf::sound_length_seconds(load(name)));
    pf::ChannelRef ch = pf::play_sound(s);
    pf::set_channel_rate(ch, 4.0);
    // At rate 4 both fixtures play length×11025 output frames (22050 Hz at step 2, 11025 Hz at
    // step 1), which equals length×44100/4, and 1000 spare frames are added on top.
    mix(int(pf::sound_length_seconds(s) * 44100 / 4) + 1000);
    EXPECT_EQ(pf::channel_playing(ch), 0);
  }
}

TEST_F(AudioTest, NullSoundsAndChannelsAreHarmless) {
  // Default-constructed references stand for no sound and no channel. Every call below must accept
  // them, and the queries must return zero, false or empty.
  const pf::SoundRef no_sound;
  const pf::ChannelRef none;
  EXPECT_EQ(pf::play_sound(no_sound), nullptr);
  pf::set_channel_volume(none, 0.5);
  pf::set_channel_rate(none, 2.0);
  pf::stop_channel(none);
  EXPECT_EQ(pf::channel_playing(none), 0);
  EXPECT_EQ(pf::sound_length_seconds(no_sound), 0.0);
  EXPECT_FALSE(pf::sound_loops(no_sound));
  EXPECT_TRUE(pf::sound_path(no_sound).empty());
}

// Chooses SDL's audio driver for one test.
class AudioDriver {
 public:
  // Sets SDL_AUDIODRIVER for the lifetime of the object, after remembering whether it was set and
  // what it held.
  explicit AudioDriver(const char* name) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    had_ = before != nullptr;
    if (had_) saved_ = before;
    ::setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    // Audio is shut down before the variable is restored, so a device opened under the chosen
    // driver is closed first.
    pf::internal::audio_shutdown();
    if (had_) ::setenv("SDL_AUDIODRIVER", saved_.c_str(), 1); else ::unsetenv("SDL_AUDIODRIVER");
  }

 private:
  bool had_ = false;
  std::string saved_;
};

// With no device to open, channels still move on with the frame clock.
TEST_F(AudioTest, WithoutADeviceChannelsFollowTheFrameClock) {
  AudioDriver driver("no-such-driver");
  pf::start_audio();
  // The repeated start_audio must leave the single start's state as it was.
  pf::start_audio();   // a second start changes nothing
  pf::start_ogg_loader();
  pf::ChannelRef ch = pf::play_sound(load("one-second.ogg"));
  // With no device, 990 ms of frame clock leaves the one-second sound playing, and 20 ms more ends
  // it.
  advance(990);
  EXPECT_EQ(pf::channel_playing(ch), 1);
  advance(20);
  EXPECT_EQ(pf::channel_playing(ch), 0);
}

// With a device (SDL's silent one, which still pulls samples in real time) the device
// moves the channels, and the frame clock leaves them alone.
TEST_F(AudioTest, AnOpenDeviceMovesChannelsItself) {
  bool have_dummy = false;
  // Scans SDL's compiled-in audio drivers for the one named "dummy".
  for (int i = 0; i < SDL_GetNumAudioDrivers(); i++) have_dummy |= std::string(SDL_GetAudioDriver(i)) == "dummy";
  if (!have_dummy) GTEST_SKIP() << "this SDL has no silent audio driver";
  AudioDriver driver("dummy");
  pf::start_audio();
  pf::ChannelRef ch = pf::play_sound(load("one-second.ogg"));
  pf::set_channel_rate(ch, 2.0);   // half a second
  // Two seconds of frame clock would end a half-second channel if the frame clock drove it. With a
  // device open, the channel must still be playing.
  pf::internal::audio_advance(2000);
  EXPECT_EQ(pf::channel_playing(ch), 1);
  const auto start = std::chrono::steady_clock::now();
  // Polls for up to 5 s of real time until the device thread has ended the channel.
  while (pf::channel_playing(ch) && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(pf::channel_playing(ch), 0);
  // The device pulls samples in real time, so the channel cannot end sooner than 150 ms after the
  // start.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
}

// What the headless sound log hears: plays, real changes of a playing channel, and stops
// of a channel that was still playing.
TEST_F(AudioTest, TheSoundLogRecordsWhatChangesWhatIsHeard) {
  pf::headless::install();
  pf::SoundRef s = load("one-second.ogg");
  pf::ChannelRef ch = pf::play_sound(s);
  pf::set_channel_volume(ch, 0.5);
  pf::set_channel_volume(ch, 0.5);   // the same volume again: nothing changes
  pf::set_channel_rate(ch, 1.3);
  pf::stop_channel(ch);
  pf::stop_channel(ch);              // already stopped
  pf::set_channel_volume(ch, 0.2);   // an ended channel is silent whatever its volume
  pf::ChannelRef music = pf::play_sound(load("music.ogg", true));
  struct Want { const char* what; double volume; double rate; bool loop; };
  const Want want[] = {
      {"play",   1.0, 1.0, false},
      {"volume", 0.5, 1.0, false},
      {"rate",   0.5, 1.3, false},
      {"stop",   0.5, 1.3, false},
      {"play",   1.0, 1.0, true},
  };
  const std::vector<pf::headless::SoundEvent> log = pf::headless::sound_log();
  // Five entries are expected. The repeated equal volume, the second stop, and the volume set on
  // the ended channel add nothing.
  ASSERT_EQ(log.size(), std::size(want));
  for (size_t i = 0; i < log.size(); i++) {
    SCOPED_TRACE("entry " + std::to_string(i));
    EXPECT_EQ(log[i].what, want[i].what);
    // The first four entries belong to the one-second sound; the last is the looping music.
    EXPECT_EQ(log[i].path, path(i < 4 ? "one-second.ogg" : "music.ogg"));
    // Each entry records the channel's whole state at that moment, so the rate and stop entries
    // still show the 0.5 volume set earlier.
    EXPECT_DOUBLE_EQ(log[i].volume, want[i].volume);
    EXPECT_DOUBLE_EQ(log[i].rate, want[i].rate);
    EXPECT_EQ(log[i].loop, want[i].loop);
  }
  pf::headless::uninstall();
}

// The frame service drives the null sink: thirty paced flips are half a second.
TEST_F(AudioTest, HeadlessFlipsMoveChannelsOn) {
  pf::headless::install();
  pf::start_audio();
  pf::start_graphics_driver();
  ASSERT_TRUE(pf::open_graphics(800, 600, 0, 60, 0));
  pf::ChannelRef ch = pf::play_sound(load("one-second.ogg"));
  pf::set_channel_rate(ch, 2.0);
  // With the 16/17/17 ms pacing, 29 flips are 483 ms, short of the 500 ms at which a one-second
  // sound at rate 2 ends. The thirtieth flip reaches 500 ms.
  for (int frame = 0; frame < 29; frame++) pf::flip_frame(-1);
  EXPECT_EQ(pf::channel_playing(ch), 1);
  pf::flip_frame(-1);
  EXPECT_EQ(pf::channel_playing(ch), 0);
  pf::close_graphics();
  pf::headless::uninstall();
}

}  // namespace

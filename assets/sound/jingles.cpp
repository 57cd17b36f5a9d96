// Jingles and fanfares: short tunes that play once.
#include <algorithm>
#include <cmath>

#include "sound/score.h"
#include "sound/sound_set.h"

namespace snd {

namespace {

// The step length in beats for most lines here, a quarter beat: "c6:6" lasts 6 × 0.25 = 1.5 beats,
// and a 16-character drum line fills 4 beats.
constexpr double kSixteenth = 0.25;

// Renders in stereo, averages the two channels into one, then finishes the result as an effect at
// the effect peak, for the jingles written out as mono files.
Mono mono_jingle(const Song& song, uint64_t seed, double fade_out) {
  return finish_one_shot(to_mono(render_song(song, seed)), fade_out, kEffectPeakDb);
}

// Keeps both channels for the longer pieces: each loses its DC offset before the 1 ms fade-in and
// the `fade_out` tail, then the pair is normalized to kJinglePeakDb rather than the effect peak.
Stereo stereo_jingle(const Song& song, uint64_t seed, double fade_out) {
  Stereo s = render_song(song, seed);
  remove_dc(s.left);
  remove_dc(s.right);
  fade_edges(s, 0.001, fade_out);
  normalize(s, kJinglePeakDb);
  return s;
}

}  // namespace

Mono game_over_jingle() {
  // The sad trombone: three falling notes and a long one that wobbles, "wah-wah".
  struct Note {
    double at, len, midi;
    bool wobble;
  };
  // Each note steps down a semitone, MIDI 62 to 59; only the last is held long (1.05 s) and
  // wobbles.
  const Note notes[] = {{0.0, 0.32, 62, false}, {0.36, 0.32, 61, false}, {0.72, 0.32, 60, false},
                        {1.08, 1.05, 59, true}};
  Mono m = blank(2.4);
  for (const Note& n : notes) {
    Osc o, sub;
    Svf lp;
    const int start = samples_for(n.at);
    // Each note runs 0.3 s past its length for the release. The loop's bound stops at the buffer's
    // end, which the last note reaches: 1.08 + 1.05 + 0.3 = 2.43 s against a 2.4 s buffer.
    const int count = samples_for(n.len + 0.3);
    for (int i = 0; i < count && start + i < int(m.size()); ++i) {
      double t = i * kDt;
      // The wobble is a 5 Hz sine that starts 0.25 s into the note and is faded in by the ramp, so
      // the held note begins plain before the "wah-wah".
      double w = n.wobble ? std::sin(2 * kPi * 5.0 * std::max(0.0, t - 0.25)) * ramp(t, 0.2, 0.2) : 0.0;
      // Every note starts 0.4 semitone flat and slides up with a 40 ms decay, a trombone's scoop;
      // the wobble moves the pitch by up to 0.3 semitone more.
      double f = note_hz(n.midi - 0.4 * decay(t, 0.04) + 0.3 * w);
      double env = ramp(t, 0, 0.04) * (t < n.len ? 1.0 : decay(t - n.len, 0.06));
      double mouth = n.wobble ? 0.55 + 0.45 * w : 1.0;
      // The low-pass cut-off follows the pitch and opens with the envelope and the wobble: at full
      // envelope and no wobble it sits at 5.2 times the note's frequency, closing toward 1.2 times
      // as the release decays.
      lp.set(f * (1.2 + 4.0 * env * mouth), 1.8);
      lp.process(o.saw(f) + 0.3 * sub.sine(f / 2));
      m[size_t(start + i)] += float(lp.low * env);
    }
  }
  Mono wet = reverb_mono(m, {0.4, 0.5, 1.0});
  add_into(m, wet, 0, 0.2);
  return finish_one_shot(m, 0.15, kEffectPeakDb);
}

Mono high_score_fanfare() {
  const double s = kSixteenth;
  Song song;
  song.bpm = 150;
  song.beats = 3;
  song.loop = false;
  song.tail_seconds = 0.8;
  song.room = {0.55, 0.4, 1.0};
  // The top line's steps sum to 1+1+1+1+1+1+6 = 12, and 12 × 0.25 = 3 beats, matching song.beats;
  // at 150 bpm that is 1.2 s, then 0.8 s of tail.
  song.parts = {
      part(Voice::Brass, melody("c5:1 e5 g5 c6 r:1 g5:1 c6:6", s, 0, 0.9), 1.0, 0.1),
      part(Voice::Brass, melody("g4:1 c5 e5 g5 r:1 e5:1 g5:6", s, 0, 0.8), 0.6, -0.1),
      part(Voice::Tuba, melody("c3:3 r:3 c3:6", s, 0), 0.6),
      part(Voice::Glockenspiel, melody("r:6 c6:1 e6 g6 c7:3", s, 0), 0.3, 0.3, 0.3),
      part(Voice::Snare, drum_line("oooo.oX.....", s, 3, 0.6), 0.63),
      part(Voice::Timpani, drum_line("x.....x.....", s, 3, 0.8, 48), 0.5),
      part(Voice::Crash, drum_line("......x.....", s, 3, 0.5), 0.55),
  };
  return mono_jingle(song, 11, 0.3);
}

Mono well_done_jingle() {
  const double s = kSixteenth;
  Song song;
  song.bpm = 160;
  song.beats = 4;
  song.loop = false;
  song.tail_seconds = 0.6;
  song.room = {0.5, 0.4, 1.0};
  // Every line fills 16 steps, the song's 4 beats: the xylophone runs up eight notes, and the
  // brass chord enters on step 10 together with the clap and the kick.
  song.parts = {
      part(Voice::Xylophone, melody("f5:1 g5 a5 bb5 c6 d6 e6 f6 r:2 c6:1 r:1 f6:4", s, 0, 0.9), 0.9, 0.2),
      part(Voice::Brass, melody("r:10 c5:2 f5:4", s, 0), 1.0, -0.2),
      part(Voice::Brass, melody("r:10 a4:2 c5:4", s, 0), 0.8, 0.1),
      part(Voice::Brass, melody("r:10 f4:2 a4:4", s, 0), 0.7, -0.1),
      part(Voice::Tuba, melody("f2:4 c3:4 r:2 c3:2 f2:4", s, 0), 0.6),
      part(Voice::Tambourine, drum_line("x.x.x.x.x.x.X...", s, 4, 0.5), 0.88, 0.3),
      part(Voice::Clap, drum_line("..........x.x...", s, 4, 0.6), 1.1),
      part(Voice::Kick, drum_line("x.........x.x...", s, 4, 0.8), 0.6),
  };
  return mono_jingle(song, 12, 0.3);
}

Mono cups_win_jingle() {
  const double s = kSixteenth;
  Song song;
  song.bpm = 170;
  song.beats = 2;
  song.loop = false;
  song.tail_seconds = 0.4;
  song.room = {0.45, 0.4, 1.0};
  // "g5:1 b5 d6 g6:5" spans 8 steps, the song's 2 beats; the glockenspiel waits 3 steps and joins
  // on the held top note.
  song.parts = {
      part(Voice::Xylophone, melody("g5:1 b5 d6 g6:5", s, 0, 0.9), 1.0, 0.1),
      part(Voice::Marimba, melody("g4:1 b4 d5 g5:5", s, 0), 0.5, -0.1),
      part(Voice::Glockenspiel, melody("r:3 g6:5", s, 0), 0.4, 0.2, 0.3),
  };
  return mono_jingle(song, 13, 0.2);
}

Mono cups_blunder() {
  // A cartoon "bwoop": a buzzy kazoo sliding down, then a dull bonk.
  Mono m = blank(0.95);
  Osc o;
  Svf mouth;
  mouth.set(900, 3.0);
  for (int i = 0; i < samples_for(0.75); ++i) {
    double t = i * kDt;
    // The pitch falls from 420 Hz toward 110 Hz with a 0.25 s time constant, with an 8 Hz wobble
    // of ±8 Hz on top.
    double f = 110 + 310 * std::exp(-t / 0.25) + 8 * std::sin(2 * kPi * 8 * t);
    mouth.process(o.square(f, 0.3));
    double env = ramp(t, 0, 0.02) * (1.0 - ramp(t, 0.6, 0.15));
    m[size_t(i)] += float(0.8 * (mouth.band + 0.3 * mouth.low) * env);
  }
  Random rng(14);
  Mono bonk = play_voice(Voice::Woodblock, 54, 0.1, 1.0, rng);
  // The woodblock lands at 0.74 s, just before the 0.75 s slide ends, so the two join.
  add_into(m, bonk, samples_for(0.74), 0.9);
  return finish_one_shot(m, 0.05, kEffectPeakDb);
}

Mono bullseye_ding() {
  // Two strikes of a bright hand bell, the second higher, with a sparkle over them.
  Mono m = blank(1.1);
  auto bell = [&](double at, double hz, double gain) {
    // Each row is a partial: its frequency ratio to the strike, its amplitude and its decay time
    // in seconds. Every partial rings on to the end of the buffer.
    static const double kRatios[][3] = {{1.0, 1.0, 0.6}, {2.0, 0.5, 0.35}, {2.4, 0.35, 0.25},
                                        {3.0, 0.25, 0.15}, {4.5, 0.15, 0.08}};
    for (const auto& r : kRatios) {
      Osc o;
      const int start = samples_for(at);
      for (int i = 0; start + i < int(m.size()); ++i) {
        double t = i * kDt;
        m[size_t(start + i)] += float(gain * r[1] * o.sine(hz * r[0]) * decay(t, r[2]) * std::min(1.0, t / 0.001));
      }
    }
  };
  bell(0.0, 1568, 1.0);
  bell(0.13, 2093, 0.9);
  Random rng(15);
  for (int i = 0; i < 5; ++i) {
    // Five glockenspiel notes in whole tones, MIDI 96 to 104, 60 ms apart from 0.25 s, after both
    // strikes.
    Mono n = play_voice(Voice::Glockenspiel, 96 + 2 * i, 0.1, 0.3, rng);
    add_into(m, n, samples_for(0.25 + 0.06 * i), 1.0);
  }
  Mono wet = reverb_mono(m, {0.5, 0.3, 1.0});
  add_into(m, wet, 0, 0.3);
  return finish_one_shot(m, 0.2, kEffectPeakDb);
}

Stereo intro_jingle() {
  // Four bars at 120: a bouncing climb, a turn, and a long bright C chord that rings out.
  const double e = 0.5;
  const double s = kSixteenth;
  // Bars of 8 steps of half a beat make each bar 4 beats: C for a bar, F and Am for two beats
  // each, then G, then C.
  std::vector<ChordSpan> harmony = chords("C:8 | F:4 Am:4 | G:8 | C:8", e, 8);
  Song song;
  song.bpm = 120;
  song.beats = 16;
  song.loop = false;
  song.tail_seconds = 0.5;   // 8.5 s in all
  song.room = {0.7, 0.35, 1.0};
  // Each bar must sum to 8 steps or walk_timed throws: the first holds 1+1+1+1+2+1+1 = 8.
  const std::string tune = "g4:1 c5 e5 g5 c6:2 g5:1 c6:1 | e6:3 d6:1 c6:2 a5:2 | b5:2 g5:2 d6:2 b5:2 | c6:8";
  // The pad's close position from 55 voices C as 55, 60, 64. The three brass notes c5, e5 and g5,
  // each held 12 sixteenths (3 beats) and shifted 12 beats, form the last bar's chord. The snare
  // roll is moved to beats 8 to 12, the third bar, and the timpani and crash hit once at beat 12.
  song.parts = {
      part(Voice::Marimba, melody(tune, e, 8, 0.9), 0.8, -0.2, 0.25),
      part(Voice::Glockenspiel, melody(tune, e, 8, 0.7), 0.3, 0.35, 0.35),
      part(Voice::Pad, accompany(harmony, "c-------", e, 55, 0.7), 0.08, 0.0, 0.4),
      part(Voice::PluckBass, accompany(harmony, "r---f---", e, 36, 0.9, 0.8), 0.7),
      part(Voice::Brass, shifted(melody("c5:12", s, 0, 0.8), 12), 0.55, -0.3, 0.3),
      part(Voice::Brass, shifted(melody("e5:12", s, 0, 0.8), 12), 0.5, 0.0, 0.3),
      part(Voice::Brass, shifted(melody("g5:12", s, 0, 0.8), 12), 0.5, 0.3, 0.3),
      part(Voice::Kick, drum_line("x...x...x...x...", s, 12, 0.8), 0.39),
      part(Voice::Shaker, drum_line("..x...x...x...x.", s, 12, 0.5), 0.67, 0.3),
      part(Voice::Snare, shifted(drum_line("oooooooxxxxxxxXX", s, 4, 0.5), 8), 0.54),
      part(Voice::Timpani, shifted(drum_line("x", 1, 1, 0.9, 48), 12), 0.7),
      part(Voice::Crash, shifted(drum_line("x", 1, 1, 0.6), 12), 0.62, 0.2),
  };
  return stereo_jingle(song, 16, 0.4);
}

Stereo victory_fanfare() {
  // Trumpet call, answer, and a held top note over timpani, a snare roll and cymbals.
  const double s = kSixteenth;
  Song song;
  song.bpm = 132;
  song.beats = 8;
  song.loop = false;
  song.tail_seconds = 1.2;
  song.room = {0.75, 0.35, 1.0};
  // Bars here hold 16 sixteenth steps, 4 beats, so two bars fill song.beats = 8. The snare roll
  // sits on the first bar's last beat, and the crash, shifted 4 beats, lands on the second bar's
  // start with the answer.
  song.parts = {
      part(Voice::Brass, melody("g4:1 g4 g4:2 c5:4 e5 g5 | e5:3 g5:1 c6:12", s, 16, 0.9), 1.0, 0.15, 0.3),
      part(Voice::Brass, melody("e4:1 e4 e4:2 g4:4 c5 e5 | c5:3 e5:1 g5:12", s, 16, 0.8), 0.65, -0.2, 0.3),
      part(Voice::Trombone, melody("c4:4 g3 c4 g3 | c4:4 e4:12", s, 16, 0.8), 0.55, -0.35, 0.3),
      part(Voice::Tuba, melody("c3:4 g2 c3 g2 | c3:4 g2 c3:8", s, 16), 0.6),
      part(Voice::Glockenspiel, melody("r:16 | r:4 c6:1 e6 g6 c7:9", s, 16, 0.7), 0.42, 0.4, 0.35),
      part(Voice::Timpani, drum_line("x...x...x...x...X...............", s, 8, 0.8, 48), 0.55),
      part(Voice::Snare, drum_line("............oooo", s, 4, 0.5), 1.5),
      part(Voice::Crash, shifted(drum_line("x...............", s, 4, 0.6), 4), 0.9, 0.25),
  };
  return stereo_jingle(song, 17, 0.6);
}

}  // namespace snd

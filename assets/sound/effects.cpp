// The short effects: clicks, catches, drops, splats, clucks, birds and the like. Each is
// built from a few layered events (a body, a click, a rustle) placed on a timeline.
#include <algorithm>
#include <cmath>
#include <utility>

#include "sound/sound_set.h"
#include "sound/voices.h"

namespace snd {

namespace {

// Adds `seconds` of a per-sample function of the time since `at` into `out`.
template <class F>
void add_event(Mono& out, double at, double seconds, F&& sample) {
  const int start = samples_for(at);
  const int n = samples_for(seconds);
  for (int i = 0; i < n; ++i) {
    long j = long(start) + i;
    if (j < 0) continue;
    if (j >= long(out.size())) break;
    out[size_t(j)] += float(sample(double(i) * kDt));
  }
}

Mono finish(Mono m, double peak_db = kEffectPeakDb) {
  return finish_one_shot(std::move(m), 0.01, peak_db);
}

struct Mode {
  double hz, amp, tau;
};

// A struck wooden or metal body: decaying resonances with a short click on top.
void knock(Mono& out, double at, std::initializer_list<Mode> modes, double gain, double click, Random& rng) {
  std::vector<Mode> ms(modes);
  std::vector<Osc> oscs(ms.size());
  double longest = 0;
  for (const Mode& m : ms) longest = std::max(longest, m.tau);
  OnePole lp;
  lp.set(5000);
  add_event(out, at, longest * 6 + 0.01, [&](double t) {
    double v = 0;
    for (size_t i = 0; i < ms.size(); ++i) v += ms[i].amp * oscs[i].sine(ms[i].hz) * decay(t, ms[i].tau);
    v += click * lp.lowpass(rng.bipolar()) * decay(t, 0.0015);
    return gain * v * std::min(1.0, t / 0.0008);
  });
}

// Low body thump with a falling pitch: something landing softly.
void thump(Mono& out, double at, double from_hz, double to_hz, double tau, double gain) {
  Osc o;
  add_event(out, at, tau * 7, [&](double t) {
    double f = to_hz + (from_hz - to_hz) * decay(t, tau * 0.6);
    return gain * o.sine(f) * decay(t, tau) * std::min(1.0, t / 0.002);
  });
}

// Random short grains of band-passed noise: rustles, crackles, wicker and paper.
void grains(Mono& out, double at, double seconds, double per_second, double hz, double q, double grain_tau,
            double gain, double env_tau, Random& rng) {
  Mono g = blank(seconds + grain_tau * 8);
  int count = int(seconds * per_second);
  for (int i = 0; i < count; ++i) {
    double when = rng.uniform() * seconds;
    double amp = gain * (0.3 + 0.7 * rng.uniform()) * decay(when, env_tau);
    double tau = grain_tau * (0.5 + rng.uniform());
    add_event(g, when, tau * 8, [&](double t) { return amp * rng.bipolar() * decay(t, tau); });
  }
  Svf f;
  f.set(hz, q);
  for (float& v : g) {
    f.process(v);
    v = float(f.band);
  }
  add_into(out, g, samples_for(at), 1.0);
}

// Noise through a low-pass whose cut-off falls: the wet body of a splat.
void splat(Mono& out, double at, double from_hz, double to_hz, double tau, double gain, Random& rng) {
  Svf f;
  add_event(out, at, tau * 6, [&](double t) {
    f.set(to_hz + (from_hz - to_hz) * decay(t, tau * 0.7), 1.2);
    f.process(rng.bipolar());
    return gain * f.low * std::min(1.0, t / 0.003) * decay(t, tau);
  });
}

// Small wet droplets: quick upward sine chirps.
void droplets(Mono& out, double at, double seconds, int count, double gain, Random& rng) {
  for (int i = 0; i < count; ++i) {
    double when = at + rng.uniform() * seconds;
    double f0 = rng.range(700, 1300), f1 = f0 * rng.range(1.6, 2.4);
    double amp = gain * rng.range(0.4, 1.0) * decay(when - at, seconds * 0.6);
    Osc o;
    add_event(out, when, 0.03, [&](double t) {
      double f = f0 + (f1 - f0) * std::min(1.0, t / 0.015);
      return amp * o.sine(f) * decay(t, 0.007);
    });
  }
}

// A hen's syllable: a buzzy glottal source through three nasal formants, with a pitch
// that can arch up in the middle ("b-gawk") and bend at the end.
struct Syllable {
  double at, dur, f0, arch, bend, formant, gain;
};

void hen_syllable(Mono& out, const Syllable& s, Random& rng) {
  Osc src;
  Svf f1, f2, f3;
  f1.set(950 * s.formant, 5.0);
  f2.set(1900 * s.formant, 6.0);
  f3.set(3300 * s.formant, 7.0);
  double jitter = 0;
  add_event(out, s.at, s.dur + 0.03, [&](double t) {
    double u = std::min(1.0, t / s.dur);
    jitter = 0.97 * jitter + 0.03 * rng.bipolar();
    double f = s.f0 * (1.0 + s.arch * std::sin(kPi * u)) * (1.0 + (s.bend - 1.0) * u) * (1.0 + 0.25 * jitter);
    double v = src.square(f, 0.18) + 0.35 * rng.bipolar();
    f1.process(v);
    f2.process(v);
    f3.process(v);
    double env = ramp(t, 0, 0.006) * (1.0 - ramp(t, s.dur * 0.55, s.dur * 0.45 + 0.02));
    return s.gain * env * (f1.band + 0.8 * f2.band + 0.35 * f3.band);
  });
}

}  // namespace

Mono to_mono(const Stereo& s) {
  Mono m(s.left.size());
  for (size_t i = 0; i < m.size(); ++i) m[i] = 0.5f * (s.left[i] + s.right[i]);
  return m;
}

Mono hover_tick() {
  Mono m = blank(0.06);
  Random rng(101);
  knock(m, 0, {{2200, 1.0, 0.008}, {1100, 0.6, 0.012}}, 1.0, 0.1, rng);
  // Heard on every hover over the title music: a touch over it, never above it by much.
  return finish(m, kEffectPeakDb - 4.0);
}

Mono map_dot_pik() {
  Mono m = blank(0.1);
  Osc a, b;
  add_event(m, 0, 0.1, [&](double t) {
    double f = 1400 + 500 * std::min(1.0, t / 0.02);
    return (a.sine(f) + 0.2 * b.sine(2 * f)) * decay(t, 0.025) * std::min(1.0, t / 0.002);
  });
  return finish(m);
}

Mono page_turn() {
  Random rng(102);
  Mono m = blank(0.6);
  // The page lifting: a crinkle that grows, then the sheet's soft flap as it falls over.
  grains(m, 0.0, 0.32, 500, 4200, 0.8, 0.0015, 0.5, 1e9, rng);
  grains(m, 0.05, 0.3, 300, 2200, 1.0, 0.002, 0.35, 0.2, rng);
  Svf f;
  add_event(m, 0.25, 0.33, [&](double t) {
    f.set(700 + 2600 * ramp(t, 0, 0.12) * decay(t, 0.15), 0.9);
    f.process(rng.bipolar());
    return 0.5 * f.band * ramp(t, 0, 0.05) * decay(t, 0.07);
  });
  // A gentle swell over the whole turn.
  for (size_t i = 0; i < m.size(); ++i) m[i] *= float(0.4 + 0.6 * ramp(double(i) * kDt, 0, 0.25));
  return finish(m);
}

Mono cups_shuffle() {
  Random rng(103);
  Mono m = blank(1.0);
  // Three slides of a cup over the table: friction hiss with stick-slip grit.
  const double slides[3][2] = {{0.0, 0.3}, {0.34, 0.3}, {0.68, 0.3}};
  for (const auto& s : slides) {
    Svf f;
    double start = s[0], len = s[1];
    add_event(m, start, len, [&](double t) {
      double speed = std::sin(kPi * t / len);
      f.set(600 + 600 * speed, 1.5);
      f.process(rng.bipolar());
      return 0.8 * f.band * speed;
    });
    grains(m, start + 0.03, len - 0.06, 160, 2300, 1.5, 0.001, 0.5, 1e9, rng);
    knock(m, start + len - 0.02, {{900, 0.25, 0.015}, {2100, 0.1, 0.008}}, 1.0, 0.05, rng);
  }
  return finish(m);
}

Mono stone_in_basket() {
  Random rng(104);
  Mono m = blank(0.45);
  thump(m, 0, 110, 55, 0.08, 1.0);
  splat(m, 0, 1500, 200, 0.02, 0.8, rng);
  grains(m, 0.005, 0.15, 400, 1800, 1.2, 0.0015, 0.7, 0.05, rng);   // the wicker crunching
  knock(m, 0.0, {{260, 0.3, 0.04}, {610, 0.2, 0.025}}, 1.0, 0.3, rng);
  // Its dense crunch is loud for its peak: level with the other catches over the music.
  return finish(m, kEffectPeakDb - 4.0);
}

Mono egg_in_basket() {
  // The most frequent reward, so it must carry on small speakers: the landing's low thump
  // stays light, and most of the sound lies in a rising "plop", the wicker and a tiny
  // two-note chime.
  Random rng(105);
  Mono m = blank(0.35);
  thump(m, 0, 200, 120, 0.03, 0.35);
  grains(m, 0.004, 0.09, 300, 2600, 1.2, 0.001, 0.5, 0.04, rng);
  Osc o;
  add_event(m, 0.006, 0.15, [&](double t) {   // the "plop", rising
    double f = 420 + 360 * std::min(1.0, t / 0.035);
    return 0.6 * o.sine(f) * decay(t, 0.04) * std::min(1.0, t / 0.003);
  });
  Osc c1, c2;
  add_event(m, 0.03, 0.3, [&](double t) {   // the chime: G6 then D7 a moment later
    double a = c1.sine(1568.0) * decay(t, 0.05);
    double b = t < 0.045 ? 0.0 : c2.sine(2349.3) * decay(t - 0.045, 0.06);
    return 0.22 * (a + b) * std::min(1.0, t / 0.002);
  });
  return finish(m, kEffectPeakDb - 2.0);
}

Mono rotten_squelch() {
  Random rng(106);
  Mono m = blank(0.6);
  knock(m, 0, {{3200, 0.3, 0.004}, {4700, 0.2, 0.003}}, 1.0, 0.6, rng);   // the shell giving
  Svf f;
  add_event(m, 0.01, 0.5, [&](double t) {
    double wobble = std::abs(std::sin(2 * kPi * 9.0 * t + 2.0 * std::sin(2 * kPi * 3.1 * t)));
    f.set(300 + 1300 * wobble * decay(t, 0.25), 6.0);
    f.process(rng.bipolar());
    return 0.6 * f.low * ramp(t, 0, 0.01) * decay(t, 0.16);
  });
  Osc g;
  add_event(m, 0.04, 0.35, [&](double t) {   // a gurgle
    double f = 180 + 150 * std::sin(2 * kPi * 14 * t) * decay(t, 0.2);
    return 0.35 * g.sine(f) * ramp(t, 0, 0.02) * decay(t, 0.09);
  });
  return finish(m);
}

Mono bonus_chime() {
  Random rng(107);
  Mono m = blank(0.9);
  const double notes[] = {88, 92, 95, 100};   // E6 G#6 B6 E7
  for (int i = 0; i < 4; ++i) {
    Mono n = play_voice(Voice::Glockenspiel, notes[i], 0.3, 1.0 - 0.1 * i, rng);
    add_into(m, n, samples_for(0.055 * i), 1.0);
  }
  grains(m, 0.15, 0.5, 60, 9000, 2.0, 0.002, 0.12, 0.2, rng);   // a shimmer of sparkles
  Mono wet = reverb_mono(m, {0.5, 0.3, 1.0});
  add_into(m, wet, 0, 0.3);
  // A long ringing chime is far louder than a knock of the same peak: still the loudest
  // catch, but only a little over the others.
  return finish(m, kEffectPeakDb - 7.0);
}

Mono cluck(int take) {
  Random rng(200 + uint64_t(take));
  // Short "buk" syllables and a long arched "b-gawk"; each take is a different phrase.
  auto buk = [](double at, double f0, double gain) { return Syllable{at, 0.07, f0, 0.0, 0.8, 1.0, gain}; };
  auto gawk = [](double at, double f0, double dur) { return Syllable{at, dur, f0, 0.55, 0.75, 1.12, 1.0}; };
  std::vector<Syllable> phrase;
  double length = 0.8;
  switch (take) {
    case 1:
      phrase = {buk(0, 520, 0.7), buk(0.14, 540, 0.75), buk(0.28, 530, 0.8), gawk(0.44, 560, 0.3)};
      length = 0.85;
      break;
    case 2:
      phrase = {buk(0, 470, 0.6), buk(0.26, 480, 0.7), buk(0.37, 500, 0.65), buk(0.72, 460, 0.6)};
      length = 0.95;
      break;
    case 3:
      phrase = {gawk(0, 600, 0.32), buk(0.42, 520, 0.6)};
      length = 0.6;
      break;
    case 4:
      phrase = {buk(0, 560, 0.7), buk(0.11, 580, 0.7)};
      length = 0.5;
      break;
    case 5:
      phrase = {buk(0, 500, 0.6), gawk(0.16, 540, 0.26)};
      length = 0.55;
      break;
    case 6:
      phrase = {buk(0, 620, 0.6), buk(0.09, 640, 0.6), buk(0.18, 660, 0.7)};
      length = 0.5;
      break;
    default:   // 7: a contented murmur climbing to a call
      phrase = {buk(0, 430, 0.5), buk(0.09, 450, 0.55), buk(0.18, 470, 0.6), buk(0.27, 490, 0.65),
                gawk(0.46, 520, 0.34)};
      length = 0.9;
      break;
  }
  Mono m = blank(length);
  for (const Syllable& s : phrase) hen_syllable(m, s, rng);
  // A little of the henhouse's wooden room around the voice.
  Mono wet = reverb_mono(m, {0.3, 0.5, 1.0});
  add_into(m, wet, 0, 0.25);
  return finish(m, kEffectPeakDb - 1.0);
}

Mono egg_splat(int take) {
  Random rng(300 + uint64_t(take));
  const bool first = take == 1;
  Mono m = blank(first ? 0.6 : 0.55);
  // The shell cracking: a few sharp ticks within the first 25 ms.
  int cracks = first ? 4 : 3;
  for (int i = 0; i < cracks; ++i) {
    double hz = rng.range(2800, 5200);
    knock(m, rng.uniform() * 0.025, {{hz, 0.4, 0.003}, {hz * 1.7, 0.2, 0.002}}, 1.0, 0.9, rng);
  }
  knock(m, 0, {{185, 0.5, 0.04}, {420, 0.3, 0.025}}, 1.0, 0.0, rng);   // the floorboards
  splat(m, 0.02, first ? 3200 : 2600, 350, first ? 0.08 : 0.1, 1.0, rng);
  droplets(m, 0.06, 0.3, first ? 6 : 4, 0.25, rng);
  // A lost egg must be heard over the henhouse music, and its sparse cracks carry little
  // energy for their peak.
  return finish(m, kEffectPeakDb + 1.5);
}

Mono floor_knock(int take) {
  Random rng(400 + uint64_t(take));
  Mono m = blank(take == 2 ? 0.9 : 0.7);
  auto wood = [&](double at, double gain) {
    knock(m, at, {{150, 1.0, 0.08}, {340, 0.6, 0.05}, {720, 0.35, 0.03}, {1300, 0.2, 0.02}}, gain, 0.5, rng);
  };
  if (take == 2) {
    // A stone: a knock, bounces coming closer together, then rolling over the boards.
    wood(0, 1.0);
    wood(0.16, 0.45);
    wood(0.27, 0.22);
    wood(0.34, 0.1);
    Svf lp;
    lp.set(600, 0.8);
    add_event(m, 0.36, 0.52, [&](double t) {
      lp.process(rng.bipolar());
      double bumps = 0.6 + 0.4 * std::sin(2 * kPi * (22 + 8 * std::sin(2 * kPi * 3 * t)) * t);
      return 0.5 * lp.low * bumps * ramp(t, 0, 0.03) * (1.0 - ramp(t, 0.25, 0.27));
    });
  } else {
    // A harder knock with a short metallic ring, for coins and gems landing too.
    wood(0, 1.0);
    knock(m, 0, {{2100, 0.25, 0.12}, {3400, 0.15, 0.08}, {5200, 0.08, 0.05}}, 1.0, 0.0, rng);
    wood(0.13, 0.3);
  }
  return finish(m);
}

Mono throw_whoosh() {
  Random rng(500);
  Mono m = blank(1.5);
  // Two band-passes in a row on each band: air rushing, without a broad hiss.
  Svf f1, f2, g1, g2;
  add_event(m, 0, 1.5, [&](double t) {
    // Rising as the egg leaves, falling as it flies away.
    double rise = ramp(t, 0, 0.45), fall = ramp(t, 0.45, 1.0);
    double low = 500 + 1700 * rise - 1500 * fall, high = 1000 + 3000 * rise - 2400 * fall;
    f1.set(low, 1.5);
    f2.set(low, 1.5);
    g1.set(high, 3.0);
    g2.set(high, 3.0);
    double n = rng.bipolar();
    f1.process(n);
    f2.process(f1.band);
    g1.process(n);
    g2.process(g1.band);
    double env = ramp(t, 0, 0.4) * (1.0 - ramp(t, 0.5, 1.0));
    return env * (f2.band + 0.4 * g2.band);
  });
  return finish(m);
}

Mono board_splat() {
  Random rng(501);
  Mono m = blank(0.5);
  knock(m, 0, {{220, 1.0, 0.07}, {510, 0.6, 0.04}, {980, 0.3, 0.025}}, 0.8, 0.4, rng);
  splat(m, 0.004, 4000, 500, 0.1, 1.0, rng);
  droplets(m, 0.05, 0.25, 4, 0.2, rng);
  return finish(m);
}

Mono grass_splat() {
  Random rng(502);
  Mono m = blank(0.4);
  thump(m, 0, 120, 80, 0.04, 0.8);
  splat(m, 0.003, 1400, 300, 0.07, 0.8, rng);
  grains(m, 0.02, 0.2, 200, 5000, 1.0, 0.0012, 0.25, 0.08, rng);   // blades of grass
  return finish(m);
}

Mono hay_thump() {
  Random rng(503);
  Mono m = blank(0.65);
  thump(m, 0, 100, 65, 0.06, 1.0);
  splat(m, 0, 900, 200, 0.04, 0.5, rng);
  grains(m, 0.005, 0.5, 900, 3500, 0.7, 0.001, 0.55, 0.15, rng);   // dry stalks crackling
  return finish(m);
}

Mono pole_knock() {
  Random rng(504);
  Mono m = blank(0.35);
  knock(m, 0, {{480, 1.0, 0.06}, {1150, 0.5, 0.03}, {2300, 0.25, 0.015}, {240, 0.5, 0.12}}, 1.0, 0.6, rng);
  return finish(m);
}

Mono miss_buzzer() {
  Mono m = blank(0.75);
  Osc a, b;
  Svf lp;
  lp.set(2500, 0.8);
  add_event(m, 0, 0.75, [&](double t) {
    double sag = 1.0 - 0.06 * ramp(t, 0.45, 0.3);   // running out of breath
    lp.process(a.square(110 * sag) + b.square(116.5 * sag));
    return lp.low * ramp(t, 0, 0.01) * (1.0 - ramp(t, 0.62, 0.12));
  });
  // A held buzz sounds far louder than a knock of the same peak: keep it level with them.
  return finish(m, kEffectPeakDb - 5.0);
}

Mono birds(int take) {
  Random rng(600 + uint64_t(take));
  const double length = take == 1 ? 1.8 : take == 2 ? 2.4 : 2.0;
  Mono m = blank(length);
  // One chirp: a sine whose pitch sweeps from `f0` to `f1`, with an optional trill.
  auto chirp = [&](double at, double dur, double f0, double f1, double trill, double gain) {
    Osc o;
    add_event(m, at, dur, [&](double t) {
      double u = t / dur;
      double f = f0 + (f1 - f0) * u + trill * f0 * 0.08 * std::sin(2 * kPi * 38 * t);
      return gain * o.sine(f) * std::sin(kPi * u);
    });
  };
  double t = rng.uniform() * 0.1;
  while (t < length - 0.3) {
    int kind = (take + rng.below(3)) % 3;
    if (kind == 0) {   // a run of quick rising tweets
      int count = 3 + rng.below(3);
      double base = rng.range(2800, 3600);
      for (int i = 0; i < count; ++i) chirp(t + i * 0.07, 0.045, base, base * 1.5, 0, 0.7);
      t += count * 0.07 + rng.range(0.1, 0.3);
    } else if (kind == 1) {   // a trill
      double base = rng.range(3800, 4600);
      chirp(t, 0.28, base, base * 0.9, 1, 0.5);
      t += 0.28 + rng.range(0.1, 0.3);
    } else {   // "tsee-tsee", falling
      double base = rng.range(5200, 6200);
      chirp(t, 0.09, base, base * 0.75, 0, 0.55);
      chirp(t + 0.14, 0.09, base * 0.95, base * 0.7, 0, 0.5);
      t += 0.23 + rng.range(0.15, 0.35);
    }
  }
  // Out of doors: only a faint echo from the barn.
  Mono wet = reverb_mono(m, {0.15, 0.7, 1.0});
  add_into(m, wet, 0, 0.06);
  // Pure high tones pierce at full level; birds are background.
  return finish(m, kEffectPeakDb - 6.0);
}

}  // namespace snd

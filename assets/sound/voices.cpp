/*
 * Turns one note of any Voice into a mono sample buffer. play_voice picks a recipe for each voice,
 * and most recipes are built on render, which calls a per-sample lambda with the time since the
 * note began, or on the shared helpers struck, noise_hit and pluck. The lambdas hold oscillator
 * and filter state captured by reference, so each call advances that state by one sample and
 * samples must be produced in order. After the recipe runs, play_voice applies the voice's level
 * from kLevelDb times the velocity, then fades the last few milliseconds to zero.
 */
#include "sound/voices.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace snd {

namespace {

// Fills `seconds` of sound from a per-sample function of the time since the note began.
template <class F>
Mono render(double seconds, F&& sample) {
  // At least one sample is rendered, so a zero or negative length still yields a one-sample
  // buffer.
  const size_t n = size_t(std::max(1, samples_for(seconds)));
  Mono m;
  m.reserve(n);
  // Time is i times kDt, so sample is called once per index, in increasing order; the stateful
  // lambdas passed in depend on that.
  for (size_t i = 0; i < n; ++i) m.push_back(float(sample(double(i) * kDt)));
  return m;
}

// Pitch wobble in semitones, faded in after `delay` like a player's vibrato.
double vibrato(double t, double rate, double depth, double delay) {
  if (t <= delay) return 0;
  double turns = rate * t;
  // Only the fractional part of the turn count goes to sin_turns, so its argument stays in [0, 1)
  // however long the note runs.
  return depth * ramp(t, delay, 0.25) * sin_turns(turns - std::floor(turns));
}

// One overtone of a struck sound: its frequency as a multiple of the fundamental, its starting
// amplitude, and its decay time as a multiple of tau.
struct Partial {
  double ratio, amp, tau_scale;
};

// Struck bars and tines: a sum of decaying sine partials with a mallet's click.
Mono struck(double hz, double tau, std::initializer_list<Partial> partials, double click, Random& rng) {
  // Running state of one partial; amp shrinks geometrically by fall on every sample.
  struct Ring {
    Osc osc;
    double hz, amp, fall;   // amplitude now, and its factor per sample
  };
  std::vector<Ring> rings;
  for (const Partial& p : partials)
    if (hz * p.ratio < kRate * 0.45) rings.push_back({Osc(), hz * p.ratio, p.amp, std::exp(-kDt / (tau * p.tau_scale))});
  OnePole thump;
  // A low-pass at 3000 Hz turns the white-noise click into a duller thump.
  thump.set(3000);
  // Four decay times take the ring 35 dB down; the fade every note ends with does the rest.
  return render(std::min(3.0, tau * 4.0), [&](double t) {
    double v = 0;
    for (Ring& r : rings) {
      v += r.amp * r.osc.sine(r.hz);
      r.amp *= r.fall;
    }
    // Mallet noise is added only in the first 20 ms, with its own 2 ms decay.
    if (t < 0.02) v += click * thump.lowpass(rng.bipolar()) * decay(t, 0.002);
    // A 1.5 ms linear fade-in: at t = 0.75 ms the gain is 0.5.
    return v * std::min(1.0, t / 0.0015);
  });
}

// Which output of the filter a noise hit takes.
constexpr int kLow = 0, kBand = 1, kHigh = 2;

// Filtered noise shaped by an envelope: the common body of drums and rustles.
template <class Env>
Mono noise_hit(double seconds, double hz, double q, int mode, Env&& env, Random& rng) {
  Svf f;
  f.set(hz, q);
  return render(seconds, [&](double t) {
    f.process(rng.bipolar());
    // The filter runs the same way for every mode; mode only picks which of its outputs is read.
    double v = mode == kLow ? f.low : mode == kBand ? f.band : f.high;
    return v * env(t);
  });
}

// Level of each voice, in dB, so that an eighth note of any of them sounds about as loud
// as of any other; the tunes' part gains then say only how the mix is balanced.
const double kLevelDb[] = {
    -1.5,   // Flute
    10.0,   // Banjo
    9.0,    // Harp
    14.0,   // Pizzicato
    -5.0,   // ChipLead
    -3.3,   // Marimba
    -1.8,   // Xylophone
    -4.0,   // Glockenspiel
    -5.7,   // MusicBox
    1.5,    // Accordion
    -1.8,   // Calliope
    2.9,    // Brass
    3.2,    // Trombone
    7.4,    // Tuba
    -1.2,   // PluckBass
    10.0,   // Pad (its slow swell makes the first eighth quiet)
    0.5,    // Fiddle
    1.8,    // EPiano
    0.0,    // Kick
    0.0,    // Snare
    11.7,   // Brush
    4.0,    // Hat
    0.0,    // OpenHat
    3.0,    // Shaker
    0.0,    // Woodblock
    -2.0,   // Tambourine
    0.0,    // Crash
    10.0,   // Clap
    -4.0,   // Timpani
};
// play_voice indexes kLevelDb by int(voice), so the entries must stay in the enum's order. The
// assert catches only a wrong count, not two swapped entries.
static_assert(std::size(kLevelDb) == size_t(Voice::Timpani) + 1, "one level per voice");

}  // namespace

// The delay line and a two-point averaging filter form a loop one period long. A noise burst one
// period long excites it, and each pass is scaled by ring while the note is held and by damped
// after release.
Mono pluck(double hz, double held, double tau, double bright, double damp_tau, Random& rng) {
  const double period = double(kRate) / hz;
  const double delay_len = period - 0.5;   // the averaging filter adds half a sample
  const int whole = int(delay_len);
  // whole and frac split the delay for linear interpolation; for example, a delay_len of 99.75
  // gives whole 99 and frac 0.75.
  const double frac = delay_len - whole;
  // The two extra slots let at(whole + 1) reach the oldest sample, (w + 1) % size, without landing
  // on slot w, which is about to be written.
  std::vector<double> line(size_t(whole) + 2, 0.0);
  size_t w = 0;
  OnePole pick;
  pick.set(bright);
  const int burst = int(period);
  double prev = 0;
  // The loop is passed hz times a second, so after tau seconds the feedback has scaled the ring by
  // 1/e; damped does the same over damp_tau.
  const double ring = std::exp(-1.0 / (tau * hz));
  const double damped = std::exp(-1.0 / (damp_tau * hz));
  // Stops five damp times after release or five ring times after the pluck, whichever is sooner,
  // plus 10 ms. For example, Harp (tau 1.3, damp 0.5) held 0.5 s gives min(3.0, 6.5) + 0.01 = 3.01
  // s.
  const double len = std::min(held + damp_tau * 5.0, tau * 5.0) + 0.01;
  int n = 0;
  return render(len, [&](double t) {
    // at(back) reads the sample written back steps ago, wrapping round the ring buffer.
    auto at = [&](int back) { return line[(w + line.size() - size_t(back)) % line.size()]; };
    double d1 = at(whole), d2 = at(whole + 1);
    double delayed = d1 + frac * (d2 - d1);
    // Averaging each delayed sample with the one before is the loop's low-pass, which dulls the
    // tone a little on every pass.
    double filtered = 0.5 * (delayed + prev);
    prev = delayed;
    double excite = n < burst ? pick.lowpass(rng.bipolar()) : 0.0;
    ++n;
    // Noise is added only for the first burst samples (one period); after that the string rings on
    // its own.
    double y = excite + (t < held ? ring : damped) * filtered;
    line[w] = y;
    w = (w + 1) % line.size();
    return y;
  });
}

// Each case leaves its samples in out. Pitched voices use hz; of the drums, only Woodblock and
// Timpani read it.
Mono play_voice(Voice voice, double midi, double held, double vel, Random& rng) {
  const double hz = note_hz(midi);
  Mono out;
  switch (voice) {
    case Voice::Flute: {
      Adsr env{0.05, 0.12, 0.8, 0.08};
      Osc a, b, c;
      Svf breath;
      breath.set(hz * 2.0, 1.5);
      out = render(env.length(held), [&](double t) {
        // Vibrato of 0.12 semitone at 5 Hz, starting after 0.15 s.
        double f = bend(hz, vibrato(t, 5.0, 0.12, 0.15));
        double tone = a.sine(f) + 0.22 * b.sine(2 * f) + 0.06 * c.sine(3 * f);
        breath.process(rng.bipolar());
        // The noise weight is 0.35 * (0.4 + 0.6 * decay), so it never falls below 0.4 of its full
        // level: a steady breath under the tone.
        double air = breath.band * 0.35 * (0.4 + 0.6 * decay(t, 0.08));
        return (0.8 * tone + air) * env.at(t, held);
      });
      break;
    }
    case Voice::Banjo: {
      Mono s = pluck(hz, held, 0.7, 7000, 0.08, rng);
      Svf body;
      body.set(1100, 1.4);
      out = s;
      // A band-pass at 1100 Hz is run over the pluck and mixed back in, adding a resonance near
      // that frequency.
      for (size_t i = 0; i < s.size(); ++i) {
        body.process(s[i]);
        out[i] = float(0.7 * s[i] + 0.6 * body.band);
      }
      break;
    }
    case Voice::Harp: out = pluck(hz, held, 1.3, 2600, 0.5, rng); break;
    case Voice::Pizzicato: out = pluck(hz, held, 0.22, 1800, 0.05, rng); break;
    case Voice::ChipLead: {
      Adsr env{0.008, 0.12, 0.65, 0.06};
      Osc o;
      Svf lp;
      // The cutoff follows the pitch at five times hz, capped at 6000 Hz.
      lp.set(std::min(hz * 5.0, 6000.0), 0.8);
      out = render(env.length(held), [&](double t) {
        lp.process(o.square(bend(hz, vibrato(t, 5.5, 0.15, 0.18)), 0.5));
        return lp.low * env.at(t, held);
      });
      break;
    }
    case Voice::Marimba: {
      // Low notes ring longer because tau scales with (440 / hz)^0.3; at 220 Hz that gives 0.4 *
      // 1.23 ≈ 0.49 s.
      double tau = 0.4 * std::pow(440.0 / hz, 0.3);
      out = struck(hz, tau, {{1.0, 1.0, 1.0}, {3.93, 0.18, 1.0 / 6}, {10.7, 0.04, 1.0 / 15}}, 0.3, rng);
      break;
    }
    case Voice::Xylophone:
      out = struck(hz, 0.28, {{1.0, 1.0, 1.0}, {3.0, 0.35, 0.3}, {6.0, 0.1, 0.12}}, 0.5, rng);
      break;
    case Voice::Glockenspiel:
      out = struck(hz, 0.9, {{1.0, 1.0, 1.0}, {2.76, 0.3, 0.35}, {5.40, 0.15, 0.13}, {8.93, 0.06, 0.05}}, 0.2, rng);
      break;
    case Voice::MusicBox:
      // The 1.003 partial beats against the fundamental at 0.3% of its frequency, about 1.3 times
      // a second at 440 Hz.
      out = struck(hz, 0.8, {{1.0, 1.0, 1.0}, {1.003, 0.3, 1.0}, {3.0, 0.12, 0.35}, {6.2, 0.05, 0.08}}, 0.15, rng);
      break;
    case Voice::Accordion: {
      Adsr env{0.03, 0.05, 0.9, 0.06};
      Osc a(0.1), b(0.6), c;
      Svf lp;
      lp.set(2400, 1.0);
      out = render(env.length(held), [&](double t) {
        // The two saws sit 0.25% either side of the pitch and beat against each other, and a
        // square an octave down adds weight.
        double v = a.saw(hz * 1.0025) + b.saw(hz * 0.9975) + 0.3 * c.square(hz / 2);
        lp.process(v);
        double tremolo = 1.0 + 0.06 * std::sin(2 * kPi * 6.0 * t);
        return 0.5 * lp.low * tremolo * env.at(t, held);
      });
      break;
    }
    case Voice::Calliope: {
      Adsr env{0.02, 0.05, 0.9, 0.07};
      Osc a, b, c, d;
      Svf breath;
      breath.set(hz * 2, 2.0);
      out = render(env.length(held), [&](double t) {
        double f = bend(hz, vibrato(t, 6.5, 0.2, 0.0));
        double v = a.sine(f) + 0.45 * b.sine(2 * f) + 0.2 * c.sine(3 * f) + 0.1 * d.sine(4 * f);
        breath.process(rng.bipolar());
        return (0.7 * v + 0.25 * breath.band) * env.at(t, held);
      });
      break;
    }
    case Voice::Brass:
    case Voice::Trombone: {
      const bool dark = voice == Voice::Trombone;
      Adsr env{dark ? 0.05 : 0.025, 0.1, 0.8, 0.09};
      Osc o;
      Svf lp;
      int n = 0;
      out = render(env.length(held), [&](double t) {
        // The note starts bent down by 0.5 * decay(t, 0.03) semitones, a scoop up into pitch, with
        // vibrato arriving after 0.25 s.
        double f = bend(hz, -0.5 * decay(t, 0.03) + vibrato(t, 5.5, 0.1, 0.25));
        double e = env.at(t, held);
        // The cutoff multiple opens with the envelope and velocity: at full envelope and velocity
        // Brass reaches 6.5 times the pitch and Trombone 4 times.
        double open = (dark ? 1.0 : 1.5) + (dark ? 3.0 : 5.0) * e * (0.6 + 0.4 * vel);
        // The filter is retuned only on every eighth sample, and the cutoff is capped at 9000 Hz.
        if (n++ % 8 == 0) lp.set(std::min(f * open, 9000.0), 1.0);
        lp.process(o.saw(f));
        return 0.6 * lp.low * e;
      });
      break;
    }
    case Voice::Tuba: {
      Adsr env{0.02, 0.15, 0.6, 0.07};
      Osc a, b;
      Svf lp;
      lp.set(std::min(hz * 3.0, 700.0), 0.8);
      out = render(env.length(held), [&](double t) {
        lp.process(a.saw(hz));
        return (0.7 * lp.low + 0.4 * b.sine(hz)) * env.at(t, held);
      });
      break;
    }
    case Voice::PluckBass: {
      Adsr env{0.004, 0.25, 0.35, 0.05};
      Osc a, b;
      OnePole lp;
      lp.set(900);
      out = render(env.length(held), [&](double t) {
        return lp.lowpass(a.triangle(hz) + 0.5 * b.sine(hz)) * env.at(t, held);
      });
      break;
    }
    case Voice::Pad: {
      Adsr env{0.35, 0.3, 0.8, 0.6};
      Osc a(0.0), b(0.33), c(0.71);
      Svf lp;
      // Three saws a tenth of a semitone apart thicken the sound.
      const double below = note_hz(midi - 0.1), above = note_hz(midi + 0.1);
      int n = 0;
      out = render(env.length(held), [&](double t) {
        // Every 32 samples the cutoff moves along a slow 0.3 Hz sweep between 1000 and 1600 Hz.
        if (n++ % 32 == 0) lp.set(1300 + 300 * std::sin(2 * kPi * 0.3 * t), 0.6);
        lp.process(a.saw(below) + b.saw(hz) + c.saw(above));
        return 0.3 * lp.low * env.at(t, held);
      });
      break;
    }
    case Voice::Fiddle: {
      Adsr env{0.06, 0.1, 0.85, 0.1};
      Osc o;
      Svf f1, f2, f3, air;
      f1.set(450, 2.0);
      f2.set(1600, 2.5);
      f3.set(3200, 3.0);
      air.set(5000, 0.7);
      out = render(env.length(held), [&](double t) {
        // A little noise rides on the vibrato saw. Three band-passes at 450, 1600 and 3200 Hz plus
        // a low-pass at 5000 Hz then shape the sound.
        double v = o.saw(bend(hz, vibrato(t, 5.8, 0.18, 0.1))) + 0.05 * rng.bipolar();
        f1.process(v);
        f2.process(v);
        f3.process(v);
        air.process(v);
        return (0.5 * f1.band + 0.6 * f2.band + 0.35 * f3.band + 0.25 * air.low) * env.at(t, held);
      });
      break;
    }
    case Voice::EPiano: {
      Osc m, c, h;
      // There is no Adsr here: the note lasts held plus 0.8 s, and its release is the gate below.
      out = render(held + 0.8, [&](double t) {
        double index = 1.8 * decay(t, 0.25) + 0.2;
        double mod = index * m.sine(hz);
        // The carrier's phase is read before the carrier advances, and the modulator is added to
        // it in turns. That gives phase modulation whose index falls from a high start towards
        // 0.2.
        double phase = c.phase();
        c.sine(hz);
        double turns = phase + mod / (2 * kPi);
        double v = sin_turns(turns - std::floor(turns)) + 0.15 * h.sine(2 * hz) * decay(t, 0.3);
        double gate = t < held ? 1.0 : decay(t - held, 0.15);
        return 0.6 * v * decay(t, 1.2) * gate * std::min(1.0, t / 0.002);
      });
      break;
    }
    case Voice::Kick: {
      Osc o;
      out = render(0.5, [&](double t) {
        // Pitch sweeps down towards 48 Hz within tens of milliseconds, and the noise term adds a
        // click in the first few milliseconds.
        double f = 48 + 110 * decay(t, 0.03);
        return o.sine(f) * decay(t, 0.18) + 0.3 * rng.bipolar() * decay(t, 0.003);
      });
      break;
    }
    case Voice::Snare: {
      Osc a, b;
      Svf hp;
      hp.set(1200, 0.7);
      out = render(0.4, [&](double t) {
        hp.process(rng.bipolar());
        return 0.5 * a.sine(185) * decay(t, 0.05) + 0.35 * b.sine(330) * decay(t, 0.04) +
               0.8 * hp.high * decay(t, 0.11);
      });
      break;
    }
    case Voice::Brush:
      out = noise_hit(0.35, 3500, 0.5, kBand,
                      [](double t) { return 0.6 * ramp(t, 0, 0.012) * decay(t - 0.012, 0.09); }, rng);
      break;
    case Voice::Hat:
      out = noise_hit(0.15, 7500, 0.7, kHigh, [](double t) { return 0.6 * decay(t, 0.025); }, rng);
      break;
    case Voice::OpenHat:
      out = noise_hit(0.7, 7000, 0.7, kHigh, [](double t) { return 0.5 * decay(t, 0.16); }, rng);
      break;
    case Voice::Shaker:
      out = noise_hit(0.15, 6000, 1.2, kBand,
                      [](double t) { return ramp(t, 0, 0.012) * decay(t - 0.012, 0.035); }, rng);
      break;
    case Voice::Woodblock:
      out = struck(hz, 0.035, {{1.0, 1.0, 1.0}, {2.72, 0.5, 0.6}}, 0.4, rng);
      // struck renders only min(3, 0.035 * 4) = 0.14 s, so resize pads the rest with silence up to
      // 0.2 s.
      out.resize(size_t(samples_for(0.2)), 0.0f);
      break;
    case Voice::Tambourine: {
      Osc a, b, c;
      Svf hp;
      hp.set(5000, 0.7);
      out = render(0.4, [&](double t) {
        hp.process(rng.bipolar());
        // |sin| at 35 Hz peaks 70 times a second, so the jingle level moves between 0.6 and 1.0.
        double jingle = 0.6 + 0.4 * std::abs(std::sin(2 * kPi * 35 * t));
        double metal = 0.15 * (a.sine(4230) + b.sine(6310) + c.sine(7550)) * decay(t, 0.07);
        return (hp.high * jingle * decay(t, 0.09) + metal) * std::min(1.0, t / 0.002);
      });
      break;
    }
    case Voice::Crash: {
      Svf hp, bp;
      hp.set(3500, 0.7);
      bp.set(7000, 0.7);
      Osc a, b;
      out = render(3.0, [&](double t) {
        // One noise sample feeds both filters, so the two bands come from the same signal.
        double n = rng.bipolar();
        hp.process(n);
        bp.process(n);
        double metal = 0.08 * (a.sine(5230) + b.sine(3770));
        return (0.6 * hp.high + 0.5 * bp.band + metal) * ramp(t, 0, 0.003) * decay(t, 0.7);
      });
      break;
    }
    case Voice::Clap:
      out = noise_hit(0.3, 1100, 1.0, kBand,
                      [](double t) {
                        double e = 0;
                        // Three bursts 11 ms apart: each sample takes the loudest of the bursts
                        // that have started, and then the half-level tail from 30 ms on if that is
                        // louder.
                        for (double s : {0.0, 0.011, 0.022}) e = std::max(e, t >= s ? decay(t - s, 0.006) : 0.0);
                        return 1.5 * std::max(e, 0.5 * decay(t - 0.03, 0.07));
                      },
                      rng);
      break;
    case Voice::Timpani: {
      Osc a, b, c;
      OnePole lp;
      lp.set(300);
      out = render(2.0, [&](double t) {
        // The pitch starts 2% sharp and settles to hz along decay(t, 0.05).
        double f = hz * (1.0 + 0.02 * decay(t, 0.05));
        return a.sine(f) * decay(t, 0.7) + 0.4 * b.sine(1.5 * f) * decay(t, 0.3) +
               0.2 * c.sine(1.98 * f) * decay(t, 0.2) + 1.5 * lp.lowpass(rng.bipolar()) * decay(t, 0.02);
      });
      break;
    }
  }
  // The table sets each voice's loudness in dB, and velocity then scales it linearly.
  scale(out, vel * db_gain(kLevelDb[int(voice)]));
  // Every note ends at silence, however its tail was cut.
  const size_t tail = std::min(out.size(), size_t(samples_for(0.004)));
  // i counts back from the last sample, so the very last sample is multiplied by 0; with a tail of
  // 4, the factors from the end are 0, 0.25, 0.5 and 0.75.
  for (size_t i = 0; i < tail; ++i) out[out.size() - 1 - i] *= float(double(i) / double(tail));
  return out;
}

}  // namespace snd

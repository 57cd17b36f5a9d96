// Building blocks of the sound generator: sample buffers, oscillators, noise, envelopes,
// filters and a reverb. Everything runs at 44.1 kHz; buffers hold floats, filter and
// oscillator state is kept in doubles. Every random source takes a fixed seed, so one
// build always writes the same files.
#pragma once
#include <cstdint>
#include <vector>

namespace snd {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kDt = 1.0 / kRate;

using Mono = std::vector<float>;
struct Stereo {
  Mono left, right;
  int frames() const { return int(left.size()); }
};

int samples_for(double seconds);
Mono blank(double seconds);  // silence `seconds` long
Stereo make_stereo(int frames);
double note_hz(double midi);            // 69 = A4 = 440 Hz
// `hz` moved by a small number of semitones (|semis| < 2), without a pow per sample.
inline double bend(double hz, double semis) {
  double x = semis * 0.057762265046662105;   // ln 2 / 12
  return hz * (1.0 + x * (1.0 + x * (0.5 + x / 6.0)));
}
// sin(2 pi turns) for turns in [0, 1), to about 1e-7: the oscillators' inner loop.
double sin_turns(double turns);
double db_gain(double db);

// xorshift64*: fast, fixed sequence for a fixed seed.
class Random {
 public:
  explicit Random(uint64_t seed);
  uint64_t next();
  double uniform();                     // [0, 1)
  double bipolar();                     // [-1, 1)
  double range(double lo, double hi);
  int below(int n);                     // 0 .. n-1
 private:
  uint64_t state_;
};

// Oscillator with a phase in [0, 1). The band-limited shapes round their edges with
// PolyBLEP so that high notes do not alias into a hiss.
class Osc {
 public:
  explicit Osc(double phase = 0) : phase_(phase) {}
  double sine(double hz);
  double triangle(double hz);
  double saw(double hz);
  double square(double hz, double width = 0.5);
  double phase() const { return phase_; }
 private:
  double advance(double hz);            // returns the phase before the step
  double phase_;
};

// Topology-preserving state-variable filter: stays stable when its frequency moves every
// sample, which sweeps, wahs and formants rely on.
class Svf {
 public:
  void set(double hz, double q);
  void process(double in);
  double low = 0, band = 0, high = 0;
 private:
  double g_ = 0, k_ = 1, ic1_ = 0, ic2_ = 0;
};

// One-pole smoothing filter (6 dB per octave).
class OnePole {
 public:
  void set(double hz);
  double lowpass(double in);
  double highpass(double in) { return in - lowpass(in); }
 private:
  double a_ = 1, z_ = 0;
};

// Attack, decay to a sustain level, hold until `held` seconds, then an exponential
// release. All times in seconds.
struct Adsr {
  double attack, decay, sustain, release;
  double at(double t, double held) const;
  double length(double held) const { return held + release * 5; }
};

double decay(double t, double tau);     // exp(-t / tau)
// A smooth 0..1 rise over `width` seconds starting at `start` (raised cosine).
double ramp(double t, double start, double width);

// Stereo room reverb (a Schroeder-Moorer network of eight damped combs and four
// all-passes per side).
struct RoomSettings {
  double size = 0.6;     // 0..1: longer tail
  double damping = 0.4;  // 0..1: darker tail
  double width = 1.0;
};
// Returns only the reverberated signal. A looping signal is run through twice and the
// second pass kept, so the tail of the end is already ringing at the start.
Stereo reverb(const Stereo& in, const RoomSettings& room, bool looped);
Mono reverb_mono(const Mono& in, const RoomSettings& room);

void add_into(Mono& dst, const Mono& src, int offset, double gain);
// Adds src at `offset`, panned (-1 left .. 1 right, constant power); with `wrap` the
// samples that run past the end continue at the start.
void add_panned(Stereo& dst, const Mono& src, int offset, double gain, double pan, bool wrap);
double peak(const Mono& m);
double peak(const Stereo& s);
void scale(Mono& m, double gain);
void normalize(Mono& m, double peak_db);
void normalize(Stereo& s, double peak_db);
// Short fades for one-shot sounds, so they neither start nor stop with a step.
void fade_edges(Mono& m, double in_seconds, double out_seconds);
void fade_edges(Stereo& s, double in_seconds, double out_seconds);
// Removes a constant offset left by asymmetric shapes.
void remove_dc(Mono& m);
// A one-shot sound made ready to write: no offset, a 1 ms fade in, `fade_out` seconds of
// fade out, and its peak at `peak_db`.
Mono finish_one_shot(Mono m, double fade_out, double peak_db);
// A looping track made loud without raising its peaks: scaled until its RMS over both
// sides is `rms_db`, while a look-ahead limiter holds every peak at or under `ceiling_db`.
// The limiter's gain runs round the loop, so it is the same on both sides of the seam.
void master_loop(Stereo& s, double rms_db, double ceiling_db);

}  // namespace snd

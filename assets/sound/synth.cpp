#include "sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace snd {

int samples_for(double seconds) { return int(std::lround(seconds * kRate)); }

Mono blank(double seconds) { return Mono(size_t(samples_for(seconds)), 0.0f); }

Stereo make_stereo(int frames) {
  Stereo s;
  s.left.assign(size_t(frames), 0.0f);
  s.right.assign(size_t(frames), 0.0f);
  return s;
}

double note_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

double sin_turns(double turns) {
  // sin(2 pi p) = -sin(2 pi (p - 1/2)); fold into a quarter turn either side of zero.
  double x = turns - 0.5;
  if (x > 0.25) x = 0.5 - x;
  else if (x < -0.25) x = -0.5 - x;
  const double y = 2.0 * kPi * x, y2 = y * y;
  const double s = y * (1.0 + y2 * (-1.0 / 6 + y2 * (1.0 / 120 + y2 * (-1.0 / 5040 + y2 * (1.0 / 362880 +
                   y2 * (-1.0 / 39916800))))));
  return -s;
}

double db_gain(double db) { return std::pow(10.0, db / 20.0); }

Random::Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
  if (state_ == 0) state_ = 1;
  for (int i = 0; i < 4; ++i) next();
}

uint64_t Random::next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return state_ * 0x2545F4914F6CDD1Dull;
}

double Random::uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
double Random::bipolar() { return uniform() * 2.0 - 1.0; }
double Random::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
int Random::below(int n) { return n <= 0 ? 0 : int(next() % uint64_t(n)); }

namespace {

// Correction for a unit step at phase 0, spread over one sample on each side.
double polyblep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

double Osc::advance(double hz) {
  double p = phase_;
  phase_ += hz * kDt;
  phase_ -= std::floor(phase_);
  return p;
}

double Osc::sine(double hz) { return sin_turns(advance(hz)); }

double Osc::triangle(double hz) {
  double p = advance(hz);
  return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
}

double Osc::saw(double hz) {
  double dt = std::min(0.5, std::abs(hz) * kDt);
  double p = advance(hz);
  return 2.0 * p - 1.0 - polyblep(p, dt);
}

double Osc::square(double hz, double width) {
  double dt = std::min(0.5, std::abs(hz) * kDt);
  double p = advance(hz);
  double v = p < width ? 1.0 : -1.0;
  v += polyblep(p, dt);
  double q = p + 1.0 - width;
  v -= polyblep(q - std::floor(q), dt);
  return v;
}

void Svf::set(double hz, double q) {
  hz = std::clamp(hz, 10.0, kRate * 0.45);
  g_ = std::tan(kPi * hz / kRate);
  k_ = 1.0 / std::max(q, 0.05);
}

void Svf::process(double in) {
  double a1 = 1.0 / (1.0 + g_ * (g_ + k_));
  double a2 = g_ * a1;
  double a3 = g_ * a2;
  double v3 = in - ic2_;
  double v1 = a1 * ic1_ + a2 * v3;
  double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  low = v2;
  band = v1;
  high = in - k_ * v1 - v2;
}

void OnePole::set(double hz) { a_ = 1.0 - std::exp(-2.0 * kPi * std::min(hz, kRate * 0.49) / kRate); }

double OnePole::lowpass(double in) {
  z_ += a_ * (in - z_);
  return z_;
}

double Adsr::at(double t, double held) const {
  auto level = [&](double u) {
    if (u < attack) return u / attack;
    if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
    return sustain;
  };
  if (t < 0) return 0;
  if (t <= held) return level(t);
  if (release <= 0) return 0;
  return level(held) * std::exp(-(t - held) / release);
}

double decay(double t, double tau) { return t < 0 ? 0.0 : std::exp(-t / tau); }

double ramp(double t, double start, double width) {
  if (t <= start) return 0;
  if (t >= start + width) return 1;
  return 0.5 - 0.5 * std::cos(kPi * (t - start) / width);
}

namespace {

class Comb {
 public:
  explicit Comb(int length) : buf_(size_t(length), 0.0) {}
  double process(double in, double feedback, double damp) {
    double out = buf_[idx_];
    store_ = out * (1.0 - damp) + store_ * damp;
    buf_[idx_] = in + store_ * feedback;
    if (++idx_ == buf_.size()) idx_ = 0;
    return out;
  }
 private:
  std::vector<double> buf_;
  size_t idx_ = 0;
  double store_ = 0;
};

class Allpass {
 public:
  explicit Allpass(int length) : buf_(size_t(length), 0.0) {}
  double process(double in) {
    double held = buf_[idx_];
    buf_[idx_] = in + held * 0.5;
    if (++idx_ == buf_.size()) idx_ = 0;
    return held - in;
  }
 private:
  std::vector<double> buf_;
  size_t idx_ = 0;
};

// Delay lengths in samples at 44.1 kHz, mutually prime-ish so the echoes do not line up.
constexpr std::array<int, 8> kCombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpassLengths = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;

struct ReverbSide {
  std::vector<Comb> combs;
  std::vector<Allpass> allpasses;
  explicit ReverbSide(int spread) {
    for (int n : kCombLengths) combs.emplace_back(n + spread);
    for (int n : kAllpassLengths) allpasses.emplace_back(n + spread);
  }
  double process(double in, double feedback, double damp) {
    double out = 0;
    for (auto& c : combs) out += c.process(in, feedback, damp);
    for (auto& a : allpasses) out = a.process(out);
    return out;
  }
};

}  // namespace

Stereo reverb(const Stereo& in, const RoomSettings& room, bool looped) {
  const int n = in.frames();
  const double feedback = 0.7 + 0.28 * std::clamp(room.size, 0.0, 1.0);
  const double damp = 0.4 * std::clamp(room.damping, 0.0, 1.0);
  const double wet1 = (1.0 + room.width) / 2.0, wet2 = (1.0 - room.width) / 2.0;
  ReverbSide left(0), right(kStereoSpread);
  Stereo out = make_stereo(n);
  for (int pass = looped ? 0 : 1; pass < 2; ++pass) {
    for (int i = 0; i < n; ++i) {
      double x = (double(in.left[size_t(i)]) + in.right[size_t(i)]) * 0.015;
      double l = left.process(x, feedback, damp);
      double r = right.process(x, feedback, damp);
      if (pass == 1) {
        out.left[size_t(i)] = float(3.0 * (l * wet1 + r * wet2));
        out.right[size_t(i)] = float(3.0 * (r * wet1 + l * wet2));
      }
    }
  }
  return out;
}

Mono reverb_mono(const Mono& in, const RoomSettings& room) {
  Stereo s{in, in};
  Stereo wet = reverb(s, room, false);
  Mono out(in.size());
  for (size_t i = 0; i < in.size(); ++i) out[i] = 0.5f * (wet.left[i] + wet.right[i]);
  return out;
}

void add_into(Mono& dst, const Mono& src, int offset, double gain) {
  for (size_t i = 0; i < src.size(); ++i) {
    long j = long(offset) + long(i);
    if (j < 0) continue;
    if (j >= long(dst.size())) break;
    dst[size_t(j)] += float(src[i] * gain);
  }
}

void add_panned(Stereo& dst, const Mono& src, int offset, double gain, double pan, bool wrap) {
  const long n = long(dst.frames());
  if (n == 0) return;
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
  const float gl = float(gain * std::cos(angle) * std::sqrt(2.0));
  const float gr = float(gain * std::sin(angle) * std::sqrt(2.0));
  long j = offset;
  if (wrap) j = ((j % n) + n) % n;
  float* left = dst.left.data();
  float* right = dst.right.data();
  for (size_t i = 0; i < src.size(); ++i, ++j) {
    if (j >= n) {
      if (!wrap) break;
      j = 0;
    }
    if (j < 0) continue;
    left[j] += src[i] * gl;
    right[j] += src[i] * gr;
  }
}

double peak(const Mono& m) {
  double p = 0;
  for (float v : m) p = std::max(p, double(std::abs(v)));
  return p;
}

double peak(const Stereo& s) { return std::max(peak(s.left), peak(s.right)); }

void scale(Mono& m, double gain) {
  for (float& v : m) v = float(v * gain);
}

void normalize(Mono& m, double peak_db) {
  double p = peak(m);
  if (p > 0) scale(m, db_gain(peak_db) / p);
}

void normalize(Stereo& s, double peak_db) {
  double p = peak(s);
  if (p <= 0) return;
  scale(s.left, db_gain(peak_db) / p);
  scale(s.right, db_gain(peak_db) / p);
}

void fade_edges(Mono& m, double in_seconds, double out_seconds) {
  const int n = int(m.size());
  const int fin = std::min(n, samples_for(in_seconds));
  const int fout = std::min(n, samples_for(out_seconds));
  for (int i = 0; i < fin; ++i) m[size_t(i)] *= float(ramp(i, 0, fin));
  for (int i = 0; i < fout; ++i) m[size_t(n - 1 - i)] *= float(ramp(i, 0, fout));
}

void fade_edges(Stereo& s, double in_seconds, double out_seconds) {
  fade_edges(s.left, in_seconds, out_seconds);
  fade_edges(s.right, in_seconds, out_seconds);
}

void remove_dc(Mono& m) {
  // A 10 Hz high-pass: below anything we play, above any drift.
  OnePole lp;
  lp.set(10.0);
  for (float& v : m) v = float(v - lp.lowpass(v));
}

Mono finish_one_shot(Mono m, double fade_out, double peak_db) {
  remove_dc(m);
  fade_edges(m, 0.001, fade_out);
  normalize(m, peak_db);
  return m;
}

namespace {

// RMS over both sides, in dB below full scale.
double rms_db(const Stereo& s) {
  double sum = 0;
  for (float v : s.left) sum += double(v) * v;
  for (float v : s.right) sum += double(v) * v;
  const size_t n = s.left.size() + s.right.size();
  return n == 0 || sum <= 0 ? -200.0 : 10.0 * std::log10(sum / double(n));
}

// The gain that keeps a loop's peaks at or under `ceiling`, sample by sample: each peak
// is met by a gain that bends down over the `ahead` samples before it and recovers with
// a `release_seconds` time after it. Indices wrap, as the loop does.
std::vector<float> limiter_gain(const Stereo& s, double ceiling, int ahead, double release_seconds) {
  const int n = s.frames();
  std::vector<float> need(static_cast<size_t>(n));   // the gain each sample alone would need
  for (int i = 0; i < n; ++i) {
    double p = std::max(std::abs(s.left[size_t(i)]), std::abs(s.right[size_t(i)]));
    need[size_t(i)] = float(p > ceiling ? ceiling / p : 1.0);
  }
  auto at = [&](const std::vector<float>& v, int i) { return v[size_t(((i % n) + n) % n)]; };
  // The least need within `ahead` samples either side, then its average over the same
  // window: every sample within reach of a peak has a gain at or under the peak's need,
  // so their average is too, and the gain moves smoothly into and out of it.
  std::vector<float> least(static_cast<size_t>(n), 1.0f);
  for (int i = 0; i < n; ++i) {
    const float m = need[size_t(i)];
    if (m >= 1.0f) continue;   // most samples need nothing
    for (int k = -ahead; k <= ahead; ++k) {
      float& l = least[size_t(((i + k) % n + n) % n)];
      l = std::min(l, m);
    }
  }
  std::vector<float> gain(static_cast<size_t>(n));
  double sum = 0;
  for (int k = -ahead; k <= ahead; ++k) sum += at(least, k);
  const double width = 2 * ahead + 1;
  for (int i = 0; i < n; ++i) {
    gain[size_t(i)] = float(sum / width);
    sum += at(least, i + ahead + 1) - at(least, i - ahead);
  }
  // A slow release after each peak, run round the loop twice so that the end's release
  // carries over the seam into the start.
  const double back = 1.0 - std::exp(-1.0 / (release_seconds * kRate));
  double g = 1.0;
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < n; ++i) {
      g = std::min(double(gain[size_t(i)]), g + (1.0 - g) * back);
      if (pass == 1) gain[size_t(i)] = float(g);
    }
  }
  return gain;
}

}  // namespace

void master_loop(Stereo& s, double target_rms_db, double ceiling_db) {
  const double ceiling = db_gain(ceiling_db);
  const int ahead = samples_for(0.003);
  const Stereo raw = s;
  double drive = db_gain(target_rms_db - rms_db(raw));
  // The limiter takes a little of the RMS it is given back; a few rounds find the drive
  // that lands on the target.
  for (int round = 0; round < 6; ++round) {
    s = raw;
    scale(s.left, drive);
    scale(s.right, drive);
    const std::vector<float> gain = limiter_gain(s, ceiling, ahead, 0.08);
    for (int i = 0; i < s.frames(); ++i) {
      s.left[size_t(i)] *= gain[size_t(i)];
      s.right[size_t(i)] *= gain[size_t(i)];
    }
    const double miss = target_rms_db - rms_db(s);
    if (std::abs(miss) < 0.05) break;
    drive *= db_gain(miss);
  }
}

}  // namespace snd

// Maths helpers and the Park-Miller minimal standard generator (multiplier 48271).
#include "platform/maths.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

namespace pf {

namespace {

constexpr int64_t kModulus = 2147483647;   // 2^31 - 1
constexpr int64_t kMultiplier = 48271;
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

int64_t randomState = 1;

// Next value of the recurrence, in (0, 1).
double next_random() {
  randomState = randomState * kMultiplier % kModulus;
  return static_cast<double>(randomState) / 2147483647.0;
}

}  // namespace

void seed_random(int seed) {
  int64_t s = static_cast<int64_t>(seed) % kModulus;
  if (s < 0) s += kModulus;   // a negative seed still gives a state in 1 .. 2^31 - 2
  randomState = s == 0 ? 1 : s;
}

int random_int(int low, int high) {
  if (low > high) std::swap(low, high);
  const double span = static_cast<double>(high) - static_cast<double>(low) + 1.0;
  return static_cast<int>(static_cast<int64_t>(low) + static_cast<int64_t>(std::floor(next_random() * span)));
}

double random_double(double a, double b) { return a + next_random() * (b - a); }

double sin_deg(double degrees) { return std::sin(degrees * kDegToRad); }
double cos_deg(double degrees) { return std::cos(degrees * kDegToRad); }
double atan_deg(double x) { return std::atan(x) / kDegToRad; }
double floor_double(double x) { return std::floor(x); }
double ceil_double(double x) { return std::ceil(x); }
double log_double(double x) { return std::log(x); }
double pow_double(double x, double y) { return std::pow(x, y); }
double mod_double(double x, double y) { return std::fmod(x, y); }
int abs_int(int x) { return x < 0 ? static_cast<int>(0u - static_cast<unsigned>(x)) : x; }
double abs_double(double x) { return std::fabs(x); }
double max_double(double a, double b) { return a > b ? a : b; }

int float_to_int(double x) {
  // Values beyond the int range (and NaN) would be undefined behaviour in a plain cast.
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return INT_MAX;
  if (x <= -2147483648.0) return INT_MIN;
  return static_cast<int>(x);
}

}  // namespace pf

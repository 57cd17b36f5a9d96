/*
 * Checks that seeding and each draw of pf's random generator follow a multiplicative congruential
 * sequence, reading each state back out of random_double. It then checks how random_int and
 * random_double map a state into their bounds, followed by float_to_int's clamping and the
 * degree-based and double helpers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/maths.h"

namespace {

// random_double(0, 1) is state / (2^31 - 1), so the state can be read back from it.
int64_t next_state() { return std::llround(pf::random_double(0.0, 1.0) * 2147483647.0); }

TEST(Random, FollowsTheMinimalStandardRecurrence) {
  // state(n+1) = state(n) * 48271 mod (2^31 - 1), worked out by hand from each seed.
  struct Case { int seed; int64_t states[3]; };
  // A seed of -1 starts from M - 1, so its first state is (M - 1) * 48271 mod M = M - 48271 =
  // 2147435376, with M = 2^31 - 1.
  const Case cases[] = {
      {1, {48271, 182605794, 1291394886}},
      {42, {2027382, 1226992407, 551494037}},
      {0, {48271, 182605794, 1291394886}},            // 0 would stay 0: replaced by 1
      {2147483647, {48271, 182605794, 1291394886}},   // the modulus itself reduces to 0
      {-1, {2147435376, 1964877853, 856088761}},       // -1 mod (2^31 - 1) = 2^31 - 2
  };
  for (const Case& c : cases) {
    pf::seed_random(c.seed);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(next_state(), c.states[i]) << "seed " << c.seed << " step " << i;
    }
  }
}

// Runs 10000 steps from seed 1 so that an error too small to show in three steps still changes the
// result.
TEST(Random, TenThousandthValueFromSeedOne) {
  pf::seed_random(1);
  int64_t s = 0;
  for (int i = 0; i < 10000; ++i) s = next_state();
  EXPECT_EQ(s, 399268537);
}

// Mirrors the generator with its own state starting at the seed and expects lo + floor(state / M *
// (hi - lo + 1)), with bounds in either order. For 0..9 the first state is 7 * 48271 = 337897, and
// 337897 / M * 10 is below 1, so the draw is 0.
TEST(Random, IntegersScaleTheStateIntoTheInclusiveRange) {
  struct Case { int low, high; };
  const Case cases[] = {{0, 9}, {1, 6}, {-5, 5}, {9, 0}, {3, 3}, {INT_MIN, INT_MAX}};
  for (const Case& c : cases) {
    pf::seed_random(7);
    int64_t state = 7;
    // INT_MIN..INT_MAX spans 2^32 values, so the width is worked out in int64_t to keep it from
    // overflowing.
    const int64_t lo = std::min(c.low, c.high), hi = std::max(c.low, c.high);
    for (int i = 0; i < 200; ++i) {
      state = state * 48271 % 2147483647;
      const int64_t expected = lo + int64_t(std::floor(double(state) / 2147483647.0 * double(hi - lo + 1)));
      const int got = pf::random_int(c.low, c.high);
      ASSERT_EQ(got, expected) << c.low << ".." << c.high << " draw " << i;
      ASSERT_GE(got, lo);
      ASSERT_LE(got, hi);
    }
  }
}

// Bounds may be given in either order. A state lies between 1 and M - 1, so state / M is never 0
// or 1 and results never touch either bound; equal bounds give that bound.
TEST(Random, DoublesLieBetweenTheBoundsInEitherOrder) {
  pf::seed_random(99);
  for (int i = 0; i < 500; ++i) {
    const double a = pf::random_double(2.0, 5.0);
    EXPECT_GT(a, 2.0);
    EXPECT_LT(a, 5.0);
    const double b = pf::random_double(5.0, 2.0);
    EXPECT_GT(b, 2.0);
    EXPECT_LT(b, 5.0);
  }
  EXPECT_EQ(pf::random_double(0.0, 0.0), 0.0);
}

// Truncates toward zero, clamps values outside int to INT_MIN or INT_MAX, and maps NaN to 0. For
// example, 2147483647.5 gives INT_MAX.
TEST(Maths, FloatToIntTruncatesTowardZero) {
  struct Case { double x; int expected; };
  const Case cases[] = {
      {2.9, 2},   {-2.9, -2}, {0.99999, 0}, {-0.5, 0},     {7.0, 7},
      {1e12, INT_MAX},        {-1e12, INT_MIN},           {std::numeric_limits<double>::quiet_NaN(), 0},
      {2147483647.5, INT_MAX}, {-2147483648.0, INT_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(pf::float_to_int(c.x), c.expected) << c.x;
}

// The trig helpers take and return degrees. mod_double keeps the dividend's sign, so -7 mod 3 is
// -1 and 7 mod -3 is 1.
TEST(Maths, HelpersWorkInDegreesAndKeepTheDividendsSign) {
  EXPECT_NEAR(pf::sin_deg(90), 1.0, 1e-12);
  EXPECT_NEAR(pf::sin_deg(30), 0.5, 1e-12);
  EXPECT_NEAR(pf::cos_deg(180), -1.0, 1e-12);
  EXPECT_NEAR(pf::atan_deg(1.0), 45.0, 1e-12);
  EXPECT_EQ(pf::mod_double(-7.0, 3.0), -1.0);
  EXPECT_EQ(pf::mod_double(7.0, -3.0), 1.0);
  EXPECT_EQ(pf::floor_double(-1.5), -2.0);
  EXPECT_EQ(pf::ceil_double(-1.5), -1.0);
  EXPECT_NEAR(pf::log_double(std::exp(2.0)), 2.0, 1e-12);
  EXPECT_EQ(pf::pow_double(2.0, 10.0), 1024.0);
  EXPECT_EQ(pf::abs_int(-4), 4);
  EXPECT_EQ(pf::abs_double(-0.25), 0.25);
  EXPECT_EQ(pf::max_double(-1.0, -2.0), -1.0);
}

}  // namespace

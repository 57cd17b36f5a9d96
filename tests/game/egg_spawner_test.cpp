// The egg spawner: bursts and pauses on the virtual clock, the gutter of each burst, and
// the kind of each egg from a seeded generator.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/roles.h"
#include "platform/headless.h"
#include "platform/maths.h"
#include "support/headless_game.h"

namespace {

// One laid egg: the virtual clock in ms when it appeared, its gutter and its kind.
struct Laid {
  int ms, gutter, kind;
};

class EggSpawnerTest : public testing::Test {
 protected:
  // Setup gives every test the same start: egg kinds loaded, score cleared, all hens big, 180
  // seconds on the level timer, career mode at speed 0.6 and a fixed random seed. The fixed seed
  // makes gutters and kinds repeat from run to run.
  EggSpawnerTest() : game(test::kGraphics, test::kNoAssets) {
    eggKinds->Load();
    score->ResetAll();
    catcher->HensAllBig();
    levelTimer->Start(180);
    eggSpawner->mode = PlayMode::kCareer;
    eggSpawner->speed = 0.6f;
    pf::seed_random(12345);
  }
  // Ticks once per 60 Hz frame (16, 17, 17 ms) from `start` for `frames` frames and
  // returns the eggs laid meanwhile.
  static std::vector<Laid> Run(int start, int frames) {
    std::vector<Laid> laid;
    int now = start;
    for (int f = 0; f < frames; ++f) {
      // The clock is set before Tick so the spawner reads the frame's time.
      pf::headless::set_clock(now);
      const int before = eggList->count();
      eggSpawner->Tick();
      // At most one egg is laid per tick. A growing count means the newest egg is the last in the
      // list.
      if (eggList->count() > before) {
        const TEggRef egg = eggList->value_at(eggList->count() - 1);
        laid.push_back({now, egg->gutter, egg->kind});
      }
      // Steps of 16, 17 and 17 ms add up to 50 ms per three frames, which averages 16.67 ms, close
      // to 60 Hz.
      now += f % 3 == 0 ? 16 : 17;
    }
    return laid;
  }
  static void Timing(int interval, int pause, int burstMin, int burstMax) {
    eggSpawner->interval = interval;
    eggSpawner->pause = pause;
    eggSpawner->burstMin = burstMin;
    eggSpawner->burstMax = burstMax;
  }
  test::HeadlessGame game;
};

TEST_F(EggSpawnerTest, BurstsAndPauses) {
  struct Case {
    int interval, pause, burstMin, burstMax;
  };
  const Case cases[] = {{600, 1600, 2, 5}, {600, 1600, 3, 3}, {2000, 500, 1, 4}, {300, 300, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "interval " << c.interval << ", pause " << c.pause);
    // Each case resets the spawner state. With lastEggTime at 0, the first tick lays an egg at
    // once.
    eggList->clear();
    eggSpawner->lastEggTime = 0;
    eggSpawner->burstLeft = 0;
    eggSpawner->gutter = 0;
    Timing(c.interval, c.pause, c.burstMin, c.burstMax);
    // 3000 frames are about 50 seconds from 100000 ms.
    const std::vector<Laid> laid = Run(100000, 3000);
    ASSERT_GT(laid.size(), 20u);
    EXPECT_EQ(laid[0].ms, 100000) << "the first call lays an egg at once";
    // Split into bursts: a burst never repeats the gutter of the one before.
    std::vector<std::vector<Laid>> bursts{{laid[0]}};
    // The split works because one burst never repeats the previous burst's gutter.
    for (size_t i = 1; i < laid.size(); ++i) {
      if (laid[i].gutter == bursts.back().back().gutter) bursts.back().push_back(laid[i]);
      else bursts.push_back({laid[i]});
    }
    // Between bursts the wait is the larger of interval and pause. For the case {2000, 500}, the
    // gap is just over 2000 ms.
    const int betweenBursts = std::max(c.interval, c.pause);
    for (size_t b = 0; b + 1 < bursts.size(); ++b) {   // the last may be cut by the run's end
      const std::vector<Laid>& burst = bursts[b];
      EXPECT_GE(int(burst.size()), c.burstMin) << "burst " << b;
      EXPECT_LE(int(burst.size()), c.burstMax) << "burst " << b;
      for (size_t i = 1; i < burst.size(); ++i) {
        const int gap = burst[i].ms - burst[i - 1].ms;
        // An egg comes on the first tick after the interval has passed, so with a 600 ms interval
        // the gap falls in (600, 617].
        EXPECT_GT(gap, c.interval);
        EXPECT_LE(gap, c.interval + 17);
      }
      const int gap = bursts[b + 1].front().ms - burst.back().ms;
      EXPECT_GT(gap, betweenBursts) << "before burst " << b + 1;
      EXPECT_LE(gap, betweenBursts + 17) << "before burst " << b + 1;
    }
  }
}

TEST_F(EggSpawnerTest, NothingInTheLastSecondsAndACutBurstGoesOn) {
  // A burst of 6 with a 500 ms interval. In about 666 ms, eggs come at 100000 and on the first
  // tick past 100500, which leaves 4 eggs in the burst.
  Timing(500, 1000, 6, 6);
  std::vector<Laid> laid = Run(100000, 40);   // 0.66 s: eggs at once and after 500 ms
  ASSERT_EQ(laid.size(), 2u);
  EXPECT_EQ(eggSpawner->burstLeft, 4);
  const int gutter = eggSpawner->gutter;
  // Three seconds left is under the four-second cutoff, so nothing is laid and burstLeft stays at
  // 4.
  levelTimer->Start(3);
  EXPECT_TRUE(Run(100700, 200).empty()) << "fewer than 4 seconds left";
  EXPECT_EQ(eggSpawner->burstLeft, 4);
  levelTimer->Start(60);
  // At 104100, more than 3 seconds after the last egg, one tick lays the next egg of the cut
  // burst.
  laid = Run(104100, 1);
  ASSERT_EQ(laid.size(), 1u);
  EXPECT_EQ(laid[0].gutter, gutter) << "the cut burst goes on where it was";
  EXPECT_EQ(eggSpawner->burstLeft, 3);
}

TEST_F(EggSpawnerTest, EmptyBurstChangesGutterOnTheNextFrame) {
  // With a burst size of 0 no egg is ever laid, but each tick still moves to a different gutter
  // and lastEggTime stays 0.
  Timing(600, 1600, 0, 0);
  std::vector<int> gutters;
  for (int f = 0; f < 10; ++f) {
    EXPECT_TRUE(Run(100000 + 17 * f, 1).empty());
    gutters.push_back(eggSpawner->gutter);
  }
  for (size_t i = 1; i < gutters.size(); ++i) EXPECT_NE(gutters[i], gutters[i - 1]) << "frame " << i;
  EXPECT_EQ(eggSpawner->lastEggTime, 0);
}

TEST_F(EggSpawnerTest, GutterOfEachBurstByTheNestsWithHens) {
  struct Case {
    const char* name;
    // A hen id of 0 means the nest is empty, and an empty nest's gutter gets no bursts.
    int henIds[4];             // nests 0..3 under gutters 1, 4, 2, 3
    std::set<int> gutters;     // the gutters that get bursts
    bool alternate;            // never twice running
  };
  const Case cases[] = {
      {"four hens", {1, 4, 10, 7}, {1, 2, 3, 4}, true},
      {"two hens", {2, 0, 11, 0}, {1, 2}, true},
      {"two other hens", {0, 6, 0, 9}, {3, 4}, true},
      {"one hen", {0, 0, 0, 8}, {3}, false},
      {"no hens", {0, 0, 0, 0}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eggList->clear();
    eggSpawner->lastEggTime = 0;
    eggSpawner->burstLeft = 0;
    eggSpawner->gutter = 0;
    for (int n = 0; n < 4; ++n) catcher->henIds[n] = c.henIds[n];
    // With zero timing and bursts of one, each frame lays one egg in a new burst, so 300 frames
    // give 300 eggs whenever any hen exists.
    Timing(0, 0, 1, 1);
    const std::vector<Laid> laid = Run(100000, 300);
    std::set<int> used;
    for (size_t i = 0; i < laid.size(); ++i) {
      used.insert(laid[i].gutter);
      // With two or more hens, each burst changes gutter; with one hen, bursts repeat the same
      // gutter.
      if (c.alternate && i > 0) {
        EXPECT_NE(laid[i].gutter, laid[i - 1].gutter) << "egg " << i;
      }
    }
    EXPECT_EQ(used, c.gutters);
    EXPECT_EQ(laid.size(), c.gutters.empty() ? 0u : 300u);
  }
  // The current gutter's nest loses its hen: the bursts go to the one nest left.
  catcher->henIds[3] = 7;
  // The loop ended with every nest empty. Only nest 3 has a hen now, so the spawner settles on
  // gutter 3.
  Run(200000, 2);
  ASSERT_EQ(eggSpawner->gutter, 3);
  catcher->henIds[3] = 0;
  // Nest 3 is emptied and nest 0 gets a hen, so all five eggs go to gutter 1.
  catcher->henIds[0] = 3;
  const std::vector<Laid> laid = Run(201000, 5);
  ASSERT_EQ(laid.size(), 5u);
  for (const Laid& l : laid) EXPECT_EQ(l.gutter, 1);
}

// The kinds PickKind must give for a string and a seed, drawn as the game draws them.
std::vector<int> ExpectedKinds(const std::u16string& s, int seed, int count) {
  // Reseeds, then takes one random_int index in [0, size-1] per egg. A match with PickKind under
  // the same seed shows that PickKind draws once per egg from exactly this string.
  pf::seed_random(seed);
  std::vector<int> kinds;
  for (int i = 0; i < count; ++i) kinds.push_back(KindOfChar(s[size_t(pf::random_int(0, int(s.size()) - 1))]));
  return kinds;
}

std::vector<int> PickedKinds(int gutter, int seed, int count) {
  pf::seed_random(seed);
  std::vector<int> kinds;
  // The same seed makes PickKind's draws line up with ExpectedKinds.
  for (int i = 0; i < count; ++i) kinds.push_back(eggSpawner->PickKind(gutter));
  return kinds;
}

// Each case gives the string a hen's nest draws from. Ids 3, 4, 10, 11 and 8 pick the small, big
// or average base, and the regular flag overrides the id. GrainString and CloverString are
// appended, so a big hen with grain 3 and clover 3 draws from 26 + 12 + 11 = 49 characters. Ids -1
// and -2 select the average and big strings.
TEST_F(EggSpawnerTest, CareerKindsByTheHenAndTheShop) {
  struct Case {
    const char* name;
    int gutter;
    int henId, regular, grain, clover;
    std::u16string drawnFrom;
  };
  const Case cases[] = {
      {"small hen", 1, 3, 0, 0, 0, u"02020131345B"},
      {"big hen", 4, 4, 0, 0, 0, u"20213133146565659978AABBCC"},
      {"average hen", 2, 11, 0, 0, 0, u"02020213131313134569ABC"},
      {"regular hen whatever its id", 3, 8, 1, 0, 0, u"020202010B102010201"},
      {"small hen with grain 1", 1, 3, 0, 1, 0, u"02020131345B2345"},
      {"big hen with grain 3 and clover 3: 49 characters", 2, 10, 0, 3, 3,
       u"20213133146565659978AABBCC2345566956AA345695645AA"},
      {"average hen with grain 2 and clover 1", 3, 8, 0, 2, 1, u"02020213131313134569ABC234556656A456"},
      {"a damaged id below 0 counts from the top", 1, -1, 0, 0, 0, u"02020213131313134569ABC"},
      {"a damaged id of -2", 1, -2, 0, 0, 0, u"20213133146565659978AABBCC"},
  };
  careerProgress->speedStep = 1;   // no spiral is replaced at the middle step
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Maps gutters to nests as noted on henIds: gutter 1 is nest 0, gutter 4 is nest 1, gutter 2
    // is nest 2, gutter 3 is nest 3.
    const int nest = c.gutter == 1 ? 0 : c.gutter == 2 ? 2 : c.gutter == 3 ? 3 : 1;
    catcher->henIds[nest] = c.henId;
    catcher->regularHenFlags[nest] = c.regular;
    eggSpawner->grainString = GrainString(c.grain);
    eggSpawner->cloverString = CloverString(c.clover);
    EXPECT_EQ(PickedKinds(c.gutter, 777, 300), ExpectedKinds(c.drawnFrom, 777, 300));
    // Clears the regular flag so it cannot carry over into the next case.
    catcher->regularHenFlags[nest] = 0;
  }
}

// In career play, 'B' (kind 11) becomes kind 1 at speed step 2, and 'C' (kind 12) becomes kind 1
// at speed step 0. Classic play keeps both kinds.
TEST_F(EggSpawnerTest, SpiralsAtTheEndsOfTheSpeedStepsBecomeBigEggs) {
  constexpr PlayMode kCareer = PlayMode::kCareer;
  constexpr PlayMode kClassic = PlayMode::kClassic;
  struct Case {
    PlayMode mode;
    std::u16string drawnFrom;
    int speedStep;
    int kind;
  };
  const Case cases[] = {
      {kCareer, u"B", 2, 1}, {kCareer, u"B", 1, 11}, {kCareer, u"B", 0, 11},
      {kCareer, u"C", 0, 1}, {kCareer, u"C", 1, 12}, {kCareer, u"C", 2, 12},
      {kClassic, u"B", 2, 11}, {kClassic, u"C", 0, 12},   // classic play keeps them
  };
  // Classic play draws from the level's string.
  struct FixedLevels : TClassicLevels {
    // Overrides KindSequence so classic play draws from a string the test chooses. The global is
    // swapped for this object and restored at the end.
    pf::Text KindSequence() override { return sequence; }
    pf::Text sequence;
  };
  FixedLevels fixed;
  TClassicLevels* realLevels = classicLevels;
  classicLevels = &fixed;
  for (const Case& c : cases) {
    eggSpawner->mode = c.mode;
    careerProgress->speedStep = c.speedStep;
    catcher->regularHenFlags[0] = 0;
    // A one-character string makes the draw give the same kind whatever the seed.
    eggSpawner->baseSequences[0] = c.drawnFrom;   // gutter 1 holds a small hen
    catcher->henIds[0] = 3;
    fixed.sequence = c.drawnFrom;
    eggSpawner->grainString = u"";
    eggSpawner->cloverString = u"";
    EXPECT_EQ(eggSpawner->PickKind(1), c.kind)
        << (c.mode == kCareer ? "career, " : "classic, ") << pf::text_to_utf8(c.drawnFrom) << " at step "
        << c.speedStep;
  }
  // Classic kinds follow the level's string whatever the hen.
  eggSpawner->mode = kClassic;
  fixed.sequence = u"0123456789ABC";
  // In classic mode, gutter 4 draws from the level string too, whatever hen is in its nest.
  EXPECT_EQ(PickedKinds(4, 99, 100), ExpectedKinds(u"0123456789ABC", 99, 100));
  classicLevels = realLevels;
}

TEST(EggSpawnerStrings, KindCharactersAndShopStrings) {
  struct Char {
    char16_t c;
    int kind;
  };
  // Digits map to their value, and 'A' to 'C' map to 10 to 12.
  for (const Char& c : {Char{u'0', 0}, Char{u'7', 7}, Char{u'9', 9}, Char{u'A', 10}, Char{u'B', 11}, Char{u'C', 12}})
    EXPECT_EQ(KindOfChar(c.c), c.kind) << char(c.c);
  struct Level {
    int level;
    std::u16string grain, clover;
  };
  // Shop strings exist only for levels 1 to 3; 0, 4 and -1 give empty strings.
  const Level levels[] = {
      {0, u"", u""}, {1, u"2345", u"456"}, {2, u"234556656A", u"34565634A"},
      {3, u"2345566956AA", u"345695645AA"}, {4, u"", u""}, {-1, u"", u""},
  };
  for (const Level& l : levels) {
    EXPECT_EQ(GrainString(l.level), l.grain) << l.level;
    EXPECT_EQ(CloverString(l.level), l.clover) << l.level;
  }
}

}  // namespace

// The thirteen egg kinds as loaded: pictures, cells, handles, points and classes.
#include <gtest/gtest.h>

#include "app/roles.h"
#include "support/headless_game.h"

namespace {

enum EggClass { kGood, kBad, kBonus };

// Which count a new egg joins, at both ends of each range of kinds: good 0 to 6, bad 7
// and 8, bonus 9 to 12; only eggs worth points add to the points to gain.
TEST(EggKinds, SpawnClassOfEachKindRange) {
  test::HeadlessGame game(test::kLoaded);
  if (!game.has_assets()) GTEST_SKIP() << "the built pictures are needed";
  struct Case {
    int kind;
    EggClass eggClass;
  };
  const Case cases[] = {
      {0, kGood}, {6, kGood}, {7, kBad}, {8, kBad}, {9, kBonus}, {12, kBonus},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    ASSERT_NE(eggKinds->images[c.kind], nullptr);
    score->ResetLevel();
    gutters->Spawn(1, c.kind);
    EXPECT_EQ(score->goodEggsSpawned, c.eggClass == kGood ? 1 : 0);
    EXPECT_EQ(score->badEggsSpawned, c.eggClass == kBad ? 1 : 0);
    EXPECT_EQ(score->bonusEggsSpawned, c.eggClass == kBonus ? 1 : 0);
    const int points = eggKinds->points[c.kind];
    EXPECT_EQ(score->pointsToGain, points > 0 ? points : 0);
  }
}

TEST(EggKinds, LoadReadsBothOffsetFiles) {
  test::HeadlessGame game(test::kObjects, test::kNoAssets);
  game.write_file("data/jajo-duze.ini", "[rotation]\n\n\n355\n1.5\n-2.25\n");
  game.write_file("data/jajo-male.ini", "[rotation]\n\n\n10\n-3\n0.75");
  testing::internal::CaptureStderr();
  eggKinds->Load();
  testing::internal::GetCapturedStderr();
  EXPECT_FLOAT_EQ(bigEggOffsets[71].x, 1.5f);
  EXPECT_FLOAT_EQ(bigEggOffsets[71].y, -2.25f);
  EXPECT_FLOAT_EQ(smallEggOffsets[2].x, -3.0f);
  EXPECT_FLOAT_EQ(smallEggOffsets[2].y, 0.75f);
  EXPECT_FLOAT_EQ(smallEggOffsets[71].x, 0.0f);
  for (TOffset& o : bigEggOffsets) o = TOffset{};
  for (TOffset& o : smallEggOffsets) o = TOffset{};
}

}  // namespace

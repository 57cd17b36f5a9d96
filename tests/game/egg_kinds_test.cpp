// The thirteen egg kinds as loaded: pictures, cells, handles, points and classes.
#include <gtest/gtest.h>

#include "app/roles.h"
#include "support/headless_game.h"

namespace {

enum EggClass { kGood, kBad, kBonus };

TEST(EggKinds, TableOfKinds) {
  test::HeadlessGame game(test::kLoaded);
  if (!game.has_assets()) GTEST_SKIP() << "the built pictures are needed";
  struct Case {
    int kind;
    int points;
    EggClass eggClass;
    int cells, cellW, cellH;
    int handleX, handleY;
  };
  const Case cases[] = {
      {0, 10, kGood, 12, 20, 19, 10, 11},  {1, 15, kGood, 12, 22, 21, 11, 13},
      {2, 10, kGood, 12, 18, 17, 10, 11},  {3, 15, kGood, 12, 22, 21, 11, 13},
      {4, 25, kGood, 12, 20, 19, 10, 11},  {5, 50, kGood, 12, 18, 17, 10, 11},
      {6, 75, kGood, 12, 22, 21, 11, 13},  {7, -5, kBad, 12, 18, 17, 10, 11},
      {8, -25, kBad, 12, 17, 17, 7, 7},    {9, 100, kBonus, 1, 12, 19, 6, 9},
      {10, 150, kBonus, 12, 22, 21, 11, 13}, {11, 10, kBonus, 1, 20, 20, 10, 10},
      {12, 10, kBonus, 1, 20, 20, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    EXPECT_EQ(eggKinds->points[c.kind], c.points);
    const pf::ImageRef& image = eggKinds->images[c.kind];
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(pf::image_frames(image), c.cells);
    EXPECT_EQ(pf::image_width(image), c.cellW);
    EXPECT_EQ(pf::image_height(image), c.cellH);
    EXPECT_EQ(pf::image_handle_x(image), c.handleX);
    EXPECT_EQ(pf::image_handle_y(image), c.handleY);
    // Which count a new egg of the kind joins, and whether it adds points to gain.
    score->ResetLevel();
    gutters->Spawn(1, c.kind);
    EXPECT_EQ(score->goodEggsSpawned, c.eggClass == kGood ? 1 : 0);
    EXPECT_EQ(score->badEggsSpawned, c.eggClass == kBad ? 1 : 0);
    EXPECT_EQ(score->bonusEggsSpawned, c.eggClass == kBonus ? 1 : 0);
    EXPECT_EQ(score->pointsToGain, c.points > 0 ? c.points : 0);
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

// The world that owns the game's objects: making it sets every global, letting it go
// frees them and clears the globals and the media records that outlive one screen, so a
// later world in the same process starts from nothing.
#include "app/world.h"

#include <gtest/gtest.h>

#include "support/headless_game.h"

namespace {

bool AnyEggOffsetSet() {
  for (const TOffset& o : bigEggOffsets) {
    if (o.x != 0 || o.y != 0) return true;
  }
  return false;
}

TEST(World, TeardownClearsEveryGlobalAndTheMediaRecords) {
  {
    test::HeadlessGame game;
    if (!game.has_assets()) GTEST_SKIP() << "the built pictures are needed";
    // Things the start-up loaded, and a picture an overlay would keep.
    ASSERT_NE(startBackground, nullptr);
    ASSERT_NE(skyImage, nullptr);
    ASSERT_TRUE(AnyEggOffsetSet()) << "the egg offsets were read";
    overlayMedia.board = skyImage;
    henCluck.interval = 5000;
    firstRunFlag = kFirstRunAskingName;
  }
  struct Global {
    const char* name;
    const void* value;
  };
  const Global globals[] = {
      {"eggKinds", eggKinds},     {"catcher", catcher},           {"gutters", gutters},
      {"eggSpawner", eggSpawner}, {"profile", profile},           {"highScores", highScores},
      {"threeCups", threeCups},   {"mainLoop", mainLoop},         {"loadingScreen", loadingScreen},
      {"playersPanel", playersPanel}, {"speedBanner", speedBanner}, {"startMenu", startMenu},
      {"eggList", eggList.get()}, {"henAnimList", henAnimList.get()}, {"startBackground", startBackground.get()},
      {"skyImage", skyImage.get()}, {"overlayMedia.board", overlayMedia.board.get()},
      {"font16", font16.get()},   {"titleMusic", titleMusic.get()},
  };
  for (const Global& g : globals) EXPECT_EQ(g.value, nullptr) << g.name;
  EXPECT_FALSE(AnyEggOffsetSet());
  EXPECT_EQ(henCluck.interval, 0);
  EXPECT_EQ(firstRunFlag, kFirstRunNone);
}

// An object put in place of a world's object by other code is neither freed nor cleared
// by the world; the world frees only its own.
TEST(World, LeavesAGlobalThatWasReplacedAlone) {
  static int* slot = nullptr;
  int other = 0;
  {
    TOwned<int> owned(slot, kMakeNow, 7);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(*slot, 7);
    slot = &other;
  }
  EXPECT_EQ(slot, &other);
  {
    TOwned<int> owned(slot);
    EXPECT_EQ(slot, &other) << "nothing is made until Make";
    owned.Make(3);
    EXPECT_EQ(*slot, 3);
  }
  EXPECT_EQ(slot, nullptr);
}

}  // namespace

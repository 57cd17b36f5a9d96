// Spare lives and their icons: places, losing a life on a dropped good egg, the fade of an
// icon, and the lost game.
#include <gtest/gtest.h>

#include <vector>

#include "app/roles.h"
#include "support/headless_game.h"

namespace {

class LivesTest : public testing::Test {
 protected:
  LivesTest() : game(test::kGraphics, test::kNoAssets) {}
  test::HeadlessGame game;
};

std::vector<int> IconXs() {
  std::vector<int> xs;
  for (const TLifeIconRef& icon : *lives->icons) {
    EXPECT_EQ(icon->y, 555);
    xs.push_back(icon->x);
  }
  return xs;
}

std::vector<int> FadingFlags() {
  std::vector<int> flags;
  for (const TLifeIconRef& icon : *lives->icons) flags.push_back(icon->fading);
  return flags;
}

TEST_F(LivesTest, IconPlaces) {
  lives->SetLives(3);
  EXPECT_EQ(lives->lives, 3);
  EXPECT_EQ(lives->mode, LivesMode::kAlwaysCounted);
  EXPECT_EQ(IconXs(), (std::vector<int>{760, 728, 696}));
  // An extra life stands 34 pixels further on per life, not 32.
  lives->AddLife();
  EXPECT_EQ(lives->lives, 4);
  EXPECT_EQ(IconXs(), (std::vector<int>{760, 728, 696, 658}));
  // A new game never shows the icons of the one before, even one that was quit.
  lives->LoseLife();
  lives->SetLives(2);
  EXPECT_EQ(IconXs(), (std::vector<int>{760, 728}));
  EXPECT_EQ(FadingFlags(), (std::vector<int>{0, 0}));
  lives->SetLives(0);
  EXPECT_TRUE(IconXs().empty());
}

TEST_F(LivesTest, WhenLivesCount) {
  struct Case {
    const char* name;
    LivesMode mode;
    int day;
    bool counted;
  };
  const Case cases[] = {
      {"classic", LivesMode::kAlwaysCounted, 0, true},
      {"career day 0", LivesMode::kCareer, 0, false},
      {"career day 1", LivesMode::kCareer, 1, false},
      {"career day 2", LivesMode::kCareer, 2, true},
      {"career day 41", LivesMode::kCareer, 41, true},
      {"before any game", LivesMode::kUnset, 0, false},
  };
  for (const Case& c : cases) {
    lives->SetLives(3);
    lives->mode = c.mode;
    careerProgress->day = c.day;
    lives->LoseLife();
    EXPECT_EQ(lives->lives, c.counted ? 2 : 3) << c.name;
    EXPECT_EQ(FadingFlags(), (std::vector<int>{0, 0, c.counted ? 1 : 0})) << c.name;
    // Not counted: not drawn either, so an icon never fades there.
    for (int frame = 0; frame < 30; ++frame) lives->Draw();
    EXPECT_EQ(IconXs().size(), c.counted ? 2u : 3u) << c.name;
  }
}

TEST_F(LivesTest, DropsFadeIconsFromTheLastAndEndTheGame) {
  lives->SetLives(3);
  lives->LoseLife();
  lives->Draw();
  lives->LoseLife();   // within the first icon's fade
  EXPECT_EQ(FadingFlags(), (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(lives->lives, 1);
  // A fading icon goes after 20 frames; lives already count one less meanwhile.
  for (int frame = 2; frame <= 19; ++frame) lives->Draw();
  EXPECT_EQ(IconXs(), (std::vector<int>{760, 728, 696})) << "after 19 frames of the first fade";
  lives->Draw();
  EXPECT_EQ(IconXs(), (std::vector<int>{760, 728})) << "after 20 frames";
  lives->Draw();
  EXPECT_EQ(IconXs(), (std::vector<int>{760})) << "the second drop's icon, 20 frames after it";
  lives->LoseLife();
  EXPECT_EQ(lives->lives, 0);
  EXPECT_EQ(lives->IsDead(), 0) << "no spare life is not yet a lost game";
  for (int frame = 0; frame < 20; ++frame) lives->Draw();
  EXPECT_TRUE(IconXs().empty());
  lives->LoseLife();
  EXPECT_EQ(lives->lives, -1);
  EXPECT_EQ(lives->IsDead(), 1);
}

}  // namespace

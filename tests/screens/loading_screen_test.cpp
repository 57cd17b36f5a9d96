// The loading screen: its bar after each step and its ten-frame fade to black.
#include <gtest/gtest.h>

#include <vector>
#include "app/roles.h"
#include "platform/headless.h"
#include "support/headless_game.h"

namespace {

const test::Rgba kGround{84, 66, 52, 255};

// White at 0.6 over the ground.
bool IsBar(test::Rgba p) { return p.r > 170 && p.g > 170 && p.b > 165; }

}  // namespace

TEST(LoadingScreen, BarGrowsBy736HundredthsOfAPixelPerStep) {
  test::HeadlessGame game(test::kGraphics, test::kNoAssets);
  TLoadingScreen screen;
  EXPECT_EQ(screen.total, 25);
  screen.Advance();
  EXPECT_EQ(screen.step, 1);
  EXPECT_TRUE(IsBar(test::canvas_pixel(313, 340)));
  EXPECT_TRUE(IsBar(test::canvas_pixel(319, 340)));
  EXPECT_EQ(test::canvas_pixel(321, 340), kGround);
  EXPECT_EQ(test::canvas_pixel(313, 331), kGround);
  EXPECT_EQ(test::canvas_pixel(313, 349), kGround);
  for (int i = 1; i < 25; ++i) screen.Advance();
  EXPECT_EQ(pf::headless::frame(), 25);
  EXPECT_TRUE(IsBar(test::canvas_pixel(496, 348)));
  EXPECT_EQ(test::canvas_pixel(497, 340), kGround);
  EXPECT_EQ(test::canvas_pixel(312, 340), kGround);
}

TEST(LoadingScreen, FadesToBlackInTenFramesThenStartsTheIntros) {
  test::HeadlessGame game(test::kLoaded);
  if (!game.has_assets()) GTEST_SKIP() << "no built assets";
  const int first = pf::headless::frame();
  std::vector<test::Rgba> ground;   // a corner of each frame
  pf::headless::on_flip([&](int) { ground.push_back(test::canvas_pixel(5, 5)); });
  pf::headless::clear_sound_log();
  loadingScreen->FadeOut();
  EXPECT_EQ(loadingScreen->image, nullptr);
  ASSERT_GT(ground.size(), 10u);
  EXPECT_EQ(ground[0], (test::Rgba{75, 59, 46, 255}));   // 0.9 of the ground colour
  EXPECT_NE(ground[8], (test::Rgba{0, 0, 0, 255}));
  EXPECT_EQ(ground[9], (test::Rgba{0, 0, 0, 255}));      // the tenth frame is black
  // The jingle starts right after the tenth frame, at 0.6 of the music volume.
  const pf::headless::SoundEvent* jingle = nullptr;
  for (const auto& e : pf::headless::sound_log()) {
    if (e.what == "play" && e.path == "sfx/inne/intr.ogg") {
      jingle = &e;
      break;
    }
  }
  ASSERT_NE(jingle, nullptr);
  EXPECT_EQ(jingle->frame, first + 10);
  for (const auto& e : pf::headless::sound_log()) {
    if (e.what == "volume" && e.path == "sfx/inne/intr.ogg") {
      EXPECT_FLOAT_EQ(static_cast<float>(e.volume), musicVol * 0.6f);
    }
  }
}

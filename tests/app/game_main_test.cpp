// The start-up: its order of loads, the 25 steps of the loading bar, the full-screen
// depth search and the title music.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include "app/roles.h"
#include "app/world.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "support/headless_game.h"

namespace {

// The position of each wanted path in the load log, in the order wanted; -1 where missing.
std::vector<long> Positions(const std::vector<std::string>& wanted) {
  const auto& log = pf::headless::load_log();
  std::vector<long> at;
  for (const std::string& w : wanted) {
    auto it = std::find(log.begin(), log.end(), w);
    at.push_back(it == log.end() ? -1 : it - log.begin());
  }
  return at;
}

}  // namespace

TEST(StartUp, LoadsInItsOrderAndAdvancesTheBarOncePerStep) {
  test::HeadlessGame game(test::kGraphics);
  if (!game.has_assets()) GTEST_SKIP() << "no built assets";
  // The bar as shown at each flip, and how many fonts were loaded by the first one.
  std::vector<int> shown;
  long fontsAtFirstFlip = -1;
  pf::headless::on_flip([&](int) {
    shown.push_back(loadingScreen->step);
    if (fontsAtFirstFlip < 0) {
      const auto& log = pf::headless::load_log();
      fontsAtFirstFlip = std::count(log.begin(), log.end(), "gfx/comic.ttf");
    }
  });
  game.advance(test::kStartScreen);
  std::vector<int> expected(25);
  for (int i = 0; i < 25; ++i) expected[static_cast<size_t>(i)] = i + 1;
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(fontsAtFirstFlip, 3);

  const std::vector<std::string> order = {
      "gfx/tarcza/eggs/jajo2.png",  "gfx/tarcza/eggs/jajecznica4.png", "gfx/tarcza/eggs/jaja4ziemia.png",
      "sfx/tarcza/leci5.ogg",       "sfx/tarcza/totalnie-zle2.ogg",    "gfx/inne/menu.png",
      "gfx/inne/loading2.png",      "gfx/comic.ttf",                   "gfx/tarcza/backgrounds/chmurka1.png",
      "gfx/tarcza/backgrounds/chmurka3.png", "sfx/3kubki/muzyczka.ogg", "sfx/inne/over.ogg",
      "gfx/3kubki/kursor.png",
      "incbin::gfx/inne/vorlund.png", "sfx/inne/title.ogg",
  };
  std::vector<long> at = Positions(order);
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(order[i]);
    EXPECT_GE(at[i], 0);
    if (i > 0) {
      EXPECT_GT(at[i], at[i - 1]);
    }
  }
  EXPECT_NE(mainLoop->makerLogo, nullptr) << "the embedded logo loads";
  EXPECT_NE(font14, nullptr);
  EXPECT_NE(defaultFont, nullptr);
  EXPECT_EQ(cloudLayer->clouds.count(), 9);
}

TEST(StartUp, FullScreenTakesTheFirstDepthOffering800x600ElseAWindow) {
  test::HeadlessGame game(test::kObjects, test::kNoAssets);
  using Mode = pf::headless::Mode;
  struct Case {
    const char* name;
    int fullScreenOption;
    std::vector<Mode> modes;
    int depth;
  };
  const std::vector<Case> cases = {
      {"32 offered", 1, {{1024, 768, 32, 60}, {800, 600, 32, 60}}, 32},
      {"only 24", 1, {{800, 600, 24, 60}, {800, 600, 16, 60}, {1024, 768, 32, 60}}, 24},
      {"only 16, after two failed tries", 1, {{800, 600, 16, 60}, {640, 480, 32, 60}}, 16},
      {"refresh rate plays no part", 1, {{800, 600, 32, 85}}, 32},
      {"no 800 x 600 at all", 1, {{640, 480, 32, 60}, {1024, 768, 32, 60}}, 0},
      {"800 x 600 at 8 bits only", 1, {{800, 600, 8, 60}}, 0},
      {"no modes", 1, {}, 0},
      {"window asked for", 0, {{800, 600, 32, 60}}, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pf::headless::set_modes(c.modes);
    fullScreen = c.fullScreenOption;
    fullScreenDepth = 32;
    OpenGameGraphics();
    EXPECT_EQ(fullScreenDepth, c.depth);
    EXPECT_TRUE(pf::graphics_open());
    EXPECT_EQ(pf::graphics_width(), 800);
  }
}

TEST(TitleMusic, PlaysAtAFifthOfTheMusicVolumeAndNeverLosesAChannel) {
  test::HeadlessGame game(test::kObjects);
  if (!game.has_assets()) GTEST_SKIP() << "no built sounds";
  StopTitleMusic();   // no channel yet: nothing happens
  LoadTitleMusic();
  pf::headless::clear_sound_log();

  musicVol = 0;
  PlayTitleMusic();
  EXPECT_EQ(musicChannel, nullptr);
  EXPECT_TRUE(pf::headless::sound_log().empty());

  musicVol = 0.5f;
  PlayTitleMusic();
  pf::ChannelRef first = musicChannel;
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(pf::headless::sound_log().size(), 2u);
  EXPECT_EQ(pf::headless::sound_log()[0].what, "play");
  EXPECT_TRUE(pf::headless::sound_log()[0].loop);
  EXPECT_FLOAT_EQ(static_cast<float>(pf::headless::sound_log()[1].volume), 0.1f);

  // Started again while it still plays: the old channel is stopped first.
  PlayTitleMusic();
  EXPECT_NE(musicChannel, first);
  EXPECT_FALSE(pf::channel_playing(first));
  EXPECT_TRUE(pf::channel_playing(musicChannel));

  pf::ChannelRef second = musicChannel;
  StopTitleMusic();
  EXPECT_EQ(musicChannel, second) << "the stopped channel is kept";
  EXPECT_FALSE(pf::channel_playing(second));
}

// Tearing the game down lets go of its music channel; a looping track left playing there
// could never be stopped again and would go on under every later run in the process.
TEST(TitleMusic, TearingTheGameDownStopsTheLoopingMusic) {
  test::HeadlessGame game(test::kObjects);
  if (!game.has_assets()) GTEST_SKIP() << "no built sounds";
  LoadTitleMusic();
  musicVol = 0.5f;
  PlayTitleMusic();
  const pf::ChannelRef playing = musicChannel;
  ASSERT_TRUE(pf::channel_playing(playing));
  DestroyWorld();
  EXPECT_EQ(musicChannel, nullptr);
  EXPECT_FALSE(pf::channel_playing(playing));
}

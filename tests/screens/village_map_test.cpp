// The village map: which village, number, picture and route each competition shows, the
// route growing dot by dot with its ticks on the virtual clock, the clouds and chimney
// smoke, and the screen's exits (board then henhouse, the menu button, the loading flash
// and music switch every third day), with screenshots of the map and its goals board.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/roles.h"
#include "support/headless_game.h"
#include "support/screen_frames.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/maths.h"

namespace {

pf::headless::Config Limited() {
  pf::headless::Config cfg;
  cfg.max_frames = 5000;   // a map that never ends fails the test instead of hanging it
  return cfg;
}

int Plays(const std::string& path) {
  int n = 0;
  for (const pf::headless::SoundEvent& e : pf::headless::sound_log()) n += e.what == "play" && e.path == path;
  return n;
}

const std::string kTick = "sfx/mapa/mapa-pik.ogg";

class VillageMap : public testing::Test {
 protected:
  VillageMap() : game(test::kLoaded, test::kRealAssets, Limited()) {
    soundVol = 0.5f;
    musicVol = 0.5f;
    menuButton->clicked = 0;
    villageMap->ReadRoute();
    shots = std::string(ZELVORA_BINARY_DIR) + "/map-shots/";
    std::filesystem::create_directories(shots);
  }
  void SetUp() override {
    if (!game.has_assets()) GTEST_SKIP() << "the generated pictures and sounds are needed";
  }
  // The competition of `day`, as the career sets it before the map.
  static void SetDay(int day) {
    careerProgress->day = day;
    villageMap->dayIndex = day - 2;
  }

  test::HeadlessGame game;
  test::ScreenFrames frames;   // counted from the screen's first frame
  std::string shots;
};

}  // namespace

TEST_F(VillageMap, EachCompetitionShowsItsVillageNumberPictureAndRoute) {
  struct Case {
    const char* name;
    int dayIndex;
    int village, number;
    const char* villageName;
    int markerX, markerY;
  };
  const Case cases[] = {
      {"day 2, the first competition", 0, 0, 1, "Smallville", 64, 58},
      {"day 11", 9, 9, 10, "Bestville", 41, 316},
      {"day 21, the first season's last", 19, 19, 20, "Pellanstown", 148, 259},
      {"day 22, the second season starts again", 20, 0, 21, "Smallville", 64, 58},
      {"day 23", 21, 1, 22, "Eggville", 162, 129},
      {"day 41, the last", 39, 19, 40, "Pellanstown", 148, 259},
      // A day index from outside the season counts as the nearest competition.
      {"a tutorial day's index", -2, 0, 1, "Smallville", 64, 58},
      {"past the last day", 40, 19, 40, "Pellanstown", 148, 259},
      {"far out", 100000, 19, 40, "Pellanstown", 148, 259},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    villageMap->dayIndex = c.dayIndex;
    EXPECT_EQ(villageMap->VillageIndex(), c.village);
    EXPECT_EQ(villageMap->CompetitionNumber(), c.number);
    EXPECT_EQ(pf::text_to_utf8(villageMap->villageNames[c.village]), c.villageName);
    EXPECT_EQ(villageMap->markers[c.village].x, c.markerX);
    EXPECT_EQ(villageMap->markers[c.village].y, c.markerY);
    villageMap->PrepareDay();
    EXPECT_EQ(pf::headless::load_log().back(), "gfx/mapa/d-" + std::to_string(c.village + 1) + ".png");
    ASSERT_NE(villageMap->dayPicture, nullptr);
  }
}

TEST_F(VillageMap, TablesHoldTheMapsPoints) {
  EXPECT_EQ(pf::text_to_utf8(villageMap->villageNames[7]), "Potville");
  EXPECT_EQ(villageMap->markers[10].x, 0);
  EXPECT_EQ(villageMap->markers[10].y, 414);
  EXPECT_EQ(villageMap->chimneys[0].x, 103);
  EXPECT_EQ(villageMap->chimneys[0].y, 81);
  EXPECT_EQ(villageMap->chimneys[31].x, 173);
  EXPECT_EQ(villageMap->chimneys[31].y, 310);
  // 63 dots in 19 segments, in table order.
  ASSERT_EQ(villageMap->route.size(), 63u);
  const TRoutePoint& first = villageMap->route.front();
  EXPECT_EQ(first.segment, 1);
  EXPECT_EQ(first.x, 150);
  EXPECT_EQ(first.y, 124);
  const TRoutePoint& last = villageMap->route.back();
  EXPECT_EQ(last.segment, 19);
  EXPECT_EQ(last.x, 316);
  EXPECT_EQ(last.y, 314);
  int sixth = 0;
  for (const TRoutePoint& p : villageMap->route) sixth += p.segment == 6;
  EXPECT_EQ(sixth, 7);
}

TEST_F(VillageMap, ANewSegmentGrowsDotByDotWithTicksAndAnOldOneShowsAtOnce) {
  // Village 2: segment 2 has four dots; the first shows after 30 frames, the next ones 15
  // frames apart, each fading in by 0.05 a frame.
  villageMap->dayIndex = 2;   // day 4, village 2
  std::vector<TRoutePoint*> dots;
  for (TRoutePoint& p : villageMap->route) {
    if (p.segment == 2) dots.push_back(&p);
  }
  ASSERT_EQ(dots.size(), 4u);
  pf::headless::clear_sound_log();
  std::vector<int> firstSeen(4, -1);
  std::vector<int> tickFrames;
  for (int call = 1; call <= 120; ++call) {
    const size_t before = pf::headless::sound_log().size();
    villageMap->AnimateRoute(1);
    for (size_t e = before; e < pf::headless::sound_log().size(); ++e) {
      const auto& ev = pf::headless::sound_log()[e];
      if (ev.what == "play" && ev.path == kTick) tickFrames.push_back(call);
    }
    for (int k = 0; k < 4; ++k) {
      if (firstSeen[k] < 0 && dots[k]->alpha > 0) firstSeen[k] = call;
    }
    pf::flip_frame(-1);
  }
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(firstSeen[k], 32 + 15 * k) << "seen once its ticks pass 30 + 15k";
    EXPECT_FLOAT_EQ(dots[k]->alpha, 1.0f) << "faded in and held at 1";
  }
  ASSERT_FALSE(tickFrames.empty());
  EXPECT_EQ(tickFrames.front(), 32) << "no tick while the first dot waits";
  EXPECT_LT(tickFrames.back(), firstSeen[3] + 10) << "ticks only while a dot is faint";
  // The tick is quieter and higher than the recording.
  for (const pf::headless::SoundEvent& e : pf::headless::sound_log()) {
    if (e.path != kTick) continue;
    if (e.what == "volume") {
      EXPECT_NEAR(e.volume, 0.2 * 0.5, 1e-6);
    }
    if (e.what == "rate") {
      EXPECT_NEAR(e.rate, 1.3, 1e-6);
    }
  }

  // The same segment again (a retry, the second season): all dots at once, silent.
  pf::headless::clear_sound_log();
  villageMap->AnimateRoute(1);
  EXPECT_EQ(Plays(kTick), 0);
  for (TRoutePoint* p : dots) EXPECT_FLOAT_EQ(p->alpha, 1.0f);
  // The segments before are drawn as they are; the ones after are not animated.
  for (const TRoutePoint& p : villageMap->route) {
    if (p.segment != 2) {
      EXPECT_EQ(p.ticks, 0) << "segment " << p.segment;
    }
  }
}

TEST_F(VillageMap, CloudsComeBackFromBeyondTheLeftOrTopEdge) {
  struct Case {
    const char* name;
    float x, y;
    bool wrapsX, wrapsY;
  };
  const Case cases[] = {
      {"inside", 300, 300, false, false},
      {"just short of the right edge", 799.5f, 100, false, false},
      {"reaching the right edge", 799.7f, 100, true, false},
      {"reaching the bottom edge", 100, 599.7f, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int n = 0; n < TVillageMap::kClouds; ++n) villageMap->NewCloud(n);
    TChmura& cloud = villageMap->clouds[3];
    cloud.x = c.x;
    cloud.y = c.y;
    villageMap->MoveClouds();
    const int w = pf::image_width(villageMap->cloudImages[3]);
    const int h = pf::image_height(villageMap->cloudImages[3]);
    if (c.wrapsX) {
      EXPECT_FLOAT_EQ(cloud.x, -2.0f * w);
      EXPECT_GE(cloud.y, c.y + 0.4f);
      EXPECT_LE(cloud.y, c.y + 0.4f + 200);
    } else if (c.wrapsY) {
      EXPECT_FLOAT_EQ(cloud.y, -2.0f * h);
      EXPECT_GE(cloud.x, c.x + 0.4f);
      EXPECT_LE(cloud.x, c.x + 0.4f + 200);
    } else {
      EXPECT_FLOAT_EQ(cloud.x, c.x + 0.4f);
      EXPECT_FLOAT_EQ(cloud.y, c.y + 0.4f);
    }
  }
}

TEST_F(VillageMap, UpToSevenChimneysSmokeThroughTheirSevenFrames) {
  bool fewer = false;
  for (int seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    pf::seed_random(seed);
    villageMap->LightChimneys();
    int lit = 0;
    for (const TKomin& c : villageMap->chimneys) {
      if (!c.smoking) continue;
      ++lit;
      EXPECT_GE(c.smokePhase, 0);
      EXPECT_LE(c.smokePhase, 6);
    }
    EXPECT_GE(lit, 1);
    EXPECT_LE(lit, 7);
    fewer = fewer || lit < 7;
  }
  EXPECT_TRUE(fewer) << "a chimney picked twice smokes once";

  // The phase runs on by 0.05 a frame and starts again once it reaches 6.9.
  for (TKomin& c : villageMap->chimneys) c.smoking = 0;
  TKomin& c = villageMap->chimneys[5];
  c.smoking = 1;
  c.smokePhase = 6.8f;
  villageMap->DrawChimneys(1);
  EXPECT_NEAR(c.smokePhase, 6.85f, 1e-4);
  villageMap->DrawChimneys(1);
  EXPECT_FLOAT_EQ(c.smokePhase, 0);
}

TEST_F(VillageMap, TwoKeysShowTheBoardThenCrossFadeIntoTheHenHouse) {
  SetDay(8);   // village 6: five segments travelled, the sixth grows
  pf::headless::clear_sound_log();
  const size_t loadsBefore = pf::headless::load_log().size();
  frames.Begin();
  float boardAlphaSeen = 0;
  frames.OnFlip([&](int frame) {
    if (frame == 100) pf::headless::save_screenshot(shots + "map.png");
    if (frame == 115) {
      boardAlphaSeen = levelGoals->boardAlpha;
      pf::headless::save_screenshot(shots + "map-goals.png");
    }
  });
  frames.At(100).type(u"a");
  frames.At(140).type(u" ");
  EXPECT_EQ(ShowCareerMap(), 0);
  EXPECT_GE(frames.Frames(), 141 + 20);
  EXPECT_LE(frames.Frames(), 141 + 23) << "about 21 frames of cross-fade";
  EXPECT_GT(boardAlphaSeen, 0.5f) << "the goals board shows after the first key";
  EXPECT_EQ(menuButton->clicked, 0);
  EXPECT_EQ(villageMap->dayPicture, nullptr);
  const auto& log = pf::headless::load_log();
  EXPECT_EQ(std::find(log.begin() + loadsBefore, log.end(), "gfx/inne/loading2.png"), log.end())
      << "no loading picture on a day that is not a multiple of 3";
}

TEST_F(VillageMap, MenuButtonQuitsAtOnceAndTheDecisionIsTakenAtTheClick) {
  struct Case {
    const char* name;
    int day;
    bool clickOnButton;   // else a key with the pointer elsewhere
    bool moveAfter;       // the pointer moves (off or onto the button) right after
    bool quits;
    const char* track;    // the henhouse music loaded, or null
  };
  const Case cases[] = {
      {"a click on the menu button", 4, true, false, true, nullptr},
      {"the click decides, though the pointer leaves during the flash", 3, true, true, true, "sfx/kurnik/muza1.ogg"},
      {"keys decide, though the pointer reaches the button during the flash", 6, false, true, false,
       "sfx/kurnik/muza.ogg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetDay(c.day);
    menuButton->clicked = 0;
    pf::headless::clear_sound_log();
    frames.Begin();
    const size_t loadsBefore = pf::headless::load_log().size();
    if (c.clickOnButton) {
      frames.At(10).move(50, 565);
      frames.At(12).click(1);
      if (c.moveAfter) frames.At(13).move(400, 300);
    } else {
      frames.At(10).move(400, 300);
      frames.At(12).type(u"a");
      frames.At(14).type(u"b");
      if (c.moveAfter) frames.At(15).move(50, 565);
    }
    EXPECT_EQ(ShowCareerMap(), 0);
    EXPECT_EQ(menuButton->clicked, c.quits ? 1 : 0);
    const std::vector<std::string> loads(pf::headless::load_log().begin() + loadsBefore,
                                         pf::headless::load_log().end());
    auto loaded = [&](const std::string& p) { return std::find(loads.begin(), loads.end(), p) != loads.end(); };
    if (c.quits) {
      EXPECT_LE(frames.Frames(), 17) << "no cross-fade";
    } else {
      EXPECT_GE(frames.Frames(), 15 + 20);
    }
    if (c.track) {
      EXPECT_TRUE(loaded("gfx/inne/loading2.png"));
      EXPECT_TRUE(loaded(c.track));
    } else {
      EXPECT_FALSE(loaded("gfx/inne/loading2.png"));
    }
    // The map's music played from the start and stopped at the end.
    EXPECT_EQ(Plays("sfx/mapa/muzyczka.ogg"), 1);
    bool stopped = false;
    for (const auto& e : pf::headless::sound_log()) stopped = stopped || (e.what == "stop" && e.path == "sfx/mapa/muzyczka.ogg");
    EXPECT_TRUE(stopped);
  }
}

// The target field's parts on the headless backend: where an egg that touched the board
// scores, the board's steps back and forth and a career game's distance, the flight on
// the virtual clock, the landing test, the sliders, and which sounds play when.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/roles.h"
#include "minigames/target_scene.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "support/headless_game.h"

namespace {

std::vector<std::string> PlayedSounds() {
  std::vector<std::string> played;
  for (const pf::headless::SoundEvent& e : pf::headless::sound_log()) {
    if (e.what == "play") played.push_back(e.path);
  }
  return played;
}

bool Played(const char* path) {
  for (const std::string& p : PlayedSounds()) {
    if (p.find(path) != std::string::npos) return true;
  }
  return false;
}

class TargetScene : public testing::Test {
 protected:
  TargetScene() : game(test::kGraphics) {
    soundVol = 0.5f;
    careerProgress->day = 2;
    careerProgress->row = DifficultyRow::kEasy;
  }
  void SetUp() override {
    if (!game.has_assets()) GTEST_SKIP() << "the generated pictures and sounds are needed";
  }
  // Advances the virtual clock by the frames of 16, 17, 17 ms that the game is paced at.
  void Frame() {
    static const int kPace[3] = {16, 17, 17};
    clock += kPace[frames++ % 3];
    pf::headless::set_clock(clock);
  }

  test::HeadlessGame game;
  TTargetBoard board{428, 284, kNearestDistance, 297, 185};
  int clock = 2000000;
  int frames = 0;
};

// An egg placed on the screen at the board's depth, as a game would have drawn it.
TThrownEgg EggAt(TTargetBoard* board, float x, float y, float z = 4001) {
  TThrownEgg egg(board, 1);
  egg.x = x;
  egg.y = y;
  egg.z = z;
  egg.scale = 1.5f - z * 0.000225f;
  egg.flying = 1;
  return egg;
}

}  // namespace

TEST_F(TargetScene, ScoreByWhereTheEggHit) {
  board.LoadImage();
  struct Case {
    const char* name;
    float dx, dy;   // from the ring centre, in pixels of a board at scale 1.0
    int points;
  };
  const Case cases[] = {
      {"centre", 0, 0, 10},
      {"just inside the 10", 17.9f, 0, 10},
      {"on the 10's edge", 18, 0, 8},
      {"on the 8's edge", 0, 38, 5},
      {"inside the 5", -59.5f, 0, 5},
      {"on the 5's edge", 60, 0, 1},
      {"inside the 1", 0, -81.5f, 1},
      {"on the 1's edge", -82, 0, 0},
      {"face corner, outside the rings", 70, 70, 0},
      {"beside the face", 95, 0, -1},
      {"beside, left", -95, 40, -1},
      {"below the face", 0, 95, -1},
      {"above the face", 0, -95, -2},
      {"above and beside", 95, -95, -2},
      {"on the top line, beside", 95, -90, 0},
      {"on the top line, inside", 0, -90, 0},
  };
  for (float scale : {1.0f, 0.5f}) {
    board.scale = scale;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at scale " + std::to_string(scale));
      // At any scale the ring centre stays on the picture's centre, (428, 284).
      TThrownEgg egg = EggAt(&board, 428 + c.dx * scale, 284 + c.dy * scale);
      EXPECT_EQ(board.Score(egg), c.points);
    }
  }
}

TEST_F(TargetScene, StepsBackAndForthKeepDistanceAndScaleTogether) {
  for (int i = 0; i < 17; ++i) board.MoveFarther();
  EXPECT_EQ(board.distance, 5700);
  EXPECT_NEAR(board.scale, 0.15f, 1e-5);
  // The free game's Up key stops here: the scale is no longer above 0.15.
  EXPECT_FALSE(board.scale > 0.15f);
  for (int i = 0; i < 3; ++i) board.MoveFarther();
  EXPECT_EQ(board.distance, 6000);
  // At a scale of 0 or less a step back does nothing.
  board.scale = 0;
  board.MoveFarther();
  EXPECT_EQ(board.distance, 6000);
  EXPECT_EQ(board.scale, 0);

  board.Reset();
  board.MoveNearer();
  EXPECT_EQ(board.distance, 4000);
  EXPECT_EQ(board.scale, 1.0f);
  board.MoveFarther();
  board.MoveNearer();
  EXPECT_EQ(board.distance, 4000);
  EXPECT_NEAR(board.scale, 1.0f, 1e-6);
}

TEST_F(TargetScene, StepTableIsReadInItsOrder) {
  struct Case {
    int row, column, min, max;
  };
  const Case cases[] = {
      {0, 0, 0, 2},   {0, 10, 5, 12},  {0, 19, 8, 16},  {1, 0, 0, 3},   {1, 10, 9, 13},
      {1, 19, 14, 16}, {2, 0, 1, 4},   {2, 10, 12, 16}, {2, 19, 16, 16}, {2, 5, 5, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " column " + std::to_string(c.column));
    EXPECT_EQ(board.minSteps[c.row][c.column], c.min);
    EXPECT_EQ(board.maxSteps[c.row][c.column], c.max);
  }
}

TEST_F(TargetScene, CareerDistanceIsOneStepMoreThanTheDayDraws) {
  struct Case {
    int day;
    DifficultyRow row;
    int fewest, most;   // steps back
  };
  const Case cases[] = {
      {2, DifficultyRow::kEasy, 1, 3},       // easy after day 2: 0 to 2 drawn
      {40, DifficultyRow::kHard, 17, 17},    // hard after day 40: always 17
      {22, DifficultyRow::kMedium, 10, 14},
      {0, DifficultyRow::kEasy, 1, 3},       // days the career never plays this on read the first column
      {1, DifficultyRow::kHard, 2, 5},
      {41, DifficultyRow::kMedium, 15, 17},
      {60, DifficultyRow::kEasy, 9, 17},     // and past the end, the last one
  };
  pf::seed_random(1234);
  for (const Case& c : cases) {
    SCOPED_TRACE("day " + std::to_string(c.day) + " row " + std::to_string(RowNumber(c.row)));
    careerProgress->day = c.day;
    careerProgress->row = c.row;
    int fewest = 100, most = -1;
    for (int i = 0; i < 300; ++i) {
      board.MoveFarther();   // wherever it stood before, it starts from the nearest place
      board.NewDistance();
      const int steps = (board.distance - 4000) / 100;
      EXPECT_NEAR(board.scale, 1.0f - 0.05f * steps, 1e-4);
      fewest = std::min(fewest, steps);
      most = std::max(most, steps);
    }
    EXPECT_EQ(fewest, c.fewest);
    EXPECT_EQ(most, c.most);
  }
}

TEST_F(TargetScene, FlightHeightsOnTheVirtualClock) {
  struct Case {
    float strength;
    float height;   // above the origin when the egg reaches the nearest board
  };
  const Case cases[] = {{0, 130}, {150, 230}, {300, 325}};
  for (const Case& c : cases) {
    SCOPED_TRACE("strength " + std::to_string(c.strength));
    pf::headless::set_clock(clock);
    TThrownEgg egg(&board, 0);
    // Aimed at the rings of the nearest board: elevation about 13 degrees, bearing 0.
    const double elevation = ElevationToPoint(kThrowOriginY, board.distance, 284);
    const double bearing = BearingToPoint(kThrowOriginX, board.distance, 437);
    EXPECT_NEAR(elevation, 13.09, 0.01);
    egg.Throw(static_cast<float>(elevation), static_cast<float>(bearing), c.strength);
    const int start = clock;
    while (egg.z < 4000) {
      Frame();
      egg.Fly();
    }
    EXPECT_NEAR(clock - start, 1700, 70);
    EXPECT_NEAR(kThrowOriginY - egg.y, c.height, 12);
    EXPECT_NEAR(egg.x, kThrowOriginX, 1e-3);
  }
}

TEST_F(TargetScene, ThrowTakesTheStrengthAsAWholeNumberPlusTheRunUp) {
  TThrownEgg egg(&board, 0);
  egg.Throw(13, 10, 150.9f);
  // 5550 of power: 150.9 + 5400 cut to a whole number.
  EXPECT_FLOAT_EQ(egg.vy, 5550.0f * 13 / 90);
  EXPECT_FLOAT_EQ(egg.vx, 5550.0f * (1 - 13.0f / 90) * (10.0f / 90));
  EXPECT_FLOAT_EQ(egg.vz, 5550.0f * (1 - 13.0f / 90) * (1 - 10.0f / 90));
  EXPECT_FLOAT_EQ(egg.speed, 550.9f);
  EXPECT_EQ(egg.flying, 1);
  // Flying stops once it has landed: no further step moves it.
  egg.Land(1);
  const float z = egg.z;
  Frame();
  egg.Fly();
  EXPECT_EQ(egg.z, z);
}

TEST_F(TargetScene, LandingOnTheBoardScoresInTheFrameItLands) {
  board.LoadImage();
  pf::headless::clear_sound_log();
  TThrownEgg egg = EggAt(&board, 428, 284);
  EXPECT_EQ(egg.CheckLanding(), 10);
  EXPECT_EQ(egg.landed, 1);
  EXPECT_EQ(egg.flying, 0);
  EXPECT_EQ(egg.onGround, 0);
  EXPECT_TRUE(Played("uderzenie-tarcza1"));
  EXPECT_TRUE(Played("samsrodek1"));
  // Before the board's depth nothing happens.
  TThrownEgg early = EggAt(&board, 428, 284, 3999);
  EXPECT_EQ(early.CheckLanding(), 0);
  EXPECT_EQ(early.flying, 1);
  EXPECT_EQ(early.landed, 0);
}

TEST_F(TargetScene, AnEggPastTheBoardFliesOnAndLandsOnTheGround) {
  board.LoadImage();
  pf::headless::clear_sound_log();
  TThrownEgg egg = EggAt(&board, 100, 100);
  EXPECT_EQ(egg.CheckLanding(), 0);
  EXPECT_EQ(egg.missed, 1);
  EXPECT_EQ(egg.flying, 1);
  EXPECT_EQ(egg.landed, 0);
  EXPECT_TRUE(Played("totalnie-zle2"));
  // Missed once, it is tested only against the ground from then on, even over the board.
  egg.x = 428;
  egg.y = 284;
  EXPECT_EQ(egg.CheckLanding(), 0);
  EXPECT_EQ(egg.landed, 0);

  struct Case {
    float y, z;
    int lands;
  };
  // The ground line: y 800 under the origin, 450 at depth 4000; never above y 300.
  const Case cases[] = {
      {451, 4000, 1}, {450, 4000, 0}, {599, 2300, 1}, {598, 2300, 0}, {301, 6000, 1}, {300, 9000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("y " + std::to_string(c.y) + " z " + std::to_string(c.z));
    TThrownEgg past = EggAt(&board, 100, c.y, c.z);
    past.missed = 1;
    pf::headless::clear_sound_log();
    EXPECT_EQ(past.CheckLanding(), 0);
    EXPECT_EQ(past.landed, c.lands);
    EXPECT_EQ(past.onGround, c.lands);
    EXPECT_EQ(Played("uderzenie-trawa2"), c.lands == 1);
  }
}

TEST_F(TargetScene, SoundsOfAnEggWithAndWithoutItsOwn) {
  board.LoadImage();
  struct Case {
    const char* name;
    int withSounds;
    float dy;
    std::vector<const char*> heard;
  };
  const Case cases[] = {
      {"bullseye with sounds", 1, 0, {"leci5", "uderzenie-tarcza1", "samsrodek1"}},
      {"bullseye without", 0, 0, {"uderzenie-tarcza1"}},
      {"hay without", 0, 100, {"uderzenie-siano1"}},
      {"pole with sounds", 1, -120, {"leci5", "uderzenie-slup1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pf::headless::clear_sound_log();
    TThrownEgg egg(&board, c.withSounds);
    egg.Throw(13, 0, 150);
    egg.x = 428;
    egg.y = 284 + c.dy;
    egg.z = 4001;
    egg.scale = 0.6f;
    egg.CheckLanding();
    const std::vector<std::string> played = PlayedSounds();
    ASSERT_EQ(played.size(), c.heard.size());
    for (size_t i = 0; i < played.size(); ++i) EXPECT_NE(played[i].find(c.heard[i]), std::string::npos) << played[i];
  }
  // The throw sound is cut off when the egg lands.
  bool stopped = false;
  for (const pf::headless::SoundEvent& e : pf::headless::sound_log()) stopped |= e.what == "stop";
  EXPECT_TRUE(stopped);
}

TEST_F(TargetScene, SilentEffectsPlayNothingButTheBirdClockRuns) {
  board.LoadImage();
  TTargetScene scene;
  soundVol = 0.05f;
  pf::headless::clear_sound_log();
  const int start = pf::elapsed_millis();
  scene.lastBirdTime = start;
  TThrownEgg egg = EggAt(&board, 428, 284);
  egg.Throw(13, 0, 150);
  egg.z = 4001;
  egg.scale = 0.6f;
  EXPECT_EQ(egg.CheckLanding(), 10);
  EXPECT_EQ(egg.throwChannel, nullptr);
  pf::headless::set_clock(start + 5001);
  scene.PlayBirdSounds();
  EXPECT_EQ(scene.lastBirdTime, start + 5001);
  EXPECT_TRUE(PlayedSounds().empty());

  soundVol = 0.5f;
  pf::headless::set_clock(start + 10001);   // exactly 5 s later: not yet
  scene.PlayBirdSounds();
  EXPECT_TRUE(PlayedSounds().empty());
  pf::headless::set_clock(start + 10002);
  scene.PlayBirdSounds();
  ASSERT_EQ(PlayedSounds().size(), 1u);
  EXPECT_NE(PlayedSounds()[0].find("ptaki"), std::string::npos);
  EXPECT_NEAR(pf::headless::sound_log().back().volume, 0.5, 1e-6);
}

TEST_F(TargetScene, SliderSwingsWithoutClampingAndScales) {
  TAimSlider slider(610, 265, nullptr, nullptr, 0);
  pf::headless::set_clock(clock);
  slider.Update(250);
  EXPECT_EQ(slider.value, 0) << "a stopped slider stays";
  slider.Start();
  pf::headless::set_clock(clock + 900);   // a long pause: one jump far past the end
  slider.Update(250);
  EXPECT_FLOAT_EQ(slider.value, 225);
  EXPECT_EQ(slider.rising, 0);
  pf::headless::set_clock(clock + 1000);
  slider.Update(250);
  EXPECT_FLOAT_EQ(slider.value, 200);
  pf::headless::set_clock(clock + 2400);
  slider.Update(250);
  EXPECT_FLOAT_EQ(slider.value, -150);
  EXPECT_EQ(slider.rising, 1);
  slider.Stop();
  pf::headless::set_clock(clock + 3000);
  slider.Update(250);
  EXPECT_FLOAT_EQ(slider.value, -150);

  struct Case {
    float value;
    int range, fromZero;
    double scaled;
  };
  const Case cases[] = {
      {-100, 300, 1, 0}, {0, 300, 1, 150}, {100, 300, 1, 300}, {-100, 2, 0, -2}, {50, 2, 0, 1}, {100, 2, 0, 2},
  };
  for (const Case& c : cases) {
    slider.value = c.value;
    EXPECT_DOUBLE_EQ(slider.ScaledValue(c.range, c.fromZero), c.scaled) << c.value << " " << c.range;
  }
}

TEST_F(TargetScene, TrayCountsDownToNothing) {
  TEggTray tray(325, 520);
  EXPECT_EQ(tray.left, 325 - pf::image_width(tray.trayImage) / 2);
  for (int i = 0; i < 7; ++i) tray.TakeEgg();
  EXPECT_EQ(tray.count, 0);
  tray.Refill();
  EXPECT_EQ(tray.count, 5);
}

TEST_F(TargetScene, CrossHairLocksTheAimAndPutsThePointerBack) {
  TAimCursor aim;
  ASSERT_GT(aim.halfWidth, 0);
  pf::move_mouse(300, 200);
  aim.Lock();
  EXPECT_EQ(aim.lockedX, 300 + aim.halfWidth);
  EXPECT_EQ(aim.lockedY, 200 + aim.halfHeight);
  pf::move_mouse(500, 100);
  aim.Unlock();
  EXPECT_EQ(aim.locked, 0);
  EXPECT_EQ(pf::mouse_x(), 300);
  EXPECT_EQ(pf::mouse_y(), 200);
  EXPECT_NEAR(BearingToCursor(kThrowOriginX, 4000, aim), pf::atan_deg((300.0 + aim.halfWidth - 437) / 4000) * 2, 1e-6);
}

TEST_F(TargetScene, UprightSliderStandsOnItsCentre) {
  const pf::ImageRef bar = pf::load_anim_image(u"gfx/tarcza/cursors/suwaki.png", 256, 64, 0, 2, 3);
  const pf::ImageRef marker = pf::load_image(u"gfx/tarcza/cursors/wskaznik.png", 3);
  TAimSlider upright(610, 265, bar, marker, 0);
  TAimSlider level(440, 420, bar, marker, 1);
  EXPECT_EQ(upright.width, 64);
  EXPECT_EQ(upright.height, 256);
  pf::set_clear_color(0, 0, 0);
  for (TAimSlider* slider : {&upright, &level}) {
    SCOPED_TRACE(slider->horizontal ? "level" : "upright");
    pf::clear_screen();
    slider->Draw();
    // The bar turned clockwise about its corner covers its own box, centred on (x, y).
    const int left = static_cast<int>(slider->x) - slider->width / 2;
    const int top = static_cast<int>(slider->y) - slider->height / 2;
    const int inside = slider->width * slider->height -
                       test::count_canvas_pixels(left, top, slider->width, slider->height, {0, 0, 0, 255});
    const int everywhere = 800 * 600 - test::count_canvas_pixels(0, 0, 800, 600, {0, 0, 0, 255});
    EXPECT_GT(inside, slider->width * slider->height / 2);
    // Only the marker's tip may stand out of the box.
    EXPECT_LT(everywhere - inside, 200);
  }
}

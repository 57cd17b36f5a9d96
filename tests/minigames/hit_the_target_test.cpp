// The target games driven through their own frame loops on the headless backend: the
// three-click throw and the clicks it refuses, each landing counted once into the total,
// the money and the game total, the buy-eggs question and its prices, quitting from the
// pause menu, the great shot's new distance, the badge, and the free game's distance
// keys, sets and corner button, with a screenshot of an egg in flight.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/roles.h"
#include "support/headless_game.h"
#include "minigames/hit_the_target.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/maths.h"

namespace {

pf::headless::Config Limited() {
  pf::headless::Config cfg;
  cfg.max_frames = 20000;   // a game that never ends fails the test instead of hanging it
  return cfg;
}

// Where the pointer goes so that the cross-hair's centre lands on (x, y).
constexpr int kHalf = 16;

class HitTheTargetTest : public testing::Test {
 protected:
  // `missing`: a picture left out of the game folder before the game loads its pictures.
  explicit HitTheTargetTest(const char* missing = nullptr)
      : game(missing ? test::kPlatform : test::kLoaded, test::kRealAssets, Limited()) {
    if (missing) {
      game.leave_out(missing);
      game.advance(test::kLoaded);
    }
    pf::headless::on_flip([this](int frame) {
      if (onFlip) onFlip(frame - start);
    });
    soundVol = 0.5f;
    careerProgress->day = 2;
    careerProgress->row = DifficultyRow::kEasy;
    score->ResetAll();
    menuButton->clicked = 0;
    shots = std::string(ZELVORA_BINARY_DIR) + "/target-shots/";
    std::filesystem::create_directories(shots);
  }
  ~HitTheTargetTest() override { onFlip = nullptr; }
  void SetUp() override {
    if (!game.has_assets()) GTEST_SKIP() << "the generated pictures and sounds are needed";
    target = hitTheTarget;
  }
  // Frame numbers from here on count from the game's first frame (0).
  void Begin() { start = pf::headless::frame(); }
  pf::headless::FrameEvents& At(int frame) { return pf::headless::script().at(start + frame); }
  int Frames() const { return pf::headless::frame() - start; }

  // The three clicks of one throw, two frames apart, aimed at (x, y).
  void ThrowAt(int frame, int x, int y) {
    At(frame - 1).move(x - kHalf, y - kHalf);
    At(frame).click(1);
    At(frame + 2).click(1);
    At(frame + 4).click(1);
  }
  // Every egg put in the air is moved, at the flip of its first frame of flight, to the
  // board's depth at `offsets[i]` (in pixels of a board at scale 1) from the ring centre,
  // so that it lands in the next frame. A far offset misses the board.
  void LandEggsAt(std::vector<std::pair<float, float>> offsets) {
    placed.clear();
    landing = [this, offsets](int) {
      for (size_t i = 0; i < target->eggs.size() && i < offsets.size(); ++i) {
        TThrownEgg& egg = *target->eggs[i];
        if (!egg.flying || placed.count(i)) continue;
        placed[i] = true;
        const float s = target->board.scale;
        egg.x = target->board.x + offsets[i].first * s;
        egg.y = target->board.y + offsets[i].second * s;
        egg.z = static_cast<float>(target->board.distance) + 1;
      }
    };
  }
  void WatchFlips(std::function<void(int)> check) {
    onFlip = [this, check](int frame) {
      if (landing) landing(frame);
      if (check) check(frame);
    };
  }

  test::HeadlessGame game;
  THitTheTarget* target = nullptr;
  int start = 0;
  std::function<void(int)> onFlip;
  std::function<void(int)> landing;
  std::map<size_t, bool> placed;
  std::string shots;
};

class HitTheTargetWithoutCrossHair : public HitTheTargetTest {
 protected:
  HitTheTargetWithoutCrossHair() : HitTheTargetTest("gfx/tarcza/cursors/celownik.png") {}
};

#define REPEAT5(x) x, x, x, x, x

// Offsets from the ring centre: in the 8, the 1, the hay, on the pole, far off.
const std::pair<float, float> kIn8{0, 25}, kIn1{0, 70}, kHay{0, 110}, kPole{0, -120}, kMiss{-400, 250};

}  // namespace

TEST_F(HitTheTargetTest, ThrowTakesThreeClicksAndRefusesClicksAroundAFlight) {
  score->total = 1000;
  score->money = 500;
  struct Seen {
    int phase = 0, thrown = 0, locked = 0, landed = 0;
    float strengthValue = 0;
    float speed = 0;
  };
  std::map<int, Seen> seen;
  LandEggsAt({REPEAT5(kIn8)});
  WatchFlips([&](int frame) {
    Seen& s = seen[frame];
    s.phase = target->phase;
    s.thrown = target->thrown;
    s.locked = target->aimCursor.locked;
    s.landed = target->eggs.empty() ? 0 : target->eggs[0]->landed;
    s.strengthValue = target->strengthSlider.value;
    s.speed = target->eggs.empty() ? 0 : target->eggs[0]->speed;
    if (frame == 39) pf::headless::save_screenshot(shots + "pause-menu.png");
  });
  Begin();
  At(1).move(428 - kHalf, 284 - kHalf);
  At(2).click(1);               // lock the aim, the strength slider runs
  At(10).click(1);              // stop it, the scattering slider runs
  At(11).click(1);              // throw: the egg is in the air from here
  At(12).click(1);              // refused: the egg is in the air; it lands in this frame
  At(13).click(1);              // refused: the frame after the landing
  At(14).click(1);              // taken: the next aim is locked
  At(15).tap(pf::VK_ESCAPE);    // ignored: a slider runs
  At(20).click(1);
  At(21).click(1);              // second throw
  At(30).tap(pf::VK_ESCAPE);    // between throws: the pause menu opens next frame
  At(36).move(420, 258);
  At(40).press(1);              // held on "Quit to menu"
  target->PlayCareerTarget();

  EXPECT_EQ(seen[2].phase, 2);
  EXPECT_EQ(seen[2].locked, 1);
  EXPECT_EQ(seen[10].phase, 3);
  EXPECT_EQ(seen[11].phase, 1);
  EXPECT_EQ(seen[11].thrown, 1);
  EXPECT_EQ(seen[11].locked, 0);
  EXPECT_EQ(seen[12].landed, 1);
  EXPECT_EQ(seen[12].phase, 1) << "a click while the egg is in the air is refused";
  EXPECT_EQ(seen[13].phase, 1) << "so is one in the frame after it lands";
  EXPECT_EQ(seen[14].phase, 2);
  // Escape at frame 15, while a slider ran, was ignored: the pause menu would have
  // swallowed the two clicks of the second throw. Escape at frame 30 opened it: only
  // there does the press at frame 40 quit.
  EXPECT_EQ(seen[21].thrown, 2);
  // The strength slider stood still from the second click, and the throw took it.
  EXPECT_EQ(seen[10].strengthValue, seen[11].strengthValue);
  EXPECT_GT(seen[10].strengthValue, 0);
  const int strength = pf::float_to_int((seen[10].strengthValue + 100) / 200 * 300);
  EXPECT_FLOAT_EQ(seen[11].speed, static_cast<float>(strength + 400));

  // Quit from the pause: the two eights are taken back from the points and the money.
  EXPECT_EQ(target->gameTotal, 160);
  EXPECT_EQ(score->total, 1000);
  EXPECT_EQ(score->money, 500);
  EXPECT_EQ(menuButton->clicked, 1) << "the career's quit request";
  EXPECT_LT(Frames(), 60);
  // The game's eggs and pictures are gone; the sliders stand still.
  EXPECT_TRUE(target->eggs.empty());
  EXPECT_EQ(target->board.image, nullptr);
  EXPECT_EQ(target->dialogFrameImage, nullptr);
  EXPECT_EQ(target->strengthSlider.stopped, 1);
}

TEST_F(HitTheTargetTest, CareerCountsEachLandingOnceAndSellsEggsAtRisingPrices) {
  score->total = 1000;
  score->money = 250;
  struct Seen {
    int total, money, gameTotal, lastResult;
  };
  std::map<int, Seen> seen;
  std::map<int, int> trayCount;
  std::map<int, size_t> eggCount;
  // Eggs 0-4: 8, hay, pole, miss, 1: 80 - 10 - 20 + 0 + 10 = 60. Eggs 5-9 in the 1 (50),
  // eggs 10-14 in the 8 (400).
  LandEggsAt({kIn8, kHay, kPole, kMiss, kIn1, REPEAT5(kIn1), REPEAT5(kIn8)});
  WatchFlips([&](int frame) {
    seen[frame] = {score->total, score->money, target->gameTotal, target->lastResult};
    trayCount[frame] = target->eggTray.count;
    eggCount[frame] = target->eggs.size();
    if (frame == 79) pf::headless::save_screenshot(shots + "buy-question.png");
  });
  Begin();
  for (int egg = 0; egg < 5; ++egg) ThrowAt(10 + 10 * egg, 428, 284);
  // Every egg thrown and down: a click opens the question, "yes" buys five more for 200.
  At(70).click(1);
  At(75).move(478 - kHalf, 322 - kHalf);
  At(80).click(1);
  for (int egg = 0; egg < 5; ++egg) ThrowAt(90 + 10 * egg, 428, 284);
  At(150).click(1);
  At(151).move(478 - kHalf, 322 - kHalf);
  At(152).click(1);   // "yes" again: the second five cost 300
  for (int egg = 0; egg < 5; ++egg) ThrowAt(160 + 10 * egg, 428, 284);
  At(220).click(1);
  At(225).move(318 - kHalf, 322 - kHalf);
  At(230).click(1);   // "no": the summary
  At(240).type(u"x");
  target->PlayCareerTarget();

  struct Landing {
    int frame;   // the flip after it
    int total, money, gameTotal, lastResult;
  };
  const Landing landings[] = {
      {15, 1080, 330, 80, 8},  {25, 1070, 320, 70, -1}, {35, 1050, 300, 50, -2},
      {46, 1050, 300, 50, 0},  {55, 1060, 310, 60, 1},
  };
  for (const Landing& l : landings) {
    SCOPED_TRACE("after frame " + std::to_string(l.frame));
    EXPECT_EQ(seen[l.frame].total, l.total);
    EXPECT_EQ(seen[l.frame].money, l.money);
    EXPECT_EQ(seen[l.frame].gameTotal, l.gameTotal);
    EXPECT_EQ(seen[l.frame].lastResult, l.lastResult);
  }
  // The question is answered after a frame's flip: its effects show at the next one.
  EXPECT_EQ(trayCount[60], 0);
  EXPECT_EQ(eggCount[80], 5u);
  EXPECT_EQ(eggCount[81], 10u);
  EXPECT_EQ(trayCount[81], 5);
  EXPECT_EQ(seen[81].money, 310 - 200);
  EXPECT_EQ(seen[145].money, 110 + 50);
  EXPECT_EQ(seen[153].money, 160 - 300) << "the price is taken even below zero";
  EXPECT_EQ(eggCount[153], 15u);
  EXPECT_EQ(target->eggPrice, 400);
  EXPECT_EQ(seen[225].gameTotal, 60 + 50 + 400);
  EXPECT_EQ(score->total, 1000 + 510);
  EXPECT_EQ(score->money, 250 + 510 - 200 - 300);
  EXPECT_EQ(menuButton->clicked, 0);
  // 510 points from 15 eggs is no badge.
  EXPECT_EQ(target->zezezUruBadges, 0);
}

// Without its picture the cross-hair's hit test is the pointer's own point: the buy
// question is still answered, "yes" and then "no", with the pointer on each answer.
TEST_F(HitTheTargetWithoutCrossHair, BuyQuestionIsAnsweredAtThePointersPoint) {
  ASSERT_EQ(target->aimCursor.image, nullptr);
  score->money = 1000;
  std::map<int, size_t> eggCount;
  std::map<int, int> hovered;
  LandEggsAt({REPEAT5(kIn8), REPEAT5(kIn8)});
  WatchFlips([&](int frame) {
    eggCount[frame] = target->eggs.size();
    hovered[frame] = target->yesHovered * 2 + target->noHovered;
    if (frame == 79) pf::headless::save_screenshot(shots + "buy-question-without-cross-hair.png");
  });
  Begin();
  for (int egg = 0; egg < 5; ++egg) ThrowAt(10 + 10 * egg, 428, 284);
  At(70).click(1);
  At(75).move(478, 322);   // on "yes"
  At(80).click(1);
  for (int egg = 0; egg < 5; ++egg) ThrowAt(90 + 10 * egg, 428, 284);
  At(150).click(1);
  At(151).move(398, 322);   // between the answers: neither is touched
  At(155).move(318, 322);   // on "no"
  At(160).click(1);
  At(170).type(u"x");   // the summary
  target->PlayCareerTarget();

  EXPECT_EQ(hovered[79], 2) << "yes";
  EXPECT_EQ(eggCount[81], 10u) << "yes bought five more";
  EXPECT_EQ(hovered[153], 0);
  EXPECT_EQ(hovered[159], 1) << "no";
  EXPECT_LT(Frames(), 200) << "no ended the game";
  EXPECT_EQ(score->money, 1000 + 800 - 200);
  EXPECT_EQ(menuButton->clicked, 0);
}

TEST_F(HitTheTargetTest, GreatShotMovesTheBoardBackOnlyOnTheFirstFourEggs) {
  struct Case {
    const char* name;
    int day;
    DifficultyRow row;
    int stepsBefore, thrown;
    int fewestAfter, mostAfter;   // steps back after the great shot
    int frames;                   // about 1 s of banner, or 3 s with the new distance
  };
  const Case cases[] = {
      {"easy day 2, one step back", 2, DifficultyRow::kEasy, 1, 1, 2, 3, 180},
      {"easy day 2, at the farthest it may move from", 2, DifficultyRow::kEasy, 2, 4, 3, 3, 180},
      {"easy day 2, already past it", 2, DifficultyRow::kEasy, 3, 1, 3, 3, 60},
      {"the fifth egg", 40, DifficultyRow::kHard, 10, 5, 10, 10, 60},
  };
  target->LoadGameImages();
  pf::seed_random(99);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    careerProgress->day = c.day;
    careerProgress->row = c.row;
    target->board.Reset();
    for (int i = 0; i < c.stepsBefore; ++i) target->board.MoveFarther();
    const int distance = target->board.distance;
    target->eggs.clear();
    target->AddEggs(3, 1);
    TThrownEgg& splash = *target->eggs[0];
    splash.landed = 1;
    splash.z = static_cast<float>(distance) + 5;
    TThrownEgg& grass = *target->eggs[1];
    grass.landed = 1;
    grass.onGround = 1;
    grass.z = 3000;
    target->thrown = c.thrown;
    Begin();
    target->ShowGreatShot();
    EXPECT_NEAR(Frames(), c.frames, 1);
    const int steps = (target->board.distance - 4000) / 100;
    EXPECT_GE(steps, c.fewestAfter);
    EXPECT_LE(steps, c.mostAfter);
    EXPECT_NEAR(target->board.scale, 1.0f - 0.05f * steps, 1e-4);
    // The splash on the board went back with it; the egg on the grass stayed.
    EXPECT_FLOAT_EQ(splash.z, static_cast<float>(target->board.distance) + 5);
    EXPECT_FLOAT_EQ(grass.z, 3000);
  }
  target->eggs.clear();
  target->ReleaseGameImages();
}

TEST_F(HitTheTargetTest, SummaryAwardsTheBadgeAboveNinetyAnEgg) {
  struct Case {
    int gameTotal, thrown, badges;
  };
  const Case cases[] = {{500, 5, 1}, {450, 5, 1}, {460, 5, 2}, {0, 0, 2}, {910, 10, 3}};
  target->LoadGameImages();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.gameTotal) + " from " + std::to_string(c.thrown));
    target->gameTotal = c.gameTotal;
    target->thrown = c.thrown;
    Begin();
    At(12).type(u"x");
    // The board has faded in: the badge, or the row of badges, shows.
    const std::string shot = shots + "summary-" + std::to_string(c.gameTotal) + "-of-" + std::to_string(c.thrown) + ".png";
    onFlip = [&](int frame) {
      if (frame == 11) pf::headless::save_screenshot(shot);
    };
    EXPECT_EQ(target->ShowTargetSummary(), 1);
    EXPECT_EQ(Frames(), 12) << "the summary reads its keys after each flip";
    EXPECT_EQ(target->zezezUruBadges, c.badges);
  }
  // Never more badges than the career has target games: the count a player's file keeps.
  target->zezezUruBadges = kCareerTargetGames;
  target->gameTotal = 500;
  target->thrown = 5;
  Begin();
  At(2).type(u"x");
  target->ShowTargetSummary();
  EXPECT_EQ(target->zezezUruBadges, kCareerTargetGames);
  // A click ends it too, but not one made before it showed.
  pf::mouse_hit(1);
  Begin();
  At(0).click(1);
  At(6).click(1);
  target->ShowTargetSummary();
  EXPECT_EQ(Frames(), 6);
  target->ReleaseGameImages();
}

TEST_F(HitTheTargetTest, FreeGameMovesTheBoardBeforeASetAndNeverTouchesTheMoney) {
  score->total = 777;
  score->money = 1234;   // the game starts from a fresh score: no points, no money
  std::map<int, int> distance, thrown, total, money;
  int shotFrame = -1;
  test::Rgba eggPixel{};
  LandEggsAt({kIn8, kIn8, kIn1, kHay, kMiss});
  WatchFlips([&](int frame) {
    distance[frame] = target->board.distance;
    thrown[frame] = target->thrown;
    total[frame] = score->total;
    money[frame] = score->money;
    if (frame == shotFrame) {
      pf::headless::save_screenshot(shots + "free-hit-flight.png");
      const TThrownEgg& egg = *target->eggs[0];
      eggPixel = test::canvas_pixel(static_cast<int>(egg.x), static_cast<int>(egg.y));
    }
  });
  Begin();
  for (int i = 0; i < 20; ++i) At(2 + 2 * i).tap(pf::VK_UP);     // 17 steps, then it stops
  for (int i = 0; i < 20; ++i) At(42 + 2 * i).tap(pf::VK_DOWN);  // back to the nearest
  for (int i = 0; i < 2; ++i) At(82 + 2 * i).tap(pf::VK_UP);
  for (int egg = 0; egg < 5; ++egg) ThrowAt(90 + 10 * egg, 428, 284);
  At(96).tap(pf::VK_UP);     // thrown: the board stays
  At(97).tap(pf::VK_DOWN);
  At(145).click(1);          // the set is down: a new set
  At(150).tap(pf::VK_DOWN);  // works again
  ThrowAt(160, 428, 284);    // a real flight this time
  shotFrame = 164 + 8;
  At(180).move(34, 549).press(1);   // the corner button, under the cross-hair's centre
  target->PlayFreeHit();

  EXPECT_EQ(distance[40], 5700);
  EXPECT_EQ(distance[80], 4000);
  EXPECT_EQ(distance[85], 4200);
  EXPECT_EQ(distance[100], 4200);
  EXPECT_EQ(thrown[144], 5);
  EXPECT_EQ(thrown[146], 0);
  EXPECT_EQ(distance[151], 4100);
  // Two 8s, a 1 and the hay: 160 + 10 - 10.
  EXPECT_EQ(total[144], 160);
  EXPECT_EQ(total[178], 160) << "the total carries into the next set";
  for (const auto& [frame, m] : money) ASSERT_EQ(m, 0) << "frame " << frame;
  // The egg in flight, drawn white over the meadow.
  EXPECT_GT(eggPixel.r, 200);
  EXPECT_GT(eggPixel.g, 200);
  EXPECT_GT(eggPixel.b, 190);
  // The corner button ended the game and is ready for the next one.
  EXPECT_LT(Frames(), 190);
  EXPECT_EQ(target->targetMenuButton.clicked, 0);
  EXPECT_TRUE(target->eggs.empty());
}

TEST_F(HitTheTargetTest, QuittingAfterBuyingEggsTakesBackThePointsButNotThePrice) {
  score->total = 2000;
  score->money = 100;
  LandEggsAt({REPEAT5(kIn8), kIn1});
  WatchFlips(nullptr);
  Begin();
  for (int egg = 0; egg < 5; ++egg) ThrowAt(10 + 10 * egg, 428, 284);   // 400 points
  At(70).click(1);
  At(75).move(478 - kHalf, 322 - kHalf);
  At(80).click(1);                // five more for 200
  ThrowAt(90, 428, 284);          // 10 points
  At(100).move(30 - kHalf, 565 - kHalf);
  At(101).press(1);               // the corner button, between throws
  At(102).release(1);
  At(106).move(420, 258);
  At(110).press(1);               // "Quit to menu"
  target->PlayCareerTarget();

  EXPECT_EQ(target->gameTotal, 410);
  EXPECT_EQ(score->total, 2000);
  EXPECT_EQ(score->money, 100 - 200) << "the eggs stay paid for";
  EXPECT_EQ(menuButton->clicked, 1);
}

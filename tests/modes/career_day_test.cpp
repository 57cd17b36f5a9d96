// One career day on the real henhouse, headless: short clocks, a player who types to close
// the boards and clicks the failure menu's items, and the outcome read back from the
// shared state the season runner reads (the quit request, back to the shop, the lives),
// the score, the high-score tables and the sound log.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "screens/play_overlays.h"
#include "app/roles.h"
#include "support/headless_game.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "common/options_file.h"

namespace {

using pf::headless::script;

pf::headless::Config Limited() {
  pf::headless::Config cfg;
  cfg.max_frames = 30000;   // a day that never ends fails the test instead of hanging it
  return cfg;
}

// The failure menu's items, as the pointer reaches them.
struct Point {
  int x, y;
};
constexpr Point kResume = {400, 210};
constexpr Point kBackToShop = {400, 245};
constexpr Point kQuitToMenu = {400, 285};

int Plays(const std::string& path) {
  int n = 0;
  for (const auto& e : pf::headless::sound_log()) n += e.what == "play" && e.path == path;
  return n;
}

// The player: types a letter every 20 frames, which closes the goals board, the ready/go,
// the game-over and the new-high-score boards and does nothing in play; once 50 frames
// have passed since the last of those boards began, the failure menu is up, and the
// player clicks the items given for that menu, 20 frames apart (an item the menu lacks
// answers nothing, and the next click follows).
struct DayPlayer {
  std::vector<std::vector<Point>> menus;   // the clicks on each failure menu, in order
  size_t soundsSeen = pf::headless::sound_log().size();   // what came before is not this day's
  int lastBoard = -1;
  int boards = 0;
  int clockAtFirstBoard = -1;   // the day's clock when the first board came

  void OnFlip(int frame) {
    const auto& log = pf::headless::sound_log();
    for (; soundsSeen < log.size(); ++soundsSeen) {
      const auto& e = log[soundsSeen];
      if (e.what == "play" && (e.path == "sfx/inne/gameover1.ogg" || e.path == "sfx/inne/hiscore1.ogg")) {
        lastBoard = frame;
        if (boards++ == 0) clockAtFirstBoard = levelTimer->seconds;
      }
    }
    if (frame % 20 == 0) script().at(frame + 1).type(u"x");
    if (lastBoard >= 0 && frame == lastBoard + 50 && !menus.empty()) {
      int at = frame + 1;
      for (const Point p : menus.front()) {
        script().at(at).release(1).move(p.x, p.y);
        script().at(at + 2).press(1);
        script().at(at + 4).release(1);
        at += 20;
      }
      menus.erase(menus.begin());
    }
  }
};

class CareerDayTest : public testing::Test {
 protected:
  CareerDayTest() : game(test::kLoaded, test::kRealAssets, Limited()) {
    pf::headless::on_flip([this](int frame) { player.OnFlip(frame); });
    soundVol = 0.5f;
    musicVol = 0.5f;
    score->ResetAll();
    lives->SetLives(2);
    menuButton->clicked = 0;
    catcher->HensAllSmall();
    catcher->ClearShopEffects();
    profile->NewPlayer(u"Dana");
  }
  ~CareerDayTest() override {
    pf::headless::on_flip(nullptr);
  }

  // The day of a row; returns its goal.
  static int StartOn(int day, DifficultyRow row) {
    careerProgress->StartDay(day, row);
    return levelGoals->CurrentGoal()->primaryPoints;
  }

  test::HeadlessGame game;
  DayPlayer player;
};

#define NEED_ASSETS() \
  if (!game.has_assets()) GTEST_SKIP() << "the generated pictures and sounds are needed"

TEST(CareerDayRules, ALostAttemptCostsTheDaysPointsAnd25000) {
  struct Case {
    const char* name;
    int total, money, levelScore;
    int totalAfter, moneyAfter;
  };
  const Case cases[] = {
      {"the penalty takes the total to 0", 20000, 5000, 1000, 0, 4000},
      {"a large total keeps the rest", 90000, 5000, 1000, 64000, 4000},
      {"money spent in the shop: not below 0", 90000, 300, 1000, 64000, 0},
      {"nothing caught", 30000, 0, 0, 5000, 0},
  };
  TScore s;
  TScore* const before = score;
  score = &s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.total = c.total;
    s.money = c.money;
    s.levelScore = c.levelScore;
    ChargeLostAttempt();
    EXPECT_EQ(s.total, c.totalAfter);
    EXPECT_EQ(s.money, c.moneyAfter);
    EXPECT_EQ(s.levelScore, 0);
  }
  score = before;
}

TEST(CareerDayRules, TheShopPrecedesTheDaysOfBothSeasonsButTheirFirst) {
  for (int day = -1; day <= 42; ++day) {
    const bool shop = (day >= 3 && day <= 21) || (day >= 23 && day <= 40);
    EXPECT_EQ(ShopBeforeDay(day), shop ? 1 : 0) << "day " << day;
  }
}

TEST_F(CareerDayTest, ALostDayChargesEntersTheScoreAndOffersTheWayOn) {
  NEED_ASSETS();
  struct Case {
    const char* name;
    int day;
    std::vector<Point> clicks;   // on the failure menu
    int clicked, backToShop;
  };
  const Case cases[] = {
      {"back to the shop on day 10", 10, {kBackToShop}, 0, 1},
      {"quit to the menu on day 10", 10, {kQuitToMenu}, 1, 0},
      {"no shop before day 2: only quit answers", 2, {kBackToShop, kQuitToMenu}, 1, 0},
      {"no shop before day 22", 22, {kBackToShop, kQuitToMenu}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The career is hard; the start menu shows medium.
    const int goal = StartOn(c.day, DifficultyRow::kHard);
    test::EmptyScoreTable(ScoreTableKind::kCareer, Difficulty::kHard);
    test::EmptyScoreTable(ScoreTableKind::kCareer, Difficulty::kMedium);
    score->total = 20000;
    score->money = 5000;
    careerProgress->speedStep = 2;
    lives->SetLives(2);
    menuButton->clicked = 0;
    showHighScoresFlag.reset();
    player = DayPlayer{};
    player.menus = {c.clicks};
    // Two seconds: no egg is laid in the last four, so nothing is caught or lost.
    PlayCareerDay(0, 2, goal - 1);

    EXPECT_EQ(menuButton->clicked, c.clicked);
    EXPECT_EQ(careerProgress->backToShop, c.backToShop);
    EXPECT_EQ(levelTimer->seconds, 2) << "the checkpoint holds the full clock";
    EXPECT_EQ(score->total, 0);
    EXPECT_EQ(score->money, goal - 1 >= 5000 ? 0 : 5000 - (goal - 1));
    EXPECT_EQ(score->levelScore, 0);
    EXPECT_EQ(careerProgress->speedStep, 0);
    EXPECT_EQ(lives->lives, 2);
    EXPECT_EQ(lives->IsDead(), 0);
    EXPECT_EQ(player.boards, 2) << "game over, then the new high score";
    ASSERT_EQ(highScores->Table(ScoreTableKind::kCareer, Difficulty::kHard)->count(), 1);
    EXPECT_EQ(highScores->Table(ScoreTableKind::kCareer, Difficulty::kHard)->value_at(0)->score, 20000)
        << "the total before the penalty";
    EXPECT_EQ(highScores->Table(ScoreTableKind::kCareer, Difficulty::kMedium)->count(), 0);
    EXPECT_EQ(showHighScoresFlag, Difficulty::kHard) << "the start screen shows the hard table, not the menu's medium";
    EXPECT_EQ(eggList->count(), 0);
    EXPECT_EQ(catcher->corner, 5);
  }
}

TEST_F(CareerDayTest, LosingTheLastLifeEndsTheAttemptBeforeTheClock) {
  NEED_ASSETS();
  StartOn(5, DifficultyRow::kMedium);
  lives->SetLives(0);   // the first good egg dropped ends the attempt
  score->total = 0;
  player.menus = {{kQuitToMenu}};
  PlayCareerDay(0, 60, 0);
  EXPECT_EQ(player.boards, 1) << "the game-over board alone, with a total of 0";
  EXPECT_GT(player.clockAtFirstBoard, 0) << "no level summary: the clock had not run out";
  EXPECT_EQ(lives->lives, 0) << "the lives of the day's start";
  EXPECT_EQ(lives->IsDead(), 0);
  EXPECT_EQ(menuButton->clicked, 1);
  EXPECT_EQ(levelTimer->seconds, 60);
}

TEST_F(CareerDayTest, APassedDayEndsWithNothingSet) {
  NEED_ASSETS();
  const int goal = StartOn(5, DifficultyRow::kMedium);
  pf::headless::clear_sound_log();
  score->total = 4000;
  PlayCareerDay(0, 2, goal);
  EXPECT_EQ(menuButton->clicked, 0);
  EXPECT_EQ(careerProgress->backToShop, 0);
  EXPECT_EQ(levelTimer->seconds, 0);
  EXPECT_EQ(score->levelScore, goal);
  EXPECT_EQ(score->total, 4000 + careerProgress->BonusPoints());
  EXPECT_EQ(score->goal, 0) << "the goal display is cleared";
  EXPECT_EQ(speedBanner, nullptr) << "no banner between days";
  EXPECT_EQ(player.boards, 0);
  EXPECT_EQ(lives->lives, 2);
  EXPECT_EQ(profile->karieraIloscZycNaStarcie, 2);
  EXPECT_EQ(Plays("sfx/inne/welldone1.ogg"), 1);
}

TEST_F(CareerDayTest, SpaceSkipsOnlyTheTutorialAndPaysOnlyWhatIsMissing) {
  NEED_ASSETS();
  struct Case {
    const char* name;
    int day;
    int fromGoal;   // the level score before Space, against the goal
    bool skips;
  };
  const Case cases[] = {
      {"day 0, 300 short of the goal", 0, -300, true},
      {"day 1, past the goal: nothing is taken away", 1, 700, true},
      {"day 2: Space does nothing", 2, 0, false},
  };
  constexpr int kSeconds = 8;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int goal = StartOn(c.day, DifficultyRow::kMedium);
    const int start = goal + c.fromGoal;
    const int paid = c.fromGoal < 0 ? -c.fromGoal : 0;
    score->total = 200;
    score->money = 50;
    lives->SetLives(50);   // eggs dropped on day 2 must not end the attempt
    player = DayPlayer{};
    // Space in play, after the goals board and the ready/go that the typing closes.
    const int now = pf::headless::frame();
    script().at(now + 150).tap(pf::VK_SPACE);
    PlayCareerDay(c.day <= 1 ? c.day + 1 : 0, kSeconds, start);
    const int frames = pf::headless::frame() - now;
    EXPECT_EQ(score->levelScore, start + paid);
    // The level summary adds the secondary goal's bonus to the total alone.
    EXPECT_EQ(score->total, 200 + paid + careerProgress->BonusPoints());
    EXPECT_EQ(score->money, 50 + paid);
    EXPECT_EQ(menuButton->clicked, 0);
    EXPECT_EQ(player.boards, 0);
    if (c.skips) {
      EXPECT_LT(frames, 300) << "the clock stopped at the skip";
    } else {
      EXPECT_GT(frames, kSeconds * 60) << "the clock ran its course";
    }
  }
}

TEST_F(CareerDayTest, TheDaysClockAndStartScore) {
  NEED_ASSETS();
  struct Case {
    const char* name;
    int time, startScore, extraSeconds;
    int clock, levelScore;
  };
  const int length = DayLengthSeconds(7);
  const Case cases[] = {
      {"a fresh day with extra time", kFreshDay, kFreshDay, 45, length + 45, 0},
      {"a fresh day", kFreshDay, kFreshDay, 0, length, 0},
      {"a resumed day", 90, 300, 45, 90, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOn(7, DifficultyRow::kEasy);
    lives->SetLives(9);
    catcher->extraSeconds = c.extraSeconds;
    menuButton->clicked = 0;
    int clock = -1, levelScore = -1;
    const int now = pf::headless::frame();
    pf::headless::on_flip([&](int frame) {
      if (frame == now + 1) {
        clock = levelTimer->seconds;
        levelScore = score->levelScore;
      }
    });
    // Escape and "Quit to menu" leave the day in play.
    script().at(now + 260).tap(pf::VK_ESCAPE);
    script().at(now + 265).move(kQuitToMenu.x, kQuitToMenu.y);
    script().at(now + 268).press(1);
    script().at(now + 270).release(1);
    PlayCareerDay(0, c.time, c.startScore);
    EXPECT_EQ(clock, c.clock);
    EXPECT_EQ(levelScore, c.levelScore);
    EXPECT_EQ(catcher->extraSeconds, 0) << "the extra time serves one day";
    EXPECT_EQ(menuButton->clicked, 1);
    EXPECT_EQ(careerProgress->backToShop, 0);
    EXPECT_GT(levelTimer->seconds, 0) << "the clock as it was when the player left";
    EXPECT_LT(levelTimer->seconds, c.clock);
  }
}

TEST_F(CareerDayTest, WellDoneCheersOnceADayAndTheMusicStepsBackOnce) {
  NEED_ASSETS();
  const int goal = StartOn(4, DifficultyRow::kMedium);
  pf::headless::clear_sound_log();
  // Missed twice by one point: resumed once, then left.
  player.menus = {{kResume}, {kQuitToMenu}};
  score->total = 0;
  PlayCareerDay(0, 3, goal - 1);
  EXPECT_EQ(player.boards, 2) << "two game-overs and no high score with a total of 0";
  EXPECT_EQ(Plays("sfx/inne/welldone1.ogg"), 1);
  int halved = 0;
  for (const auto& e : pf::headless::sound_log()) {
    if (e.what == "volume" && e.path == "sfx/kurnik/muza.ogg" && std::abs(e.volume - 0.2 * 0.5 * 0.5) < 1e-6) ++halved;
  }
  EXPECT_EQ(halved, 1);
  EXPECT_EQ(Plays("sfx/kurnik/muza.ogg"), 1) << "the music stays off for the retry";
  EXPECT_EQ(menuButton->clicked, 1);
}

}  // namespace

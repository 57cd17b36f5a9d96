// The career's day tables as the spawner receives them, the speed steps on the virtual
// clock with the two spirals, the judging of a day (goal, bonus, place, rank) and the
// speed banner's run.
#include <gtest/gtest.h>

#include <memory>

#include "app/roles.h"
#include "support/headless_game.h"
#include "platform/headless.h"
#include "platform/timebase.h"

namespace {

// Short names for the three difficulty rows that the case tables below use.
constexpr DifficultyRow kEasy = DifficultyRow::kEasy;
constexpr DifficultyRow kMedium = DifficultyRow::kMedium;
constexpr DifficultyRow kHard = DifficultyRow::kHard;

// Builds a headless game with graphics, empties the global egg list, resets every score and
// installs a fresh banner as the global speedBanner, so each test starts from the same state and
// can read the banner directly.
class CareerProgressTest : public testing::Test {
 protected:
  CareerProgressTest() : game(test::kGraphics) {
    eggList->clear();
    score->ResetAll();
    banner = std::make_unique<TSpeedBanner>();
    // The fixture owns the banner and the global only borrows it. The destructor body runs before
    // the members are destroyed, so the global is nulled before the banner it points to goes away.
    speedBanner = banner.get();
  }
  ~CareerProgressTest() override {
    speedBanner = nullptr;
    eggList->clear();
  }

  // Declared first, so it is built before the constructor body touches eggList, score and the
  // other globals it sets up.
  test::HeadlessGame game;
  std::unique_ptr<TSpeedBanner> banner;
};

TEST_F(CareerProgressTest, DayTablesReachTheSpawner) {
  struct Case {
    const char* name;
    DifficultyRow row;
    int day, step;
    float speed;
    int intervalMs, pauseMs, burstMin, burstMax;
  };
  // Milliseconds are the single-precision table value times 1000, truncated: 0.7 s is
  // 699 ms, 1.8 s 1799 ms, while 0.6 s stays 600 ms.
  const Case cases[] = {
      {"easy, first day", kEasy, 0, 0, 0.6f, 1600, 1799, 1, 3},
      {"medium, first day, last step", kMedium, 0, 2, 0.7f, 1500, 1600, 1, 3},
      {"hard, first day, step 1", kHard, 0, 1, 0.6f, 1600, 1500, 1, 3},
      {"easy day 5: 1.15 s", kEasy, 5, 2, 0.9f, 1149, 1350, 1, 3},
      {"easy day 6: bursts of two", kEasy, 6, 0, 0.8f, 1149, 1500, 1, 2},
      {"medium day 2: 1.3 s", kMedium, 2, 1, 0.7f, 1299, 1350, 1, 2},
      {"easy, middle day, only easy runs at 1.75", kEasy, 20, 2, 1.75f, 600, 699, 1, 1},
      {"medium, middle day", kMedium, 20, 2, 1.65f, 600, 750, 1, 1},
      {"hard, middle day: 0.65 s", kHard, 20, 1, 1.55f, 649, 600, 1, 1},
      {"medium day 21 at 0.5 s throughout", kMedium, 21, 1, 1.5f, 500, 699, 1, 1},
      {"medium day 36: 0.45 s", kMedium, 36, 2, 1.8f, 449, 449, 1, 1},
      {"easy day 40 has eggs", kEasy, 40, 0, 1.8f, 600, 600, 1, 1},
      {"hard, last day", kHard, 41, 2, 1.8f, 400, 400, 1, 1},
  };
  // For each case, StartDay picks the day and row and resets the step to 0, as the next test
  // checks. The step is then forced and ApplyDayParameters is run again. The spawner's level must
  // follow the day.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    careerProgress->StartDay(c.day, c.row);
    careerProgress->speedStep = c.step;
    careerProgress->ApplyDayParameters();
    EXPECT_FLOAT_EQ(eggSpawner->speed, c.speed);
    EXPECT_EQ(eggSpawner->interval, c.intervalMs);
    EXPECT_EQ(eggSpawner->pause, c.pauseMs);
    EXPECT_EQ(eggSpawner->burstMin, c.burstMin);
    EXPECT_EQ(eggSpawner->burstMax, c.burstMax);
    EXPECT_EQ(eggSpawner->level, c.day);
  }
}

TEST_F(CareerProgressTest, DayLengthsAndTheDayItself) {
  // Fills dayLengths, which is indexed by day number. The ASSERT stops the loop before a null
  // entry is dereferenced.
  LoadDayLengths();
  struct Length {
    int day, seconds;
  };
  for (const Length& l : {Length{0, 120}, Length{1, 160}, Length{4, 190}, Length{28, 240}, Length{29, 270},
                          Length{41, 300}}) {
    ASSERT_NE(dayLengths[l.day], nullptr);
    EXPECT_EQ(dayLengths[l.day]->seconds, l.seconds) << "day " << l.day;
  }
  struct Start {
    const char* name;
    int day, row, wantDay, wantRow;
  };
  const Start starts[] = {
      {"in the tables", 17, 1, 17, 1},
      {"a damaged day and row are held to the tables", 50, 7, 41, 2},
      {"below them", -3, -1, 0, 0},
  };
  for (const Start& s : starts) {
    SCOPED_TRACE(s.name);
    // Step 2 is set beforehand, so reading 0 afterwards shows that StartDay itself resets it.
    // stepStart is checked against the clock at the moment of the call.
    careerProgress->speedStep = 2;
    // Out-of-range input is clamped: day 50 becomes 41 and row 7 becomes 2, while day -3 and row
    // -1 both become 0.
    careerProgress->StartDay(s.day, RowFromNumber(s.row));
    EXPECT_EQ(careerProgress->day, s.wantDay);
    EXPECT_EQ(RowNumber(careerProgress->row), s.wantRow);
    EXPECT_EQ(careerProgress->speedStep, 0);
    EXPECT_EQ(careerProgress->stepStart, pf::elapsed_millis());
  }
  // Starting on day 40, one NextDay reaches the last day, 41. A second NextDay stays there, and
  // the spawner's level keeps up.
  careerProgress->StartDay(40, kEasy);
  careerProgress->NextDay();
  EXPECT_EQ(careerProgress->day, 41);
  careerProgress->NextDay();
  EXPECT_EQ(careerProgress->day, 41) << "never past the last day";
  EXPECT_EQ(eggSpawner->level, 41);
}

// A minute of play raises the step, a second minute raises it again, then it stays; the
// speed-up spiral brings the next step at once, the slow-down spiral takes one back
// without slowing the eggs, and the next raise applies that step again.
TEST_F(CareerProgressTest, SpeedStepsOnTheClock) {
  // The clock starts far from zero, so every tick time is counted from the day's start rather than
  // from the clock's origin.
  const int t0 = 5000000;
  pf::headless::set_clock(t0);
  careerProgress->StartDay(3, kMedium);   // medium day 3: 0.7, 0.8, 0.9
  ASSERT_FLOAT_EQ(eggSpawner->speed, 0.7f);
  struct Tick {
    const char* name;
    int at;              // ms after the day began
    int catchKind;       // a spiral caught just before the tick; 0 none
    int step;            // after the tick
    float speed;
    bool bannerStarted;
  };
  const Tick ticks[] = {
      {"a minute exactly: not yet", 60000, 0, 0, 0.7f, false},
      {"a minute and a millisecond", 60001, 0, 1, 0.8f, true},
      {"the next minute exactly", 120001, 0, 1, 0.8f, false},
      {"two minutes", 120002, 0, 2, 0.9f, true},
      {"the third minute only restarts the count", 180003, 0, 2, 0.9f, false},
      {"a black spiral: a step back, the eggs as fast", 180100, 12, 1, 0.9f, false},
      {"the next raise applies step 2 again", 240004, 0, 2, 0.9f, true},
      {"black again, then red: the step comes back at once", 240010, 12, 1, 0.9f, false},
      {"red", 240020, 11, 2, 0.9f, true},
  };
  for (const Tick& t : ticks) {
    SCOPED_TRACE(t.name);
    // A raise needs strictly more than 60000 ms since the last restart. 60000 is too early and
    // 60001 raises. The next raise comes at 60001 + 60001 = 120002. At 240004 it is 60001 after
    // 180003, which shows the black catch at 180100 did not restart the count.
    pf::headless::set_clock(t0 + t.at);
    // Cleared before each tick, so the check below sees only whether this tick started the banner.
    banner->active = 0;
    // A black catch (kind 12) lowers the step by itself, so no tick follows it. For the red catch
    // at 240020, the clock is only 16 ms past the last raise, so step 2 and the banner there come
    // from the spiral, not from the clock.
    if (t.catchKind) basketCounter->Catch(t.catchKind);
    if (t.catchKind == 12) {
      EXPECT_EQ(careerProgress->speedStep, t.step);
      continue;
    }
    careerProgress->SpeedTick();
    EXPECT_EQ(careerProgress->speedStep, t.step);
    EXPECT_FLOAT_EQ(eggSpawner->speed, t.speed);
    EXPECT_EQ(banner->active, t.bannerStarted ? 1 : 0);
  }
}

// On easy day 1, step 2 runs at 0.8. An egg's fall counter is scaled by old over new speed and
// truncated: 10 × 0.7 / 0.8 = 8.75 gives 8, and 10 × 1.6 / 0.8 gives 20. With an old speed of 0,
// the counter is left alone.
TEST_F(CareerProgressTest, EggsInFlightKeepTheirTimingWhenTheSpeedChanges) {
  struct Case {
    const char* name;
    float oldSpeed;
    int day, step;   // easy row
    int counter, want;
  };
  const Case cases[] = {
      {"faster", 0.7f, 1, 2, 10, 8},    // to 0.8
      {"slower", 1.6f, 1, 2, 10, 20},   // to 0.8
      {"before any mode ran the old speed is 0: no rescale", 0.0f, 1, 2, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eggList->clear();
    auto egg = std::make_shared<TEgg>();
    egg->fallCounter = c.counter;
    eggList->add_last(egg);
    eggSpawner->speed = c.oldSpeed;
    // The fields are set directly because StartDay already applies the parameters, and the rescale
    // would then run before the old speed is in place.
    careerProgress->row = kEasy;
    careerProgress->day = c.day;
    careerProgress->speedStep = c.step;
    careerProgress->ApplyDayParameters();
    EXPECT_EQ(egg->fallCounter, c.want);
  }
}

// Each kind of goal judged against play outcomes.
TEST_F(CareerProgressTest, GoalAndBonusOfADay) {
  // The flags are 0 or 1. Each kind of goal has its own bonus: 250 for no broken eggs, 250 for all
  // bonus eggs (only if any was spawned), 1000 for only good eggs, and 500 for beating a score
  // strictly. A negative score misses the goal but still earns its bonus.
  struct Case {
    const char* name;
    DifficultyRow row;
    int day;
    int levelScore;
    int noBroken, allBonuses, onlyGood, bonusSpawned;
    int reached, bonus;
  };
  const Case cases[] = {
      {"one point short of the goal", kMedium, 5, 1999, 1, 1, 1, 1, 0, 0},
      {"the goal exactly", kMedium, 5, 2000, 1, 1, 1, 1, 1, 0},
      {"beat the score: equal is not enough", kMedium, 5, 2600, 0, 0, 0, 0, 1, 0},
      {"beat the score by one", kMedium, 5, 2601, 0, 0, 0, 0, 1, 500},
      {"no broken eggs kept", kEasy, 0, 100, 1, 0, 0, 0, 0, 250},
      {"an egg broke", kEasy, 0, 600, 0, 1, 1, 1, 1, 0},
      {"all bonus eggs, but none was laid", kEasy, 8, 2500, 1, 1, 1, 0, 1, 0},
      {"all bonus eggs caught", kEasy, 8, 2500, 0, 1, 0, 3, 1, 250},
      {"a bonus egg missed", kEasy, 8, 2500, 1, 0, 1, 3, 1, 0},
      {"only good eggs", kHard, 5, 2000, 0, 0, 1, 0, 1, 1000},
      {"a bad egg caught", kHard, 5, 2000, 1, 1, 0, 1, 1, 0},
      {"day 31, 8000 is not above 8000", kHard, 31, 8000, 1, 1, 1, 1, 1, 0},
      {"day 31, above 8000", kEasy, 31, 8001, 0, 0, 0, 0, 1, 500},
      {"a negative score", kEasy, 2, -50, 1, 1, 1, 1, 0, 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    careerProgress->row = c.row;
    careerProgress->day = c.day;
    score->levelScore = c.levelScore;
    score->noBrokenFlag = c.noBroken;
    score->allBonusesFlag = c.allBonuses;
    score->onlyGoodFlag = c.onlyGood;
    score->bonusEggsSpawned = c.bonusSpawned;
    EXPECT_EQ(careerProgress->GoalReached(), c.reached);
    EXPECT_EQ(careerProgress->BonusPoints(), c.bonus);
  }
}

// Thresholds are strict. 700 is still 20th and 701 is 19th; 2250 is 10th and 2251 is 9th; 10000 is
// 2nd and 10001 is 1st. Scores below zero stay 20th. The result is also stored in place.
TEST_F(CareerProgressTest, CompetitionPlaces) {
  struct Case {
    int levelScore, place;
  };
  const Case cases[] = {{0, 20},     {400, 20},  {401, 20},   {700, 20},  {701, 19}, {2250, 10},
                        {2251, 9},   {10000, 2}, {10001, 1},  {-30, 20},  {99999, 1}};
  for (const Case& c : cases) {
    score->levelScore = c.levelScore;
    EXPECT_EQ(careerProgress->CompetitionPlace(), c.place) << "score " << c.levelScore;
    EXPECT_EQ(careerProgress->place, c.place) << "score " << c.levelScore;
  }
}

// The rank is judged on total plus extra, so 400 + 100 = 500 reaches "newbie". nextRank is the
// next threshold: it is 0 below zero, and it stays at 180000 on the top rank however high the
// total goes.
TEST_F(CareerProgressTest, RanksByTotalAndExtra) {
  struct Case {
    int total, extra;
    const char* rank;
    int next;
  };
  const Case cases[] = {
      {-1, 0, "initiate", 0},
      {0, 0, "initiate", 500},
      {499, 0, "initiate", 500},
      {500, 0, "newbie", 1000},
      {400, 100, "newbie", 1000},
      {44999, 1, "quicker than a thought", 60000},
      {150000, 0, "mega grand master", 180000},
      {900000, 0, "mega grand master", 180000},
  };
  for (const Case& c : cases) {
    score->total = c.total;
    careerProgress->UpdateRank(c.extra);
    EXPECT_EQ(pf::text_to_utf8(careerProgress->rank), c.rank) << c.total << " + " << c.extra;
    EXPECT_EQ(careerProgress->nextRank, c.next) << c.total << " + " << c.extra;
  }
}

// 81 frames drawn while the banner slides from 251.5 to 371.5; started again while
// showing it begins anew.
TEST_F(CareerProgressTest, SpeedBannerRun) {
  // The second Start, after 30 frames, restarts the run from its beginning. The loop stops before
  // counting the frame on which the banner turns inactive. The 200-frame cap ends a run that never
  // finishes. 81 frames from 251.5 to 371.5 means 120 / 80 = 1.5 per frame.
  banner->Start();
  for (int frame = 0; frame < 30; ++frame) banner->Update();
  banner->Start();
  int drawn = 0;
  float firstX = 0, lastX = 0;
  for (int frame = 0; frame < 200; ++frame) {
    banner->Update();
    if (!banner->active) break;
    if (drawn == 0) firstX = banner->x;
    lastX = banner->x;
    ++drawn;
  }
  EXPECT_EQ(drawn, 81);
  EXPECT_FLOAT_EQ(firstX, 251.5f);
  EXPECT_FLOAT_EQ(lastX, 371.5f);
  EXPECT_EQ(banner->y, 550);
}

}  // namespace

/*
 * Holds the career mode's day tables and turns them into the egg spawner's settings. The
 * constructor expands the run-length tables into full arrays by row, day and speed step. StartDay
 * or NextDay then pick a day, and ApplyDayParameters copies that day's interval, pause, speed and
 * burst sizes into eggSpawner. SpeedTick moves to the next speed step once kSpeedStepMillis has
 * passed and starts the speed banner. The same object scores a level against levelGoals' current
 * goal, gives its competition place and names the rank of the total score, while day lengths live
 * apart in records made by LoadDayLengths.
 */
#include "game/career_progress.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include "game/egg.h"
#include "game/egg_spawner.h"
#include "game/level_goals.h"
#include "game/score.h"
#include "platform/timebase.h"

TCareerProgress* careerProgress = nullptr;
TDaneLevelu* dayLengths[kCareerDays] = {};
TSpeedBanner* speedBanner = nullptr;

namespace {

// The day tables are written as runs of days that share their values.

struct DayLength {
  int first, last, seconds;
};
// Days 0 to 41 are each covered by one run: for example, days 3 and 4 last 190 s and days 15 to 28
// last 240 s.
const DayLength kDayLengths[] = {
    {0, 0, 120},   {1, 1, 160},   {2, 2, 170},   {3, 4, 190},   {5, 6, 195},
    {7, 9, 200},   {10, 14, 210}, {15, 28, 240}, {29, 34, 270}, {35, 41, 300},
};

// Egg speed by speed step, the same in every row but for easy day 20 (see below).
struct SpeedRun {
  int first, last;
  float step[kSpeedSteps];
};
const SpeedRun kSpeeds[] = {
    {0, 0, {0.6f, 0.6f, 0.7f}},      {1, 1, {0.6f, 0.7f, 0.8f}},      {2, 2, {0.7f, 0.7f, 0.8f}},
    {3, 3, {0.7f, 0.8f, 0.9f}},      {4, 6, {0.8f, 0.8f, 0.9f}},      {7, 7, {0.85f, 0.85f, 0.95f}},
    {8, 8, {0.9f, 0.9f, 1.0f}},      {9, 9, {0.9f, 0.95f, 1.0f}},     {10, 10, {0.9f, 1.0f, 1.0f}},
    {11, 11, {1.0f, 1.05f, 1.1f}},   {12, 12, {1.1f, 1.1f, 1.2f}},    {13, 14, {1.15f, 1.2f, 1.25f}},
    {15, 15, {1.2f, 1.3f, 1.3f}},    {16, 16, {1.3f, 1.35f, 1.4f}},   {17, 17, {1.4f, 1.4f, 1.5f}},
    {18, 18, {1.45f, 1.5f, 1.6f}},   {19, 19, {1.5f, 1.6f, 1.7f}},    {20, 20, {1.5f, 1.55f, 1.65f}},
    {21, 22, {1.5f, 1.5f, 1.6f}},    {23, 23, {1.55f, 1.55f, 1.65f}}, {24, 26, {1.6f, 1.6f, 1.7f}},
    {27, 27, {1.55f, 1.55f, 1.65f}}, {28, 28, {1.5f, 1.5f, 1.6f}},    {29, 30, {1.55f, 1.5f, 1.55f}},
    {31, 31, {1.6f, 1.5f, 1.5f}},    {32, 32, {1.6f, 1.55f, 1.55f}},  {33, 33, {1.6f, 1.6f, 1.6f}},
    {34, 34, {1.65f, 1.65f, 1.7f}},  {35, 37, {1.7f, 1.7f, 1.8f}},    {38, 39, {1.75f, 1.75f, 1.8f}},
    {40, 41, {1.8f, 1.8f, 1.8f}},
};
// This replaces easy day 20's last step, which the shared run would set to 1.65.
constexpr float kEasyDay20LastSpeed = 1.75f;

// Seconds by row (easy, medium, hard) and speed step.
struct SecondsRun {
  int first, last;
  float row[kCareerRows][kSpeedSteps];
};

// Between two eggs of a burst.
const SecondsRun kIntervals[] = {
    //                easy                     medium                   hard
    {0, 0,   {{1.6f, 1.6f, 1.5f},    {1.6f, 1.6f, 1.5f},    {1.6f, 1.6f, 1.5f}}},
    {1, 1,   {{1.5f, 1.5f, 1.4f},    {1.5f, 1.5f, 1.4f},    {1.5f, 1.5f, 1.4f}}},
    {2, 2,   {{1.4f, 1.4f, 1.3f},    {1.4f, 1.3f, 1.25f},   {1.4f, 1.4f, 1.3f}}},
    {3, 3,   {{1.3f, 1.3f, 1.2f},    {1.3f, 1.3f, 1.2f},    {1.3f, 1.3f, 1.2f}}},
    {4, 4,   {{1.2f, 1.2f, 1.1f},    {1.2f, 1.15f, 1.1f},   {1.2f, 1.2f, 1.1f}}},
    {5, 5,   {{1.15f, 1.1f, 1.15f},  {1.1f, 1.0f, 0.95f},   {1.15f, 1.1f, 1.1f}}},
    {6, 6,   {{1.15f, 1.1f, 1.15f},  {1.05f, 1.0f, 1.0f},   {1.1f, 1.0f, 1.0f}}},
    {7, 7,   {{1.1f, 1.0f, 1.0f},    {1.0f, 0.95f, 0.9f},   {1.0f, 0.95f, 0.9f}}},
    {8, 8,   {{1.0f, 0.95f, 0.9f},   {0.9f, 0.9f, 0.8f},    {0.9f, 0.9f, 0.8f}}},
    {9, 9,   {{0.9f, 0.9f, 0.8f},    {0.9f, 0.9f, 0.8f},    {0.9f, 0.9f, 0.85f}}},
    {10, 10, {{0.9f, 0.9f, 0.8f},    {0.9f, 0.9f, 0.8f},    {0.9f, 0.9f, 0.8f}}},
    {11, 11, {{0.9f, 0.9f, 0.8f},    {0.85f, 0.85f, 0.75f}, {0.85f, 0.85f, 0.75f}}},
    {12, 12, {{0.85f, 0.85f, 0.75f}, {0.8f, 0.8f, 0.7f},    {0.8f, 0.8f, 0.7f}}},
    {13, 17, {{0.8f, 0.8f, 0.7f},    {0.8f, 0.8f, 0.7f},    {0.8f, 0.8f, 0.7f}}},
    {18, 18, {{0.8f, 0.8f, 0.7f},    {0.75f, 0.75f, 0.65f}, {0.75f, 0.75f, 0.65f}}},
    {19, 19, {{0.75f, 0.75f, 0.65f}, {0.7f, 0.7f, 0.6f},    {0.7f, 0.7f, 0.6f}}},
    {20, 20, {{0.7f, 0.7f, 0.6f},    {0.7f, 0.65f, 0.6f},   {0.7f, 0.65f, 0.6f}}},
    {21, 21, {{0.7f, 0.65f, 0.6f},   {0.5f, 0.5f, 0.5f},    {0.7f, 0.6f, 0.6f}}},
    {22, 22, {{0.7f, 0.65f, 0.6f},   {0.7f, 0.6f, 0.6f},    {0.7f, 0.6f, 0.6f}}},
    {23, 23, {{0.7f, 0.6f, 0.6f},    {0.7f, 0.6f, 0.55f},   {0.7f, 0.6f, 0.55f}}},
    {24, 24, {{0.7f, 0.6f, 0.55f},   {0.7f, 0.6f, 0.5f},    {0.7f, 0.6f, 0.5f}}},
    {25, 26, {{0.7f, 0.6f, 0.5f},    {0.7f, 0.6f, 0.5f},    {0.7f, 0.6f, 0.5f}}},
    {27, 27, {{0.7f, 0.6f, 0.5f},    {0.65f, 0.6f, 0.5f},   {0.65f, 0.6f, 0.5f}}},
    {28, 28, {{0.65f, 0.6f, 0.5f},   {0.6f, 0.6f, 0.5f},    {0.6f, 0.6f, 0.5f}}},
    {29, 30, {{0.6f, 0.6f, 0.5f},    {0.6f, 0.55f, 0.5f},   {0.6f, 0.55f, 0.5f}}},
    {31, 31, {{0.6f, 0.55f, 0.5f},   {0.6f, 0.5f, 0.5f},    {0.6f, 0.5f, 0.5f}}},
    {32, 35, {{0.6f, 0.5f, 0.5f},    {0.6f, 0.5f, 0.5f},    {0.6f, 0.5f, 0.5f}}},
    {36, 37, {{0.6f, 0.5f, 0.5f},    {0.6f, 0.5f, 0.45f},   {0.6f, 0.5f, 0.45f}}},
    {38, 41, {{0.6f, 0.5f, 0.4f},    {0.6f, 0.5f, 0.4f},    {0.6f, 0.5f, 0.4f}}},
};

// Quiet after a burst.
const SecondsRun kPauses[] = {
    //                easy                     medium                   hard
    {0, 0,   {{1.8f, 1.7f, 1.6f},    {1.8f, 1.7f, 1.6f},    {1.5f, 1.5f, 1.4f}}},
    {1, 1,   {{1.7f, 1.6f, 1.5f},    {1.7f, 1.6f, 1.5f},    {1.4f, 1.3f, 1.2f}}},
    {2, 2,   {{1.8f, 1.8f, 1.7f},    {1.4f, 1.35f, 1.3f},   {1.35f, 1.3f, 1.25f}}},
    {3, 3,   {{1.7f, 1.6f, 1.5f},    {1.35f, 1.3f, 1.25f},  {1.3f, 1.25f, 1.2f}}},
    {4, 4,   {{1.6f, 1.5f, 1.4f},    {1.3f, 1.2f, 1.15f},   {1.2f, 1.2f, 1.1f}}},
    {5, 5,   {{1.55f, 1.45f, 1.35f}, {1.2f, 1.15f, 1.1f},   {1.15f, 1.1f, 1.1f}}},
    {6, 6,   {{1.5f, 1.4f, 1.3f},    {1.2f, 1.15f, 1.0f},   {1.1f, 1.0f, 1.0f}}},
    {7, 7,   {{1.45f, 1.35f, 1.35f}, {1.15f, 1.1f, 1.0f},   {1.0f, 0.95f, 0.9f}}},
    {8, 8,   {{1.4f, 1.3f, 1.2f},    {1.1f, 1.0f, 0.95f},   {0.9f, 0.9f, 0.8f}}},
    {9, 9,   {{1.35f, 1.25f, 1.15f}, {1.0f, 0.95f, 0.9f},   {0.9f, 0.9f, 0.8f}}},
    {10, 10, {{1.3f, 1.2f, 1.1f},    {1.0f, 0.9f, 0.9f},    {0.9f, 0.9f, 0.8f}}},
    {11, 11, {{1.25f, 1.15f, 1.0f},  {0.95f, 0.9f, 0.85f},  {0.85f, 0.85f, 0.75f}}},
    {12, 12, {{1.2f, 1.1f, 0.9f},    {0.9f, 0.85f, 0.8f},   {0.8f, 0.8f, 0.7f}}},
    {13, 13, {{1.15f, 1.05f, 0.9f},  {0.9f, 0.85f, 0.8f},   {0.8f, 0.8f, 0.7f}}},
    {14, 14, {{1.15f, 1.05f, 0.9f},  {0.85f, 0.8f, 0.75f},  {0.8f, 0.8f, 0.7f}}},
    {15, 15, {{1.1f, 1.0f, 0.9f},    {0.85f, 0.8f, 0.75f},  {0.8f, 0.8f, 0.7f}}},
    {16, 16, {{1.05f, 1.0f, 0.85f},  {0.85f, 0.8f, 0.75f},  {0.8f, 0.8f, 0.7f}}},
    {17, 17, {{1.0f, 0.9f, 0.8f},    {0.85f, 0.8f, 0.75f},  {0.8f, 0.8f, 0.7f}}},
    {18, 18, {{0.95f, 0.85f, 0.75f}, {0.85f, 0.8f, 0.75f},  {0.75f, 0.75f, 0.65f}}},
    {19, 19, {{0.9f, 0.8f, 0.7f},    {0.85f, 0.8f, 0.75f},  {0.7f, 0.7f, 0.6f}}},
    {20, 20, {{0.85f, 0.75f, 0.7f},  {0.85f, 0.8f, 0.75f},  {0.7f, 0.6f, 0.6f}}},
    {21, 21, {{0.8f, 0.7f, 0.6f},    {0.75f, 0.7f, 0.65f},  {0.7f, 0.6f, 0.6f}}},
    {22, 22, {{0.8f, 0.7f, 0.6f},    {0.85f, 0.8f, 0.75f},  {0.7f, 0.6f, 0.6f}}},
    {23, 23, {{0.75f, 0.65f, 0.55f}, {0.85f, 0.8f, 0.75f},  {0.7f, 0.6f, 0.55f}}},
    {24, 26, {{0.7f, 0.6f, 0.5f},    {0.85f, 0.8f, 0.75f},  {0.7f, 0.6f, 0.5f}}},
    {27, 27, {{0.65f, 0.6f, 0.5f},   {0.85f, 0.8f, 0.75f},  {0.65f, 0.6f, 0.5f}}},
    {28, 28, {{0.6f, 0.6f, 0.5f},    {0.85f, 0.8f, 0.75f},  {0.6f, 0.6f, 0.5f}}},
    {29, 30, {{0.6f, 0.55f, 0.5f},   {0.85f, 0.85f, 0.75f}, {0.6f, 0.55f, 0.5f}}},
    {31, 31, {{0.6f, 0.5f, 0.5f},    {0.8f, 0.8f, 0.7f},    {0.6f, 0.5f, 0.5f}}},
    {32, 32, {{0.6f, 0.5f, 0.5f},    {0.75f, 0.75f, 0.75f}, {0.6f, 0.5f, 0.5f}}},
    {33, 33, {{0.6f, 0.5f, 0.5f},    {0.7f, 0.7f, 0.7f},    {0.6f, 0.5f, 0.5f}}},
    {34, 34, {{0.6f, 0.5f, 0.5f},    {0.65f, 0.6f, 0.6f},   {0.6f, 0.5f, 0.5f}}},
    {35, 35, {{0.6f, 0.5f, 0.5f},    {0.6f, 0.5f, 0.5f},    {0.6f, 0.5f, 0.5f}}},
    {36, 37, {{0.6f, 0.5f, 0.5f},    {0.6f, 0.5f, 0.45f},   {0.6f, 0.5f, 0.45f}}},
    {38, 39, {{0.6f, 0.5f, 0.45f},   {0.6f, 0.5f, 0.4f},    {0.6f, 0.5f, 0.4f}}},
    {40, 41, {{0.6f, 0.5f, 0.4f},    {0.6f, 0.5f, 0.4f},    {0.6f, 0.5f, 0.4f}}},
};

// The largest burst by row: 3 eggs up to the first day given, 2 up to the second, 1 after.
// The smallest burst is 1 egg everywhere. The last two days are given single-egg bursts
// like the days before them: with no eggs at all they could never be won.
struct BurstRuns {
  // Each field is the last day, inclusive, of bursts of up to three or up to two eggs; easy gives
  // 3 on days 0 to 5, 2 on days 6 to 12 and 1 from day 13.
  int lastOfThree, lastOfTwo;
};
const BurstRuns kBurstRuns[kCareerRows] = {
    {5, 12},   // easy
    {1, 8},    // medium
    {0, 5},    // hard
};

struct Rank {
  int threshold;
  const char16_t* title;
};
const Rank kRankTable[kRanks] = {
    {0, u"initiate"},           {500, u"newbie"},
    {1000, u"rookie"},          {3000, u"village boy"},
    {6000, u"hen grower"},      {10000, u"baby catcher"},
    {14000, u"junior catcher"}, {18000, u"eggspert"},
    {20000, u"hen expert"},     {24000, u"fast as a blast"},
    {27000, u"hen booger"},     {30000, u"crowds favourite"},
    {35000, u"chicken's king"}, {45000, u"quicker than a thought"},
    {60000, u"best in town"},   {75000, u"undefeated"},
    {90000, u"champion"},       {110000, u"master of champions"},
    {130000, u"grand master"},  {150000, u"mega grand master"},
};
// This is stored after the last rank, so that nextRank still has a value at the highest title.
constexpr int kThresholdAfterTheHighestRank = 180000;

const int kPlaceThresholds[kPlaces] = {400,  700,  900,  1000, 1200, 1500, 1600, 1700, 1800, 1900,
                                       2000, 2250, 2500, 3000, 3500, 4500, 5000, 6000, 8000, 10000};

// The secondary goals' bonuses.
constexpr int kBeatTheScoreBonus = 500;
constexpr int kNoBrokenEggsBonus = 250;
constexpr int kAllBonusEggsBonus = 250;
constexpr int kOnlyGoodEggsBonus = 1000;

template <size_t N>
void FillFromRuns(const SecondsRun (&runs)[N], float (&table)[kCareerRows][kCareerDays][kSpeedSteps]) {
  // Copies each run's per-row values into every day of the run, for all rows and speed steps; days
  // outside every run are left as they were.
  for (const SecondsRun& run : runs) {
    for (int d = run.first; d <= run.last; ++d) {
      for (int r = 0; r < kCareerRows; ++r) {
        for (int s = 0; s < kSpeedSteps; ++s) table[r][d][s] = run.row[r][s];
      }
    }
  }
}

int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

// Table seconds as the spawner's milliseconds: the single-precision value times 1000,
// truncated. The product is formed in double on purpose: 0.7f is just under 0.7 and
// must give 699 ms (and 1.8f 1799 ms), which a float product would round up to 700.
int Millis(float seconds) { return int(double(seconds) * 1000.0); }

}  // namespace

TCareerProgress::TCareerProgress() {
  // Speeds are the same for every row, so each run is copied into all three rows.
  for (const SpeedRun& run : kSpeeds) {
    for (int d = run.first; d <= run.last; ++d) {
      for (int r = 0; r < kCareerRows; ++r) {
        for (int s = 0; s < kSpeedSteps; ++s) speed[r][d][s] = run.step[s];
      }
    }
  }
  // This must come after the loop, or the day-20 run would overwrite it.
  speed[0][20][2] = kEasyDay20LastSpeed;
  FillFromRuns(kIntervals, interval);
  FillFromRuns(kPauses, pause);
  // Every day has a minimum burst of 1; for medium the maximum is 3 on day 1, 2 on day 8 and 1
  // from day 9.
  for (int r = 0; r < kCareerRows; ++r) {
    for (int d = 0; d < kCareerDays; ++d) {
      burstMin[r][d] = 1;
      burstMax[r][d] = d <= kBurstRuns[r].lastOfThree ? 3 : d <= kBurstRuns[r].lastOfTwo ? 2 : 1;
    }
  }
  for (int i = 0; i < kRanks; ++i) {
    rankTitles[i] = kRankTable[i].title;
    rankThresholds[i] = kRankTable[i].threshold;
  }
  rankThresholds[kRanks] = kThresholdAfterTheHighestRank;
  for (int i = 0; i < kPlaces; ++i) placeThresholds[i] = kPlaceThresholds[i];
}

// Returns 1 once the level score reaches the current goal's primary points, equality included, and
// 0 when there is no goal manager or no current goal.
int TCareerProgress::GoalReached() {
  const TCel* goal = levelGoals ? levelGoals->CurrentGoal() : nullptr;
  if (!goal) return 0;
  return score->levelScore >= goal->primaryPoints ? 1 : 0;
}

// Returns the secondary goal's bonus, or 0 when the goal is missed, absent or of an unknown kind.
// Beating the score needs strictly more points. The all-bonus-eggs bonus also needs at least one
// bonus egg to have been spawned, so a level without any earns nothing from it.
int TCareerProgress::BonusPoints() {
  const TCel* goal = levelGoals ? levelGoals->CurrentGoal() : nullptr;
  if (!goal) return 0;
  switch (goal->secondaryKind) {
    case kBeatTheScore:
      return score->levelScore > goal->secondaryValue ? kBeatTheScoreBonus : 0;
    case kNoBrokenEggs:
      return score->noBrokenFlag != 0 ? kNoBrokenEggsBonus : 0;
    case kAllBonusEggs:
      return score->allBonusesFlag != 0 && score->bonusEggsSpawned > 0 ? kAllBonusEggsBonus : 0;
    case kOnlyGoodEggs:
      return score->onlyGoodFlag != 0 ? kOnlyGoodEggsBonus : 0;
    default:
      return 0;
  }
}

// The thresholds rise, so the last one strictly beaten decides. A level score of 1100 beats 400,
// 700, 900 and 1000 (i = 3) and gives place kPlaces - 3; a score of 400 or less keeps kPlaces, and
// one above 10000 gives kPlaces - 19. The result is also kept in place.
int TCareerProgress::CompetitionPlace() {
  place = kPlaces;
  for (int i = 0; i < kPlaces; ++i) {
    if (score->levelScore > placeThresholds[i]) place = kPlaces - i;
  }
  return place;
}

// extra lets a caller rate points not yet added to score->total. The thresholds ascend, so the
// last one reached wins: 7000 gives "hen grower" with nextRank 10000, and from 150000 up nextRank
// is the sentinel 180000. A negative value keeps the first title with nextRank 0.
void TCareerProgress::UpdateRank(int extra) {
  const int value = score->total + extra;
  rank = rankTitles[0];
  nextRank = rankThresholds[0];
  for (int i = 0; i < kRanks; ++i) {
    if (value >= rankThresholds[i]) {
      rank = rankTitles[i];
      nextRank = rankThresholds[i + 1];
    }
  }
}

// Out-of-range days and rows are clamped rather than refused; the speed step starts over, with its
// clock starting now.
void TCareerProgress::StartDay(int newDay, DifficultyRow newRow) {
  day = Clamp(newDay, 0, kCareerDays - 1);
  row = RowFromNumber(Clamp(RowNumber(newRow), 0, kCareerRows - 1));
  speedStep = 0;
  stepStart = pf::elapsed_millis();
  ApplyDayParameters();
}

void TCareerProgress::NextDay() {
  // The last day repeats once it is reached.
  if (day < kCareerDays - 1) ++day;
  speedStep = 0;
  stepStart = pf::elapsed_millis();
  ApplyDayParameters();
}

void TCareerProgress::SpeedTick() {
  const int now = pf::elapsed_millis();
  // The sum is compared in 64 bits so that stepStart + kSpeedStepMillis cannot overflow, including
  // after TBasketCounter moves stepStart back to bring the next step forward. Strictly more than
  // kSpeedStepMillis must have passed.
  if (int64_t(now) <= int64_t(stepStart) + kSpeedStepMillis) return;
  speedStep += 1;
  stepStart = now;
  // Past the last step, the step stays at the last one and nothing is reapplied or announced;
  // stepStart was still reset, so the check comes round again a step's time later.
  if (speedStep >= kSpeedSteps) {
    speedStep = kSpeedSteps - 1;
    return;
  }
  ApplyDayParameters();
  if (speedBanner) speedBanner->Start();
}

void TCareerProgress::ApplyDayParameters() {
  // The fields are open to the rest of the game; the tables are read only inside them.
  const int r = Clamp(RowNumber(row), 0, kCareerRows - 1);
  const int d = Clamp(day, 0, kCareerDays - 1);
  const int s = Clamp(speedStep, 0, kSpeedSteps - 1);
  // The old speed must be read before the new one is written, since it is needed to rescale the
  // falling eggs below.
  const float oldSpeed = eggSpawner->speed;
  eggSpawner->interval = Millis(interval[r][d][s]);
  eggSpawner->pause = Millis(pause[r][d][s]);
  eggSpawner->speed = speed[r][d][s];
  eggSpawner->level = d;
  // An egg already falling keeps its place in its fall: its frame count is scaled by the
  // speed change. Before any mode has run the old speed is 0 and no egg is in play.
  if (oldSpeed > 0) {
    // Dividing fallCounter by the speed ratio, truncated, keeps its product with the speed about
    // the same: 100 frames at speed 0.8 become 80 at 1.0.
    const float ratio = eggSpawner->speed / oldSpeed;
    for (const TEggRef& egg : *eggList) egg->fallCounter = int(double(egg->fallCounter) / double(ratio));
  }
  eggSpawner->burstMin = burstMin[r][d];
  eggSpawner->burstMax = burstMax[r][d];
}

void LoadDayLengths() {
  // The records are owned by this function's static array and last until the program ends; a
  // second call replaces them and repoints dayLengths.
  static std::unique_ptr<TDaneLevelu> records[kCareerDays];
  for (const DayLength& run : kDayLengths) {
    for (int d = run.first; d <= run.last; ++d) {
      records[d] = std::make_unique<TDaneLevelu>();
      records[d]->seconds = run.seconds;
      dayLengths[d] = records[d].get();
    }
  }
}

int DayLengthSeconds(int day) {
  // Returns 0 for a day out of range, or for one LoadDayLengths has not filled, as before it has
  // run.
  if (day < 0 || day >= kCareerDays || dayLengths[day] == nullptr) return 0;
  return dayLengths[day]->seconds;
}

TSpeedBanner::TSpeedBanner() : image(pf::load_image(u"gfx/inne/speed.png", pf::IMG_FILTERED)) {}

void TSpeedBanner::Start() {
  // Restarts the banner from transparent at (250, 550), even while it is showing.
  x = 250;
  y = 550;
  alpha = 0;
  alphaStep = 0.025f;
  active = 1;
}

void TSpeedBanner::Update() {
  // The banner drifts right 1.5 px a frame and fades in by 0.025 a frame to full in about 40
  // frames. It then fades out at the same rate and switches itself off once alpha drops below 0,
  // about 80 frames in all.
  x += 1.5f;
  alpha += alphaStep;
  if (alpha > 1 && alphaStep > 0) {
    alphaStep = -0.025f;
    alpha = 1;
  }
  if (alpha < 0) active = 0;
  if (active) Draw();
}

void TSpeedBanner::Draw() {
  // Sets blend, alpha, scale and rotation itself rather than relying on what an earlier drawing
  // left.
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(alpha);
  pf::set_scale(1, 1);
  pf::set_rotation(0);
  pf::draw_image(image, x, y, 0);
}

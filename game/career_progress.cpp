// Stand-in: see career_progress.h.
#include "game/career_progress.h"

#include "game/level_goals.h"
#include "game/score.h"

TCareerProgress* careerProgress = nullptr;

void TCareerProgress::StartDay(int d, int r) {
  day = d;
  row = r;
  speedStep = 0;
}

void TCareerProgress::NextDay() {
  if (day < 41) day += 1;
  speedStep = 0;
}

void TCareerProgress::SpeedTick() {}

int TCareerProgress::GoalReached() {
  int goal = 0;
  if (row >= 0 && row < 3 && day >= 0 && day < 42 && levelGoals->goals[row][day])
    goal = levelGoals->goals[row][day]->primaryPoints;
  return score->levelScore >= goal ? 1 : 0;
}

TDaneLevelu* dayLengths[42] = {};
void LoadDayLengths() {}
TSpeedBanner* speedBanner = nullptr;

// Stand-in for the career's progress, the day lengths and the speed banner: the class,
// method and field names that start-up, play and the profile use, doing nothing yet.
// Replaced when career progression is built.
#pragma once

class TCareerProgress {
 public:
  virtual ~TCareerProgress() = default;

  int day = 0;
  int row = 0;   // difficulty row: 0 easy, 1 medium, 2 hard
  int speedStep = 0;
  int stepStart = 0;
};
extern TCareerProgress* careerProgress;

class TDaneLevelu {
 public:
  int seconds = 0;
};
extern TDaneLevelu* dayLengths[42];
void LoadDayLengths();

class TSpeedBanner {
 public:
  virtual ~TSpeedBanner() = default;
};
extern TSpeedBanner* speedBanner;

// Stand-in for the career's progress, the day lengths and the speed banner: the class,
// method and field names that start-up, play and the profile use, doing nothing yet.
// Replaced when career progression is built.
#pragma once

class TCareerProgress {
 public:
  virtual ~TCareerProgress() = default;

  // Stand-ins for the career day and season (they keep only the day and row): day and
  // row set, speed step 0; the next day, never past 41; 1 when the level score reaches
  // the day's primary goal.
  virtual void StartDay(int day, int row);
  virtual void NextDay();
  virtual void SpeedTick();
  virtual int GoalReached();

  int day = 0;
  int row = 0;   // difficulty row: 0 easy, 1 medium, 2 hard
  int speedStep = 0;
  int stepStart = 0;
  int backToShop = 0;   // the player left a lost day for the shop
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
  virtual void Start() {}
  virtual void Update() {}
};
extern TSpeedBanner* speedBanner;

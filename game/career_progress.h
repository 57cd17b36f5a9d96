// What changes from one career day to the next and within a day: the day and difficulty
// row, the speed step inside the day, the built-in egg tables that drive the spawner,
// the rank titles and the competition places; the day clocks; and the banner that shows
// when the eggs speed up.
#pragma once
#include "game/difficulty.h"
#include "game/saved_range.h"
#include "platform/draw.h"
#include "platform/text.h"

constexpr int kCareerDays = 42;      // 0 and 1 tutorial, 2-21 first season, 22-41 second
constexpr int kCareerRows = kDifficultyRows;   // the tables' rows, by DifficultyRow
constexpr int kSpeedSteps = 3;       // the egg speed stages inside a day
constexpr int kSpeedStepMillis = 60000;   // a step lasts a minute of play
constexpr int kRanks = 20;
constexpr int kPlaces = 20;          // competitors in a village competition
constexpr int kCareerTargetGames = 20;   // "Hit the target" follows the even days 2 to 40

// What a player's file keeps of the career's day, difficulty row and badges (one a target
// game at the most).
constexpr TSavedRange kCareerDayRange = {0, kCareerDays - 1};
constexpr TSavedRange kCareerRowRange = {0, kCareerRows - 1};
constexpr TSavedRange kBadgesRange = {0, kCareerTargetGames};

class TCareerProgress {
 public:
  TCareerProgress();   // fills the tables
  virtual ~TCareerProgress() = default;

  // 1 when the day's level score reaches the primary goal of (row, day).
  virtual int GoalReached();
  // The bonus the day's secondary goal pays (0, 250, 500 or 1000).
  virtual int BonusPoints();
  // The competition place 1-20 earned by the level score; also kept in `place`.
  virtual int CompetitionPlace();
  // The rank title and the next rank's threshold for the total score plus `extra`.
  virtual void UpdateRank(int extra);
  // A day starts at speed step 0 with its parameters in the spawner. Day and row outside
  // the tables are held to their nearest value.
  virtual void StartDay(int day, DifficultyRow row);
  // The next day (never past the last) at speed step 0.
  virtual void NextDay();
  // Once per frame of a career day: a minute after the step began the step rises (to 2 at
  // most), the spawner gets the new parameters and the speed banner shows.
  virtual void SpeedTick();
  // The parameters of (row, day, speed step) into the spawner; eggs already falling keep
  // their timing relative to the new speed.
  virtual void ApplyDayParameters();

  int day = 0;
  DifficultyRow row = DifficultyRow::kEasy;
  int speedStep = 0;
  int stepStart = 0;   // elapsed_millis when the current speed step began
  float speed[kCareerRows][kCareerDays][kSpeedSteps] = {};      // egg speed
  float interval[kCareerRows][kCareerDays][kSpeedSteps] = {};   // s between eggs of a burst
  float pause[kCareerRows][kCareerDays][kSpeedSteps] = {};      // s of quiet after a burst
  int burstMin[kCareerRows][kCareerDays] = {};
  int burstMax[kCareerRows][kCareerDays] = {};
  pf::Text rankTitles[kRanks];
  int rankThresholds[kRanks + 1] = {};   // the last: the threshold after the highest rank
  pf::Text rank;
  int nextRank = 0;
  int place = 0;
  int placeThresholds[kPlaces] = {};   // level scores above which places 20 .. 1 begin
  int backToShop = 0;   // the player left a failed day for the shop
};

extern TCareerProgress* careerProgress;

// One day's clock.
class TDaneLevelu {
 public:
  virtual ~TDaneLevelu() = default;
  int seconds = 0;
};

extern TDaneLevelu* dayLengths[kCareerDays];

// Fills the 42 day records from the built-in day lengths (the records live for the run).
void LoadDayLengths();

// The seconds of a day's clock (0 for a day outside the table or before the records are
// filled).
int DayLengthSeconds(int day);

// "Speed up" sliding right and fading in and out over 81 frames.
class TSpeedBanner {
 public:
  TSpeedBanner();   // loads its picture
  virtual ~TSpeedBanner() = default;
  // From the start again, even while showing.
  virtual void Start();
  // Once per frame after the play scene: moves, fades and, while active, draws.
  virtual void Update();
  virtual void Draw();

  float x = 0;
  int y = 0;
  float alpha = 0;
  float alphaStep = 0;
  pf::ImageRef image;
  int active = 0;
};

// A fresh banner for each career day; null between days.
extern TSpeedBanner* speedBanner;

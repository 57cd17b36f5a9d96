// The run's score, the current level's score, the player's money and the goal shown
// beside the score; the level statistics for the end-of-game board and the bonus goals;
// and the short pulse of the digits after each catch.
#pragma once
#include "game/saved_range.h"
#include "platform/draw.h"
#include "platform/text.h"
#include "platform/timebase.h"

// Far above any score or purse a player can reach, and far enough below 2^31 that adding
// a catch's points or a day's bonus can never overflow: what a player's file keeps of the
// totals, the level score and the money.
constexpr int kPointsBound = 1000000000;
constexpr TSavedRange kPointsRange = {-kPointsBound, kPointsBound};

class TScore {
 public:
  TScore() = default;
  virtual ~TScore() = default;
  // caught non-zero: a bad egg in the basket ends "only good eggs". caught 0 (broken):
  // a gold egg or cash ends "all bonuses", any egg below kind 5 ends "no broken eggs".
  virtual void SetFlags(int kind, int caught);
  // The texts of the "Game statistics" board; the groups fade in on the 100 Hz timer.
  virtual void DrawStatistics(const pf::TimerRef& fadeTimer);
  virtual void PulseInit();
  virtual void ResetAll();
  virtual void ResetLevel();
  virtual int Total();
  virtual void AddCatch(int kind);
  virtual void LoadDigits();
  virtual void Pulse();
  virtual void SetGoal(int points);
  virtual void ClearGoal();
  virtual void DrawMoney();
  // which 1: the total; any other value: the level score.
  virtual void DrawScore(int which);

  int total = 0;
  int levelScore = 0;
  int goal = 0;             // 0 or less: no goal shown
  int money = 0;
  pf::ImageRef bigDigits;   // 0-9, cell 10 the minus sign
  pf::ImageRef goalImage;   // the "Goal" label while a goal is set
  int growState = 0;        // 0 idle, 1 rising, -1 falling back
  int shrinkState = 0;      // 0 idle, 1 falling, -1 rising back
  float pulseAlpha = 0;
  float pulseYScale = 0;
  int pointsToGain = 0;     // points of every egg worth points laid since ResetLevel
  int goodEggsSpawned = 0;
  int bonusEggsSpawned = 0;
  int badEggsSpawned = 0;
  int onlyGoodFlag = 0;
  int allBonusesFlag = 0;
  int noBrokenFlag = 0;

 private:
  pf::ImageRef loadedGoalImage_;   // loaded at the first SetGoal and kept
  bool goalImageLoaded_ = false;
};

extern TScore* score;

// Draws the digits of a value of 0 or more from the last to the first: the last at x,
// each next one `step` further left, at least one digit. Returns the x of the place left
// of the first digit (where a sign or label goes).
double DrawDigitsLeftward(const pf::ImageRef& digits, int value, double x, double y, double step);

// The effectiveness shown on the statistics board: the total as a percentage of the
// points there were to gain, five characters of "%#.9g" ("0.000" when there were none).
pf::Text EffectivenessText(int total, int pointsToGain);

// The goals of every career day at every difficulty: a primary goal, the level score
// that passes the day, and a secondary goal whose fulfilment pays bonus points; and the
// "LEVEL GOALS" board that shows the current day's two goals.
#pragma once
#include <memory>
#include "game/career_progress.h"
#include "platform/draw.h"
#include "platform/text.h"

// Secondary goal kinds, judged by TCareerProgress::BonusPoints.
enum SecondaryKind {
  kBeatTheScore = 1,    // a level score above the secondary value
  kNoBrokenEggs = 2,    // no good egg broke on the floor
  kAllBonusEggs = 3,    // every bonus egg caught, at least one laid
  kOnlyGoodEggs = 4,    // no bad egg in the basket
};

// One day's goals at one difficulty.
class TCel {
 public:
  virtual ~TCel() = default;
  pf::Text primaryText;
  int primaryKind = 0;     // 1 in every record; nothing reads it
  int primaryPoints = 0;   // the level score that passes the day
  int reserved = 0;
  int festival = 0;        // 0 on the tutorial days, 1 on competition days
  pf::Text secondaryText;
  int secondaryKind = 0;   // SecondaryKind
  int secondaryValue = 0;  // the score to beat for kBeatTheScore; 0 otherwise
};

class TLevelGoals {
 public:
  TLevelGoals();   // reads the goal table
  virtual ~TLevelGoals() = default;
  // Makes the 3 x 42 records from the built-in goal table.
  virtual void ReadTable();
  // One frame of the board with the current day's goals: its alpha raised by 0.1 (not
  // held at 1; the drawing clamps it), the board at (400, 300). Blend and colour are the
  // caller's. The screen that shows it loads boardImage and sets boardAlpha to 0 first.
  virtual void DrawBoard();
  // The record of the career's current row and day; null when they are outside the table.
  TCel* CurrentGoal();

  std::unique_ptr<TCel> goals[kCareerRows][kCareerDays];   // [row][day]
  float boardAlpha = 0;
  pf::ImageRef boardImage;
};

extern TLevelGoals* levelGoals;

// The skip of a career day (Space on a tutorial day, Q in the pause): the clock stops at
// 0 and the points still missing to the current day's primary goal are paid into the
// level score, the total and the money as if caught. Nothing already earned is taken
// away, and a level score already past the goal stays as it is.
void SkipToDayGoal();

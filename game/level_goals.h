// Stand-in for the career's level goals: one day's goals at one difficulty, of which
// only the primary points are read so far. Replaced when the level goals are built.
#pragma once
#include "platform/draw.h"

class TCel {
 public:
  virtual ~TCel() = default;
  int primaryPoints = 0;
};

class TLevelGoals {
 public:
  virtual ~TLevelGoals() = default;
  // One frame of the goals board: its alpha raised by 0.1, the board at (400, 300).
  virtual void DrawBoard();

  TCel* goals[3][42] = {};   // [row][day]; null until the goal table is read
  float boardAlpha = 0;
  pf::ImageRef boardImage;
};
extern TLevelGoals* levelGoals;

// The thirteen egg kinds: their pictures and their points. Kinds 0 to 6 are good eggs,
// 7 and 8 bad (broken egg, stone), 9 to 12 bonuses (cash, diamond, the two spirals).
#pragma once
#include "platform/draw.h"

constexpr int kEggKindCount = 13;

class TEggKinds {
 public:
  TEggKinds() = default;
  virtual ~TEggKinds() = default;
  // Loads the pictures with their cells, flags and handles, sets the points, and reads
  // both rotation offset files. Called once after the graphics are open.
  virtual void Load();

  pf::ImageRef images[kEggKindCount];
  int points[kEggKindCount] = {};
};

extern TEggKinds* eggKinds;

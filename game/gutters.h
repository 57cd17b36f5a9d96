// The four gutters the eggs roll down: their front boards drawn over the eggs, the count
// of eggs laid on each, and the making of a new egg.
#pragma once
#include "platform/draw.h"

class TGutters {
 public:
  // Counters at 0, the pictures loaded (with the flags in force then) and the lift table set.
  TGutters();
  virtual ~TGutters() = default;
  virtual void ResetAllCounts();
  virtual void LoadImages();
  virtual void Draw();
  // That gutter's count for 1 to 4; the total for any other value.
  virtual int Count(int gutter);
  // The four gutter counts to 0; the total goes on.
  virtual void ResetGutterCounts();
  // A new egg of the kind at the top of the gutter. Called only by the egg spawner.
  virtual void Spawn(int gutter, int kind);

  int totalSpawned = 0;   // never reset after construction
  int gutter1Count = 0;
  int gutter3Count = 0;
  int gutter2Count = 0;
  int gutter4Count = 0;
  pf::ImageRef images[4];        // gutters 1, 3, 2, 4
  int kindYOffset[4][13] = {};   // extra y of an egg's picture, by gutter - 1 and kind
};

extern TGutters* gutters;

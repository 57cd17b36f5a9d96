// A countdown in whole seconds of the millisecond clock, shown as M:SS at the top right.
#pragma once
#include "platform/draw.h"

class TLevelTimer {
 public:
  TLevelTimer();   // loads the small digits
  virtual ~TLevelTimer() = default;
  virtual void Start(int seconds);
  // The next second ends a full second from now (after a pause or an overlay).
  virtual void Resume();
  // Takes off at most one second per call, once the next tick time has passed; then draws.
  virtual void Tick();
  virtual void Draw();
  // 1 once no time is left.
  virtual int IsOver();
  // 1 when fewer than 4 seconds are left: no more eggs are laid.
  virtual int LastSeconds();

  int seconds = 0;
  int nextTick = 0;
  pf::ImageRef smallDigits;   // 0-9, cell 10 the colon, cell 11 the money sign
};

extern TLevelTimer* levelTimer;

// The hero's eyes on the start picture: every 5 to 7 seconds they close and open again
// over half a second. The open eyes are part of the picture; only the closing frames
// are drawn.
#pragma once
#include "platform/draw.h"
#include "platform/timebase.h"

class TBlinkingEyes {
 public:
  TBlinkingEyes();   // loads the three pictures with the automatic flags
  virtual ~TBlinkingEyes() = default;
  // Restarts both timers when a blink is due, then draws the frame the frame timer has
  // reached, at the alpha and blend that the start menu left.
  virtual void Draw();

  pf::ImageRef eyeImages[3];   // half-closed, nearly closed, closed
  pf::TimerRef frameTimer;     // 10 frames a second
  pf::TimerRef blinkTimer;     // seconds since the last blink
  int x = 643;
  int y = 418;
  int frame = 4;
  int interval = 5;            // seconds from one blink to the next
  int minInterval = 5;
  int maxInterval = 7;
};

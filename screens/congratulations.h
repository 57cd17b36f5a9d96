// The career's reward screen: a picture fading in from black, a fanfare, and two lines
// of letters riding a wave, each letter trailing two faint copies and edged by two black
// ones. A click ends it.
#pragma once
#include "platform/text.h"
#include "platform/timebase.h"

// A line of letters on a sine wave driven by its own tick clock.
class TFloatingText {
 public:
  // The swing is half of `size` (whole pixels); the clock ticks `rate` times a second;
  // neighbouring letters are `phaseStep` degrees apart on the wave.
  TFloatingText(const pf::Text& text, int x, int y, int size, int rate, int phaseStep, float shadowOffset);
  virtual ~TFloatingText();   // stops the clock
  TFloatingText(const TFloatingText&) = delete;
  TFloatingText& operator=(const TFloatingText&) = delete;
  // The line once with the current font: ghosts 30 and 15 ticks behind at alpha 0.1 and
  // 0.3, two black shadows, then the letter in r, g, b. Leaves alpha 1 and colour white.
  virtual void Draw(int r, int g, int b);

  pf::Text text;
  pf::TimerRef timer;
  int length;
  int amplitude;
  int x, y;   // where the first letter's top-left corner rests
  int phaseStep;
  float shadowOffset;
};

// Runs the screen until a click; then one black frame, and the fanfare stops. Reason 1:
// first place after a day, 2: the first season completed, 3: the career finished.
void ShowCongratulations(int reason);

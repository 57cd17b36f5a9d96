// The maker's logo intro: about eight and a half seconds on a light blue-grey ground.
// A red shape fades in, a blue bar grows out of it, an arc is uncovered, seven letters
// drop in and bounce, and a slogan fades in. Each phase runs on a 1000 Hz tick clock
// that starts again at 0 when the phase changes.
#pragma once
#include "platform/draw.h"
#include "platform/timebase.h"

class TLogoIntro {
 public:
  TLogoIntro();            // loads the pictures and starts the clock
  virtual ~TLogoIntro();   // stops the clock
  virtual int Step();      // one frame; 1 once the intro is over
  virtual void NextPhase();
  // One frame of each phase, 0 to 7; each returns 1 when its phase is done.
  virtual int PhasePause();
  virtual int PhaseShapeFadeIn();
  virtual int PhaseBarGrow();
  virtual int PhaseArcUncover();
  virtual int PhaseFirstLetters();
  virtual int PhaseLastLetters();
  virtual int PhaseSloganStart();
  virtual int PhaseSlogan();

  pf::ImageRef shapeImage;
  pf::ImageRef arcImage;
  pf::ImageRef frameImage;
  pf::ImageRef letterImages[7];
  pf::ImageRef sloganImage;
  pf::TimerRef timer;
  int baseX = 122;
  int baseY = 200;
  int letterX[7] = {142, 222, 302, 382, 502, 542, 622};
  int letterY[7] = {230, 230, 230, 230, 215, 215, 215};
  int landedAt[7] = {-1, -1, -1, -1, -1, -1, -1};   // phase clock when the letter landed
  int phase = 0;

 private:
  int Clock() const;
  // The shape, the blue bar, the arc and the frame; a negative cover width hides the
  // arc from x + 540 leftward.
  void DrawLogo(float cover);
  void DrawLettersAtRest(int first, int last);
  // A falling or bouncing letter (1), or one at rest (0); `delay` ms before it falls.
  int DrawLetter(int i, double delay);
  void DrawSlogan(float alpha);
};

// Plays the intro from its first frame to its end.
void RunLogoIntro();

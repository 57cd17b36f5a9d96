// The loading screen: a picture, the maker's line and a bar that grows in 25 steps
// while the start-up loads; afterwards it fades to black and starts the intros.
#pragma once
#include "platform/draw.h"

class TLoadingScreen {
 public:
  TLoadingScreen();   // loads the picture; the graphics are open by then
  virtual ~TLoadingScreen() = default;
  // The intro jingle (left to play out on its own channel), then the maker's logo intro.
  static void PlayIntros();
  // Ten frames down to black, then the picture is released and the intros run.
  virtual void FadeOut();
  virtual void Draw();
  virtual void Step();
  virtual void Advance();   // Step, Draw and one paced frame

  int step = 0;
  int total = 25;
  pf::ImageRef image;
};

extern TLoadingScreen* loadingScreen;

// The relaxed mode's menu over the start screen: four pictures with their names, one per
// free game. It only reports the choice; the main loop opens and closes it and runs
// the games.
#pragma once
#include "platform/draw.h"

class TRelaxedMenu {
 public:
  TRelaxedMenu();   // loads the five pictures masked
  virtual ~TRelaxedMenu() = default;
  // The rows' pictures (the highlight under the hovered one) and their labels.
  virtual void Draw();
  // 0 nothing, else the pressed row counted from 1 at the top: 1 free eggs, 2 free cups,
  // 3 free target game, 4 the gun game. A press outside the four squares is swallowed.
  virtual int Update();

  pf::ImageRef targetImage;
  pf::ImageRef gunImage;
  pf::ImageRef henhouseImage;
  pf::ImageRef cupsImage;
  pf::ImageRef highlightImage;
  int left = 320;     // top-left corner of the first row
  int top = 170;
  int hovered[4] = {0, 0, 0, 0};
};

// Who made the game: eight pages, each a role above one or two names, growing and
// brightening over the sky, the clouds and the options screen's frame. The start
// screen shows them when the mouse has been still for a while; a typed key, a click or
// about 42 seconds end them, and the next run resumes where this one stopped.
#pragma once
#include "common/tiled_background.h"
#include "platform/draw.h"

class TCredits {
 public:
  TCredits() = default;   // made before the graphics open: loads nothing
  virtual ~TCredits() = default;
  virtual void Load();     // the sixteen pictures, centred, and the backdrop
  virtual void Draw();     // one frame of the current page
  virtual void Tick();     // one frame on; after 241 frames the next page
  virtual void Run();      // its own frame loop until a key, a click or 2521 frames
  virtual void Unload();

  pf::ImageRef nameImages[9];
  pf::ImageRef roleImages[7];
  TiledBackground background;
  // Where the last run stopped; only Tick changes them.
  int frameCount = 0;
  int page = 0;
  float scale = 1;
  float alpha = 0.4f;
};

extern TCredits* credits;

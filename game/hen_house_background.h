// The henhouse interior behind every play frame and every overlay over the play.
#pragma once
#include "common/tiled_background.h"

class THenHouseBackground {
 public:
  THenHouseBackground() = default;
  virtual ~THenHouseBackground() = default;
  virtual void Load();
  // Alpha blended at the given alpha, unrotated and unscaled, at the top-left corner.
  virtual void Draw(float alpha);

  TiledBackground background;
};

extern THenHouseBackground* henHouseBackground;

// The sky's nine drifting clouds in three rows, shared by every screen that shows the
// sky; their positions carry over from one screen to the next.
#pragma once
#include "platform/draw.h"
#include "platform/list.h"

class TDriftingCloud {
 public:
  // Centred on (centreX, centreY); the picture's handle is its top-left corner.
  TDriftingCloud(const pf::ImageRef& image, float delay, int centreX, int centreY);
  virtual ~TDriftingCloud() = default;
  virtual void Draw();
  // One move of 0.1 pixel once `delay` ms have passed; wraps at the screen's right edge.
  virtual void Update();

  pf::ImageRef image;
  float delay;     // milliseconds between two moves
  int y;
  int lastMove;    // elapsed_millis() of the last move
  float x;
};

class TCloudLayer {
 public:
  TCloudLayer() = default;
  virtual ~TCloudLayer();
  virtual void DrawAll();
  virtual void Add(const pf::ImageRef& image, int delayMs, int centreX, int centreY);
  virtual void UpdateAll();
  virtual void Load();

  pf::List<TDriftingCloud*> clouds;
  TDriftingCloud* current = nullptr;   // the cloud being visited
  pf::ImageRef cloudImages[3];
};

extern TCloudLayer* cloudLayer;

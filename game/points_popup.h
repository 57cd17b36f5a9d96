// The points of the last caught egg, rising and fading beside the basket.
#pragma once

class TPointsPopup {
 public:
  TPointsPopup() = default;
  virtual ~TPointsPopup() = default;
  virtual void Hide();
  // A catch of that kind at (x, y); it replaces the popup that is showing.
  virtual void Show(int kind, int x, int y);
  // Once per frame: rise, fade in then out, and draw while visible.
  virtual void Update();
  virtual void Draw();

  float x = 0;   // the right-most digit's top-left corner
  float y = 0;
  float alpha = 0;
  int phase = 0;     // 1 fading in, else fading out
  int visible = 0;
  int points = 0;
};

extern TPointsPopup* pointsPopup;

// A picture button with a hover picture and a label outlined in black, used by the
// players panel and the continue dialog.
#pragma once
#include "platform/draw.h"
#include "platform/text.h"

class LabelButton {
 public:
  LabelButton(const pf::ImageRef& image, const pf::ImageRef& hoverImage, const pf::Text& label, int x, int y,
              int labelDx, int labelDy);
  virtual ~LabelButton() = default;
  // The picture (the hover one while hovered) at (x, y) and the label in the current font.
  virtual void Draw();
  // The hover box is inset from the picture: x+10 to x+width-2, y+2 to y+height-10.
  virtual int IsMouseOver();

  pf::ImageRef image;
  pf::ImageRef hoverImage;
  int x = 0;
  int y = 0;
  pf::Text label;
  int labelDx = 0;
  int labelDy = 0;
  int hover = 0;
};

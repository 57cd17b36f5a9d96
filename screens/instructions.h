// How to play, as one picture before the first career day, with a "Don't show again"
// box and a next arrow. It also ends the book music that the first chapter left playing.
#pragma once
#include "platform/draw.h"
#include "platform/text.h"

class TCheckBox {
 public:
  TCheckBox();   // unticked, at (40, 545)
  virtual ~TCheckBox() = default;
  // Hit test, one toggle per press, then the box, its tick and its label.
  virtual void Update();

  pf::ImageRef boxImage;
  pf::ImageRef tickImage;
  int x = 40, y = 545;   // the box's top-left corner
  int ticked = 0;
  pf::Text label = u"Don't show again";
  int hovered = 0;
};

class TNextButton {
 public:
  TNextButton();   // the story book's arrow, at (670, 562)
  virtual ~TNextButton() = default;
  // Hit test and drawing; clicked only in the frame of the press.
  virtual void Update();

  pf::ImageRef image;
  int x = 670, y = 562;
  int clicked = 0;
  int hovered = 0;
};

// Runs the screen until the arrow, Escape or any typed key; 0 when "Don't show again" is
// ticked then (the caller stores it in the profile), else 1.
int ShowInstructions();

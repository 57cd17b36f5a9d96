// The small "Menu" picture at the bottom left of the play and mini-game screens. Its
// clicked flag is the running screen's quit request: screens and runners clear it, the
// button sets it, and they leave when it is set.
#pragma once
#include "platform/draw.h"

class TMenuButton {
 public:
  TMenuButton();   // loads the picture
  virtual ~TMenuButton() = default;
  // Hovered inside x+10 < mx < x+90, 550 < my < 582; a held left button sets clicked.
  virtual void Update();
  // The same with the pointer taken to be at (px, py).
  virtual void UpdateAt(int px, int py);
  virtual void Draw();
  virtual void Place(int side);   // (10, 550) whatever the side

  pf::ImageRef image;
  int hovered = 0;
  int x = 700;
  int y = 550;
  int clicked = 0;   // never cleared by the button itself
};

extern TMenuButton* menuButton;

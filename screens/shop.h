// Stand-in for the shop. Replaced when the shop is built.
#pragma once

class TShop {
 public:
  virtual ~TShop() = default;
  virtual void LoadImages();
};
extern TShop* shop;

// Stand-in for the shop. Replaced when the shop is built.
#pragma once
#include <memory>
#include "platform/list.h"
#include "platform/text.h"

// One shelf place.
struct TPozycjaPolki {
  int x = 0, y = 0;
  int occupied = 0;
  int item = 0;   // index into the sixteen items
  int price = 0;
};

class TShop {
 public:
  virtual ~TShop() = default;
  virtual void LoadImages();
  // Stand-in: one visit with the saved shelves when resuming at the shop, else a new
  // assortment; leaves the shelves as they are.
  virtual int Run(const std::shared_ptr<pf::List<pf::Text>>& saved);
  TPozycjaPolki shelves[8];
  int henBought = 0;   // a hen was bought; the career shows the book of eggs next
};
extern TShop* shop;

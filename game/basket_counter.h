// What an egg landing in the basket does: its catch sound, and for the two spirals their
// effect on the career's speed steps.
#pragma once

class TBasketCounter {
 public:
  TBasketCounter() = default;
  virtual ~TBasketCounter() = default;
  virtual void Catch(int kind);
};

extern TBasketCounter* basketCounter;

#include "game/basket_counter.h"

#include "game/career_progress.h"
#include "game/hen_house_sounds.h"

TBasketCounter* basketCounter = nullptr;

namespace {

// Henhouse sound slots of the catches.
constexpr int kStoneSound = 0;
constexpr int kGoodEggSound = 1;
constexpr int kRottenEggSound = 2;
constexpr int kBonusSound = 3;

}  // namespace

void TBasketCounter::Catch(int kind) {
  if (kind <= 6) {
    henHouseSounds->Play(kGoodEggSound);
  } else if (kind == 7) {
    henHouseSounds->Play(kRottenEggSound);
  } else if (kind == 8) {
    henHouseSounds->Play(kStoneSound);
  } else {
    henHouseSounds->Play(kBonusSound);
    // The speed-up spiral brings the next speed step at the next check; the slow-down
    // spiral takes one step back.
    if (kind == 11) careerProgress->stepStart -= kSpeedStepMillis;
    if (kind == 12 && careerProgress->speedStep > 0) careerProgress->speedStep -= 1;
  }
}

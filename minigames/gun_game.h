// "Doviriz Ire", the relaxed menu's rapid-fire game on the target field: for sixty
// seconds the left button held fires an egg at most every 200 ms where the cross-hair
// points, at the board in its nearest place. Holding heats the gun and a hot gun
// scatters its eggs; let go, it cools. Only the rings score, ten times their value. The
// game itself is THitTheTarget::PlayZivodudGun and its end board
// THitTheTarget::ShowGunSummary (minigames/hit_the_target.h); here are its gun, its
// bests and the lines its summary chooses between.
#pragma once
#include <vector>
#include "platform/text.h"

// The gun's heat and when it may fire. Times are whole milliseconds of the platform
// clock, compared across its wrap.
class TGun {
 public:
  static constexpr int kEggs = 350;
  static constexpr int kShotMillis = 200;      // at most one shot in this time
  static constexpr int kHeatStepMillis = 50;   // held: one step hotter in this time
  static constexpr int kCoolStepMillis = 25;   // let go: one step cooler in this time
  static constexpr float kHeatStep = 0.01f;

  virtual ~TGun() = default;
  // A cold gun whose last shot and heating lie long ago. A button already held (held
  // non-zero) must be let go before the gun fires.
  virtual void Start(int now, int held);
  // A new game on the same gun: cold again, the times kept.
  virtual void Restart(int held);
  // One frame: held, the heat rises a step once 50 ms have passed since the last step;
  // let go, it falls a step once 25 ms have passed since the last shot or cooling step.
  virtual void UpdateHeat(int now, int held);
  // Held (and pressed anew since the start), with more than 200 ms since the last shot
  // or cooling step.
  virtual int CanFire(int now, int held) const;
  virtual void Fired(int now);
  // Heat spreads the bearing up to 5 degrees either way...
  virtual double BearingSpread() const;
  // ...and the strength over 150 +- 150 (a cold gun throws at exactly 150).
  virtual int Strength() const;

  float heat = 0;       // 0 to 1
  int heatTime = 0;     // the last heating step; every frame with the button up
  int shotTime = 0;     // the last shot or cooling step
  int heldAtStart = 0;  // held since the game started: no shot until let go
};

// The bests after a game that ran to its end: a strictly higher score becomes the
// player's best (profile->mgPunktowMax, saved with the profile) and the best ever with
// the player's name (highScores, saved to data/hiscores.dat).
struct TGunBests {
  int newPersonalBest = 0;
  int newRecord = 0;
};
TGunBests RecordGunScore(int score);

// The summary's lines about the bests, top to bottom: the player's best or the news of a
// new one, then the best ever when it is not the player's new record and lies above 0.
std::vector<pf::Text> GunBestLines(int personalBest, int newPersonalBest, int newRecord, const pf::Text& bestName,
                                   int bestScore);

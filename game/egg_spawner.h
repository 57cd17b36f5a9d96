// Decides when the next egg is laid, on which gutter and of which kind. Eggs come in
// bursts on one gutter, one every `interval` ms; after a burst and a pause of at least
// `pause` ms the next burst goes to another gutter whose nest holds a hen. Also holds
// the egg speed that every egg in play reads each frame.
#pragma once
#include "game/play_frame.h"
#include "platform/text.h"

class TEggSpawner {
 public:
  TEggSpawner();
  virtual ~TEggSpawner() = default;
  // Once per frame, first among the play objects.
  virtual void Tick();
  // The kind of the next egg on that gutter.
  virtual int PickKind(int gutter);

  int interval = 0;       // ms between two eggs of a burst
  int lastEggTime = 0;    // elapsed_millis when the last egg was laid
  int pause = 0;          // ms after a burst's last egg before the next burst
  float speed = 0;        // egg speed in pixels per frame
  int burstLeft = 0;
  int gutter = 0;         // the current burst's gutter; 0 before the first
  int burstMin = 0;
  int burstMax = 0;
  int level = 0;
  PlayMode mode = PlayMode::kClassic;   // set by every play loop
  pf::Text baseSequences[4];   // career kind strings: small, big, average, regular hen
  pf::Text grainString;        // extra kinds bought with grain
  pf::Text cloverString;       // extra kinds bought with the lucky clover
};

extern TEggSpawner* eggSpawner;

// The extra kind strings for a grain or clover level 1 to 3; "" for any other level.
pf::Text GrainString(int level);
pf::Text CloverString(int level);

// The kind written by one character of a kind string: "0".."9" and "A".."C" for 10..12.
int KindOfChar(char16_t c);

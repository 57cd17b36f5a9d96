// What a dropped egg leaves on the henhouse floor: a splat, a chick that hatches and
// walks away, or a stone or bonus that tumbles towards the middle, shrinking and fading.
// Each is a TBreakEffect in breakEffectList; the one TBreakEffect `breakEffects` is the
// manager whose operations make, update, draw and remove them (its own fields are unused).
#pragma once
#include <memory>
#include "platform/draw.h"
#include "platform/list.h"

class TEgg;

// The floor pictures: 0 walking chick, 1 good-egg splat, 2 easter-egg splat, 3 broken-egg
// splat, 4 floor shadow (also under falling eggs), 5 hatching chick.
class TEffectImages {
 public:
  TEffectImages() = default;
  virtual ~TEffectImages() = default;
  virtual void Load();

  pf::ImageRef images[6];
};

extern TEffectImages* effectImages;

class TBreakEffect;
using TBreakEffectRef = std::shared_ptr<TBreakEffect>;

class TBreakEffect {
 public:
  enum Type { kChick = 0, kStone = 1, kBonus = 2, kSplat = 3, kBrokenSplat = 4 };

  TBreakEffect() = default;
  virtual ~TBreakEffect() = default;
  // Moves, ends and draws every effect of breakEffectList; once per play frame.
  virtual void UpdateAll();
  virtual void StartSplat(const TBreakEffectRef& e, int index, int x, int y, int dx, int dy);
  // One effect with its shadow.
  virtual void DrawEffect(const TBreakEffectRef& e);
  // The effect of a dropped egg, with its sound, appended to breakEffectList.
  virtual void AddForEgg(TEgg* egg);
  virtual void StartHatch(const TBreakEffectRef& e, int x, int y);
  virtual void RemoveEffect(const TBreakEffectRef& e);

  float x = 0, y = 0;
  float f = 0;            // cell + 1, or the bonus item's rotation in degrees
  float vx = 0, vy = 0;   // motion per frame
  float df = 0;           // change of f per frame
  float alphaStep = 0;    // stones and bonuses: per frame
  float scaleStep = 0;
  int type = kChick;
  int hatching = 0;       // chick: 1 until it has come out of the shell
  pf::ImageRef image;     // shared with effectImages or the egg's kind
  float alpha = 0;
  float scale = 0;        // stones and bonuses: drawing scale; chick: facing (+1 left half, -1 right)
};

extern TBreakEffect* breakEffects;
// The live effects; the play loops clear it between levels.
extern std::shared_ptr<pf::List<TBreakEffectRef>> breakEffectList;

// Stand-in for the target games (Free Hit and the gun game). Replaced when the target
// games are built.
#pragma once

class THitTheTarget {
 public:
  virtual ~THitTheTarget() = default;
  virtual void PlayFreeHit();
  virtual void PlayZivodudGun();
  // Stand-in: the game after an even career day; plays nothing.
  virtual void PlayCareerTarget();
  int zezezUruBadges = 0;   // won in the whole career
};
extern THitTheTarget* hitTheTarget;

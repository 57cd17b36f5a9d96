// Stand-in for the target games (Free Hit and the gun game). Replaced when the target
// games are built.
#pragma once

class THitTheTarget {
 public:
  virtual ~THitTheTarget() = default;
  virtual void PlayFreeHit();
  virtual void PlayZivodudGun();
};
extern THitTheTarget* hitTheTarget;

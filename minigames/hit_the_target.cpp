// Stand-in: see hit_the_target.h.
#include "minigames/hit_the_target.h"

THitTheTarget* hitTheTarget = nullptr;
void THitTheTarget::PlayFreeHit() {}
void THitTheTarget::PlayZivodudGun() {}
void THitTheTarget::PlayCareerTarget() {}

// Stand-in for the gun game's own parts; today it is reached through
// THitTheTarget::PlayZivodudGun (minigames/hit_the_target.h). Replaced when the gun game
// is built.
#pragma once

// Stand-in: see gun_game.h. The gun game's two methods of THitTheTarget do nothing yet.
#include "minigames/gun_game.h"

#include "minigames/hit_the_target.h"

void THitTheTarget::PlayZivodudGun() {}
int THitTheTarget::ShowGunSummary(int, int, int, int, int) { return 1; }

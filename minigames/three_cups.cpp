// Stand-in: see three_cups.h.
#include "minigames/three_cups.h"

TThreeCups* threeCups = nullptr;
void TThreeCups::LoadSounds() {}
void RunFreeCups() {}
int RunCareerCups() { return 0; }

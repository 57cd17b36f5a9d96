// Stand-in: see village_map.h.
#include "screens/village_map.h"

TVillageMap* villageMap = nullptr;
void TVillageMap::LoadImages() {}
void TVillageMap::LoadSounds() {}
int ShowCareerMap() { return 0; }

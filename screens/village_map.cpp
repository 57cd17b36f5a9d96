// Stand-in: see village_map.h.
#include "screens/village_map.h"

TVillageMap* villageMap = nullptr;

TVillageMap::TVillageMap() { ReadNames(); }

void TVillageMap::ReadNames() {
  static const char16_t* const kNames[20] = {
      u"Smallville", u"Eggville",    u"Farmville", u"Bloomville", u"Gardenville", u"Chickenville", u"Sunflowerville",
      u"Potville",   u"Silverville", u"Bestville", u"Huntville",  u"Roseville",   u"Grassville",   u"Henville",
      u"Playville",  u"Catville",    u"Dogville",  u"Birdville",  u"Danville",    u"Pellanstown",
  };
  for (int i = 0; i < 20; ++i) villageNames[i] = kNames[i];
}

void TVillageMap::LoadImages() {}
void TVillageMap::LoadSounds() {}
int ShowCareerMap() { return 0; }

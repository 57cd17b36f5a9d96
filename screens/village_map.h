// Stand-in for the village map, with the village names the level summary reads.
// Replaced when the village map is built.
#pragma once
#include "platform/text.h"

class TVillageMap {
 public:
  TVillageMap();
  virtual ~TVillageMap() = default;
  virtual void ReadNames();
  virtual void LoadImages();
  virtual void LoadSounds();
  int dayIndex = 0;   // the competition number minus 1: day - 2

  pf::Text villageNames[20];   // by village index: day - 2, or day - 22 from day 22 on
};
extern TVillageMap* villageMap;

// Stand-in: the map before a competition day with the day's goals; shows nothing.
int ShowCareerMap();

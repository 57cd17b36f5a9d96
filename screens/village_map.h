// Stand-in for the village map. Replaced when the village map is built.
#pragma once

class TVillageMap {
 public:
  virtual ~TVillageMap() = default;
  virtual void LoadImages();
  virtual void LoadSounds();
  int dayIndex = 0;   // the competition number minus 1: day - 2
};
extern TVillageMap* villageMap;

// Stand-in: the map before a competition day with the day's goals; shows nothing.
int ShowCareerMap();

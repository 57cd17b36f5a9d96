// Stand-in for the village map. Replaced when the village map is built.
#pragma once

class TVillageMap {
 public:
  virtual ~TVillageMap() = default;
  virtual void LoadImages();
  virtual void LoadSounds();
};
extern TVillageMap* villageMap;

// Stand-in for the three cups. Replaced when the three cups are built.
#pragma once

class TThreeCups {
 public:
  virtual ~TThreeCups() = default;
  virtual void LoadSounds();
};
extern TThreeCups* threeCups;
void RunFreeCups();
// Stand-in: the cups after an odd career day; plays nothing.
int RunCareerCups();

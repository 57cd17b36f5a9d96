// Stand-in for the career standings: only the 22 rows' data that the player's file saves
// and loads. Replaced when the standings are built.
#pragma once
#include "platform/text.h"

class TZawodnik {
 public:
  virtual ~TZawodnik() = default;
  pf::Text name;
  int reserved = 0;
  int points = 0;
};

class TStandings {
 public:
  TStandings();
  virtual ~TStandings();
  // Stand-in: the player in row 20, every row's points 0.
  virtual void Reset();
  TZawodnik* rows[22] = {};
  int playerRow = 20;
};
extern TStandings* standings;

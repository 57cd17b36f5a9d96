// Stand-in: see standings.h.
#include "game/standings.h"

TStandings* standings = nullptr;

TStandings::TStandings() {
  for (TZawodnik*& row : rows) row = new TZawodnik();
}

TStandings::~TStandings() {
  for (TZawodnik* row : rows) delete row;
}

void TStandings::Reset() {
  playerRow = 20;
  for (TZawodnik* row : rows) row->points = 0;
}

// Stand-in: see standings.h.
#include "game/standings.h"

TStandings* standings = nullptr;

TStandings::TStandings() {
  for (TZawodnik*& row : rows) row = new TZawodnik();
}

TStandings::~TStandings() {
  for (TZawodnik* row : rows) delete row;
}

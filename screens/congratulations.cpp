// Stand-in: see congratulations.h.
#include "screens/congratulations.h"

int ShowCongratulations(int) { return 0; }

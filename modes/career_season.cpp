// Stand-in: see career_season.h.
#include "modes/career_season.h"

int RunCareer(int) { return 0; }

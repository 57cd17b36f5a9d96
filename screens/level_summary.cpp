// Stand-in: see level_summary.h.
#include "screens/level_summary.h"

int ShowLevelSummary() { return 0; }

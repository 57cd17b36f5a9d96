// Stand-in: see instructions.h.
#include "screens/instructions.h"

int ShowInstructions() { return 1; }

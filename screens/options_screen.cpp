// Stand-in: see options_screen.h.
#include "screens/options_screen.h"

void RunOptionsScreen() {}

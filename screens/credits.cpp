// Stand-in: see credits.h.
#include "screens/credits.h"

TCredits* credits = nullptr;
void TCredits::Run() {}

// Stand-in: see career_progress.h.
#include "game/career_progress.h"

TCareerProgress* careerProgress = nullptr;
TDaneLevelu* dayLengths[42] = {};
void LoadDayLengths() {}
TSpeedBanner* speedBanner = nullptr;

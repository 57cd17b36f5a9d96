#include "game/session_flags.h"

int firstRunFlag = 0;
int showHighScoresFlag = 0;

/*
 * Defines the session flags, both starting with no request pending.
 */
#include "game/session_flags.h"

int firstRunFlag = 0;
std::optional<Difficulty> showHighScoresFlag;

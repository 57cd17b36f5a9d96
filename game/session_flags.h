// Flags that carry a request from one part of a session to the start screen's loop.
#pragma once
#include <optional>
#include "game/difficulty.h"

// firstRunFlag: with no player yet, the start button asks for a name first, and the
// chosen mode starts by itself once the name is confirmed.
constexpr int kFirstRunNone = 0;
constexpr int kFirstRunAskingName = 1;     // the players panel asks for the first name
constexpr int kFirstRunNameConfirmed = 2;  // the main loop presses the start button itself

extern int firstRunFlag;          // kFirstRun...
// showHighScoresFlag: empty, or the difficulty of the career table that a total entered;
// the start screen then shows the high scores on that table.
extern std::optional<Difficulty> showHighScoresFlag;

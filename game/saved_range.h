// The values a number of the player's file may hold, both ends included. Loading holds
// every number to its range (game/profile.cpp), so the play code never meets a value the
// game itself could not have reached. Each range is stated once, beside the live value it
// bounds (kLivesRange in game/lives.h, the boosts' in game/catcher.h...), and named by
// the tables that read or copy that value.
#pragma once

struct TSavedRange {
  double low, high;
  constexpr bool Holds(double v) const { return v >= low && v <= high; }
};

constexpr TSavedRange kFlagRange = {0, 1};   // a yes-or-no field: 0 or 1

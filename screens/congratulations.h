// Stand-in for the congratulations screen. Nothing calls it yet. Replaced when the
// congratulations screen is built.
#pragma once

// Stand-in: reason 1 first place, 2 the first season done, 3 the career done; shows
// nothing.
int ShowCongratulations(int reason);

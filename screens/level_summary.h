// The "Level summary" after a career day's clock ran out, over the frozen henhouse: the
// goals page (the primary goal, the score and the verdict; when passed, the secondary
// goal, its verdict and the bonus), the rank page, and from day 2 on the competition
// place with the season's standings. Judges the day, pays the bonus once and scores the
// competition of a passed day; a typed character or a left click turns the pages.
#pragma once

// Returns 0 once the player has stepped through the pages.
int ShowLevelSummary();

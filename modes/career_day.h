// One day of the career in the henhouse: the player catches eggs until the day's clock
// runs out, and the level summary judges the day. A missed goal or the last life lost
// ends the attempt in a game-over with penalties, and the player retries the day, goes
// back to the shop or quits.
#pragma once

// The day time and start score that mean "a day started afresh".
constexpr int kFreshDay = -100;

// mode 1 day 0, 2 day 1 (the tutorial days, which show the goals board before play), 0 a
// competition day. time: seconds on the clock, or kFreshDay for the day's length plus the
// shop's extra seconds; startScore: the level score to begin with, or kFreshDay for 0.
// Returns 0 once the day is passed or left. The caller reads the outcome from shared
// state: the menu button's clicked flag (quit to the menu) and careerProgress->backToShop
// (the player went back to the shop after losing); neither set means passed. The lives
// are those of the day's start after a lost attempt, so they are never dead on return.
int PlayCareerDay(int mode, int time, int startScore);

// 1 when a shop visit comes right before the day (days 3 to 21 and 23 to 40), so that a
// lost attempt can go back to it.
int ShopBeforeDay(int day);

// The primary goal of the current career day (0 when there is none).
int CareerDayGoalPoints();

// What a lost attempt costs: the level score comes off the money, the level score and
// 25000 more off the total, neither below 0; the level score starts again from 0.
void ChargeLostAttempt();

// The career's total into the high-score table of the career's difficulty, which is then
// saved; nothing with a total of 0 or less. Returns the entry's place, -1 for none; an
// entry sets showHighScoresFlag to that table's difficulty.
int EnterCareerHighScore();

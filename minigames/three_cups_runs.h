// The three cups played round by round: after the career's odd days for money, and
// freely from the relaxed menu for points. A round runs through its phases (stake, show
// the egg, shuffle, pick, reveal, open all), each a screen loop of its own.
#pragma once

// The career's game: the day's row sets the rounds, speeds and stakes; a win pays the
// stake times the row's multiplier. Esc in the stake or pick phase, or the menu button,
// sets the quit request (the menu button's clicked flag) and ends the game. Money that
// no longer covers the row's lowest stake ends the game at once, without the request.
int RunCareerCups();

// The relaxed menu's game: the total starts at 500 points, each round costs the chosen
// box (50, 100 or 250, slow to fast) and a right pick pays twice that. Rounds go on until
// Esc or the menu button; the points may fall below 0.
int RunFreeCups();

// The row of the cups table that a career day plays: two days a row, from day 5 on.
int CareerCupsRow(int day);

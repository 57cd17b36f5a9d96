// Classic play: endless egg catching through the twenty levels of a difficulty, three
// lives, pause, the high-score entry and the saved game that can be continued later;
// and Free Eggs, the same henhouse without goals or an end, where the player picks the
// level with Space and Ctrl and leaves with Escape.
#pragma once

// A classic game, new (isNew 1) or continued from the current player's profile, with
// its bookkeeping in the profile; the title music stops first and plays again after.
void RunClassic(int isNew);

// The level loop of one classic game, until the last life is lost or the player quits
// through the pause menu. Returns 1 when the game was lost. `continuedFrom` is the saved
// total a continued game started from (its entry in the high scores is replaced rather
// than joined by a second one); -1 for a new game.
int PlayClassicGame(int continuedFrom = -1);

// Free Eggs; the caller has prepared the level, the score and the lives.
void PlayFreeEggs();

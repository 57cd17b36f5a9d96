// The overlays that stop the egg catching for a moment over the frozen henhouse: the
// pause, the pause menu, the ready/go start of a level, game over, the new high score
// and the end-of-game statistics. Each runs its own frame loop until it ends and ends
// the program on a window-close request.
#pragma once
#include "platform/audio.h"
#include "platform/draw.h"

// The overlays' pictures and jingles, each loaded at its first use and kept until
// teardown empties the record.
struct TOverlayMedia {
  pf::ImageRef board;        // handle at its centre: pause menu and goals board
  pf::ImageRef cornerBoard;  // handle at its top-left corner: statistics
  pf::ImageRef ready;
  pf::ImageRef go;
  pf::ImageRef gameOver;
  pf::ImageRef newHiscore;
  pf::SoundRef gameOverJingle;
  pf::SoundRef hiscoreJingle;
};
extern TOverlayMedia overlayMedia;

// P in a play loop (and a career day losing focus). Leaving through the menu button sets
// its clicked flag; otherwise the pointer goes back to the centre. The spawner's and the
// speed step's time bases skip the paused time.
void PauseGame(int mode);
// Mode 0 classic, 1 career, 2 career after a lost day (offers "Back to the shop"), 3 a
// lost career day that no shop visit precedes (Resume and Quit only).
// Returns 0 Resume, 1 Quit to menu, 2 Back to the shop.
int ShowPauseMenu(int mode);
// hud 1 classic and Free Eggs, 2 career; showGoals non-zero shows the goals board first.
int ShowReadyGo(int hud, int showGoals);
// Mode 2: a lost career day. Also stops the level music and stands the boy in the centre.
int ShowGameOver(int mode);
// Mode 2: a career total entered the high-score table. The entry's place is not shown.
int ShowNewHiscore(int mode, int entry = 0);
// Mode 1: the end of a classic game or of Free Eggs.
int ShowGameStatistics(int mode);

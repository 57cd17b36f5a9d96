// The overlays that stop the egg catching for a moment over the frozen henhouse: the
// pause, the pause menu, the ready/go start of a level, game over, the new high score
// and the end-of-game statistics. Each runs its own frame loop until it ends and ends
// the program on a window-close request.
#pragma once
#include "game/play_frame.h"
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

// The pause menu's kinds: what it offers and the lines under its items.
enum class PauseMenuKind {
  kClassic = 0,         // Escape in classic play
  kCareer = 1,          // Escape on a career day, or its pause left through the menu button
  kLostDay = 2,         // a lost career day: also "Back to the shop"
  kLostDayNoShop = 3,   // a lost career day that no shop visit precedes: Resume and Quit only
};

// The pause menu's answers.
enum class PauseMenuAnswer {
  kResume = 0,
  kQuitToMenu = 1,
  kBackToShop = 2,
};

// P in a play loop (and a career day losing focus); the mode changes nothing. Leaving
// through the menu button sets its clicked flag; otherwise the pointer goes back to the
// centre. The spawner's and the speed step's time bases skip the paused time.
void PauseGame(PlayMode mode);
// Runs until an item is clicked; Resume also puts the pointer back in the centre.
PauseMenuAnswer ShowPauseMenu(PauseMenuKind kind);
// The level display of the play mode behind it; showGoals non-zero shows the goals board
// first.
int ShowReadyGo(PlayMode hud, int showGoals);
// A lost career day. Also stops the level music and stands the boy in the centre.
int ShowGameOver(PlayMode mode);
// A career total entered the high-score table. The entry's place is not shown.
int ShowNewHiscore(PlayMode mode, int entry = 0);
// The end of a classic game or of Free Eggs.
int ShowGameStatistics(PlayMode mode);

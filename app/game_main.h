// The game program's body: the start-up in its fixed order, then the start screen's
// main loop (game/main_loop.h), and the title music that the runners share.
#pragma once
#include "platform/audio.h"
#include "platform/font.h"

extern pf::FontRef font14;        // gfx/comic.ttf, smooth, at 14, 16 and 24 pixels
extern pf::FontRef font16;
extern pf::FontRef font24;
extern pf::FontRef defaultFont;   // the platform's built-in font
extern pf::SoundRef titleMusic;
extern pf::ChannelRef musicChannel;   // the game's one music channel, null until music starts
extern int fullScreenDepth;       // 32; after a full-screen start the depth found, 0 for none
extern int firstRunFlag;          // 1 while the first name is asked for, 2 once it is confirmed
extern int showHighScoresFlag;    // set by the career when a total entered a table

// Never returns: the program ends through end_program.
[[noreturn]] void GameMain();

void LoadTitleMusic();
// Starts the title music at 0.2 x musicVol (nothing at volume 0); a music channel that
// still plays is stopped first, so no looping channel is ever lost.
void PlayTitleMusic();
void StopTitleMusic();   // musicChannel keeps the stopped channel

// The start-up's stages, in the order GameMain runs them (tests run some of them).
void StartPlatform();       // embedded logo, platform services, title, random seed
void CreateGameObjects();   // target media, lists, options, the 27 role objects
void OpenGameGraphics();    // window, or full screen at the first depth offering 800 x 600
void RunLoadingSteps();     // loading screen, fonts and the 25 steps behind the bar
void CreateStartScreen();   // start menu, continue dialog, maker logo, title music
// Frees every object that CreateGameObjects and the later stages made (tests).
void DestroyGameObjects();

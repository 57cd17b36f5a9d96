// The game program's body: the start-up in its fixed order, then the start screen's
// main loop (app/main_loop.h).
#pragma once

// Never returns: the program ends through end_program.
[[noreturn]] void GameMain();

// The start-up's stages, in the order GameMain runs them (tests run some of them).
// CreateWorld (app/world.h) comes second: target media, lists, options, the role objects.
void StartPlatform();       // embedded logo, platform services, title, random seed
void OpenGameGraphics();    // window, or full screen at the first depth offering 800 x 600
void CreateMainLoop();      // the start screen's main loop object
void RunLoadingSteps();     // loading screen, fonts and the 25 steps behind the bar
void CreateStartScreen();   // start menu, continue dialog, maker logo, title music

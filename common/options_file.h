// The game's settings and their file data/options.ini: seven plain lines in a fixed
// order, read once at start-up and written when the options screen closes.
#pragma once

extern int fullScreen;    // 1 full screen, 0 a window
extern float soundVol;    // effects volume 0..1 (PlayEffect, common/effect_sound.h)
extern float musicVol;    // music volume 0..1
extern int moveLUC;       // virtual-key codes of the four corner keys
extern int moveLLC;
extern int moveRUC;
extern int moveRLC;
// Not saved: the colour depth the start-up found offering 800 x 600 full screen (32 until
// it looks, 0 for none), which the options screen uses when full screen is switched on.
extern int fullScreenDepth;

// Sets the defaults, then reads the file line by line in its fixed order; a line that
// is out of place, or holds a value out of range, leaves that setting at its default.
void LoadOptions();
// Writes the seven lines (volumes as whole percents); a failed write keeps the old file.
void SaveOptions();

// The frame service: graphics modes, the 800 x 600 canvas, pacing, window state.
#pragma once
#include "text.h"

namespace pf {

void set_app_title(const Text& title);     // may be called before any window exists
int count_graphics_modes();
// Fills the mode's size, depth (bits per pixel) and refresh rate; false for a bad index.
bool get_graphics_mode(int index, int& width, int& height, int& depth, int& hz);
// depth 0 opens a window, else full screen. Closes open graphics first and resets the
// drawing state (blend 1, white colour, black clear and mask colours, alpha 1, no
// rotation, scale 1, automatic image flags 3, built-in font). Images stay drawable.
bool open_graphics(int width, int height, int depth, int hz, int flags);
void close_graphics();
bool graphics_open();
int graphics_width();
int graphics_height();
// -1 paces 60 frames a second (16, 17, 17 ms), 1 waits for the vertical blank, 0 never waits.
// The canvas keeps its pixels across a flip.
void flip_frame(int sync);
int close_requested();   // returns and clears a window-close request
int app_suspended();     // 1 while the window is inactive

}  // namespace pf

// The game's fonts, loaded by the first loading step and used by every screen.
#pragma once
#include "platform/font.h"

extern pf::FontRef font14;        // gfx/comic.ttf, smooth, at 14, 16 and 24 pixels
extern pf::FontRef font16;
extern pf::FontRef font24;
extern pf::FontRef defaultFont;   // the platform's built-in font

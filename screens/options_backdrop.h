// The framed picture that the options screen and the credits share, over the stretched
// sky and the drifting clouds.
#pragma once
#include "common/tiled_background.h"

// The 13 pieces of gfx/backgrounds/opcje, masked: the frame's clear centre shows the sky.
TiledBackground LoadOptionsBackdrop();
// The sky stretched over the screen, the clouds moved and drawn, then the frame; the
// caller's blend and alpha apply, the scale is 1 afterwards.
void DrawOptionsBackdrop(const TiledBackground& frame);

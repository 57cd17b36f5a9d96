// The game's characters and eggs as drawing calls, for any picture that shows them
// (instructions, celebrations, title art) so they look the same everywhere.
#pragma once

#include <cairo.h>

namespace art {

enum class PellanPose { UpperLeft, UpperRight, LowerLeft, LowerRight, Centre };
// Pellan as he stands in the henhouse, in the play screen's coordinates: the centre pose
// stands about x 340-460, y 280-512. Translate and scale to place him elsewhere.
void draw_pellan(cairo_t* cr, PellanPose pose);
// Egg kind 0..12 as it rolls in play (about 12x16 for the big eggs), centred on the origin.
void draw_egg_kind(cairo_t* cr, int kind);
// A hen sitting on straw, facing left, body centred on the origin; about 84x64.
void draw_sitting_hen(cairo_t* cr, bool white);

// A slate in a wooden frame filling (x, y, w, h), dark enough for white writing.
void chalkboard(cairo_t* cr, double x, double y, double w, double h);

}  // namespace art

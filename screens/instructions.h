// Stand-in for the instructions pages. Nothing calls them yet. Replaced when the
// instructions are built.
#pragma once

// Stand-in: the instructions before the first career day. Returns 0 when "Don't show
// again" was ticked, else 1; shows nothing and returns 1.
int ShowInstructions();

// Stand-in for the instructions pages. Nothing calls them yet. Replaced when the
// instructions are built.
#pragma once

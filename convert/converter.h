// gfxconvert: turns every ".jp2" file under gfx/ into a PNG beside it, showing the
// last processed file and a running count in a small window.
#pragma once
#include "platform/gui.h"
#include "platform/text.h"

// The label with the last processed file and its result, the label with the count,
// and the number of ".jp2" files processed so far (converted or not).
extern pf::GadgetRef fileLabel;
extern pf::GadgetRef countLabel;
extern int convertedCount;

// Starts the services, opens the progress window and walks "gfx"; returns 0.
int ConverterMain();
// Walks one folder depth first in the order the system lists it; returns 0. The files
// are decoded several at a time, and written and reported in walk order. Raises
// "failed to read current directory" when the folder cannot be listed.
int ConvertFolder(const pf::Text& dir);

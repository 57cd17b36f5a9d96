// data/profiles.ini: the name of the player to load at the next start, one plain line.
#pragma once
#include "platform/text.h"

// "" when the file cannot be read.
pf::Text LoadLastPlayerName();
// Replaces the file whole; when it cannot be written the old one stays and the failure
// is reported on standard error.
void SaveLastPlayerName(const pf::Text& name);

// Stand-in for the level summary after a career day's clock ran out. Replaced when the
// level summary is built.
#pragma once

// Stand-in: shows nothing.
int ShowLevelSummary();

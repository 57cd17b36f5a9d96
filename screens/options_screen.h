// Stand-in for the options screen. Replaced when the options screen is built.
#pragma once

void RunOptionsScreen();

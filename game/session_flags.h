// Flags that carry a request from one part of a session to the start screen's loop.
#pragma once

extern int firstRunFlag;          // 1 while the first name is asked for, 2 once it is confirmed
extern int showHighScoresFlag;    // set by the career when a total entered a table

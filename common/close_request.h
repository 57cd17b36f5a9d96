// A window-close request ends the program at once, from whichever full-screen loop sees
// it, nothing saved: every loop that flips frames calls this once per frame.
#pragma once
#include "platform/frame.h"
#include "platform/runtime.h"

inline void EndOnCloseRequest() {
  if (pf::close_requested()) pf::end_program();
}

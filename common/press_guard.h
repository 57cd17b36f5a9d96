// A press acts on a control only when it began on it: a screen calls this once a frame
// with whether the pointer is over one of its controls.
#pragma once
#include "platform/input.h"

// While the left button is held with the pointer over none of the controls, the press is
// let go: the button reads as up until it is pressed again, so a press dragged onto a
// control afterwards does nothing there.
inline void LetGoPressBegunElsewhere(bool overControl) {
  if (!overControl && pf::mouse_down(1)) pf::flush_mouse();
}

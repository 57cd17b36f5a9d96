// SDL key events to Windows virtual-key codes (the codes the game's key queries use).
#pragma once
#include <SDL.h>

#include "platform/backend/backend.h"

namespace pf::internal {

// The virtual-key code of a key event, 0 for keys without one. The keypad reads as
// Home, End, Page Up, Page Down, arrows, Clear, Insert and Delete when the event's
// modifiers have NumLock off.
int virtual_key(const SDL_Keysym& key);

// The canvas's place inside a window: scaled to fit, centred.
struct Letterbox {
  double scale, x, y;
};
Letterbox letterbox(int out_w, int out_h, int canvas_w, int canvas_h);

// Turns SDL's input events into input state: keys by the table, typed text, the pointer
// through the letterbox into canvas pixels, buttons as the game numbers them.
class EventTranslator {
 public:
  // `window_*` is the window's size, `canvas_*` the canvas's. False for events that are
  // no input (the caller handles window events).
  bool apply(const SDL_Event& e, InputState& in, int window_w, int window_h, int canvas_w, int canvas_h);

 private:
  int pressed_vk_[SDL_NUM_SCANCODES] = {};   // what each held key's press reported
};

}  // namespace pf::internal

// Polled input over the state the backends fill. Every query first handles pending
// window messages, as the game's loops expect.
#include <algorithm>
#include "platform/backend/backend.h"
#include "platform/input.h"

namespace pf {
namespace internal {

namespace {

// Key codes 1 to 255 are valid; 0 and anything from 256 up are ignored, so no query or event
// indexes past the arrays.
bool valid_key(int vk) { return vk >= 1 && vk < InputState::kKeys; }
// Buttons 1 to 3 are valid, so slot 0 of the button arrays is never used.
bool valid_button(int b) { return b >= 1 && b < InputState::kButtons; }

// The control character Windows types for a key, 0 for none.
int control_char(int vk, bool ctrl) {
  // Backspace (8), Tab (9), Return (13) and Escape (27) type their own codes with or without Ctrl.
  switch (vk) {
    case 8: case 9: case 13: case 27: return vk;
    default: break;
  }
  // Ctrl+letter types 1 to 26: Ctrl+C, code 67, gives 67 - 65 + 1 = 3.
  if (ctrl && vk >= 'A' && vk <= 'Z') return vk - 'A' + 1;
  return 0;
}

}  // namespace

void InputState::key_event(int vk, bool pressed, bool repeat, bool ctrl) {
  if (!valid_key(vk)) return;
  if (!pressed) {
    key_held[vk] = false;
    return;
  }
  // Auto-repeat is not a press: holding a key must not count as several hits.
  if (!repeat) {
    ++key_hits[vk];
    key_held[vk] = true;
  }
  // Repeats still queue the control character, so holding Backspace deletes again and again while
  // counting as one hit.
  if (int c = control_char(vk, ctrl)) typed.push_back(c);
}

void InputState::type_char(int code) {
  // Zero and negative codes are dropped, because get_char answers 0 for an empty queue.
  if (code > 0) typed.push_back(code);
}

void InputState::button_event(int button, bool pressed) {
  if (!valid_button(button)) return;
  if (pressed) {
    ++button_hits[button];
    button_held[button] = true;
  } else {
    button_held[button] = false;
  }
}

void InputState::move_to(int x, int y, int width, int height) {
  // The max keeps the upper bound from falling below 0 on a zero-sized canvas; on an 800-wide
  // canvas x = 900 becomes 799.
  mouse_x = std::clamp(x, 0, std::max(0, width - 1));
  mouse_y = std::clamp(y, 0, std::max(0, height - 1));
}

void InputState::flush_keys() {
  std::fill(std::begin(key_hits), std::end(key_hits), 0);
  std::fill(std::begin(key_held), std::end(key_held), false);
  typed.clear();
}

void InputState::flush_mouse() {
  std::fill(std::begin(button_hits), std::end(button_hits), 0);
  std::fill(std::begin(button_held), std::end(button_held), false);
}

void InputState::reset() { *this = InputState(); }

}  // namespace internal

// Returns the presses counted since the last call and clears them: two presses between calls give
// 2, then 0.
int key_hit(int key) {
  pump_messages();
  if (!internal::valid_key(key)) return 0;
  internal::InputState& in = internal::input_state();
  int n = in.key_hits[key];
  in.key_hits[key] = 0;
  return n;
}

int key_down(int key) {
  pump_messages();
  if (!internal::valid_key(key)) return 0;
  return internal::input_state().key_held[key] ? 1 : 0;
}

int mouse_hit(int button) {
  pump_messages();
  if (!internal::valid_button(button)) return 0;
  internal::InputState& in = internal::input_state();
  int n = in.button_hits[button];
  in.button_hits[button] = 0;
  return n;
}

int mouse_down(int button) {
  pump_messages();
  if (!internal::valid_button(button)) return 0;
  return internal::input_state().button_held[button] ? 1 : 0;
}

int mouse_x() {
  pump_messages();
  return internal::input_state().mouse_x;
}

int mouse_y() {
  pump_messages();
  return internal::input_state().mouse_y;
}

// Characters come out in the order they were typed.
int get_char() {
  pump_messages();
  internal::InputState& in = internal::input_state();
  if (in.typed.empty()) return 0;
  int c = in.typed.front();
  in.typed.pop_front();
  return c;
}

void flush_keys() {
  // Pumping first means messages already waiting are cleared too, instead of arriving just after
  // the flush.
  pump_messages();
  internal::input_state().flush_keys();
}

void flush_mouse() {
  pump_messages();
  internal::input_state().flush_mouse();
}

}  // namespace pf

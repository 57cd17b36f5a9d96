// SDL keys to Windows virtual-key codes. Letters follow the keyboard layout (the key
// that types "a" is A), everything else its position.
#include "platform/backend_sdl/keymap.h"

#include <algorithm>
#include <cmath>
#include "platform/text.h"

namespace pf::internal {
namespace {

struct KeyEntry {
  SDL_Scancode scancode;
  int vk;            // the code reported
  int vk_no_numlock; // keypad keys with NumLock off; 0 = the same as vk
};

// Mouse buttons (1, 2, 4, 5, 6) and the unsided Shift, Ctrl and Alt (16, 17, 18) never
// report, so that a scan from the lowest code finds a key that has a name.
static const KeyEntry kKeyTable[] = {
    {SDL_SCANCODE_BACKSPACE,        8,   0},  // Backspace
    {SDL_SCANCODE_TAB,              9,   0},  // Tab
    {SDL_SCANCODE_RETURN,          13,   0},  // Enter
    {SDL_SCANCODE_KP_ENTER,        13,   0},  // keypad Enter
    {SDL_SCANCODE_PAUSE,           19,   0},  // Pause
    {SDL_SCANCODE_CAPSLOCK,        20,   0},  // Caps Lock
    {SDL_SCANCODE_ESCAPE,          27,   0},  // Escape
    {SDL_SCANCODE_SPACE,           32,   0},  // Space
    {SDL_SCANCODE_PAGEUP,          33,   0},  // Page Up
    {SDL_SCANCODE_PAGEDOWN,        34,   0},  // Page Down
    {SDL_SCANCODE_END,             35,   0},  // End
    {SDL_SCANCODE_HOME,            36,   0},  // Home
    {SDL_SCANCODE_LEFT,            37,   0},  // Left
    {SDL_SCANCODE_UP,              38,   0},  // Up
    {SDL_SCANCODE_RIGHT,           39,   0},  // Right
    {SDL_SCANCODE_DOWN,            40,   0},  // Down
    {SDL_SCANCODE_PRINTSCREEN,     44,   0},  // Print Screen
    {SDL_SCANCODE_INSERT,          45,   0},  // Insert
    {SDL_SCANCODE_DELETE,          46,   0},  // Delete
    {SDL_SCANCODE_0,               48,   0},  // digit 0 (by position)
    {SDL_SCANCODE_1,               49,   0},  // digit 1 (by position)
    {SDL_SCANCODE_2,               50,   0},  // digit 2 (by position)
    {SDL_SCANCODE_3,               51,   0},  // digit 3 (by position)
    {SDL_SCANCODE_4,               52,   0},  // digit 4 (by position)
    {SDL_SCANCODE_5,               53,   0},  // digit 5 (by position)
    {SDL_SCANCODE_6,               54,   0},  // digit 6 (by position)
    {SDL_SCANCODE_7,               55,   0},  // digit 7 (by position)
    {SDL_SCANCODE_8,               56,   0},  // digit 8 (by position)
    {SDL_SCANCODE_9,               57,   0},  // digit 9 (by position)
    {SDL_SCANCODE_A,               65,   0},  // A, when the layout's key is no Latin letter
    {SDL_SCANCODE_B,               66,   0},  // B, when the layout's key is no Latin letter
    {SDL_SCANCODE_C,               67,   0},  // C, when the layout's key is no Latin letter
    {SDL_SCANCODE_D,               68,   0},  // D, when the layout's key is no Latin letter
    {SDL_SCANCODE_E,               69,   0},  // E, when the layout's key is no Latin letter
    {SDL_SCANCODE_F,               70,   0},  // F, when the layout's key is no Latin letter
    {SDL_SCANCODE_G,               71,   0},  // G, when the layout's key is no Latin letter
    {SDL_SCANCODE_H,               72,   0},  // H, when the layout's key is no Latin letter
    {SDL_SCANCODE_I,               73,   0},  // I, when the layout's key is no Latin letter
    {SDL_SCANCODE_J,               74,   0},  // J, when the layout's key is no Latin letter
    {SDL_SCANCODE_K,               75,   0},  // K, when the layout's key is no Latin letter
    {SDL_SCANCODE_L,               76,   0},  // L, when the layout's key is no Latin letter
    {SDL_SCANCODE_M,               77,   0},  // M, when the layout's key is no Latin letter
    {SDL_SCANCODE_N,               78,   0},  // N, when the layout's key is no Latin letter
    {SDL_SCANCODE_O,               79,   0},  // O, when the layout's key is no Latin letter
    {SDL_SCANCODE_P,               80,   0},  // P, when the layout's key is no Latin letter
    {SDL_SCANCODE_Q,               81,   0},  // Q, when the layout's key is no Latin letter
    {SDL_SCANCODE_R,               82,   0},  // R, when the layout's key is no Latin letter
    {SDL_SCANCODE_S,               83,   0},  // S, when the layout's key is no Latin letter
    {SDL_SCANCODE_T,               84,   0},  // T, when the layout's key is no Latin letter
    {SDL_SCANCODE_U,               85,   0},  // U, when the layout's key is no Latin letter
    {SDL_SCANCODE_V,               86,   0},  // V, when the layout's key is no Latin letter
    {SDL_SCANCODE_W,               87,   0},  // W, when the layout's key is no Latin letter
    {SDL_SCANCODE_X,               88,   0},  // X, when the layout's key is no Latin letter
    {SDL_SCANCODE_Y,               89,   0},  // Y, when the layout's key is no Latin letter
    {SDL_SCANCODE_Z,               90,   0},  // Z, when the layout's key is no Latin letter
    {SDL_SCANCODE_LGUI,            91,   0},  // left system key
    {SDL_SCANCODE_RGUI,            92,   0},  // right system key
    {SDL_SCANCODE_APPLICATION,     93,   0},  // Application (menu)
    {SDL_SCANCODE_KP_0,            96,  45},  // keypad 0; Insert with NumLock off
    {SDL_SCANCODE_KP_1,            97,  35},  // keypad 1; End with NumLock off
    {SDL_SCANCODE_KP_2,            98,  40},  // keypad 2; Down with NumLock off
    {SDL_SCANCODE_KP_3,            99,  34},  // keypad 3; Page Down with NumLock off
    {SDL_SCANCODE_KP_4,           100,  37},  // keypad 4; Left with NumLock off
    {SDL_SCANCODE_KP_5,           101,  12},  // keypad 5; Clear with NumLock off
    {SDL_SCANCODE_KP_6,           102,  39},  // keypad 6; Right with NumLock off
    {SDL_SCANCODE_KP_7,           103,  36},  // keypad 7; Home with NumLock off
    {SDL_SCANCODE_KP_8,           104,  38},  // keypad 8; Up with NumLock off
    {SDL_SCANCODE_KP_9,           105,  33},  // keypad 9; Page Up with NumLock off
    {SDL_SCANCODE_KP_MULTIPLY,    106,   0},  // keypad *
    {SDL_SCANCODE_KP_PLUS,        107,   0},  // keypad +
    {SDL_SCANCODE_KP_MINUS,       109,   0},  // keypad -
    {SDL_SCANCODE_KP_PERIOD,      110,  46},  // keypad .; Delete with NumLock off
    {SDL_SCANCODE_KP_DIVIDE,      111,   0},  // keypad /
    {SDL_SCANCODE_F1,             112,   0},  // F1
    {SDL_SCANCODE_F2,             113,   0},  // F2
    {SDL_SCANCODE_F3,             114,   0},  // F3
    {SDL_SCANCODE_F4,             115,   0},  // F4
    {SDL_SCANCODE_F5,             116,   0},  // F5
    {SDL_SCANCODE_F6,             117,   0},  // F6
    {SDL_SCANCODE_F7,             118,   0},  // F7
    {SDL_SCANCODE_F8,             119,   0},  // F8
    {SDL_SCANCODE_F9,             120,   0},  // F9
    {SDL_SCANCODE_F10,            121,   0},  // F10
    {SDL_SCANCODE_F11,            122,   0},  // F11
    {SDL_SCANCODE_F12,            123,   0},  // F12
    {SDL_SCANCODE_F13,            124,   0},  // F13
    {SDL_SCANCODE_F14,            125,   0},  // F14
    {SDL_SCANCODE_F15,            126,   0},  // F15
    {SDL_SCANCODE_F16,            127,   0},  // F16
    {SDL_SCANCODE_F17,            128,   0},  // F17
    {SDL_SCANCODE_F18,            129,   0},  // F18
    {SDL_SCANCODE_F19,            130,   0},  // F19
    {SDL_SCANCODE_F20,            131,   0},  // F20
    {SDL_SCANCODE_F21,            132,   0},  // F21
    {SDL_SCANCODE_F22,            133,   0},  // F22
    {SDL_SCANCODE_F23,            134,   0},  // F23
    {SDL_SCANCODE_F24,            135,   0},  // F24
    {SDL_SCANCODE_NUMLOCKCLEAR,   144,   0},  // Num Lock
    {SDL_SCANCODE_SCROLLLOCK,     145,   0},  // Scroll Lock
    {SDL_SCANCODE_LSHIFT,         160,   0},  // left Shift
    {SDL_SCANCODE_RSHIFT,         161,   0},  // right Shift
    {SDL_SCANCODE_LCTRL,          162,   0},  // left Ctrl
    {SDL_SCANCODE_RCTRL,          163,   0},  // right Ctrl
    {SDL_SCANCODE_LALT,           164,   0},  // left Alt
    {SDL_SCANCODE_RALT,           165,   0},  // right Alt
    {SDL_SCANCODE_SEMICOLON,      186,   0},  // ;
    {SDL_SCANCODE_EQUALS,         187,   0},  // =
    {SDL_SCANCODE_COMMA,          188,   0},  // ,
    {SDL_SCANCODE_MINUS,          189,   0},  // -
    {SDL_SCANCODE_PERIOD,         190,   0},  // .
    {SDL_SCANCODE_SLASH,          191,   0},  // /
    {SDL_SCANCODE_GRAVE,          192,   0},  // `
    {SDL_SCANCODE_LEFTBRACKET,    219,   0},  // [
    {SDL_SCANCODE_BACKSLASH,      220,   0},  // backslash
    {SDL_SCANCODE_NONUSHASH,      220,   0},  // the ISO key beside Enter
    {SDL_SCANCODE_RIGHTBRACKET,   221,   0},  // ]
    {SDL_SCANCODE_APOSTROPHE,     222,   0},  // '
    {SDL_SCANCODE_NONUSBACKSLASH, 226,   0},  // the ISO key beside left Shift
};

// Left 1, right 2, middle 3, as the game counts them.
int game_button(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    default: return 0;
  }
}

}  // namespace

int virtual_key(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);
  bool numlock = (key.mod & KMOD_NUM) != 0;
  for (const KeyEntry& e : kKeyTable) {
    if (e.scancode != key.scancode) continue;
    return !numlock && e.vk_no_numlock ? e.vk_no_numlock : e.vk;
  }
  return 0;
}

Letterbox letterbox(int out_w, int out_h, int canvas_w, int canvas_h) {
  double scale = std::min(double(out_w) / canvas_w, double(out_h) / canvas_h);
  if (scale <= 0) scale = 1;
  return {scale, (out_w - canvas_w * scale) / 2, (out_h - canvas_h * scale) / 2};
}

bool EventTranslator::apply(const SDL_Event& e, InputState& in, int window_w, int window_h, int canvas_w,
                            int canvas_h) {
  auto pointer = [&](int wx, int wy) {
    Letterbox lb = letterbox(window_w, window_h, canvas_w, canvas_h);
    in.move_to(int(std::floor((wx - lb.x) / lb.scale)), int(std::floor((wy - lb.y) / lb.scale)), canvas_w,
               canvas_h);
  };
  switch (e.type) {
    case SDL_KEYDOWN: {
      SDL_Scancode sc = e.key.keysym.scancode;
      int vk = virtual_key(e.key.keysym);
      if (!e.key.repeat && sc >= 0 && sc < SDL_NUM_SCANCODES) pressed_vk_[sc] = vk;
      Uint16 mod = e.key.keysym.mod;
      bool ctrl = (mod & KMOD_CTRL) && !(mod & KMOD_ALT);   // Ctrl+Alt is AltGr: no control character
      in.key_event(vk, true, e.key.repeat != 0, ctrl);
      return true;
    }
    case SDL_KEYUP: {
      // Release what the press reported, even if NumLock changed while the key was held.
      SDL_Scancode sc = e.key.keysym.scancode;
      int vk = virtual_key(e.key.keysym);
      if (sc >= 0 && sc < SDL_NUM_SCANCODES && pressed_vk_[sc]) {
        vk = pressed_vk_[sc];
        pressed_vk_[sc] = 0;
      }
      in.key_event(vk, false, false, false);
      return true;
    }
    case SDL_TEXTINPUT:
      // Typed characters are 16-bit codes: one beyond that range (its surrogate pair)
      // is not typed at all.
      for (char16_t c : text_from_utf8(e.text.text)) {
        if (c < 0xD800 || c > 0xDFFF) in.type_char(c);
      }
      return true;
    case SDL_MOUSEMOTION:
      pointer(e.motion.x, e.motion.y);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      pointer(e.button.x, e.button.y);
      in.button_event(game_button(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
      return true;
    default:
      return false;
  }
}

}  // namespace pf::internal

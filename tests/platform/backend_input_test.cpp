// Input: the queries' semantics over scripted frames, and SDL's events mapped to the
// game's virtual-key codes, characters and buttons.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "platform/backend/backend.h"
#include "platform/backend_sdl/keymap.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/timebase.h"
#include "support/headless_session.h"

namespace {

using test::HeadlessSession;

std::vector<int> drain_chars() {
  std::vector<int> out;
  while (int c = pf::get_char()) out.push_back(c);
  return out;
}

TEST(Input, HitsCountPressesAndAreClearedByReading) {
  HeadlessSession s;
  // Frame 0 gets two taps of Return and one click of button 1; the first query below applies them,
  // so every count is read within frame 0.
  pf::headless::script().at(0).tap(pf::VK_RETURN).tap(pf::VK_RETURN).click(1);
  EXPECT_EQ(pf::key_hit(pf::VK_RETURN), 2);
  EXPECT_EQ(pf::key_hit(pf::VK_RETURN), 0) << "reading clears the count";
  EXPECT_EQ(pf::key_down(pf::VK_RETURN), 1) << "a tap holds the key until the next frame";
  EXPECT_EQ(pf::mouse_hit(1), 1);
  EXPECT_EQ(pf::mouse_hit(1), 0) << "the second call in a frame gives 0";
  // Moving to frame 1 applies the release half of each tap and click.
  pf::flip_frame(-1);
  EXPECT_EQ(pf::key_down(pf::VK_RETURN), 0);
  EXPECT_EQ(pf::mouse_down(1), 0);
  // Codes outside the key table, both negative and above 255, read as 0 instead of indexing past
  // it; the buttons below get the same check.
  for (int code : {0, -1, 256, 1000}) EXPECT_EQ(pf::key_hit(code), 0) << code;
  for (int button : {0, 4, -1}) EXPECT_EQ(pf::mouse_hit(button), 0) << button;
}

TEST(Input, FlushClearsHeldStatesUntilTheNextPress) {
  struct Case {
    const char* name;
    bool mouse;
  };
  // The same sequence runs once for the Space key and once for mouse button 1, and the lambdas
  // choose the matching script step and query.
  for (const Case& c : {Case{"keys", false}, Case{"mouse", true}}) {
    SCOPED_TRACE(c.name);
    HeadlessSession s;
    auto& sc = pf::headless::script();
    auto down = [&](int f) { return c.mouse ? sc.at(f).press(1) : sc.at(f).down(pf::VK_SPACE); };
    auto up = [&](int f) { return c.mouse ? sc.at(f).release(1) : sc.at(f).up(pf::VK_SPACE); };
    auto held = [&] { return c.mouse ? pf::mouse_down(1) : pf::key_down(pf::VK_SPACE); };
    auto hits = [&] { return c.mouse ? pf::mouse_hit(1) : pf::key_hit(pf::VK_SPACE); };
    // Script: pressed on frame 0, released on frame 3, pressed again on frame 4, so the flush
    // happens while the key is physically held.
    down(0);
    up(3);
    down(4);
    EXPECT_EQ(held(), 1);
    c.mouse ? pf::flush_mouse() : pf::flush_keys();
    EXPECT_EQ(held(), 0) << "flushed while held";
    EXPECT_EQ(hits(), 0);
    // Two flips reach frame 2, where the key is still down from frame 0; a flush must suppress it
    // until a real new press.
    pf::flip_frame(-1);
    pf::flip_frame(-1);
    EXPECT_EQ(held(), 0) << "still held physically, but no new press yet";
    // Frame 3 brings the release.
    pf::flip_frame(-1);
    pf::flip_frame(-1);   // frame 4: released on 3, pressed again on 4
    EXPECT_EQ(held(), 1);
    EXPECT_EQ(hits(), 1);
  }
}

TEST(Input, FlushKeysEmptiesTheTypedCharacters) {
  HeadlessSession s;
  pf::headless::script().at(0).type(u"ab");
  pf::flush_keys();
  EXPECT_EQ(pf::get_char(), 0);
  EXPECT_EQ(pf::key_hit('A'), 0);
}

TEST(Input, TypedCharactersIncludeControlCharacters) {
  struct Case {
    const char* name;
    std::vector<int> keys_held;   // held from frame 0
    std::vector<int> taps;        // frame 1
    std::u16string typed;         // frame 1, after the taps
    std::vector<int> expected;
  };
  // Ctrl with a letter types the letter's code minus 64: 'C' (67) gives 3 and 'Z' (90) gives 26; a
  // letter or Space tap alone types nothing, because only typed text adds printable characters.
  const Case cases[] = {
      {"Enter", {}, {pf::VK_RETURN}, u"", {13}},
      {"Backspace", {}, {pf::VK_BACK}, u"", {8}},
      {"Escape", {}, {pf::VK_ESCAPE}, u"", {27}},
      {"Tab", {}, {pf::VK_TAB}, u"", {9}},
      {"Ctrl+C", {pf::VK_LCONTROL}, {'C'}, u"", {3}},
      {"right Ctrl+Z", {pf::VK_RCONTROL}, {'Z'}, u"", {26}},
      {"a letter key alone types nothing", {}, {'C'}, u"", {}},
      {"Space key alone types nothing", {}, {pf::VK_SPACE}, u"", {}},
      {"text in order", {}, {}, u"Ab \u0105", {'A', 'b', ' ', 0x105}},
      {"keys before text", {}, {pf::VK_BACK}, u"x", {8, 'x'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessSession s;
    auto& sc = pf::headless::script();
    // Held keys go on frame 0, and taps and text on frame 1, so a modifier is down before the
    // letter it changes.
    for (int k : c.keys_held) sc.at(0).down(k);
    for (int k : c.taps) sc.at(1).tap(k);
    if (!c.typed.empty()) sc.at(1).type(c.typed);
    // Pumping here applies frame 0 on its own, before the flip to frame 1.
    pf::pump_messages();
    pf::flip_frame(-1);
    // drain_chars queries, which applies frame 1; the order of the taps and then the text is kept
    // in the result.
    EXPECT_EQ(drain_chars(), c.expected);
  }
}

TEST(Input, TypedLettersAlsoPressTheirKeys) {
  HeadlessSession s;
  pf::headless::script().at(0).type(u"Anna");
  // Letters press their upper-case key code whatever their case, so "Anna" hits 'A' twice ('A' and
  // 'a') and 'N' twice.
  EXPECT_EQ(pf::key_hit('A'), 2);
  EXPECT_EQ(pf::key_hit('N'), 2);
  EXPECT_EQ(drain_chars(), (std::vector<int>{'A', 'n', 'n', 'a'}));
  pf::flip_frame(-1);
  // The keys that typing pressed are released again by the next frame.
  EXPECT_EQ(pf::key_down('N'), 0);
}

TEST(Input, AutoRepeatRepeatsCharactersButIsNoPress) {
  HeadlessSession s;
  pf::internal::InputState& in = pf::internal::input_state();
  // A first press followed by two events whose third argument marks them as repeats: one hit,
  // three characters.
  in.key_event(pf::VK_BACK, true, false, false);
  in.key_event(pf::VK_BACK, true, true, false);
  in.key_event(pf::VK_BACK, true, true, false);
  EXPECT_EQ(pf::key_hit(pf::VK_BACK), 1);
  EXPECT_EQ(pf::key_down(pf::VK_BACK), 1);
  EXPECT_EQ(drain_chars(), (std::vector<int>{8, 8, 8}));
  // The flush clears the held state while the key is still physically down.
  pf::flush_keys();
  in.key_event(pf::VK_BACK, true, true, false);   // still held after a flush: repeats go on
  EXPECT_EQ(pf::key_down(pf::VK_BACK), 0) << "a repeat is no new press";
  EXPECT_EQ(pf::key_hit(pf::VK_BACK), 0);
}

TEST(Input, MovingTheMouseShowsAtOnceAndStaysOnTheCanvas) {
  HeadlessSession s;
  pf::move_mouse(123, 456);
  EXPECT_EQ(pf::mouse_x(), 123);
  EXPECT_EQ(pf::mouse_y(), 456);
  // Frame 1 moves the pointer to (900, -5), outside the 800 x 600 canvas, and each axis is
  // clamped: x to 799, y to 0.
  pf::headless::script().at(1).move(900, -5);
  pf::flip_frame(-1);
  EXPECT_EQ(pf::mouse_x(), 799);
  EXPECT_EQ(pf::mouse_y(), 0);
}

TEST(Input, WindowCloseAndFocusComeFromTheScript) {
  HeadlessSession s;
  auto& sc = pf::headless::script();
  // Close and loss of focus both arrive on frame 1, and focus comes back on frame 2, so suspension
  // lasts exactly one frame.
  sc.at(1).close().focus(false);
  sc.at(2).focus(true);
  // Still frame 0: frame 1's events are not applied yet.
  EXPECT_EQ(pf::close_requested(), 0);
  EXPECT_EQ(pf::app_suspended(), 0);
  pf::flip_frame(-1);
  EXPECT_EQ(pf::app_suspended(), 1);
  EXPECT_EQ(pf::close_requested(), 1);
  EXPECT_EQ(pf::close_requested(), 0) << "reading clears the request";
  pf::flip_frame(-1);
  EXPECT_EQ(pf::app_suspended(), 0);
}

TEST(Input, EventsOfFramesWithoutAQueryArriveAtTheNextQuery) {
  HeadlessSession s;
  auto& sc = pf::headless::script();
  sc.at(1).tap(pf::VK_ESCAPE);
  // The tap is on frame 1, and the first query comes at frame 5; it applies frames 1 to 5
  // together, so both the press and the release arrive.
  for (int i = 0; i < 5; ++i) pf::flip_frame(-1);   // loading steps ask nothing
  EXPECT_EQ(pf::key_hit(pf::VK_ESCAPE), 1);
  EXPECT_EQ(pf::key_down(pf::VK_ESCAPE), 0) << "press and release both arrived";
}

TEST(Input, ALongScriptAppliesEachEventOnceInItsOwnFrame) {
  HeadlessSession s;
  auto& sc = pf::headless::script();
  constexpr int kFrames = 3000;
  // Frame f places the pointer at (f % 800, f / 800); for example frame 1700 gives (100, 2).
  for (int f = 0; f < kFrames; ++f) sc.at(f).move(f % 800, f / 800);
  sc.at(kFrames).tap(pf::VK_SPACE);
  for (int f = 0; f < kFrames; ++f) {
    ASSERT_EQ(pf::mouse_x(), f % 800) << "frame " << f;
    ASSERT_EQ(pf::mouse_y(), f / 800) << "frame " << f;
    pf::flip_frame(-1);
  }
  // After 3000 flips the session is in frame 3000, where Space was tapped.
  EXPECT_EQ(pf::key_hit(pf::VK_SPACE), 1);
  // An event added to the frame under way, after that frame's first query, comes with
  // the next query; one added to the next frame waits for it.
  sc.at(pf::headless::frame()).tap(pf::VK_RETURN);
  // This event is scheduled for the frame after the current one.
  sc.at(pf::headless::frame() + 1).tap(pf::VK_ESCAPE);
  // Return was added to the current frame after that frame's first query at the line above, and it
  // still arrives with this query.
  EXPECT_EQ(pf::key_hit(pf::VK_RETURN), 1);
  EXPECT_EQ(pf::key_hit(pf::VK_ESCAPE), 0);
  pf::flip_frame(-1);
  EXPECT_EQ(pf::key_hit(pf::VK_ESCAPE), 1);
  EXPECT_EQ(pf::key_hit(pf::VK_RETURN), 0) << "applied once only";
}

TEST(Input, TimersTickOnlyWhenInputIsPumped) {
  HeadlessSession s;
  // The test reads 100 as ticks per virtual second, since 60 flips must yield 100 ticks.
  pf::TimerRef t = pf::create_timer(100);
  for (int i = 0; i < 60; ++i) pf::flip_frame(-1);   // one virtual second
  EXPECT_EQ(pf::timer_ticks(t), 0) << "flips do not pump";
  // Any input query pumps, and the result is not needed here.
  pf::key_hit(pf::VK_SPACE);
  EXPECT_EQ(pf::timer_ticks(t), 100) << "the pump catches up every period at once";
  pf::stop_timer(t);
}

// SDL's side: the table and the event translation, without a window.

SDL_Keysym keysym(SDL_Scancode sc, SDL_Keycode sym, Uint16 mod = 0) {
  // The struct is zero-initialised, so fields that are not set below stay 0.
  SDL_Keysym k{};
  k.scancode = sc;
  k.sym = sym;
  k.mod = mod;
  return k;
}

TEST(SdlKeys, MapToVirtualKeyCodes) {
  struct Case {
    const char* name;
    SDL_Keysym key;
    int vk;
  };
  // Mapping follows the scancode for digits and the keypad: with no NumLock, keypad 9 maps to 33
  // even though its keycode is SDLK_KP_9. Letters follow the layout's keycode (physical Q typing
  // 'a' gives 'A'), and fall back to the scancode when the keycode is outside a to z.
  const Case cases[] = {
      {"Enter", keysym(SDL_SCANCODE_RETURN, SDLK_RETURN), 13},
      {"keypad Enter", keysym(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), 13},
      {"Escape", keysym(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), 27},
      {"Space", keysym(SDL_SCANCODE_SPACE, SDLK_SPACE), 32},
      {"Left", keysym(SDL_SCANCODE_LEFT, SDLK_LEFT), 37},
      {"Down", keysym(SDL_SCANCODE_DOWN, SDLK_DOWN), 40},
      {"Home", keysym(SDL_SCANCODE_HOME, SDLK_HOME), 36},
      {"digit 1 by position", keysym(SDL_SCANCODE_1, SDLK_AMPERSAND), 49},
      {"letter by layout", keysym(SDL_SCANCODE_Q, SDLK_a), 'A'},
      {"letter by position when the layout has none", keysym(SDL_SCANCODE_W, 0x446), 'W'},
      {"left Ctrl", keysym(SDL_SCANCODE_LCTRL, SDLK_LCTRL), 162},
      {"right Ctrl", keysym(SDL_SCANCODE_RCTRL, SDLK_RCTRL), 163},
      {"left Shift", keysym(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT), 160},
      {"right Alt", keysym(SDL_SCANCODE_RALT, SDLK_RALT), 165},
      {"F1", keysym(SDL_SCANCODE_F1, SDLK_F1), 112},
      {"F24", keysym(SDL_SCANCODE_F24, SDLK_F24), 135},
      {"grave", keysym(SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE), 192},
      {"ISO extra key", keysym(SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS), 226},
      {"keypad 7 NumLock on", keysym(SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM), 103},
      {"keypad 7 NumLock off", keysym(SDL_SCANCODE_KP_7, SDLK_HOME), 36},
      {"keypad 1 NumLock off", keysym(SDL_SCANCODE_KP_1, SDLK_END), 35},
      {"keypad 9 NumLock off", keysym(SDL_SCANCODE_KP_9, SDLK_KP_9), 33},
      {"keypad 3 NumLock off", keysym(SDL_SCANCODE_KP_3, SDLK_KP_3), 34},
      {"keypad 8 NumLock off", keysym(SDL_SCANCODE_KP_8, SDLK_KP_8), 38},
      {"keypad 5 NumLock off", keysym(SDL_SCANCODE_KP_5, SDLK_KP_5), 12},
      {"keypad 0 NumLock on", keysym(SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NUM), 96},
      {"keypad 0 NumLock off", keysym(SDL_SCANCODE_KP_0, SDLK_KP_0), 45},
      {"keypad . NumLock on", keysym(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM), 110},
      {"keypad . NumLock off", keysym(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD), 46},
      {"keypad * either way", keysym(SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY), 106},
      {"a key without a code", keysym(SDL_SCANCODE_VOLUMEUP, SDLK_VOLUMEUP), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(pf::internal::virtual_key(c.key), c.vk) << c.name;
}

// Codes the Windows table gives to mouse buttons and to the unsided modifiers are never
// reported, so a scan for the lowest pressed code finds a key with a name.
TEST(SdlKeys, NoScancodeReportsMouseOrUnsidedModifierCodes) {
  for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
    // SDLK_UNKNOWN forces the mapping to rely on the scancode and modifier alone, and both NumLock
    // states are scanned because the keypad maps differently in each.
    for (Uint16 mod : {Uint16(0), Uint16(KMOD_NUM)}) {
      int vk = pf::internal::virtual_key(keysym(SDL_Scancode(sc), SDLK_UNKNOWN, mod));
      for (int never : {1, 2, 4, 5, 6, 16, 17, 18}) EXPECT_NE(vk, never) << "scancode " << sc;
    }
  }
}

// Both the union's type and the key member's type are set, and state is derived from the type so a
// KEYDOWN always reads as pressed.
SDL_Event key_event(Uint32 type, SDL_Keysym k, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.type = type;
  e.key.keysym = k;
  e.key.repeat = repeat;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

SDL_Event button_event(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

TEST(SdlEvents, ButtonsAreNumberedLeftRightMiddle) {
  struct Case {
    const char* name;
    Uint8 sdl_button;
    int game_button;
  };
  const Case cases[] = {{"left", SDL_BUTTON_LEFT, 1}, {"right", SDL_BUTTON_RIGHT, 2}, {"middle", SDL_BUTTON_MIDDLE, 3}};
  for (const Case& c : cases) {
    // A fresh state and translator for each case keep buttons held in earlier cases out of the
    // check.
    pf::internal::InputState in;
    pf::internal::EventTranslator t;
    // The window and canvas are both 800 x 600, so the pointer position needs no scaling.
    t.apply(button_event(SDL_MOUSEBUTTONDOWN, c.sdl_button, 10, 10), in, 800, 600, 800, 600);
    // Only index 1 to 3 are checked, and exactly one of them must be held.
    for (int b = 1; b <= 3; ++b) EXPECT_EQ(in.button_held[b], b == c.game_button) << c.name << " button " << b;
  }
}

TEST(SdlEvents, PointerGoesThroughTheLetterbox) {
  struct Case {
    const char* name;
    int window_w, window_h, x, y;
    int canvas_x, canvas_y;
  };
  const Case cases[] = {
      {"window", 800, 600, 123, 456, 123, 456},
      {"1920x1080 centre", 1920, 1080, 960, 540, 400, 300},
      {"1920x1080 left bar clamps", 1920, 1080, 100, 540, 0, 300},
      {"1920x1080 right edge", 1920, 1080, 1679, 1079, 799, 599},
      {"1600x1200 doubled", 1600, 1200, 801, 3, 400, 1},
  };
  for (const Case& c : cases) {
    pf::internal::InputState in;
    pf::internal::EventTranslator t;
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = c.x;
    e.motion.y = c.y;
    t.apply(e, in, c.window_w, c.window_h, 800, 600);
    EXPECT_EQ(in.mouse_x, c.canvas_x) << c.name;
    EXPECT_EQ(in.mouse_y, c.canvas_y) << c.name;
  }
}

TEST(SdlEvents, RepeatsAndControlCharactersFromKeyEvents) {
  pf::internal::InputState in;
  pf::internal::EventTranslator t;
  // The sequence is Enter, a repeat of Enter, left Ctrl+C, then right Ctrl with right Alt on C;
  // only the first three type a character.
  t.apply(key_event(SDL_KEYDOWN, keysym(SDL_SCANCODE_RETURN, SDLK_RETURN)), in, 800, 600, 800, 600);
  t.apply(key_event(SDL_KEYDOWN, keysym(SDL_SCANCODE_RETURN, SDLK_RETURN), true), in, 800, 600, 800, 600);
  t.apply(key_event(SDL_KEYDOWN, keysym(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL)), in, 800, 600, 800, 600);
  t.apply(key_event(SDL_KEYDOWN, keysym(SDL_SCANCODE_C, SDLK_c, KMOD_RCTRL | KMOD_RALT)), in, 800, 600, 800, 600);
  EXPECT_EQ(in.key_hits[13], 1) << "the repeat is no press";
  EXPECT_EQ(std::vector<int>(in.typed.begin(), in.typed.end()), (std::vector<int>{13, 13, 3}))
      << "Ctrl+Alt (AltGr) types no control character";
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "\xC4\x85\xF0\x9F\x98\x80z");   // a-ogonek, an emoji, z
  // Clearing first means only the text event's characters are compared.
  in.typed.clear();
  t.apply(text, in, 800, 600, 800, 600);
  // The test expects the emoji to give no code at all, so only the a-ogonek and 'z' arrive.
  EXPECT_EQ(std::vector<int>(in.typed.begin(), in.typed.end()), (std::vector<int>{0x105, 'z'}));
}

TEST(SdlEvents, AKeyPressedWithNumLockOffIsReleasedAsPressed) {
  pf::internal::InputState in;
  pf::internal::EventTranslator t;
  // Without KMOD_NUM, keypad 7 presses VK_HOME.
  t.apply(key_event(SDL_KEYDOWN, keysym(SDL_SCANCODE_KP_7, SDLK_KP_7)), in, 800, 600, 800, 600);
  EXPECT_TRUE(in.key_held[pf::VK_HOME]);
  // NumLock was switched on while the key was held.
  t.apply(key_event(SDL_KEYUP, keysym(SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM)), in, 800, 600, 800, 600);
  EXPECT_FALSE(in.key_held[pf::VK_HOME]);
}

}  // namespace

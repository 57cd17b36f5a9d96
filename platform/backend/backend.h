// What the frame service and the input module share with the two backends (the SDL
// window and the headless canvas). Never included by game code.
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace pf::internal {

struct DisplayMode {
  int width, height, depth, hz;
};

// Everything the input queries answer from. The backends feed it from their pending
// messages; only genuine presses set a held state, so a flush holds until the next press.
struct InputState {
  static constexpr int kKeys = 256;
  static constexpr int kButtons = 4;   // 1 left, 2 right, 3 middle

  int key_hits[kKeys] = {};
  bool key_held[kKeys] = {};
  int button_hits[kButtons] = {};
  bool button_held[kButtons] = {};
  int mouse_x = 0;
  int mouse_y = 0;
  std::deque<int> typed;
  bool close_request = false;
  bool suspended = false;

  // A key press (repeat = the keyboard's auto-repeat) or release by virtual-key code.
  // Presses and repeats of Return, Backspace, Tab and Escape, and Ctrl+letter, also queue
  // the control character Windows types for them.
  void key_event(int vk, bool pressed, bool repeat, bool ctrl);
  void type_char(int code);
  void button_event(int button, bool pressed);
  void move_to(int x, int y, int width, int height);   // clamped to the canvas
  void flush_keys();
  void flush_mouse();
  void reset();
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool headless() const = 0;
  virtual std::vector<DisplayMode> modes() = 0;
  // Creates the canvas (and window); the renderer draws into the canvas afterwards.
  virtual bool open(int width, int height, bool fullscreen, int hz) = 0;
  virtual void close() = 0;
  virtual SDL_Renderer* renderer() = 0;
  // True while presenting waits for the vertical blank by itself.
  virtual bool vsync_active() { return false; }
  // At the end of a frame, before any pacing wait: the canvas as it is now.
  virtual void frame_done(int sync) { (void)sync; }
  // Shows the canvas (after the pacing wait).
  virtual void present() = 0;
  // Keeps the window alive during flips without turning messages into input.
  virtual void keep_alive() {}
  // Pending messages -> input state.
  virtual void pump(InputState& input) = 0;
  virtual void warp_mouse(int x, int y) = 0;
  virtual void show_cursor(bool shown) = 0;
  virtual void set_title(const std::string& utf8) = 0;
  // After the flip has returned to the game: the next frame begins.
  virtual void frame_started() {}
};

// The frame service's own state, for the backends and tests.
Backend* current_backend();
InputState& input_state();
// Replaces the backend (closing open graphics first); null leaves none.
void set_backend(std::unique_ptr<Backend> backend);
// The SDL backend (backend_sdl). Without a display it lists only its own mode and fails
// to open.
std::unique_ptr<Backend> make_sdl_backend();
// The headless backend over the installed headless state (backend_headless).
std::unique_ptr<Backend> make_headless_backend();
// Headless: installs the backend from $ZELVORA_SCRIPT when it is set; false otherwise.
bool install_headless_from_environment();
// What ending the program does before it exits: sound stopped, graphics closed.
void shut_down_for_exit();

}  // namespace pf::internal

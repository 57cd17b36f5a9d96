// The frame service: graphics modes, the canvas, pacing and window state, shared by the
// SDL and headless backends. Pacing reads elapsed_millis/sleep_millis, so under the
// headless backend it runs on the virtual clock with the very same arithmetic.
#include <cstdlib>
#include "platform/backend/backend.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/internal/hooks.h"
#include "platform/runtime.h"
#include "platform/timebase.h"

namespace pf {
namespace {

// Sync -1: 16, 17, 17 ms per frame (50 ms every 3 frames, 1000 ms every 60); a late frame
// moves the target to the present instead of trying to catch up.
struct Pacer {
  int target = 0;
  int count = 0;
  void reset(int now) {
    target = now;
    count = 0;
  }
  // How long to wait from `now` until the next frame's target.
  int wait(int now) {
    target += (count++ % 3 == 0) ? 16 : 17;
    if (now > target) {
      target = now;
      return 0;
    }
    return target - now;
  }
};

// Sync 1 without a vertical blank of its own: the next point of a 1000/60 ms grid that
// starts where graphics were opened.
int wait_for_grid(int origin, int now) {
  long long since = static_cast<long long>(now) - origin;
  long long k = since < 0 ? 0 : since * 60 / 1000 + 1;
  long long point = (k * 1000 + 59) / 60;
  while (point <= since) point = (++k * 1000 + 59) / 60;
  return static_cast<int>(point - since);
}

// When three presents in a row come back faster than this, the driver ignores vsync.
constexpr int kTooFastMs = 14;

struct FrameService {
  std::unique_ptr<internal::Backend> backend;
  internal::InputState input;
  bool open = false;
  bool fullscreen = false;
  int width = 0;
  int height = 0;
  int generation = 0;
  bool opened_once = false;
  bool cursor_hidden = false;
  std::string title;
  Pacer pacer;
  int grid_origin = 0;
  int last_flip_ms = 0;
  int last_vsync_present = 0;
  int fast_presents = 0;
  bool vsync_distrusted = false;
};

// Never destroyed: at exit the drawing module's textures may already be gone, and the
// system reclaims the window anyway.
FrameService& fs() {
  static FrameService& s = *new FrameService;
  return s;
}

}  // namespace

namespace internal {

Backend* current_backend() { return fs().backend.get(); }
InputState& input_state() { return fs().input; }

void set_backend(std::unique_ptr<Backend> backend) {
  FrameService& s = fs();
  close_graphics();
  s.backend = std::move(backend);
  s.input.reset();
  s.last_flip_ms = elapsed_millis();
  if (s.backend) {
    s.backend->set_title(s.title);
  }
}

SDL_Renderer* canvas_renderer() {
  FrameService& s = fs();
  return s.open && s.backend ? s.backend->renderer() : nullptr;
}

int display_generation() { return fs().generation; }
bool graphics_were_opened() { return fs().opened_once; }

}  // namespace internal

void start_graphics_driver() {
  FrameService& s = fs();
  if (headless::installed() || internal::install_headless_from_environment()) {
    if (!s.backend || !s.backend->headless()) internal::set_backend(internal::make_headless_backend());
    return;
  }
  if (s.backend && !s.backend->headless()) return;
  internal::set_backend(internal::make_sdl_backend());
}

void set_app_title(const Text& title) {
  FrameService& s = fs();
  s.title = text_to_utf8(title);
  if (s.backend) s.backend->set_title(s.title);
}

int count_graphics_modes() {
  FrameService& s = fs();
  return s.backend ? static_cast<int>(s.backend->modes().size()) : 0;
}

bool get_graphics_mode(int index, int& width, int& height, int& depth, int& hz) {
  FrameService& s = fs();
  if (!s.backend) return false;
  std::vector<internal::DisplayMode> modes = s.backend->modes();
  if (index < 0 || index >= static_cast<int>(modes.size())) return false;
  const internal::DisplayMode& m = modes[index];
  width = m.width;
  height = m.height;
  depth = m.depth;
  hz = m.hz;
  return true;
}

bool open_graphics(int width, int height, int depth, int hz, int flags) {
  (void)flags;
  FrameService& s = fs();
  if (!s.backend) start_graphics_driver();
  close_graphics();
  if (!s.backend || width <= 0 || height <= 0) return false;
  bool fullscreen = depth != 0;
  if (!s.backend->open(width, height, fullscreen, hz)) return false;
  s.open = true;
  s.fullscreen = fullscreen;
  s.width = width;
  s.height = height;
  ++s.generation;
  s.opened_once = true;
  s.vsync_distrusted = false;
  s.fast_presents = 0;
  internal::gfx_reset_state_on_open();
  s.backend->set_title(s.title);
  s.backend->show_cursor(!s.cursor_hidden);
  if (fullscreen) move_mouse(width / 2, height / 2);
  int now = elapsed_millis();
  s.pacer.reset(now);
  s.grid_origin = now;
  s.last_flip_ms = now;
  s.last_vsync_present = now;
  return true;
}

void close_graphics() {
  FrameService& s = fs();
  if (!s.open) return;
  internal::gfx_forget_textures();
  s.backend->close();
  s.open = false;
}

bool graphics_open() { return fs().open; }
int graphics_width() { return fs().open ? fs().width : 0; }
int graphics_height() { return fs().open ? fs().height : 0; }

void flip_frame(int sync) {
  FrameService& s = fs();
  internal::Backend* b = s.backend.get();
  if (!b) return;
  b->frame_done(sync);
  b->keep_alive();
  bool vsync = s.open && !s.vsync_distrusted && b->vsync_active();
  int now = elapsed_millis();
  int wait = 0;
  if (sync < 0 && !vsync) {
    wait = s.pacer.wait(now);
  } else if (sync == 1 && !vsync) {
    wait = wait_for_grid(s.grid_origin, now);
  } else if (sync == 0 && b->headless()) {
    wait = 1;   // the virtual clock must still move under a loop that never waits
  }
  if (wait > 0) sleep_millis(wait);
  if (s.open) b->present();
  now = elapsed_millis();
  if (vsync) {
    // A driver that ignores vsync returns at once; pace by the clock from then on.
    s.fast_presents = now - s.last_vsync_present < kTooFastMs ? s.fast_presents + 1 : 0;
    s.last_vsync_present = now;
    if (s.fast_presents >= 3) {
      s.vsync_distrusted = true;
      s.pacer.reset(now);
    }
  }
  internal::audio_advance(now - s.last_flip_ms);
  s.last_flip_ms = now;
  b->frame_started();
}

int close_requested() {
  pump_messages();
  FrameService& s = fs();
  int r = s.input.close_request ? 1 : 0;
  s.input.close_request = false;
  return r;
}

int app_suspended() {
  pump_messages();
  return fs().input.suspended ? 1 : 0;
}

void internal::shut_down_for_exit() {
  audio_shutdown();
  close_graphics();
}

void end_program() {
  internal::shut_down_for_exit();
  FrameService& s = fs();
  if (s.backend && s.backend->headless()) {
    internal::note_exit(0);
    throw ProgramEnded{0};
  }
  std::exit(0);
}

// Input operations that need the frame service's private state.

void pump_messages() {
  FrameService& s = fs();
  if (s.backend) s.backend->pump(s.input);
  advance_timers(elapsed_millis());
}

void move_mouse(int x, int y) {
  FrameService& s = fs();
  pump_messages();   // older motion must not overwrite the new place afterwards
  int w = s.open ? s.width : 800;
  int h = s.open ? s.height : 600;
  s.input.move_to(x, y, w, h);
  if (s.backend && s.open) s.backend->warp_mouse(s.input.mouse_x, s.input.mouse_y);
}

void hide_mouse() {
  FrameService& s = fs();
  s.cursor_hidden = true;
  if (s.backend) s.backend->show_cursor(false);
}

void show_mouse() {
  FrameService& s = fs();
  s.cursor_hidden = false;
  if (s.backend) s.backend->show_cursor(true);
}

}  // namespace pf

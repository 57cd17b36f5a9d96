// The headless backend: an offscreen software canvas, a virtual clock, scripted input by
// frame, the load and sound logs, screenshots and the run's trace. Neither SDL's video nor
// its audio is initialised, so it runs without a display.
#include "platform/headless.h"

#include <SDL.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <memory>
#include "platform/backend/backend.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/internal/hooks.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace pf::headless {
namespace {

enum EventKind { EV_TAP, EV_DOWN, EV_UP, EV_TYPE, EV_MOVE, EV_CLICK, EV_PRESS, EV_RELEASE, EV_FOCUS,
                 EV_CLOSE, EV_SHOT };

// A sound started in the frame being drawn; its trace line is written at the frame's end
// with the volume and rate the game gave it right after starting it.
struct PendingPlay {
  std::string path;
  double volume, rate;
};

struct State : internal::ClockSource, internal::Recorder {
  Config cfg;
  int clock = 0;
  int frames = 0;
  Script script;
  std::map<int, size_t> applied;   // events of each frame already applied
  // Every frame before this one was fully applied by an earlier query; only the frames
  // from here to the current one can still hold events, so a long script costs nothing
  // for the frames it has already played.
  int pump_from = INT_MIN;
  std::vector<Anchor> anchors;
  size_t next_anchor = 0;
  std::vector<std::function<void(int)>> flip_fns;
  std::vector<SoundEvent> sounds;
  std::vector<std::string> loads;
  std::vector<PendingPlay> plays;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::FILE* trace = nullptr;

  int now_ms() override { return clock; }
  void record_load(const std::string& path, bool ok) override;
  void record_sound(const std::string& what, const std::string& path, double volume, double rate,
                    bool loop) override;
  void record_exit(int code) override;
  void sleep_ms(int ms) override {
    if (ms > 0) clock += ms;
  }
  ~State() override {
    destroy_canvas();
    if (trace) std::fclose(trace);
  }
  void destroy_canvas() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    renderer = nullptr;
    surface = nullptr;
  }
  void trace_line(const std::string& line) {
    if (!trace) return;
    std::fprintf(trace, "%d %s\n", frames, line.c_str());
    std::fflush(trace);
  }
};

// Made by install and deleted by uninstall only: never destroyed at exit, when the
// drawing module's textures of this canvas may already be gone.
State* g = nullptr;

void ensure_parent_folder(const std::string& path) {
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
}

void fire_anchor(const std::string& kind, const std::string& path) {
  if (!g || g->next_anchor >= g->anchors.size()) return;
  const Anchor& a = g->anchors[g->next_anchor];
  if (a.kind != kind || a.path != path) return;
  ++g->next_anchor;
  for (const auto& [offset, fe] : a.events.frames) {
    std::vector<FrameEvents::Event>& dst = g->script.at(g->frames + offset).events;
    dst.insert(dst.end(), fe.events.begin(), fe.events.end());
  }
}

bool ctrl_held(const internal::InputState& in) {
  return in.key_held[VK_LCONTROL] || in.key_held[VK_RCONTROL];
}

// `frame` is the event's own frame: a tap's release belongs to the frame after it, even
// when no query came in between and both arrive together, as queued messages would.
void apply(const FrameEvents::Event& e, int frame, internal::InputState& in) {
  FrameEvents& next = g->script.at(frame + 1);
  switch (e.kind) {
    case EV_TAP:
      in.key_event(e.a, true, false, ctrl_held(in));
      next.up(e.a);
      break;
    case EV_DOWN: in.key_event(e.a, true, false, ctrl_held(in)); break;
    case EV_UP: in.key_event(e.a, false, false, false); break;
    case EV_TYPE:
      for (char16_t c : e.text) {
        int letter = (c >= u'a' && c <= u'z') ? c - u'a' + 'A' : (c >= u'A' && c <= u'Z') ? int(c) : 0;
        if (letter) {
          in.key_event(letter, true, false, false);
          next.up(letter);
        }
        in.type_char(c);
      }
      break;
    case EV_MOVE: {
      int w = graphics_open() ? graphics_width() : 800;
      int h = graphics_open() ? graphics_height() : 600;
      in.move_to(e.a, e.b, w, h);
      break;
    }
    case EV_CLICK:
      in.button_event(e.a, true);
      next.release(e.a);
      break;
    case EV_PRESS: in.button_event(e.a, true); break;
    case EV_RELEASE: in.button_event(e.a, false); break;
    case EV_FOCUS: in.suspended = e.a == 0; break;
    case EV_CLOSE: in.close_request = true; break;
    default: break;   // screenshots are taken at the flip
  }
}

void write_pending_plays() {
  for (const PendingPlay& p : g->plays) {
    char nums[64];
    std::snprintf(nums, sizeof nums, " volume %.3f rate %.3f", p.volume, p.rate);
    g->trace_line("play " + p.path + nums);
  }
  g->plays.clear();
}

class HeadlessBackend : public internal::Backend {
 public:
  bool headless() const override { return true; }

  std::vector<internal::DisplayMode> modes() override {
    std::vector<internal::DisplayMode> out;
    if (g) {
      for (const Mode& m : g->cfg.modes) out.push_back({m.width, m.height, m.depth, m.hz});
    }
    return out;
  }

  bool open(int width, int height, bool, int) override {
    if (!g) return false;
    g->destroy_canvas();
    g->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (g->surface) g->renderer = SDL_CreateSoftwareRenderer(g->surface);
    if (!g->renderer) {
      internal::warn_once("headless-canvas", std::string("headless canvas: ") + SDL_GetError());
      g->destroy_canvas();
      return false;
    }
    SDL_SetRenderDrawColor(g->renderer, 0, 0, 0, 255);
    SDL_RenderClear(g->renderer);
    return true;
  }

  void close() override {
    if (g) g->destroy_canvas();
  }

  // Without a renderer every draw returns at once (platform/gfx), while the canvas stays
  // open for the game.
  SDL_Renderer* renderer() override { return g && g->cfg.compose_frames ? g->renderer : nullptr; }

  void frame_done(int) override {
    if (!g) return;
    if (g->frames >= g->cfg.max_frames) {
      std::string msg = "headless run passed its limit of " + std::to_string(g->cfg.max_frames) + " frames";
      if (g->cfg.frame_limit_ends_program) {
        std::fprintf(stderr, "%s\n", msg.c_str());
        internal::note_exit(2);
        internal::shut_down_for_exit();
        throw ProgramEnded{2};
      }
      throw FrameLimit(msg);
    }
    if (g->renderer) SDL_RenderFlush(g->renderer);
    write_pending_plays();
    auto it = g->script.frames.find(g->frames);
    if (it != g->script.frames.end()) {
      for (const FrameEvents::Event& e : it->second.events) {
        if (e.kind != EV_SHOT) continue;
        std::string path = (std::filesystem::path(g->cfg.out_dir) / e.file).string();
        bool ok = save_screenshot(path);
        g->trace_line((ok ? "shot " : "shot-failed ") + e.file);
      }
    }
    // The callbacks may install more; walk by index.
    for (size_t i = 0; i < g->flip_fns.size(); ++i) g->flip_fns[i](g->frames);
  }

  void present() override {
    if (g && g->renderer) SDL_RenderFlush(g->renderer);
  }

  void frame_started() override {
    if (g) ++g->frames;
  }

  void pump(internal::InputState& in) override {
    if (!g) return;
    auto& frames = g->script.frames;
    for (auto it = frames.lower_bound(g->pump_from); it != frames.end() && it->first <= g->frames; ++it) {
      size_t& done = g->applied[it->first];
      while (done < it->second.events.size()) {
        FrameEvents::Event e = it->second.events[done++];
        apply(e, it->first, in);
      }
    }
    // The current frame may still gain events (a test adds them, an anchor fires); the
    // ones before it are done for good, and are dropped so that a long run's memory stays
    // flat (a tap or click also adds its release to the next frame).
    g->pump_from = g->frames;
    g->applied.erase(g->applied.begin(), g->applied.lower_bound(g->frames));
    frames.erase(frames.begin(), frames.lower_bound(g->frames));
  }

  void warp_mouse(int, int) override {}
  void show_cursor(bool) override {}
  void set_title(const std::string&) override {}
};

// The services' reports, installed as the recorder (platform/internal/hooks.h).
void State::record_load(const std::string& path, bool ok) {
  if (cfg.keep_logs) loads.push_back(path);
  if (!ok) trace_line("load-failed " + path);
  fire_anchor("load", path);
}

void State::record_sound(const std::string& what, const std::string& path, double volume, double rate,
                         bool loop) {
  if (cfg.keep_logs) sounds.push_back({frames, clock, what, path, volume, rate, loop});
  if (what == "play") {
    plays.push_back({path, volume, rate});
    fire_anchor("play", path);
  } else if (what == "volume" || what == "rate") {
    for (auto it = plays.rbegin(); it != plays.rend(); ++it) {
      if (it->path != path) continue;
      (what == "volume" ? it->volume : it->rate) = what == "volume" ? volume : rate;
      break;
    }
  }
}

void State::record_exit(int code) {
  write_pending_plays();
  trace_line("exit " + std::to_string(code));
}

}  // namespace

FrameEvents& FrameEvents::tap(int vk) { events.push_back({EV_TAP, vk, 0, {}, {}}); return *this; }
FrameEvents& FrameEvents::down(int vk) { events.push_back({EV_DOWN, vk, 0, {}, {}}); return *this; }
FrameEvents& FrameEvents::up(int vk) { events.push_back({EV_UP, vk, 0, {}, {}}); return *this; }
FrameEvents& FrameEvents::type(const std::u16string& text) {
  events.push_back({EV_TYPE, 0, 0, text, {}});
  return *this;
}
FrameEvents& FrameEvents::move(int x, int y) { events.push_back({EV_MOVE, x, y, {}, {}}); return *this; }
FrameEvents& FrameEvents::click(int button) { events.push_back({EV_CLICK, button, 0, {}, {}}); return *this; }
FrameEvents& FrameEvents::press(int button) { events.push_back({EV_PRESS, button, 0, {}, {}}); return *this; }
FrameEvents& FrameEvents::release(int button) { events.push_back({EV_RELEASE, button, 0, {}, {}}); return *this; }
FrameEvents& FrameEvents::focus(bool on) { events.push_back({EV_FOCUS, on ? 1 : 0, 0, {}, {}}); return *this; }
FrameEvents& FrameEvents::close() { events.push_back({EV_CLOSE, 0, 0, {}, {}}); return *this; }
FrameEvents& FrameEvents::shot(const std::string& file) {
  events.push_back({EV_SHOT, 0, 0, {}, file});
  return *this;
}

FrameEvents& Script::at(int frame) { return frames[frame]; }

void install(const Config& cfg) {
  uninstall();
  g = new State;
  g->cfg = cfg;
  g->clock = cfg.clock_start;
  // Only the backend's own copy of the script is read from here on.
  g->script = std::move(g->cfg.script);
  g->anchors = cfg.anchors;
  if (!cfg.trace_path.empty()) {
    ensure_parent_folder(cfg.trace_path);
    g->trace = std::fopen(cfg.trace_path.c_str(), "w");
    if (!g->trace) internal::warn_once("trace:" + cfg.trace_path, "cannot write " + cfg.trace_path);
  }
  internal::set_clock_source(g);
  internal::set_recorder(g);
  internal::gfx_keep_loaded_pictures(cfg.keep_pictures);
}

void uninstall() {
  if (!g) return;
  internal::Backend* b = internal::current_backend();
  if (b && b->headless()) internal::set_backend(nullptr);
  internal::set_clock_source(nullptr);
  internal::set_recorder(nullptr);
  internal::gfx_keep_loaded_pictures(false);
  delete g;
  g = nullptr;
}

bool installed() { return g != nullptr; }

Script& script() {
  static Script none;
  return g ? g->script : none;
}

int frame() { return g ? g->frames : 0; }

void on_flip(std::function<void(int frame)> fn) {
  if (g) g->flip_fns.push_back(std::move(fn));
}

const std::vector<SoundEvent>& sound_log() {
  static const std::vector<SoundEvent> none;
  return g ? g->sounds : none;
}

void clear_sound_log() {
  if (g) g->sounds.clear();
}

const std::vector<std::string>& load_log() {
  static const std::vector<std::string> none;
  return g ? g->loads : none;
}

PixmapRef canvas() {
  if (!g || !g->surface || !g->cfg.compose_frames) return nullptr;
  SDL_RenderFlush(g->renderer);
  auto pm = std::make_shared<Pixmap>();
  pm->width = g->surface->w;
  pm->height = g->surface->h;
  pm->format = PF_RGBA8888;
  pm->pitch = pm->width * 4;
  pm->pixels.resize(static_cast<size_t>(pm->pitch) * pm->height);
  SDL_ConvertPixels(pm->width, pm->height, SDL_PIXELFORMAT_ARGB8888, g->surface->pixels, g->surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, pm->pixels.data(), pm->pitch);
  return pm;
}

bool save_screenshot(const std::string& path) {
  PixmapRef pm = canvas();
  if (!pm) return false;
  ensure_parent_folder(path);
  return save_png(pm, text_from_utf8(path), 1) != 0;
}

void set_modes(const std::vector<Mode>& modes) {
  if (g) g->cfg.modes = modes;
}

void set_clock(int ms) {
  if (g) g->clock = ms;
}

}  // namespace pf::headless

namespace pf::internal {

std::unique_ptr<Backend> make_headless_backend() { return std::make_unique<headless::HeadlessBackend>(); }

}  // namespace pf::internal

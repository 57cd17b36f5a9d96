// The converter's window on SDL with a software renderer, so no GPU is needed. When no
// display can be opened the windows and labels live in memory only. Nothing repaints
// between poll_event calls; the close box has no effect.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/gui/gui_internal.h"
#include "platform/runtime.h"

namespace pf {
namespace {

// One window on the screen.
struct NativeWindow {
  GadgetRef gadget;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  PixmapRef canvas;
  bool dirty = true;
};

struct GuiState {
  bool driver = false;          // start_gui_driver ran: windows may go on the screen
  bool video_tried = false;
  bool video = false;           // SDL video is up
  bool log = false;             // GFXCONVERT_LOG=1: label texts to standard output
  std::vector<GadgetRef> windows;   // every window lives until the program ends
  std::vector<NativeWindow> natives;
};

GuiState& gui_state() {
  static GuiState s;
  return s;
}

bool video_available() {
  GuiState& s = gui_state();
  if (!s.driver) return false;
  if (!s.video_tried) {
    s.video_tried = true;
    // Without a display named in the environment SDL would go looking for one (a console
    // framebuffer, for instance) and complain on standard error: run windowless instead.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) return false;
    // SDL would turn Ctrl+C into a quit event, which this window ignores.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    s.video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  return s.video;
}

void log_label(const Gadget& g) {
  if (!gui_state().log || g.kind != Gadget::LABEL || g.style == gui::kEtchedLine) return;
  std::fputs(text_to_utf8(g.text).c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

NativeWindow* native_of(const Gadget* window) {
  for (NativeWindow& n : gui_state().natives)
    if (n.gadget.get() == window) return &n;
  return nullptr;
}

void open_native(const GadgetRef& gadget) {
  if (!video_available()) return;
  NativeWindow n;
  n.gadget = gadget;
  n.window = SDL_CreateWindow(text_to_utf8(gadget->text).c_str(), gadget->x, gadget->y, gadget->width,
                              gadget->height, SDL_WINDOW_RESIZABLE);
  if (!n.window) return;
  n.renderer = SDL_CreateRenderer(n.window, -1, SDL_RENDERER_SOFTWARE);
  if (!n.renderer) {
    SDL_DestroyWindow(n.window);
    return;
  }
  gui_state().natives.push_back(std::move(n));
}

void repaint(NativeWindow& n) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(n.renderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
  if (!n.canvas || n.canvas->width != w || n.canvas->height != h) {
    if (n.texture) SDL_DestroyTexture(n.texture);
    // RGBA32 is R, G, B, A in memory, the layout of the RGBA8888 pixel map.
    n.texture = SDL_CreateTexture(n.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    n.canvas = create_pixmap(w, h, PF_RGBA8888, 4);
    if (!n.texture || !n.canvas) return;
  }
  gui::paint_window(*n.gadget, n.canvas);
  SDL_UpdateTexture(n.texture, nullptr, n.canvas->pixels.data(), n.canvas->pitch);
  SDL_RenderCopy(n.renderer, n.texture, nullptr, nullptr);
  SDL_RenderPresent(n.renderer);
  n.dirty = false;
}

GadgetRef make_gadget(Gadget::Kind kind, const Text& text, int x, int y, int w, int h, int style) {
  auto g = std::make_shared<Gadget>();
  g->kind = kind;
  g->text = text;
  g->x = x;
  g->y = y;
  g->width = w;
  g->height = h;
  g->style = style;
  return g;
}

void mark_dirty(Uint32 windowId) {
  for (NativeWindow& n : gui_state().natives)
    if (SDL_GetWindowID(n.window) == windowId) n.dirty = true;
}

}  // namespace

void start_gui() {
  static std::once_flag once;
  std::call_once(once, [] {
    const char* log = std::getenv("GFXCONVERT_LOG");
    gui_state().log = log && std::strcmp(log, "1") == 0;
  });
}

void start_gui_driver() {
  start_gui();
  gui_state().driver = true;
}

// Pixel maps need no preparation on this system.
void start_pixmaps() {}

GadgetRef create_window(const Text& title, int x, int y, int w, int h, const GadgetRef& group, int style) {
  (void)group;
  GadgetRef g = make_gadget(Gadget::WINDOW, title, x, y, w, h, style);
  gui_state().windows.push_back(g);
  open_native(g);
  return g;
}

GadgetRef create_label(const Text& text, int x, int y, int w, int h, const GadgetRef& window, int style) {
  GadgetRef g = make_gadget(Gadget::LABEL, text, x, y, w, h, style);
  if (window && window->kind == Gadget::WINDOW) {
    g->window = window.get();
    window->labels.push_back(g);
    if (NativeWindow* n = native_of(window.get())) n->dirty = true;
  }
  log_label(*g);
  return g;
}

void set_gui_text(const GadgetRef& gadget, const Text& text) {
  if (!gadget) return;
  gadget->text = text;
  if (gadget->kind == Gadget::WINDOW) {
    if (NativeWindow* n = native_of(gadget.get())) SDL_SetWindowTitle(n->window, text_to_utf8(text).c_str());
    return;
  }
  if (NativeWindow* n = native_of(gadget->window)) n->dirty = true;
  log_label(*gadget);
}

Text gui_text(const GadgetRef& gadget) { return gadget ? gadget->text : Text(); }

int poll_event() {
  GuiState& s = gui_state();
  if (s.natives.empty()) return 0;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // SDL_QUIT and the close request are ignored: the walk cannot be cancelled.
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
         e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED))
      mark_dirty(e.window.windowID);
  }
  for (NativeWindow& n : s.natives)
    if (n.dirty) repaint(n);
  return 0;
}

}  // namespace pf

// The SDL backend: a window (or desktop full screen, letterboxed) that shows the canvas
// texture, and SDL's events turned into input. Full screen never switches the display's
// mode: the canvas is scaled into the desktop, so every display can show 800 x 600.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include "platform/backend/backend.h"
#include "platform/backend_sdl/keymap.h"
#include "platform/internal/hooks.h"

namespace pf::internal {
namespace {

class SdlBackend : public Backend {
 public:
  SdlBackend() {
    // With no display named at all there is nothing to show a window on; asking SDL to
    // probe its drivers then only prints their complaints.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
      video_error_ = "no display";
      return;
    }
    // Pointer warping, which the game relies on, is refused on native Wayland; the X
    // server of the same desktop allows it.
    if (std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
      video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
      SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
    }
    if (!video_) video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!video_) {
      video_error_ = SDL_GetError();
      return;
    }
    // SDL falls back to an invisible window when there is no display at all; a game
    // nobody can see or play is no window, unless that driver was asked for.
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0 && !std::getenv("SDL_VIDEODRIVER")) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      video_ = false;
      video_error_ = "no display";
      return;
    }
    SDL_StartTextInput();
    int n = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < n; ++i) {
      SDL_DisplayMode m;
      if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
      modes_.push_back({m.w, m.h, static_cast<int>(SDL_BYTESPERPIXEL(m.format)) * 8, m.refresh_rate});
    }
  }

  ~SdlBackend() override {
    close();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool headless() const override { return false; }

  std::vector<DisplayMode> modes() override {
    // The desktop shows 800 x 600 scaled whatever its own modes are.
    std::vector<DisplayMode> out = modes_;
    out.push_back({800, 600, 32, 60});
    return out;
  }

  bool open(int width, int height, bool fullscreen, int) override {
    close();
    if (!video_) {
      warn_once("sdl-video", "cannot open graphics: " + video_error_);
      return false;
    }
    width_ = width;
    height_ = height;
    Uint32 flags = SDL_WINDOW_SHOWN | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
    // A full-screen window is made as large as the desktop from the start. SDL reports
    // (and draws for) the desktop's size at once, but only a window manager would resize
    // the window itself; with none, as on a bare X server, the picture is drawn for the
    // desktop and cut down to the window.
    if (fullscreen && SDL_GetDisplayBounds(0, &place) != 0) {
      place = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
    }
    window_ = SDL_CreateWindow(title_.c_str(), place.x, place.y, place.w, place.h, flags);
    if (!window_) {
      warn_once("sdl-window", std::string("cannot open a window: ") + SDL_GetError());
      return false;
    }
    // ZELVORA_RENDERER=software or =accelerated overrides the choice.
    const char* forced = std::getenv("ZELVORA_RENDERER");
    bool software_only = forced && std::strcmp(forced, "software") == 0;
    bool accelerated_only = forced && std::strcmp(forced, "accelerated") == 0;
    if (!software_only) make_renderer(SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // A GL driver that rasterises on the CPU costs about twice what SDL's own software
    // renderer does for the same frame.
    if (canvas_ && !accelerated_only && rasterises_on_cpu(renderer_)) close_renderer();
    if (!canvas_) {
      // The software renderer draws into the window's surface, which SDL would otherwise
      // show through a GL texture of its own: the very rasteriser it is meant to spare.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      make_renderer(SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, nullptr);
    }
    if (!canvas_) {
      warn_once("sdl-renderer", std::string("cannot draw into the window: ") + SDL_GetError());
      close();
      return false;
    }
    if (fullscreen) {
      SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeLinear);
      // Present on the vertical blank only when the display really runs at 60 Hz.
      SDL_DisplayMode dm;
      int display = SDL_GetWindowDisplayIndex(window_);
      if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &dm) == 0 && dm.refresh_rate >= 59 &&
          dm.refresh_rate <= 61) {
        vsync_ = SDL_RenderSetVSync(renderer_, 1) == 0;
      }
    }
    SDL_SetRenderTarget(renderer_, canvas_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_ShowCursor(cursor_shown_ ? SDL_ENABLE : SDL_DISABLE);
    SDL_RaiseWindow(window_);
    SDL_PumpEvents();
    return true;
  }

  void close() override {
    close_renderer();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    vsync_ = false;
  }

  SDL_Renderer* renderer() override { return renderer_; }
  bool vsync_active() override { return vsync_; }

  void present() override {
    if (!renderer_) return;
    Uint8 r, g, b, a;
    SDL_BlendMode blend;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer_, &blend);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    Letterbox lb = letterbox(ow, oh, width_, height_);
    SDL_FRect dst = {float(lb.x), float(lb.y), float(width_ * lb.scale), float(height_ * lb.scale)};
    SDL_RenderCopyF(renderer_, canvas_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
    SDL_SetRenderTarget(renderer_, canvas_);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer_, blend);
  }

  void keep_alive() override {
    if (video_) SDL_PumpEvents();
  }

  void pump(InputState& in) override {
    if (!video_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT: in.close_request = true; break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_CLOSE) in.close_request = true;
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            in.suspended = true;
          }
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) in.suspended = false;
          break;
        default: {
          int ww = width_, wh = height_;
          if (window_) SDL_GetWindowSize(window_, &ww, &wh);
          input_.apply(e, in, ww, wh, width_, height_);
          break;
        }
      }
    }
  }

  void warp_mouse(int x, int y) override {
    if (!window_) return;
    int ww, wh;
    SDL_GetWindowSize(window_, &ww, &wh);
    Letterbox lb = letterbox(ww, wh, width_, height_);
    SDL_WarpMouseInWindow(window_, to_window(lb.x, lb.scale, x), to_window(lb.y, lb.scale, y));
  }

  void show_cursor(bool shown) override {
    cursor_shown_ = shown;
    if (video_) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  }

  void set_title(const std::string& utf8) override {
    title_ = utf8;
    if (window_) SDL_SetWindowTitle(window_, utf8.c_str());
  }

 private:
  // The window pixel that input reads back as canvas pixel `c`: input floors
  // (window - offset) / scale, so the first window pixel inside that canvas pixel's span.
  // (The span's centre, rounded down, can read as the pixel before wherever the scale is
  // not whole, and the warp's own motion event would then move the game's pointer back.)
  static int to_window(double offset, double scale, int c) {
    int w = static_cast<int>(std::ceil(offset + c * scale));
    while (std::floor((w - offset) / scale) < c) ++w;
    return w;
  }

  // True for a GL renderer whose driver draws on the CPU (Mesa's llvmpipe, softpipe and
  // swrast): SDL counts it as accelerated, only the driver's own name tells.
  static bool rasterises_on_cpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) {
      return false;
    }
    // The renderer's context is current after SDL_CreateRenderer.
    using GetString = const unsigned char* (*)(unsigned int);
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const char* name = get_string ? reinterpret_cast<const char*>(get_string(kGlRenderer)) : nullptr;
    if (!name) return false;
    static const char* const kCpuRasterisers[] = {
        "llvmpipe",              // Mesa's LLVM rasteriser
        "softpipe",              // Mesa's reference rasteriser
        "swrast",                // Mesa's classic software path
        "Software Rasterizer",   // how older Mesa names the same
    };
    for (const char* r : kCpuRasterisers) {
      if (std::strstr(name, r)) return true;
    }
    return false;
  }

  void close_renderer() {
    if (canvas_) SDL_DestroyTexture(canvas_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    canvas_ = nullptr;
    renderer_ = nullptr;
  }

  void make_renderer(Uint32 flags) {
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (renderer_) {
      canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    }
    if (!canvas_ && renderer_) {
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    }
  }

  bool video_ = false;
  std::string video_error_;
  std::vector<DisplayMode> modes_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* canvas_ = nullptr;
  int width_ = 800;
  int height_ = 600;
  bool vsync_ = false;
  bool cursor_shown_ = true;
  std::string title_;
  EventTranslator input_;
};

}  // namespace

std::unique_ptr<Backend> make_sdl_backend() { return std::make_unique<SdlBackend>(); }

}  // namespace pf::internal

// The SDL backend on a real X server: a private Xvfb display, a window drawn through the
// canvas, and the server's own pixels read back.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include "platform/backend/backend.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/internal/hooks.h"
#include "platform/runtime.h"
#include "support/headless_session.h"

// Last: Xlib defines macros (None, Bool, Status) that other headers use as names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

std::string find_program(const char* name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string full = dir + "/" + name;
    if (!dir.empty() && access(full.c_str(), X_OK) == 0) return full;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return "";
}

// A private X server for the test; it picks a free display number itself. No window
// manager runs on it: windows keep the place and size they were created with.
class Xvfb {
 public:
  explicit Xvfb(const std::string& program, const std::string& screen = "1024x768x24") {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      std::string fd = std::to_string(fds[1]);
      execl(program.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    std::string number;
    char c;
    while (poll(&p, 1, 15000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~Xvfb() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// libX11 opened at run time, so the test program needs no X link of its own.
struct XLib {
  void* handle = dlopen("libX11.so.6", RTLD_NOW);
  decltype(&XOpenDisplay) open_display = sym<decltype(&XOpenDisplay)>("XOpenDisplay");
  decltype(&XCloseDisplay) close_display = sym<decltype(&XCloseDisplay)>("XCloseDisplay");
  decltype(&XGetImage) get_image = sym<decltype(&XGetImage)>("XGetImage");
  decltype(&XQueryPointer) query_pointer = sym<decltype(&XQueryPointer)>("XQueryPointer");
  decltype(&XSync) sync = sym<decltype(&XSync)>("XSync");
  decltype(&XWarpPointer) warp_pointer = sym<decltype(&XWarpPointer)>("XWarpPointer");
  template <class F>
  F sym(const char* name) {
    return handle ? reinterpret_cast<F>(dlsym(handle, name)) : nullptr;
  }
  bool ok() const {
    return handle && open_display && close_display && get_image && query_pointer && sync && warp_pointer;
  }
  ~XLib() {
    if (handle) dlclose(handle);
  }
};

struct Box {
  int count = 0, x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};

TEST(SdlBackend, WindowShowsTheCanvasOnTheXDisplay) {
  std::string xvfb = find_program("Xvfb");
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb): no X server to open a window on";
  XLib x;
  if (!x.ok()) GTEST_SKIP() << "libX11.so.6 cannot be loaded: the X display cannot be read back";
  Xvfb server(xvfb);
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
  setenv("DISPLAY", server.display().c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("ZELVORA_SCRIPT");

  struct Case {
    const char* name;
    const char* renderer;   // ZELVORA_RENDERER
  };
  for (const Case& c : {Case{"default renderer", nullptr}, Case{"software renderer", "software"}}) {
    SCOPED_TRACE(c.name);
    if (c.renderer) setenv("ZELVORA_RENDERER", c.renderer, 1);
    else unsetenv("ZELVORA_RENDERER");
    pf::internal::set_backend(nullptr);
    pf::start_graphics_driver();
    ASSERT_GE(pf::count_graphics_modes(), 1);
    int w, h, d, hz;
    ASSERT_TRUE(pf::get_graphics_mode(pf::count_graphics_modes() - 1, w, h, d, hz));
    EXPECT_EQ(w, 800) << "every display can show the scaled 800 x 600 x 32";
    EXPECT_EQ(d, 32);
    ASSERT_TRUE(pf::open_graphics(800, 600, 0, 60, 0));
    SDL_Renderer* r = pf::internal::canvas_renderer();
    ASSERT_NE(r, nullptr);
    SDL_SetRenderDrawColor(r, 10, 200, 30, 255);
    SDL_RenderClear(r);
    SDL_Rect square{100, 120, 50, 40};
    SDL_SetRenderDrawColor(r, 250, 20, 40, 255);
    SDL_RenderFillRect(r, &square);
    for (int i = 0; i < 3; ++i) pf::flip_frame(-1);   // the same canvas shown three times

    Display* dpy = x.open_display(server.display().c_str());
    ASSERT_NE(dpy, nullptr);
    x.sync(dpy, False);
    XImage* img = x.get_image(dpy, DefaultRootWindow(dpy), 0, 0, 1024, 768, AllPlanes, ZPixmap);
    ASSERT_NE(img, nullptr);
    Box green, red;
    for (int yy = 0; yy < 768; ++yy) {
      for (int xx = 0; xx < 1024; ++xx) {
        unsigned long p = XGetPixel(img, xx, yy);
        int pr = (p >> 16) & 255, pg = (p >> 8) & 255, pb = p & 255;
        Box* b = (pr == 10 && pg == 200 && pb == 30) ? &green : (pr == 250 && pg == 20 && pb == 40) ? &red : nullptr;
        if (!b) continue;
        ++b->count;
        b->x0 = std::min(b->x0, xx);
        b->y0 = std::min(b->y0, yy);
        b->x1 = std::max(b->x1, xx);
        b->y1 = std::max(b->y1, yy);
      }
    }
    XDestroyImage(img);
    EXPECT_EQ(red.count, 50 * 40);
    EXPECT_EQ(green.count, 800 * 600 - 50 * 40);
    EXPECT_EQ(green.x1 - green.x0 + 1, 800);
    EXPECT_EQ(green.y1 - green.y0 + 1, 600);
    EXPECT_EQ(red.x0 - green.x0, 100) << "the square sits where it was drawn on the canvas";
    EXPECT_EQ(red.y0 - green.y0, 120);

    // The pointer is warped on the server, and the game sees the new place at once.
    pf::move_mouse(300, 200);
    EXPECT_EQ(pf::mouse_x(), 300);
    x.sync(dpy, False);
    Window root_ret, child_ret;
    int rx = 0, ry = 0, wx, wy;
    unsigned int mask;
    SDL_Delay(50);
    x.query_pointer(dpy, DefaultRootWindow(dpy), &root_ret, &child_ret, &rx, &ry, &wx, &wy, &mask);
    EXPECT_EQ(rx - green.x0, 300);
    EXPECT_EQ(ry - green.y0, 200);
    x.close_display(dpy);

    pf::close_graphics();
    EXPECT_EQ(pf::internal::canvas_renderer(), nullptr);
  }
  pf::internal::set_backend(nullptr);
  unsetenv("ZELVORA_RENDERER");
  unsetenv("DISPLAY");
}

// The renderer a window draws with under ZELVORA_RENDERER (null: unset), and the name
// its GL driver gives ("" when it is not a GL renderer).
struct Renderer {
  std::string name, gl;
};
Renderer open_window_renderer(const char* forced) {
  if (forced) setenv("ZELVORA_RENDERER", forced, 1);
  else unsetenv("ZELVORA_RENDERER");
  Renderer out;
  if (!pf::open_graphics(800, 600, 0, 60, 0)) return out;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(pf::internal::canvas_renderer(), &info);
  out.name = info.name ? info.name : "";
  auto get_string = reinterpret_cast<const unsigned char* (*)(unsigned int)>(SDL_GL_GetProcAddress("glGetString"));
  if (out.name.rfind("opengl", 0) == 0 && get_string && get_string(0x1F01 /* GL_RENDERER */)) {
    out.gl = reinterpret_cast<const char*>(get_string(0x1F01));
  }
  pf::close_graphics();
  return out;
}

TEST(SdlBackend, AGlDriverThatDrawsOnTheCpuGivesWayToTheSoftwareRenderer) {
  std::string xvfb = find_program("Xvfb");
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb): no X server to open a window on";
  Xvfb server(xvfb);
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
  setenv("DISPLAY", server.display().c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("ZELVORA_SCRIPT");
  pf::internal::set_backend(nullptr);
  pf::start_graphics_driver();

  Renderer accelerated = open_window_renderer("accelerated");
  if (accelerated.gl.empty()) GTEST_SKIP() << "no GL renderer on this X server (" << accelerated.name << ")";
  bool on_cpu = false;
  for (const char* r : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    on_cpu |= accelerated.gl.find(r) != std::string::npos;
  }
  struct Case {
    const char* forced;   // ZELVORA_RENDERER
    std::string expected;
  };
  const Case cases[] = {
      {nullptr, on_cpu ? "software" : accelerated.name},
      {"software", "software"},
      {"accelerated", accelerated.name},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("ZELVORA_RENDERER=") + (c.forced ? c.forced : "(unset)") + ", GL driver " +
                 accelerated.gl);
    EXPECT_EQ(open_window_renderer(c.forced).name, c.expected);
  }
  pf::internal::set_backend(nullptr);
  unsetenv("ZELVORA_RENDERER");
  unsetenv("DISPLAY");
}

// The whole X screen as the server shows it, 0xRRGGBB per pixel.
struct ScreenShot {
  int w = 0, h = 0;
  std::vector<unsigned long> px;
  unsigned long at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

bool grab_screen(XLib& x, Display* dpy, int w, int h, ScreenShot& out) {
  x.sync(dpy, False);
  XImage* img = x.get_image(dpy, DefaultRootWindow(dpy), 0, 0, w, h, AllPlanes, ZPixmap);
  if (!img) return false;
  out.w = w;
  out.h = h;
  out.px.resize(static_cast<size_t>(w) * h);
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) out.px[static_cast<size_t>(yy) * w + xx] = XGetPixel(img, xx, yy) & 0xffffff;
  }
  XDestroyImage(img);
  return true;
}

struct Rect {
  int x, y, w, h;
  bool operator==(const Rect&) const = default;
};
std::string to_string(const Rect& r) {
  return std::to_string(r.w) + "x" + std::to_string(r.h) + " at " + std::to_string(r.x) + "," + std::to_string(r.y);
}

// The smallest rectangle holding every pixel that is not black.
Rect lit_area(const ScreenShot& s) {
  int x0 = s.w, y0 = s.h, x1 = -1, y1 = -1;
  for (int yy = 0; yy < s.h; ++yy) {
    for (int xx = 0; xx < s.w; ++xx) {
      unsigned long p = s.at(xx, yy);
      if (((p >> 16) & 255) < 16 && ((p >> 8) & 255) < 16 && (p & 255) < 16) continue;
      x0 = std::min(x0, xx);
      y0 = std::min(y0, yy);
      x1 = std::max(x1, xx);
      y1 = std::max(y1, yy);
    }
  }
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

struct Rgb {
  int r, g, b;
};
// Scaling filters the canvas, so a flat area may come out a step off its colour.
bool looks_like(unsigned long p, Rgb c) {
  return std::abs(int((p >> 16) & 255) - c.r) <= 3 && std::abs(int((p >> 8) & 255) - c.g) <= 3 &&
         std::abs(int(p & 255) - c.b) <= 3;
}

// A grey canvas with a coloured 40 x 40 block in each corner.
constexpr Rgb kBackground{90, 90, 90};
struct CornerBlock {
  const char* name;
  int x, y;   // top left on the canvas
  Rgb colour;
};
constexpr CornerBlock kCorners[] = {
    {"top left", 0, 0, {250, 20, 40}},
    {"top right", 760, 0, {10, 200, 30}},
    {"bottom left", 0, 560, {30, 60, 240}},
    {"bottom right", 760, 560, {240, 220, 20}},
};

void draw_corner_frame() {
  SDL_Renderer* r = pf::internal::canvas_renderer();
  ASSERT_NE(r, nullptr);
  SDL_SetRenderDrawColor(r, kBackground.r, kBackground.g, kBackground.b, 255);
  SDL_RenderClear(r);
  for (const CornerBlock& c : kCorners) {
    SDL_Rect block{c.x, c.y, 40, 40};
    SDL_SetRenderDrawColor(r, c.colour.r, c.colour.g, c.colour.b, 255);
    SDL_RenderFillRect(r, &block);
  }
  for (int i = 0; i < 3; ++i) pf::flip_frame(-1);
}

// Where the centre of a canvas pixel shows on the screen when the canvas fills `pic`.
int screen_x(const Rect& pic, int cx) { return pic.x + int((cx + 0.5) * pic.w / 800); }
int screen_y(const Rect& pic, int cy) { return pic.y + int((cy + 0.5) * pic.h / 600); }

// The corner frame is shown whole in `pic`, and black around it.
void expect_picture(XLib& x, Display* dpy, int sw, int sh, const Rect& pic) {
  draw_corner_frame();
  ScreenShot shot;
  ASSERT_TRUE(grab_screen(x, dpy, sw, sh, shot));
  Rect lit = lit_area(shot);
  EXPECT_TRUE(lit == pic) << "the canvas shows in " << to_string(lit) << ", not in " << to_string(pic);
  for (const CornerBlock& c : kCorners) {
    SCOPED_TRACE(c.name);
    unsigned long centre = shot.at(screen_x(pic, c.x + 20), screen_y(pic, c.y + 20));
    EXPECT_TRUE(looks_like(centre, c.colour)) << std::hex << centre;
    // The picture's outermost pixel in this corner: nothing of the canvas is cut off.
    int ex = c.x == 0 ? pic.x : pic.x + pic.w - 1;
    int ey = c.y == 0 ? pic.y : pic.y + pic.h - 1;
    EXPECT_TRUE(looks_like(shot.at(ex, ey), c.colour)) << std::hex << shot.at(ex, ey);
  }
  EXPECT_TRUE(looks_like(shot.at(screen_x(pic, 400), screen_y(pic, 300)), kBackground));
}

// Input reads the pointer from the window's events; they arrive a moment after a warp.
bool pointer_reads(int want_x, int want_y) {
  for (int i = 0; i < 100; ++i) {
    if (pf::mouse_x() == want_x && pf::mouse_y() == want_y) return true;
    SDL_Delay(10);
  }
  return false;
}

TEST(SdlBackend, FullScreenScalesTheCanvasIntoTheDesktop) {
  std::string xvfb = find_program("Xvfb");
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb): no X server to open a window on";
  XLib x;
  if (!x.ok()) GTEST_SKIP() << "libX11.so.6 cannot be loaded: the X display cannot be read back";
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("ZELVORA_SCRIPT");

  struct Case {
    const char* name;
    int sw, sh;             // the X screen
    Rect picture;           // where the canvas shows in full screen
    const char* renderer;   // ZELVORA_RENDERER
    bool switch_modes;      // also to a window and back, as the options screen does
  };
  const Case cases[] = {
      {"4:3 screen, filled, software renderer", 1024, 768, {0, 0, 1024, 768}, "software", false},
      {"16:9 screen, bars left and right", 1280, 720, {160, 0, 960, 720}, nullptr, true},
      {"5:4 screen, bars above and below", 1280, 1024, {0, 32, 1280, 960}, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Xvfb server(xvfb, std::to_string(c.sw) + "x" + std::to_string(c.sh) + "x24");
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    setenv("DISPLAY", server.display().c_str(), 1);
    if (c.renderer) setenv("ZELVORA_RENDERER", c.renderer, 1);
    else unsetenv("ZELVORA_RENDERER");
    Display* dpy = x.open_display(server.display().c_str());
    ASSERT_NE(dpy, nullptr);
    pf::internal::set_backend(nullptr);
    pf::start_graphics_driver();

    ASSERT_TRUE(pf::open_graphics(800, 600, 32, 60, 0));
    expect_picture(x, dpy, c.sw, c.sh, c.picture);

    // The game's pointer moves land on the screen pixels that show those canvas pixels,
    // and the motion the warp itself causes reads back as the same place.
    struct Point {
      int x, y;
    };
    for (Point p : {Point{1, 1}, Point{300, 200}, Point{799, 599}}) {
      SCOPED_TRACE("move_mouse(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
      pf::move_mouse(p.x, p.y);
      x.sync(dpy, False);
      Window root_ret, child_ret;
      int rx = 0, ry = 0, wx, wy;
      unsigned int mask;
      x.query_pointer(dpy, DefaultRootWindow(dpy), &root_ret, &child_ret, &rx, &ry, &wx, &wy, &mask);
      EXPECT_GE((rx - c.picture.x) * 800, p.x * c.picture.w) << "screen x " << rx;
      EXPECT_LT((rx - c.picture.x) * 800, (p.x + 1) * c.picture.w) << "screen x " << rx;
      EXPECT_GE((ry - c.picture.y) * 600, p.y * c.picture.h) << "screen y " << ry;
      EXPECT_LT((ry - c.picture.y) * 600, (p.y + 1) * c.picture.h) << "screen y " << ry;
      SDL_Delay(30);
      EXPECT_EQ(pf::mouse_x(), p.x);
      EXPECT_EQ(pf::mouse_y(), p.y);
    }

    // A pointer moved on the screen reads in canvas pixels, clamped inside the canvas.
    struct Warp {
      const char* name;
      int sx, sy;   // screen
      int cx, cy;   // canvas
    };
    const Rect& pic = c.picture;
    std::vector<Warp> warps = {
        {"just past the centre", c.sw / 2 + 1, c.sh / 2 + 1, (c.sw / 2 + 1 - pic.x) * 800 / pic.w,
         (c.sh / 2 + 1 - pic.y) * 600 / pic.h},
        {"the picture's first pixel", pic.x, pic.y, 0, 0},
        {"the screen's last pixel", c.sw - 1, c.sh - 1, 799, 599},
    };
    if (pic.x > 0) warps.push_back({"left bar", pic.x / 2, c.sh / 2, 0, 300});
    if (pic.y > 0) warps.push_back({"top bar", c.sw / 2 + 1, pic.y / 2, 400, 0});
    for (const Warp& w : warps) {
      SCOPED_TRACE(w.name);
      x.warp_pointer(dpy, 0, DefaultRootWindow(dpy), 0, 0, 0, 0, w.sx, w.sy);
      x.sync(dpy, False);
      EXPECT_TRUE(pointer_reads(w.cx, w.cy))
          << "reads " << pf::mouse_x() << "," << pf::mouse_y() << ", wanted " << w.cx << "," << w.cy;
    }

    pf::close_graphics();
    if (c.switch_modes) {
      // The options screen's switch: a window, then full screen again.
      ASSERT_TRUE(pf::open_graphics(800, 600, 0, 60, 0));
      expect_picture(x, dpy, c.sw, c.sh, {(c.sw - 800) / 2, (c.sh - 600) / 2, 800, 600});
      pf::close_graphics();
      ASSERT_TRUE(pf::open_graphics(800, 600, 32, 60, 0));
      expect_picture(x, dpy, c.sw, c.sh, c.picture);
      pf::close_graphics();
    }

    pf::internal::set_backend(nullptr);
    x.close_display(dpy);
  }
  unsetenv("ZELVORA_RENDERER");
  unsetenv("DISPLAY");
}

// The real program run from a script never opens the sound device, not even in the
// moment before it starts its graphics.
TEST(ScriptedRun, SoundDeviceStaysClosed) {
  bool have_dummy = false;
  for (int i = 0; i < SDL_GetNumAudioDrivers(); i++) have_dummy |= std::string(SDL_GetAudioDriver(i)) == "dummy";
  if (!have_dummy) GTEST_SKIP() << "this SDL has no silent audio driver to stand in for a sound device";
  test::HeadlessSession outer(pf::headless::Config{}, false);
  pf::internal::audio_shutdown();
  pf::headless::uninstall();
  outer.write_file("run.txt", "max-frames 5\n");
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  std::string saved_driver = driver ? driver : "";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("ZELVORA_SCRIPT", (outer.folder() + "/run.txt").c_str(), 1);
  setenv("ZELVORA_OUT", (outer.folder() + "/out").c_str(), 1);

  pf::start_audio();
  bool headless_at_audio = pf::headless::installed();
  Uint32 audio_subsystem = SDL_WasInit(SDL_INIT_AUDIO);
  pf::start_graphics_driver();
  EXPECT_TRUE(headless_at_audio);
  EXPECT_EQ(audio_subsystem, 0u) << "the sound device was opened";
  ASSERT_NE(pf::internal::current_backend(), nullptr);
  EXPECT_TRUE(pf::internal::current_backend()->headless());

  pf::internal::audio_shutdown();
  pf::internal::set_backend(nullptr);
  unsetenv("ZELVORA_SCRIPT");
  unsetenv("ZELVORA_OUT");
  if (driver) setenv("SDL_AUDIODRIVER", saved_driver.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
}

}  // namespace

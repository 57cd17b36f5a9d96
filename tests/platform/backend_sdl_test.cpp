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

#include <cstdlib>
#include <filesystem>
#include <string>
#include "platform/backend/backend.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/internal/hooks.h"
#include "platform/runtime.h"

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

// A private X server for the test; it picks a free display number itself.
class Xvfb {
 public:
  explicit Xvfb(const std::string& program) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      std::string fd = std::to_string(fds[1]);
      execl(program.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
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
  template <class F>
  F sym(const char* name) {
    return handle ? reinterpret_cast<F>(dlsym(handle, name)) : nullptr;
  }
  bool ok() const { return handle && open_display && close_display && get_image && query_pointer && sync; }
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

}  // namespace

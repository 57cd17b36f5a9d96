// Draws a typical play frame many times and prints the median CPU time per frame: a tiled
// 800 x 600 background of 13 pieces, 40 rotated and scaled sprites, a few lines of text.
// First on the headless backend, then through an SDL window when a display is present.
// Then the real game's idle start screen, played headless from a script, and the cost of
// the first and the last 1,000 frames of a 16,000-event script.
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/internal/hooks.h"
#include "platform/runtime.h"

namespace {

constexpr int kFrames = 300;
constexpr int kPieces = 13;
constexpr int kSprites = 40;

pf::ImageRef make_image(int w, int h, int seed, bool round) {
  pf::PixmapRef pm = pf::create_pixmap(w, h, pf::PF_RGBA8888, 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = pf::pixmap_pixel_ptr(pm, x, y);
      p[0] = static_cast<uint8_t>(x * 3 + seed * 40);
      p[1] = static_cast<uint8_t>(y * 2 + seed * 17);
      p[2] = static_cast<uint8_t>((x ^ y) + seed);
      double dx = x - w / 2.0, dy = y - h / 2.0;
      p[3] = !round || dx * dx + dy * dy < (w / 2.0) * (w / 2.0) ? 255 : 0;
    }
  }
  return pf::create_image_from_pixmap(pm, 0);
}

struct Scene {
  std::vector<pf::ImageRef> pieces;   // 13 vertical strips side by side
  std::vector<pf::ImageRef> sprites;
  Scene() {
    for (int i = 0, x = 0; i < kPieces; ++i) {
      int w = (800 - x) / (kPieces - i);
      pieces.push_back(make_image(w, 600, i, false));
      x += w;
    }
    for (int i = 0; i < 4; ++i) {
      pf::ImageRef s = make_image(48 + i * 8, 48 + i * 8, i + 20, true);
      pf::mid_handle_image(s);
      sprites.push_back(s);
    }
  }
  void draw(int frame) const {
    pf::set_blend(pf::BLEND_ALPHA);
    pf::set_alpha(1);
    pf::set_color(255, 255, 255);
    pf::set_transform(0, 1, 1);
    int x = 0;
    for (const pf::ImageRef& p : pieces) {
      pf::draw_image(p, x, 0);
      x += pf::image_width(p);
    }
    for (int i = 0; i < kSprites; ++i) {
      double t = frame * 0.02 + i;
      pf::set_transform(std::fmod(frame * 3.0 + i * 17, 360), 0.6 + 0.4 * std::sin(t), 0.8);
      pf::draw_image(sprites[i % sprites.size()], 40 + (i % 10) * 75, 80 + (i / 10) * 120 + 20 * std::cos(t));
    }
    pf::set_transform(0, 1, 1);
    pf::set_color(250, 240, 120);
    pf::draw_text(u"Score 012345   Level 7   Eggs 31", 20, 10);
    pf::draw_text(u"Caught 120  Broken 3  Time 01:42", 20, 30);
    pf::set_color(255, 255, 255);
    pf::draw_text(u"Press Escape to pause", 300, 570);
  }
};

// The process's CPU time in milliseconds: on a shared machine it counts only our work,
// and in a window it includes the threads a GL driver rasterises on.
double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Median CPU milliseconds per frame of drawing and flipping.
double measure(const Scene& scene) {
  std::vector<double> ms;
  for (int f = 0; f < kFrames; ++f) {
    double t0 = cpu_ms();
    scene.draw(f);
    pf::flip_frame(0);
    ms.push_back(cpu_ms() - t0);
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

// CPU seconds (user and system) of the game run headless from `script`, or -1.
double game_cpu_seconds(const std::string& game, const std::string& script, const std::string& out) {
  pid_t pid = fork();
  if (pid == 0) {
    setenv("ZELVORA_SCRIPT", script.c_str(), 1);
    setenv("ZELVORA_ROOT", std::filesystem::path(game).parent_path().c_str(), 1);
    setenv("ZELVORA_OUT", out.c_str(), 1);
    std::freopen("/dev/null", "w", stderr);
    execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage use{};
  if (pid < 0 || wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status) || WEXITSTATUS(status) == 127) return -1;
  return use.ru_utime.tv_sec + use.ru_stime.tv_sec + (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

// The idle start screen: CPU per frame between frame 700 (the title music has started)
// and frame 1,900, the median of three pairs of runs.
void measure_start_screen() {
  std::string game = ZELVORA_DIST_DIR "/zelvora";
  std::filesystem::path work = std::filesystem::temp_directory_path() / ("zelvora-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(work);
  auto script = [&](int frames) {
    std::string path = (work / ("idle" + std::to_string(frames) + ".txt")).string();
    std::ofstream(path) << "max-frames " << frames << "\n";
    return path;
  };
  std::string shortRun = script(700), longRun = script(1900);
  std::vector<double> ms;
  for (int i = 0; i < 3; ++i) {
    double a = game_cpu_seconds(game, shortRun, (work / "out").string());
    double b = game_cpu_seconds(game, longRun, (work / "out").string());
    if (a < 0 || b < 0) break;
    ms.push_back((b - a) * 1000.0 / 1200.0);
  }
  std::filesystem::remove_all(work);
  if (ms.empty()) {
    std::printf("start screen: %s did not run, not measured\n", game.c_str());
    return;
  }
  std::sort(ms.begin(), ms.end());
  std::printf("headless start screen (the game, idle): %.3f ms CPU per frame (median of %zu)\n", ms[ms.size() / 2],
              ms.size());
}

// A long replay: 16,000 frames with one pointer move each, every frame asking for input.
void measure_script_runner() {
  constexpr int kScripted = 16000, kSpan = 1000;
  pf::headless::Config cfg;
  cfg.max_frames = kScripted + 10;
  for (int f = 0; f < kScripted; ++f) cfg.script.at(f).move(400, 300);
  pf::headless::install(cfg);
  pf::start_graphics_driver();
  pf::open_graphics(800, 600, 0, 60, 0);
  double first = 0, last = 0;
  for (int f = 0; f < kScripted; ++f) {
    double t0 = cpu_ms();
    pf::mouse_x();
    pf::flip_frame(0);
    double t = cpu_ms() - t0;
    if (f < kSpan) first += t;
    if (f >= kScripted - kSpan) last += t;
  }
  pf::headless::uninstall();
  std::printf("script runner, 16,000 events: first 1,000 frames %.1f ms CPU, last 1,000 %.1f ms\n", first, last);
}

}  // namespace

int main() {
  pf::start_font_loader();
  pf::headless::Config cfg;
  cfg.max_frames = kFrames * 4;
  pf::headless::install(cfg);
  pf::start_graphics_driver();
  if (!pf::open_graphics(800, 600, 0, 60, 0)) {
    std::fprintf(stderr, "headless graphics did not open\n");
    return 1;
  }
  Scene scene;
  measure(scene);   // textures made, caches warm
  std::printf("headless play frame: %.3f ms CPU per frame (median of %d)\n", measure(scene), kFrames);
  pf::headless::uninstall();
  measure_start_screen();
  measure_script_runner();

  pf::start_graphics_driver();   // the SDL backend
  if (!pf::open_graphics(800, 600, 0, 60, 0)) {
    std::printf("sdl: no display, not measured\n");
    return 0;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(pf::internal::canvas_renderer(), &info);
  measure(scene);
  std::printf("sdl window play frame (%s): %.3f ms CPU per frame (median of %d)\n", info.name ? info.name : "?",
              measure(scene), kFrames);
  pf::close_graphics();
  return 0;
}

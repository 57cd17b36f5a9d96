/*
 * Builds a headless test platform in a throwaway folder and reads canvas pixels. The constructor
 * creates and enters the folder, sets the environment, installs the backend, then starts services
 * and graphics; the destructor reverses this and deletes the folder.
 */
#include "support/headless_session.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include "platform/frame.h"
#include "platform/runtime.h"

namespace test {

std::string to_string(const Rgba& c) {
  char buf[48];
  // Four values of up to three digits fit the buffer, e.g. {255, 0, 0, 255} gives "(255, 0, 0,
  // 255)".
  std::snprintf(buf, sizeof buf, "(%d, %d, %d, %d)", c.r, c.g, c.b, c.a);
  return buf;
}

HeadlessSession::HeadlessSession(pf::headless::Config cfg, bool open_graphics) {
  char buf[4096];
  // Falls back to the root folder when the current path cannot be read.
  previous_folder_ = getcwd(buf, sizeof buf) ? buf : "/";
  std::string pattern = (std::filesystem::temp_directory_path() / "zelvora-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  folder_ = pattern;
  // start_runtime (the first service started) makes this the working folder on every
  // call, so each session in the process gets its own.
  setenv("ZELVORA_ROOT", folder_.c_str(), 1);
  unsetenv("ZELVORA_SCRIPT");
  // Relative paths of the configuration (screenshots, trace) land in the folder too.
  if (chdir(folder_.c_str()) != 0) throw std::runtime_error("cannot enter " + folder_);
  pf::headless::install(cfg);
  pf::start_game_services();
  if (open_graphics && !pf::open_graphics(800, 600, 0, 60, 0)) {
    throw std::runtime_error("headless graphics did not open");
  }
}

HeadlessSession::~HeadlessSession() {
  pf::headless::uninstall();
  // Errors here are printed rather than thrown, since this runs in a destructor.
  if (chdir(previous_folder_.c_str()) != 0) std::perror("chdir");
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

void HeadlessSession::write_file(const std::string& relative, const std::string& bytes) const {
  std::filesystem::path p = std::filesystem::path(folder_) / relative;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

Rgba pixel_at(const pf::PixmapRef& pm, int x, int y) {
  // Out of range, or a null map, reads as {0, 0, 0, 0}, which looks the same as a real transparent
  // black pixel.
  if (!pm || x < 0 || y < 0 || x >= pm->width || y >= pm->height) return {0, 0, 0, 0};
  // Rows are pitch bytes apart; each pixel is four bytes in r, g, b, a order.
  const uint8_t* p = pm->pixels.data() + static_cast<size_t>(y) * pm->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

Rgba canvas_pixel(int x, int y) { return pixel_at(pf::headless::canvas(), x, y); }

int count_canvas_pixels(int x, int y, int w, int h, Rgba c, int tolerance) {
  pf::PixmapRef pm = pf::headless::canvas();
  auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
  int n = 0;
  for (int yy = y; yy < y + h; ++yy) {
    for (int xx = x; xx < x + w; ++xx) {
      // Only pixels inside the canvas count: with x = -5 and w = 10, only columns 0 to 4 are
      // tested.
      if (xx < 0 || yy < 0 || !pm || xx >= pm->width || yy >= pm->height) continue;
      Rgba p = pixel_at(pm, xx, yy);
      // With tolerance 2, a channel of 100 matches anything from 98 to 102.
      if (near(p.r, c.r) && near(p.g, c.g) && near(p.b, c.b) && near(p.a, c.a)) ++n;
    }
  }
  return n;
}

}  // namespace test

// A test's whole platform on the headless backend: a temporary working folder, the
// backend installed, the services started in the game's order and graphics opened.
// Pixels are read from the canvas as it is at the moment of the call.
#pragma once
#include <cstdint>
#include <string>
#include "platform/headless.h"
#include "platform/pixmap.h"

namespace test {

struct Rgba {
  uint8_t r, g, b, a;
  bool operator==(const Rgba&) const = default;
};
std::string to_string(const Rgba& c);

class HeadlessSession {
 public:
  explicit HeadlessSession(pf::headless::Config cfg = {}, bool open_graphics = true);
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  const std::string& folder() const { return folder_; }   // the working folder
  // Writes a file (and its folders) below the working folder.
  void write_file(const std::string& relative, const std::string& bytes) const;

 private:
  std::string folder_;
  std::string previous_folder_;
};

Rgba pixel_at(const pf::PixmapRef& pm, int x, int y);   // RGBA8888 pixel maps
Rgba canvas_pixel(int x, int y);
// How many pixels of the canvas area are within `tolerance` of `c` in every channel.
int count_canvas_pixels(int x, int y, int w, int h, Rgba c, int tolerance = 0);

}  // namespace test

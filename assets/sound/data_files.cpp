#include "sound/data_files.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace snd {

namespace {

// 8-bit text with CR LF line ends, as the game's own line writer makes them.
bool write_lines(const std::string& path, const std::vector<std::string>& lines, bool end_with_newline,
                 std::string& error) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::string bytes;
  for (size_t i = 0; i < lines.size(); ++i) {
    bytes += lines[i];
    if (end_with_newline || i + 1 < lines.size()) bytes += "\r\n";
  }
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), std::streamsize(bytes.size()));
  f.close();
  if (!f) error = "cannot write " + path;
  return bool(f);
}

// The egg turns about its handle at the centre of its picture. Upright, its long axis
// stands on the gutter; turned, its lowest point rises towards the handle and the egg
// would hover. The offset moves it down by that much, taking the outline as an ellipse
// with the half-axes, in pixels, that the egg pictures are drawn with (the small white
// egg for the small table, the big eggs for the big one).
struct EggShape {
  double half_width, half_height;
};
constexpr EggShape kSmallEgg = {5.4, 6.9};
constexpr EggShape kBigEgg = {6.3, 8.0};

std::vector<std::string> offset_records(const EggShape& egg) {
  std::vector<std::string> lines;
  for (int angle = 0; angle < 360; angle += 5) {
    const double a = angle * 3.14159265358979323846 / 180.0;
    const double s = std::sin(a), c = std::cos(a);
    const double lowest = std::sqrt(egg.half_width * egg.half_width * s * s + egg.half_height * egg.half_height * c * c);
    char y[32];
    std::snprintf(y, sizeof y, "%.2f", egg.half_height - lowest);
    // Three free lines, then the angle and the x and y offsets.
    lines.push_back("[rotation]");
    lines.push_back("");
    lines.push_back("");
    lines.push_back(std::to_string(angle));
    lines.push_back("0.00");
    lines.push_back(y);
  }
  return lines;
}

}  // namespace

bool write_data_files(const std::string& dist, std::string& error) {
  // The offset readers take a record while the file has not ended, so a line end after
  // the last record would read as one more, empty record: the files end on the digits.
  if (!write_lines(dist + "/data/jajo-duze.ini", offset_records(kBigEgg), false, error)) return false;
  if (!write_lines(dist + "/data/jajo-male.ini", offset_records(kSmallEgg), false, error)) return false;
  const std::vector<std::string> options = {
      "fullScreen=1", "soundVol=50.000000000000000", "musicVol=50.000000000000000",
      "moveLUC=36",   "moveLLC=35",                  "moveRUC=33",
      "moveRLC=34",
  };
  return write_lines(dist + "/data/options.ini", options, true, error);
}

}  // namespace snd

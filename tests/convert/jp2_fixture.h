// JPEG-2000 fixtures written by the tests through OpenJPEG's encoder, PNG files read
// back through libpng, temporary folders and running the real gfxconvert.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fixture {

struct Component {
  int prec = 8;
  bool sgnd = false;
  int dx = 1, dy = 1;
  int alpha = 0;   // 1 opacity, 2 premultiplied opacity (written as a channel definition)
};

enum class Container { JP2, J2K };

// Colour spaces as OpenJPEG numbers them (1 sRGB, 2 grey, 3 sYCC); 0 unspecified.
// The encoder names only those three in the JP2 colour box; the box can be rewritten
// after encoding to name another enumerated space (12 CMYK, 24 e-sYCC) or to hold no
// enumerated space at all: method 2 takes the box's last four bytes as an ICC profile
// (one that no colour manager can read), method 4 is a vendor's colour method.
struct Picture {
  Container container = Container::JP2;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;   // image area on the reference grid
  int colourSpace = 0;
  int colourEnum = -1;     // -1: as the encoder wrote it
  int colourMethod = 0;    // 0: as the encoder wrote it (1, enumerated)
  std::vector<Component> comps;
  // Sample of component c at its own column i and row j (counted from the component's
  // first sample), already in the component's range.
  std::function<int(int c, int i, int j)> sample;
  int lossyRatio = 0;   // 0: lossless; else the irreversible coder at this compression ratio
};

// Encoded (losslessly unless the picture asks otherwise); false with a message when the
// encoder refused.
bool WriteJp2(const Picture& pic, const std::filesystem::path& path, std::string* error = nullptr);
std::vector<uint8_t> EncodeJp2(const Picture& pic);

// Component c's own first column and width on the grid (ceil(x0/dx) .. ceil(x1/dx)).
int CompOrigin(int imageOrigin, int step);
int CompSize(int imageOrigin, int imageEnd, int step);

struct PngPixels {
  bool ok = false;
  bool colour = false;
  bool alpha = false;
  int width = 0, height = 0, channels = 0;
  std::vector<uint8_t> samples;   // rows of width * channels bytes
  uint8_t at(int x, int y, int ch) const { return samples[(size_t(y) * width + x) * channels + ch]; }
};
PngPixels ReadPng(const std::filesystem::path& path);

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

struct RunResult {
  int exitCode = -1;
  std::string out, err;
};
// Copies gfxconvert into `folder` and runs it there (it makes its own folder the working
// folder). Without `video`, no display is reachable and it runs windowless; with it,
// SDL's dummy video driver gives it a window that shows nowhere.
// `memoryKb` > 0 limits its address space (ulimit -v), as a small machine would.
RunResult RunConverter(const std::filesystem::path& folder, bool video = false, long memoryKb = 0);

std::vector<std::string> Lines(const std::string& text);

}  // namespace fixture

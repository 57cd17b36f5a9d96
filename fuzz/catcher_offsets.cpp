// A catcher offset file (gfx/pelko/<set>/<set>.ini) giving the handles of three frames,
// for the figure and for its half-size shadow.
#include <cstddef>
#include <cstdint>
#include <vector>
#include "app/roles.h"
#include "fuzz_game.h"
#include "support/headless_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartGame();
  static const bool framesReady = [] {
    for (int n = 1; n <= 3; ++n) {
      test::write_solid_png("gfx/pelko/f/f-" + std::to_string(n) + ".png", 4, 4, {9, 9, 9, 255});
    }
    return true;
  }();
  (void)framesReady;
  fuzz::WriteFile("gfx/pelko/f/f.ini", data, size);
  std::vector<pf::ImageRef> frames;
  catcher->LoadFrames(u"f/f", 3, frames, -89, -5, 1);
  catcher->LoadFrames(u"f/f", 3, frames, -75, -5, 0);
  return 0;
}

// data/options.ini: read at start-up and written back when the options screen closes.
#include <cstddef>
#include <cstdint>
#include "common/options_file.h"
#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartGame();
  fuzz::WriteFile("data/options.ini", data, size);
  LoadOptions();
  SaveOptions();
  return 0;
}

// The game's picture loaders (PNG and JPEG), each given the input as a picture file.
#include <cstddef>
#include <cstdint>
#include "platform/core/loaders.h"
#include "platform/files.h"
#include "platform/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (pf::show_platform_warnings(false), true);
  (void)quiet;
  static const auto png = pf::core::make_png_loader();
  static const auto jpeg = pf::core::make_jpeg_loader();
  if (size > 0x7fffffffu) return 0;
  pf::register_embedded_file(u"input", data, static_cast<unsigned>(size));
  for (const auto& loader : {png, jpeg}) {
    try {
      loader->load(pf::read_file(u"incbin::input"));
    } catch (const pf::RuntimeError&) {
      // A picture that cannot be decoded ends in the runtime error, as in the game.
    }
  }
  return 0;
}

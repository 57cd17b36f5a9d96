// The converter's JPEG-2000 loader, given the input as a .jp2 file or raw codestream.
#include <cstddef>
#include <cstdint>
#include "convert/jp2_pixmap_loader.h"
#include "platform/files.h"
#include "platform/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (pf::show_platform_warnings(false), SetJp2DecodeThreads(1), true);
  (void)quiet;
  if (size > 0x7fffffffu) return 0;
  pf::register_embedded_file(u"input.jp2", data, static_cast<unsigned>(size));
  try {
    LoadJp2Pixmap(pf::read_file(u"incbin::input.jp2"));
  } catch (const pf::RuntimeError&) {
    // What cannot be decoded raises the decode error, which gfxconvert reports.
  }
  return 0;
}

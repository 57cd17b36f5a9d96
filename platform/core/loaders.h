// The built-in pixel-map loaders, registered by start_png_loader and start_jpeg_loader.
#pragma once
#include <memory>
#include "platform/pixmap.h"

namespace pf::core {

std::shared_ptr<PixmapLoader> make_png_loader();
std::shared_ptr<PixmapLoader> make_jpeg_loader();

}  // namespace pf::core

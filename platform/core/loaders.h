// The built-in pixel-map loaders, registered by start_png_loader and start_jpeg_loader.
#pragma once
#include <memory>
#include "platform/pixmap.h"

namespace pf::core {

// The largest picture side the game can use as a texture. A header that asks for more is
// refused before any pixel memory is taken, so a damaged or hostile file costs nothing.
constexpr int kMaxPictureSide = 16384;

std::shared_ptr<PixmapLoader> make_png_loader();
std::shared_ptr<PixmapLoader> make_jpeg_loader();

}  // namespace pf::core

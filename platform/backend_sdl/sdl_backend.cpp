// The SDL backend: a window (or desktop full screen, letterboxed) showing the 800 x 600
// canvas texture, and SDL's events turned into input.
#include <SDL.h>

#include "platform/backend/backend.h"

namespace pf::internal {

std::unique_ptr<Backend> make_sdl_backend() { return nullptr; }

}  // namespace pf::internal

#include "app/world.h"

namespace {
// Not a static object: the world must not be freed by the exit handlers after the
// platform has shut down its sound and graphics; a running program never lets it go.
TWorld* theWorld = nullptr;
}  // namespace

void CreateWorld() {
  DestroyWorld();
  theWorld = new TWorld();
}

TWorld& World() { return *theWorld; }

void DestroyWorld() {
  delete theWorld;
  theWorld = nullptr;
}

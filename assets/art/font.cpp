// The game font and its licence, copied from the system's font package.
#include "art/canvas.h"

ZELVORA_ART_DRAWER(DrawFont);

void DrawFont(art::Out& out) {
  out.copy_file("gfx/comic.ttf", art::kGameFontPath);
  out.copy_file("gfx/comic-LICENSE.txt", art::kGameFontLicencePath);
}

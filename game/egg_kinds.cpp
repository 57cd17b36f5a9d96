#include "game/egg_kinds.h"

#include "game/egg.h"

TEggKinds* eggKinds = nullptr;

namespace {

struct KindRow {
  const char16_t* path;
  int cellW, cellH, cells;
  int flags;
  int handleX, handleY;
  int points;
};

// The twelve-cell pictures hold the egg turned by 30 degrees from cell to cell.
const KindRow kKindRows[kEggKindCount] = {
    {u"gfx/jajka/jaja_male.png",      20, 19, 12, 3, 10, 11,  10},   // 0 small egg
    {u"gfx/jajka/jajo-1b.png",        22, 21, 12, 3, 11, 13,  15},   // 1 big egg
    {u"gfx/jajka/jajo-6.png",         18, 17, 12, 3, 10, 11,  10},   // 2 small egg
    {u"gfx/jajka/jajo-6b.png",        22, 21, 12, 3, 11, 13,  15},   // 3 big egg
    {u"gfx/jajka/jajo-3b.png",        20, 19, 12, 3, 10, 11,  25},   // 4 easter egg
    {u"gfx/jajka/jajo-5.png",         18, 17, 12, 3, 10, 11,  50},   // 5 small gold egg
    {u"gfx/jajka/jajo-5b.png",        22, 21, 12, 3, 11, 13,  75},   // 6 big gold egg
    {u"gfx/jajka/jajo-4b.png",        18, 17, 12, 3, 10, 11,  -5},   // 7 broken egg
    {u"gfx/jajka/kamien.png",         17, 17, 12, 3,  7,  7, -25},   // 8 stone
    {u"gfx/jajka/dolar.png",          12, 19,  1, 3,  6,  9, 100},   // 9 cash
    {u"gfx/jajka/diament.png",        22, 21, 12, 3, 11, 13, 150},   // 10 diamond
    {u"gfx/jajka/spirala-red.png",    20, 20,  1, 2, 10, 10,  10},   // 11 speed up
    {u"gfx/jajka/spirala-black.png",  20, 20,  1, 2, 10, 10,  10},   // 12 slow down
};

}  // namespace

void TEggKinds::Load() {
  for (int k = 0; k < kEggKindCount; ++k) {
    const KindRow& row = kKindRows[k];
    images[k] = pf::load_anim_image(row.path, row.cellW, row.cellH, 0, row.cells, row.flags);
    pf::set_image_handle(images[k], row.handleX, row.handleY);
    points[k] = row.points;
  }
  ReadEggOffsets(u"data/jajo-duze.ini", bigEggOffsets);
  ReadEggOffsets(u"data/jajo-male.ini", smallEggOffsets);
}

#include "game/hen_house_anims.h"

#include "game/catcher.h"
#include "game/hen_house_sounds.h"
#include "platform/maths.h"
#include "platform/timebase.h"

std::shared_ptr<pf::List<THenAnimInstanceRef>> henAnimList;
THenHouseAnims* henHouseAnims = nullptr;
THenCluck henCluck;

namespace {

struct AnimPicture {
  const char16_t* path;
  int cellWidth, cellHeight, cells, flags;
};
// By image index. The hens are filtered and mipmapped because they are drawn scaled.
const AnimPicture kAnimPictures[11] = {
    {u"gfx/kury/kura-1.png",    90, 62, 26, 6},   // brown hen, upper-left nest
    {u"gfx/kury/kura-2.png",    94, 74, 26, 6},   // brown hen, lower-right nest
    {u"gfx/kury/kura-3.png",    80, 64, 26, 0},   // by the lower-left nest
    {u"gfx/kury/kura-4.png",    41, 40, 33, 0},   // on the floor, left of the middle
    {u"gfx/kury/kura-5.png",    19, 28, 19, 0},   // tiny, holds its tenth cell a while
    {u"gfx/kury/kura-6.png",    88, 71, 26, 6},   // white hen, lower-left nest
    {u"gfx/kury/kura-7.png",   100, 64, 40, 6},   // white hen, upper-right nest
    {u"gfx/kury/kura-8.png",    58, 63, 34, 0},   // on the floor at the right
    {u"gfx/kury/kura-9.png",    24, 24, 21, 0},   // small, by the right window
    {u"gfx/kury/kura-9b.png",   23, 25, 21, 0},   // the same spot, another take
    {u"gfx/kury/kura-10.png",   49, 51, 24, 0},   // near the upper-left nest
};

// A stretch of the frame list: cells from `from` to `to`, counting up or down.
struct CellRun {
  int from, to;
};
struct AnimRow {
  int id, group, x, y;
  float scale;
  int minWait, maxWait, image;
  CellRun runs[7];   // the frame list; unused runs are {0, 0}
};
// Ids 1-12: the hens, big, average and small on each nest (1-3 upper left, 4-6 lower
// right, 7-9 lower left, 10-12 upper right); 13-19 the other animations; 20-23 the
// nests' regular hens.
const AnimRow kAnimRows[THenHouseAnims::kRecords] = {
    { 1, 1,  52, 157, 1.1f,  400,  800,  0, {{1, 26}}},
    { 2, 1,  61, 162, 1.0f,  400,  800,  0, {{1, 26}}},
    { 3, 1,  65, 171, 0.85f, 400,  800,  0, {{1, 26}}},
    { 4, 4, 657, 292, 1.1f,  300,  800,  1, {{1, 26}}},
    { 5, 4, 659, 296, 1.0f,  300,  800,  1, {{1, 26}}},
    { 6, 4, 661, 306, 0.85f, 300,  800,  1, {{1, 26}}},
    { 7, 3,  57, 292, 1.1f,  400,  800,  5, {{1, 26}}},
    { 8, 3,  69, 297, 1.0f,  400,  800,  5, {{1, 26}}},
    { 9, 3,  69, 307, 0.85f, 400,  800,  5, {{1, 26}}},
    {10, 0, 643, 154, 1.1f,  100,  200,  6, {{1, 40}}},
    {11, 0, 642, 159, 1.0f,  100,  200,  6, {{1, 40}}},
    {12, 0, 651, 173, 0.85f, 100,  200,  6, {{1, 40}}},
    {13, 0, 106, 286, 1.0f,  500, 1000,  2, {{1, 26}}},
    {14, 0, 225, 381, 1.0f,  800, 2000,  3, {{1, 29}, {28, 11}, {12, 33}}},
    {15, 0, 319, 367, 1.0f,  700, 1500,  4, {{1, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {11, 19}}},
    {16, 0, 567, 426, 1.0f,  900, 1900,  7, {{1, 34}}},
    {17, 0, 604, 300, 1.0f,  800, 1800,  8, {{1, 21}}},
    {18, 0, 604, 300, 1.0f,  800, 1800,  9, {{1, 21}}},
    {19, 0, 171, 182, 1.0f,  800, 1800, 10, {{1, 24}}},
    {20, 1,  67, 180, 0.7f,  400,  800,  0, {{1, 26}}},
    {21, 4, 671, 316, 0.7f,  300,  800,  1, {{1, 26}}},
    {22, 3,  79, 316, 0.7f,  400,  800,  5, {{1, 26}}},
    {23, 2, 651, 173, 0.7f,  100,  200,  6, {{1, 40}}},
};

// The background animations of a career day, one set drawn at random.
const int kBackgroundSets[4][3] = {
    {13, 15, 19},
    {14, 15, 16},
    {15, 16, 19},
    {14, 18, 17},
};

TAnimKury RecordOf(const AnimRow& row) {
  TAnimKury r;
  r.group = row.group;
  r.id = row.id;
  r.x = row.x;
  r.y = row.y;
  r.scale = row.scale;
  r.image = row.image;
  r.minWait = row.minWait;
  r.maxWait = row.maxWait;
  for (const CellRun& run : row.runs) {
    if (run.from == 0) break;
    const int step = run.to >= run.from ? 1 : -1;
    for (int cell = run.from;; cell += step) {
      if (r.frameCount < TAnimKury::kMaxFrames) r.frames[r.frameCount++] = cell;
      if (cell == run.to) break;
    }
  }
  return r;
}

// Another cluck once the last one has ended and its interval has passed.
void Cluck() {
  const int now = pf::elapsed_millis();
  if (henCluck.channel && !(henCluck.startTime + henCluck.interval < now && pf::channel_playing(henCluck.channel) == 0))
    return;
  henCluck.channel = henHouseSounds->PlayQuiet(pf::random_int(5, 8));
  henCluck.startTime = now;
  henCluck.interval = pf::random_int(4500, 6000);
}

}  // namespace

void THenHouseAnims::Load() {
  for (int i = 0; i < 11; ++i) {
    const AnimPicture& p = kAnimPictures[i];
    images[i] = pf::load_anim_image(p.path, p.cellWidth, p.cellHeight, 0, p.cells, p.flags);
  }
  for (const AnimRow& row : kAnimRows) records[row.id - 1] = RecordOf(row);
}

void THenHouseAnims::StartAnimation(int id, int variant) {
  // Hen ids come from the player's file; one that names no record starts nothing.
  if (id < 1 || id > kRecords) return;
  int r = id - 1;
  if (variant != 0) {
    switch (records[r].group) {
      case 0: r = 22; break;
      case 1: r = 19; break;
      case 3: r = 21; break;
      case 4: r = 20; break;
      default: break;
    }
  }
  auto a = std::make_shared<THenAnimInstance>();
  a->x = records[r].x;
  a->y = records[r].y;
  a->frame = 1.0f;
  a->record = r;
  a->wait = pf::random_int(50, 1250);
  a->image = images[records[r].image];
  pf::list_add_last(*henAnimList, a);
}

void THenAnimInstance::Update() {
  const TAnimKury& r = henHouseAnims->records[record];
  if (wait == 0) {
    frame += 0.25f;
    Cluck();
  }
  if (frame > r.frameCount) {
    wait = pf::random_int(r.minWait, r.maxWait);
    frame = 1.0f;
  }
  if (wait > 0) wait -= 1;
  Draw();
}

void THenAnimInstance::Draw() {
  const TAnimKury& r = henHouseAnims->records[record];
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_rotation(0);
  pf::set_alpha(1);
  pf::set_scale(r.scale, r.scale);
  pf::draw_image(image, x, y, r.frames[pf::float_to_int(frame - 1)] - 1);
}

void StartHenHouseAnimations() {
  for (int id : kBackgroundSets[pf::random_int(0, 3)]) henHouseAnims->StartAnimation(id, 0);
  for (int nest = 0; nest < 4; ++nest) {
    if (catcher->henIds[nest] > 0)
      henHouseAnims->StartAnimation(catcher->henIds[nest], catcher->regularHenFlags[nest] != 0 ? 1 : 0);
  }
}

void UpdateHenHouseAnimations() {
  for (const THenAnimInstanceRef& anim : *henAnimList) anim->Update();
}

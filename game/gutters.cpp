#include "game/gutters.h"

#include "game/egg.h"
#include "game/egg_kinds.h"
#include "game/score.h"

TGutters* gutters = nullptr;

namespace {

// Pictures in the order of `images`, and where each is drawn.
struct Board {
  const char16_t* path;
  int x, y;
};
const Board kBoards[4] = {
    {u"gfx/tla/rynnaLG.png", 126, 236},   // gutter 1
    {u"gfx/tla/rynnaLD.png", 160, 374},   // gutter 3
    {u"gfx/tla/rynnaPG.png", 512, 239},   // gutter 2
    {u"gfx/tla/rynnaPD.png", 510, 375},   // gutter 4
};

// How far down each kind's picture sits in each gutter so that it rests on the trough.
const int kKindLift[4][13] = {
    // k0 k1  k2  k3  k4  k5  k6  k7  k8  k9 k10 k11 k12
    { 8,  8,  8,  9,  8,  9,  8,  9,  6,  6,  7,  4,  4},   // gutter 1
    {15, 15, 17, 15, 14, 17, 14, 16, 14, 14, 15,  9,  9},   // gutter 2
    { 9,  8, 10,  8,  8,  9,  7,  9,  7,  9,  8,  6,  6},   // gutter 3
    {14, 14, 15, 14, 14, 16, 14, 15, 13, 14, 14,  9,  9},   // gutter 4
};

// Where a new egg starts on each gutter, its first direction and its rolling direction.
struct Start {
  int x, y;
  int angle;
  int dir;
};
const Start kStarts[4] = {
    {169, 254,  16, +1},   // gutter 1
    {619, 250, 165, -1},   // gutter 2
    {167, 379,  15, +1},   // gutter 3
    {616, 382, 166, -1},   // gutter 4
};

}  // namespace

TGutters::TGutters() {
  ResetAllCounts();
  LoadImages();
  for (int g = 0; g < 4; ++g)
    for (int k = 0; k < 13; ++k) kindYOffset[g][k] = kKindLift[g][k];
}

void TGutters::ResetAllCounts() {
  totalSpawned = 0;
  ResetGutterCounts();
}

void TGutters::LoadImages() {
  pf::set_mask_color(255, 255, 255);
  for (int i = 0; i < 4; ++i) images[i] = pf::load_image(kBoards[i].path, pf::IMG_AUTO);
}

void TGutters::Draw() {
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(1);
  pf::set_scale(1, 1);
  pf::set_rotation(0);
  for (int i = 0; i < 4; ++i) pf::draw_image(images[i], kBoards[i].x, kBoards[i].y, 0);
}

int TGutters::Count(int gutter) {
  switch (gutter) {
    case 1: return gutter1Count;
    case 2: return gutter2Count;
    case 3: return gutter3Count;
    case 4: return gutter4Count;
    default: return totalSpawned;
  }
}

void TGutters::ResetGutterCounts() {
  gutter1Count = 0;
  gutter2Count = 0;
  gutter3Count = 0;
  gutter4Count = 0;
}

void TGutters::Spawn(int gutter, int kind) {
  totalSpawned += 1;
  // An egg off every gutter, or of no kind, could never roll anywhere.
  if (gutter < 1 || gutter > 4 || kind < 0 || kind >= kEggKindCount) return;
  switch (gutter) {
    case 1: gutter1Count += 1; break;
    case 2: gutter2Count += 1; break;
    case 3: gutter3Count += 1; break;
    default: gutter4Count += 1; break;
  }
  const Start& start = kStarts[gutter - 1];
  auto egg = std::make_shared<TEgg>();
  egg->x = start.x;
  egg->y = start.y;
  egg->angle = start.angle;
  egg->dir = start.dir;
  egg->frame = 1.0;
  egg->vy = 0;
  egg->state = 1;
  egg->gutter = gutter;
  egg->kind = kind;
  egg->image = eggKinds->images[kind];
  pf::list_add_last(*eggList, egg);

  const int points = eggKinds->points[kind];
  if (points > 0) score->pointsToGain += points;
  if (kind <= 6) score->goodEggsSpawned += 1;
  else if (kind <= 8) score->badEggsSpawned += 1;
  else score->bonusEggsSpawned += 1;
}

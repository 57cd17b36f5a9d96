#include "game/egg.h"

#include <cstdio>
#include <string>

#include "game/basket_counter.h"
#include "game/break_effect.h"
#include "game/catcher.h"
#include "game/egg_spawner.h"
#include "game/gutters.h"
#include "game/lives.h"
#include "game/points_popup.h"
#include "game/score.h"
#include "platform/files.h"
#include "platform/maths.h"

TOffset bigEggOffsets[kEggOffsetCount];
TOffset smallEggOffsets[kEggOffsetCount];

void ForgetEggOffsets() {
  for (TOffset& o : bigEggOffsets) o = TOffset{};
  for (TOffset& o : smallEggOffsets) o = TOffset{};
}

std::shared_ptr<pf::List<TEggRef>> eggList;

namespace {

constexpr int kRecordLines = 6;

// Where a rolling egg tips over the end of its gutter, and the way it falls from there.
struct GutterEnd {
  int leaveX;
  int leaveSign;     // +1: leaves when x > leaveX; -1: when x < leaveX
  int fallAngle;
};
const GutterEnd kGutterEnds[4] = {
    {285, +1,  70},   // 1 upper left
    {505, -1, 110},   // 2 upper right
    {286, +1,  80},   // 3 lower left
    {505, -1, 100},   // 4 lower right
};

bool UsesSmallOffsets(int kind) {
  return kind == 0 || kind == 2 || kind == 5 || kind == 7 || kind == 8 || kind == 10;
}

}  // namespace

void ReadEggOffsets(const pf::Text& path, TOffset (&table)[kEggOffsetCount]) {
  const std::string name = pf::text_to_utf8(path);
  pf::StreamRef in = pf::read_stream(path);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be read; eggs are drawn without rotation offsets\n", name.c_str());
    return;
  }
  bool filled[kEggOffsetCount] = {};
  int record = 0;
  while (!pf::stream_eof(in)) {
    ++record;
    pf::Text lines[kRecordLines];
    int read = 0;
    // A record cut short by the end of the file (a blank line after the last record
    // reads as one) must not overwrite a real one.
    while (read < kRecordLines && (read == 0 || !pf::stream_eof(in))) lines[read++] = pf::read_line(in);
    if (read < kRecordLines) {
      std::fprintf(stderr, "%s: record %d is unfinished at the end of the file and was skipped\n",
                   name.c_str(), record);
      break;
    }
    const int angle = pf::text_to_int(lines[3]);
    if (angle < 0 || angle > 355 || angle % 5 != 0) {
      std::fprintf(stderr, "%s: record %d has angle \"%s\", not one of 0, 5, ... 355; skipped\n",
                   name.c_str(), record, pf::text_to_utf8(lines[3]).c_str());
      continue;
    }
    table[angle / 5] = TOffset{pf::text_to_float(lines[4]), pf::text_to_float(lines[5])};
    filled[angle / 5] = true;
  }
  pf::close_stream(in);
  int missing = 0;
  for (bool f : filled) missing += f ? 0 : 1;
  if (missing > 0)
    std::fprintf(stderr, "%s: %d of the 72 angles have no record; those are drawn without an offset\n",
                 name.c_str(), missing);
}

void TEgg::Update() {
  // Removal takes the egg out of the list, which may hold the last reference to it.
  const TEggRef keep = weak_from_this().lock();
  const float speed = eggSpawner->speed;
  x += pf::cos_deg(angle) * speed;
  y += pf::sin_deg(angle) * speed + vy;
  rot += (dir * 5) * (speed / 0.5);
  if (dir == 1 && rot >= 360) rot -= 360;
  if (dir == -1 && rot < 0) rot += 360;
  // A turn a hair below 0 plus 360 rounds to 360 itself; that is the upright egg again.
  if (rot >= 360) rot = 0;
  frame = rot / 30.0;

  if (state == 1 && gutter >= 1 && gutter <= 4) {
    const GutterEnd& end = kGutterEnds[gutter - 1];
    const bool past = end.leaveSign > 0 ? x > end.leaveX : x < end.leaveX;
    if (past) {
      state = 2;
      fallCounter = 0;
      angle = end.fallAngle;
    }
  }
  if (state == 2) {
    // The last frame on which the basket can still take the egg.
    const int t = int(pf::floor_double(25 / (speed / 0.5)));
    // A boy standing at the corner takes it on frame t exactly; a moving one on any
    // frame up to t on which his basket is at this gutter.
    const bool caught = (fallCounter == t && InBasket() && catcher->progress == -1) ||
                        (fallCounter <= t && InBasket() && catcher->progress > -1);
    if (caught) {
      score->AddCatch(kind);
      basketCounter->Catch(kind);
      pointsPopup->Show(kind, pf::float_to_int(x), pf::float_to_int(y));
      Remove();
      return;
    }
    fallCounter += 1;
    vy += 0.05;
    x += pf::cos_deg(angle) * speed;
    if (vy > 1.2) vy = 1.2;
  }
  if (y > 495) Remove();
}

int TEgg::InBasket() {
  if (catcher->corner == gutter && catcher->progress < 3) return 1;
  if (catcher->target == gutter && catcher->progress > catcher->catchFrom) return 1;
  return 0;
}

void TEgg::Draw() {
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_scale(1, 1);
  pf::set_alpha(1);
  const int lift = gutters->kindYOffset[gutter - 1][kind];
  if (kind <= 8 || kind == 10) {
    // The picture's cell gives the turn in 30-degree steps, the drawing rotation the rest.
    pf::set_rotation(pf::mod_double(rot, 30));
    const TOffset* table = UsesSmallOffsets(kind) ? smallEggOffsets : bigEggOffsets;
    const TOffset& o = table[pf::float_to_int(rot / 5)];
    pf::draw_image(image, x + o.x, y + o.y + lift, pf::float_to_int(frame));
  } else {
    pf::set_rotation(rot);
    pf::draw_image(image, x, y + lift, 0);
  }
  // The floor shadow of a falling egg, unless the basket hides it.
  if (state == 2 && (gutter != catcher->corner || fallCounter > 27)) {
    pf::set_scale(0.7, 0.7);
    pf::set_rotation(0);
    pf::set_alpha(0.15 * (y - 270) / 230);
    // The floor stands lower on the right half of the henhouse.
    if (x < 400) pf::draw_image(effectImages->images[4], x - 10, 502, 0);
    else pf::draw_image(effectImages->images[4], x - 15, 511, 0);
  }
}

void TEgg::Remove() {
  if (y >= 490) {
    breakEffects->AddForEgg(this);
    score->SetFlags(kind, 0);
    if (kind <= 6) lives->LoseLife();
  }
  if (const TEggRef self = weak_from_this().lock()) pf::list_remove(*eggList, self);
}

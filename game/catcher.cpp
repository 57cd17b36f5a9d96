#include "game/catcher.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "common/options_file.h"
#include "game/egg.h"
#include "game/egg_spawner.h"
#include "game/gutters.h"
#include "game/level_timer.h"
#include "platform/data.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "platform/timebase.h"

TCatcher* catcher = nullptr;

namespace {

// The animation sets by number: folder name, frame count, the references that turn an
// offset file's numbers into the figure's and the half-size shadow's handles.
struct AnimationSet {
  const char16_t* name;
  int count;
  int figureRefX, figureRefY;
  int shadowRefX, shadowRefY;
};
const AnimationSet kSets[6] = {
    {u"lg-pd", 24,   0,   0,  67, -2},   // upper left, centre at frame 10, lower right
    {u"pg-ld", 24,  13,   0,  68,  0},   // upper right, centre at frame 10, lower left
    {u"ld-lg", 11,  15,  -4,  82, -4},   // lower left up to upper left
    {u"pd-pg", 11, -89,  -5, -75, -5},   // lower right up to upper right
    {u"lg-pg", 19,   0,   0,  68, -3},   // upper left across to upper right
    {u"ld-pd", 19,  15, -58,  66, -4},   // lower left across to lower right
};
// The order in which the sets are loaded and warmed up.
const int kLoadOrder[6] = {0, 1, 4, 5, 2, 3};

// The rest poses (set, frame) of corners 1 to 5, then the paths as
// from, to, set, path id, frame from, frame to.
const pf::DataTable kCatcherTable = {
    2, 11,
    3, 11,
    2, 1,
    3, 1,
    0, 10,
    1, 2, 4,  1,  1, 19,
    2, 1, 4,  2, 19,  1,
    1, 3, 2,  3, 11,  1,
    3, 1, 2,  4,  1, 11,
    2, 4, 3,  5, 11,  1,
    4, 2, 3,  6,  1, 11,
    1, 4, 0,  7,  1, 24,
    4, 1, 0,  8, 24,  1,
    2, 3, 1,  9,  1, 24,
    3, 2, 1, 10, 24,  1,
    3, 4, 5, 11,  1, 19,
    4, 3, 5, 12, 19,  1,
    5, 1, 0, 13, 10,  1,
    5, 4, 0, 14, 10, 24,
    5, 2, 1, 15, 10,  1,
    5, 3, 1, 16, 10, 24,
};

// Corners 1 to 4: the blink folders and the places of the blink cells and baskets.
const struct {
  const char16_t* name;
  int blinkX, blinkY;
  int basketDx, basketDy;   // from the figure's draw point
} kCorners[4] = {
    {u"lg", 329, 309,  -6,  28},
    {u"pg", 434, 309, 186,  29},
    {u"ld", 286, 378,  -6, 150},
    {u"pd", 480, 375, 180, 152},
};

// The walk back to the centre at the end of a career day, by the corner he stands at
// (index 0 is never used in play).
const int kReturnPath[6] = {13, 13, 15, 16, 14, 13};

// The four ways he can step, each by an arrow or a letter key: where it leads from
// corners 1 to 4 (0: nowhere), and from the centre the two corners it may lead to, of
// which the later one wins when its gutter has had eggs. The mouse's straight moves use
// the same neighbours.
struct StepWay {
  int arrowKey;
  int letterKey;
  int next[5];         // by corner 1 to 4; [0] unused
  int fromCentre[2];
};
const StepWay kStepWays[] = {
    // arrow         letter     corner 1  2  3  4    centre
    {pf::VK_LEFT,  pf::VK_A, {0, 0, 1, 0, 3}, {1, 3}},   // left
    {pf::VK_RIGHT, pf::VK_D, {0, 2, 0, 4, 0}, {2, 4}},   // right
    {pf::VK_UP,    pf::VK_W, {0, 0, 0, 1, 2}, {1, 2}},   // up
    {pf::VK_DOWN,  pf::VK_S, {0, 3, 4, 0, 0}, {3, 4}},   // down
};
enum { kWayLeft, kWayRight, kWayUp, kWayDown };

// The keys that name a corner outright: two letters held together, two arrows held
// together, or the corner's own key from the options.
struct CornerKeys {
  int corner;
  int way1, way2;        // the two ways whose letters, or whose arrows, name it
  const int* ownKey;     // the option global holding the corner's key
};
const CornerKeys kCornerKeys[] = {
    {1, kWayUp,   kWayLeft,  &moveLUC},
    {2, kWayUp,   kWayRight, &moveRUC},
    {3, kWayDown, kWayLeft,  &moveLLC},
    {4, kWayDown, kWayRight, &moveRLC},
};

bool Held(int key) { return pf::key_down(key) != 0; }

// Where one way leads from a corner 1 to 4 (0: nowhere).
int Neighbour(int way, int corner) { return corner >= 1 && corner <= 4 ? kStepWays[way].next[corner] : 0; }

// A missing picture is reported by the loader itself; an offset file is reported here.
void ReportMissing(const pf::Text& what) {
  std::fprintf(stderr, "catcher: cannot read %s\n", pf::text_to_utf8(what).c_str());
}

// a / b as a real number; a zero divisor gives an infinite ratio.
float Ratio(int a, int b) {
  if (b == 0) return std::numeric_limits<float>::infinity();
  return static_cast<float>(a) / static_cast<float>(b);
}

}  // namespace

void TCatcher::SetAnim(int set) {
  if (set < 0 || set > 5) return;
  // A frame outside the strip (it never is with a sound speed) shows the nearest end.
  int index = pf::float_to_int(frame - 1);
  if (index < 0) index = 0;
  if (index > kSets[set].count - 1) index = kSets[set].count - 1;
  const auto& figures = figureFrames[set];
  const auto& shadows = shadowFrames[set];
  figureImage = index < static_cast<int>(figures.size()) ? figures[index] : nullptr;
  shadowImage = index < static_cast<int>(shadows.size()) ? shadows[index] : nullptr;
}

void TCatcher::ApplyShopEffects() {
  speed = static_cast<float>(pf::max_double(1.0, dumbBellFactor)) + cookiesBonus;
  // The profile keeps both boosts finite and not negative; should one slip through,
  // he still walks at the least speed instead of never reaching the end of a path.
  if (!std::isfinite(speed) || speed < 1.0f) speed = 1.0f;
  eggSpawner->grainString = GrainString(grainLevel);
  eggSpawner->cloverString = CloverString(cloverLevel);
}

void TCatcher::Animate() {
  if (returning == 1) {
    // Half speed back to the centre pose (frame 10 of the diagonal sets), held there.
    frame += static_cast<float>(step) * 0.5f;
    if (step == -1 && frame < 10) frame = 10;
    if (step == 1 && frame > 10) frame = 10;
    if (corner == 1 || corner == 4) SetAnim(0);
    if (corner == 2 || corner == 3) SetAnim(1);
  } else {
    if (target != corner) {
      const TSciezka& p = paths[pathIds[corner][target]];
      progress += speed;
      frame += static_cast<float>(step) * speed;
      blinkState = 0;
      bool finished = (step == 1 && frame > p.frameTo) || (step == -1 && frame < p.frameTo);
      if (!finished) {
        SetAnim(p.set);
      } else {
        corner = target;
        progress = -1;
        moving = 0;
        blinkStart = pf::elapsed_millis();
        blinkState = 1;
      }
    }
    if (progress == -1) {
      frame = static_cast<float>(poses[corner].frame);
      SetAnim(poses[corner].set);
    }
  }

  // One blink 1450 ms after arriving: cells 0, 1, 2, 2, 1, 0 on six frames running.
  if (blinkState == 1 && blinkStart + 1450 < pf::elapsed_millis()) {
    blinkState = 2;
    blinkFrame = -1;
  }
  if (blinkState == 2) {
    blinkFrame += 1;
    if (blinkFrame == 3) blinkState = 3;
  }
  if (blinkState == 3) {
    blinkFrame -= 1;
    if (blinkFrame == -1) blinkState = 0;
  }
}

void TCatcher::HensAllSmall() {
  for (int nest = 0; nest < 4; ++nest) henIds[nest] = NestHenId(nest, kSmallHen);
}

void TCatcher::HensAllBig() {
  for (int nest = 0; nest < 4; ++nest) henIds[nest] = NestHenId(nest, kBigHen);
}

void TCatcher::ClearShopEffects() {
  cloverLevel = 0;
  cookiesBonus = 0.0f;
  grainLevel = 0;
  extraSeconds = 0;
}

void TCatcher::Reset() {
  x = 287;
  y = 282;
  corner = 5;
  target = 5;
  progress = -1;
  // A game left during a direct move would otherwise start with the corner keys and the
  // mouse dead until a step key had walked him somewhere.
  moving = 0;
  step = 0;
  frame = static_cast<float>(poses[5].frame);
  ApplyShopEffects();
  returning = 0;
}

void TCatcher::Recentre() {
  pf::move_mouse(400, 300);
  mouseRefX = 400;
  mouseRefY = 300;
}

void TCatcher::HandleInput() {
  // The career day's last seconds with every egg gone: back to the centre, input ends.
  if (levelTimer->LastSeconds() == 1 && eggList->count() == 0 && returning == 0) {
    int id = kReturnPath[corner >= 0 && corner <= 5 ? corner : 5];
    frame = static_cast<float>(paths[id].frameTo);
    step = id == 13 || id == 15 ? 1 : -1;
    returning = 1;
  }
  if (returning == 1) return;

  const int stepTarget = ReadStepKeys();
  const int directTarget = ReadPointer(ReadDirectKeys());

  // A direct input also acts early in a step move and restarts it from the corner being
  // left; a direct move takes no other input until it arrives. Step keys act at rest.
  if (directTarget != 0 && progress < 5 && moving == 0) {
    target = directTarget;
    if (target != corner) moving = 1;
    StartPath();
  } else if (stepTarget != corner && progress == -1) {
    target = stepTarget;
    StartPath();
  }
}

int TCatcher::ReadStepKeys() const {
  // The ways are read in order; a later one held wins.
  int stepTarget = corner;
  for (int way = kWayLeft; way <= kWayDown; ++way) {
    if (!Held(kStepWays[way].arrowKey) && !Held(kStepWays[way].letterKey)) continue;
    if (corner == 5) {
      for (int to : kStepWays[way].fromCentre) {
        if (gutters->Count(to) > 0) stepTarget = to;
      }
    } else {
      const int to = Neighbour(way, corner);
      if (to != 0) stepTarget = to;
    }
  }
  return stepTarget;
}

int TCatcher::ReadDirectKeys() const {
  // Letter pairs first, then arrow pairs and corner keys; the later test wins.
  int directTarget = 0;
  for (const CornerKeys& c : kCornerKeys) {
    if (Held(kStepWays[c.way1].letterKey) && Held(kStepWays[c.way2].letterKey)) directTarget = c.corner;
  }
  for (const CornerKeys& c : kCornerKeys) {
    if ((Held(kStepWays[c.way1].arrowKey) && Held(kStepWays[c.way2].arrowKey)) || Held(*c.ownKey)) {
      directTarget = c.corner;
    }
  }
  return directTarget;
}

int TCatcher::ReadPointer(int directTarget) {
  // The mouse as a joystick: this frame's motion of more than 3 pixels steers; a
  // resting pointer is pulled back to the centre.
  const int pointerX = pf::mouse_x();
  const int pointerY = pf::mouse_y();
  if (pointerX != mouseRefX || pointerY != mouseRefY) {
    const int dx = pf::abs_int(mouseRefX - pointerX);
    const int dy = pf::abs_int(mouseRefY - pointerY);
    const bool left = mouseRefX > pointerX;
    const bool up = mouseRefY > pointerY;
    bool diagonal = true;
    if (dx != 0 && Ratio(dx, dy) > 2.5f) diagonal = false;
    if (dy != 0 && Ratio(dy, dx) > 2.5f) diagonal = false;
    if (diagonal && dx > 3 && dy > 3) {
      if (left) {
        directTarget = up ? 1 : 3;
      } else {
        directTarget = up ? 2 : 4;
      }
    } else {
      // A straight move leads to the neighbour that way; the vertical one wins.
      int to = 0;
      if (dx > 3) to = Neighbour(left ? kWayLeft : kWayRight, corner);
      if (to != 0) directTarget = to;
      to = 0;
      if (dy > 3) to = Neighbour(up ? kWayUp : kWayDown, corner);
      if (to != 0) directTarget = to;
    }
  } else {
    Recentre();
  }
  mouseRefX = pf::mouse_x();
  mouseRefY = pf::mouse_y();
  return directTarget;
}

void TCatcher::StartPath() {
  if (corner == target) {
    // Back to rest at this corner: a direct input naming the corner being left must not
    // leave him stopped mid-stride with the step keys dead.
    progress = -1;
    moving = 0;
    return;
  }
  const TSciezka& p = paths[pathIds[corner][target]];
  step = p.step;
  frame = static_cast<float>(p.frameFrom);
  catchFrom = step == 1 ? p.frameTo - 3 : p.frameFrom - 3;
  if (moving == 1) progress = -1;
}

void TCatcher::DrawFigure() {
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_transform(0, 2, 2);
  pf::set_alpha(0.4);
  pf::draw_image(shadowImage, x, y + 200, 0);
  pf::set_transform(0, 1, 1);
  pf::set_alpha(1);
  pf::draw_image(figureImage, x, y, 0);
  if (blinkState >= 2 && corner >= 1 && corner <= 4 && returning == 0 && blinkFrame >= 0 &&
      blinkFrame <= 2) {
    const auto& c = kCorners[corner - 1];
    pf::draw_image(blinkImages[corner - 1][blinkFrame], c.blinkX, c.blinkY, 0);
  }
}

void TCatcher::DrawBasket() {
  pf::set_alpha(1);
  pf::set_transform(0, 1, 1);
  pf::set_blend(pf::BLEND_ALPHA);
  if (progress == -1 && returning == 0 && corner >= 1 && corner <= 4) {
    const auto& c = kCorners[corner - 1];
    pf::draw_image(basketImages[corner - 1], x + c.basketDx, y + c.basketDy, 0);
  }
}

void TCatcher::LoadPaths() {
  pf::data_restore(kCatcherTable);
  for (int c = 1; c <= 5; ++c) {
    poses[c].set = pf::data_item_to_int();
    poses[c].frame = pf::data_item_to_int();
  }
  for (int i = 0; i < 16; ++i) {
    int from = pf::data_item_to_int();
    int to = pf::data_item_to_int();
    int set = pf::data_item_to_int();
    int id = pf::data_item_to_int();
    TSciezka& p = paths[id];
    p.frameFrom = pf::data_item_to_int();
    p.frameTo = pf::data_item_to_int();
    p.step = p.frameFrom <= p.frameTo ? 1 : -1;
    p.set = set;
    pathIds[from][to] = id;
  }
}

namespace {
constexpr int kMaxOffset = 16384;
}  // namespace

void TCatcher::LoadFrames(const pf::Text& name, int count, std::vector<pf::ImageRef>& images,
                          int refX, int refY, int full) {
  const pf::Text base = u"gfx/pelko/" + name;
  images.assign(count, nullptr);
  pf::StreamRef offsets = pf::read_stream(base + u".ini");
  if (!offsets) {
    ReportMissing(base + u".ini");
    return;
  }
  for (int n = 1; n <= count; ++n) {
    if (pf::stream_eof(offsets)) {
      ReportMissing(base + u".ini from frame " + pf::int_to_text(n) + u" on");
      break;
    }
    for (int skipped = 0; skipped < 3; ++skipped) pf::read_line(offsets);
    // No picture is larger than this on a side, so no sane offset is either; holding
    // the values there keeps the handle arithmetic inside int.
    const int offsetX = std::clamp(pf::text_to_int(pf::read_line(offsets)), -kMaxOffset, kMaxOffset);
    const int offsetY = std::clamp(pf::text_to_int(pf::read_line(offsets)), -kMaxOffset, kMaxOffset);
    // A missing picture stays null and draws nothing.
    pf::ImageRef image = pf::load_image(base + u"-" + pf::int_to_text(n) + u".png", 0);
    if (!image) continue;
    int handleX = refX - offsetX;
    int handleY = refY - offsetY;
    if (full == 0) {
      // Shadows are half-size pictures drawn at scale 2; the division truncates.
      handleX /= 2;
      handleY /= 2;
    }
    pf::set_image_handle(image, handleX, handleY);
    images[n - 1] = image;
  }
  pf::close_stream(offsets);
}

void TCatcher::LoadImages() {
  for (int set : kLoadOrder) {
    const AnimationSet& s = kSets[set];
    LoadFrames(pf::Text(s.name) + u"/" + s.name, s.count, figureFrames[set], s.figureRefX,
               s.figureRefY, 1);
  }
  for (int set : kLoadOrder) {
    const AnimationSet& s = kSets[set];
    LoadFrames(pf::Text(s.name) + u"/cien-" + s.name, s.count, shadowFrames[set], s.shadowRefX,
               s.shadowRefY, 0);
  }
  for (int c = 0; c < 4; ++c) {
    basketImages[c] =
        pf::load_image(pf::Text(u"gfx/pelko/kosz-") + kCorners[c].name + u".png", pf::IMG_AUTO);
  }
  for (int c = 0; c < 4; ++c) {
    for (int cell = 0; cell < 3; ++cell) {
      blinkImages[c][cell] = pf::load_image(pf::Text(u"gfx/pelko/mrug-") + kCorners[c].name +
                                             u"/" + pf::int_to_text(cell + 1) + u".png",
                                         pf::IMG_AUTO);
    }
  }
}

void TCatcher::WarmUp() {
  for (int set : kLoadOrder) {
    for (const pf::ImageRef& image : shadowFrames[set]) pf::draw_image(image, 0, 0, 0);
  }
  for (int set : kLoadOrder) {
    for (const pf::ImageRef& image : figureFrames[set]) pf::draw_image(image, 0, 0, 0);
  }
  pf::clear_screen();
}

// Pellan, the boy with the basket. He rests in one of five poses (corners 1 to 4 under
// the gutters, 5 the centre) and walks between them along pre-drawn paths, driven by the
// step keys, the direct keys (key pairs and the four corner keys) or the mouse used as a
// joystick. The catcher also holds the hens of the four nests and the shop's boosts.
#pragma once
#include <vector>
#include "game/saved_range.h"
#include "platform/draw.h"
#include "platform/text.h"

// A rest pose: the animation set and its 1-based frame.
struct TPozycja {
  int set = 0;
  int frame = 0;
};

// What the shop's boosts put into the catcher, and so the most a player's file holds.
constexpr int kExtraTimeSeconds = 45;   // "Extra time!": added to the next day's clock
constexpr float kCookiesBonus = 0.2f;   // added to the speed for one day
constexpr float kDumbBellFactors[3] = {1.25f, 1.5f, 2.0f};   // small, average, big
constexpr int kTopBoostLevel = 3;       // the clover's and the grain's levels are 1 to 3
constexpr TSavedRange kExtraTimeRange = {0, kExtraTimeSeconds};
constexpr TSavedRange kCookiesRange = {0, kCookiesBonus};
constexpr TSavedRange kDumbBellRange = {0, kDumbBellFactors[2]};
constexpr TSavedRange kBoostLevelRange = {0, kTopBoostLevel};

// The hens: each nest has three of its own, by the catcher's ids big, average and small:
// nest 0 holds ids 1 to 3, nest 1 4 to 6, nest 2 10 to 12 and nest 3 7 to 9. Id 0 is an
// empty nest.
enum HenSize { kBigHen = 0, kAverageHen = 1, kSmallHen = 2 };
constexpr int kNestFirstHen[4] = {1, 4, 10, 7};   // each nest's big hen
constexpr int NestHenId(int nest, int size) { return kNestFirstHen[nest] + size; }
// A hen's size read back from its id, as every nest's ids run big, average, small. Id 0,
// an empty nest, reads as small: where a nest is weighed, it counts as the weakest.
constexpr HenSize HenSizeOf(int id) { return static_cast<HenSize>(((id - 1) % 3 + 3) % 3); }
constexpr TSavedRange NestHenRange(int nest) {
  return {double(NestHenId(nest, kBigHen)), double(NestHenId(nest, kSmallHen))};
}

// One walking path: a frame range of one animation set.
struct TSciezka {
  int frameFrom = 0;
  int frameTo = 0;
  int step = 0;   // +1 when frameFrom <= frameTo, else -1
  int set = 0;
};

class TCatcher {
 public:
  TCatcher() = default;
  virtual ~TCatcher() = default;

  // Figure and shadow image := the frames of `set` (0 to 5) at the current frame.
  virtual void SetAnim(int set);
  // Speed from the boosts; the spawner's grain and clover strings from their levels.
  virtual void ApplyShopEffects();
  virtual void Animate();
  virtual void HensAllSmall();
  virtual void HensAllBig();
  // Ends the one-day boosts; the dumb-bells and the hens stay.
  virtual void ClearShopEffects();
  virtual void Reset();
  // Pointer to the screen centre, which is the joystick's rest point.
  virtual void Recentre();
  // One frame's input: the three readers below, then the move they ask for.
  virtual void HandleInput();
  // The corner the held step keys lead to (arrows or A, D, W, S; from the centre only
  // towards a gutter that has had eggs), or the corner he stands at.
  int ReadStepKeys() const;
  // The corner that held key pairs or a corner key name outright; 0 for none.
  int ReadDirectKeys() const;
  // The pointer's move since the last frame as a joystick: a diagonal names a corner, a
  // straight move the neighbour that way; otherwise directTarget is kept. A resting
  // pointer is pulled back to the centre.
  int ReadPointer(int directTarget);
  // Starts the path from corner to target; with target = corner, rest at that corner.
  virtual void StartPath();
  virtual void DrawFigure();
  virtual void DrawBasket();
  virtual void LoadPaths();
  // Loads gfx/pelko/<name>-<n>.png for n = 1 to count with the handles of
  // gfx/pelko/<name>.ini (full 1: figure, full 0: half-size shadow). A missing offset
  // file or picture is reported once on standard error and its frames draw nothing.
  virtual void LoadFrames(const pf::Text& name, int count, std::vector<pf::ImageRef>& images,
                          int refX, int refY, int full);
  virtual void LoadImages();
  // Draws every frame once so that all of them are ready before play.
  virtual void WarmUp();

  int x = 0, y = 0;        // where figure and shadow are drawn
  float frame = 0;         // current animation frame, 1-based
  int corner = 0;          // 1 to 5; during a move, the corner being left
  int target = 0;          // corner being walked to (= corner at rest)
  float progress = 0;      // -1 at rest; grows by the speed every frame of a move
  int moving = 0;          // 1 during a direct move (key pairs, corner keys, mouse)
  int step = 0;            // +1 or -1, direction of frame numbers on the current path
  int returning = 0;       // 1 while walking back to the centre at the end of a career day
  int catchFrom = 0;       // progress above which the basket already holds at the target
  std::vector<pf::ImageRef> figureFrames[6];   // by set number
  std::vector<pf::ImageRef> shadowFrames[6];
  pf::ImageRef figureImage;
  pf::ImageRef shadowImage;
  pf::ImageRef blinkImages[4][3];   // corner 1 to 4 by closing stage
  int blinkStart = 0;      // elapsed_millis() of the last arrival
  int blinkFrame = 0;      // -1 to 3
  int blinkState = 0;      // 0 none, 1 waiting, 2 closing, 3 opening
  pf::ImageRef basketImages[4];   // the basket's front rim at corners 1 to 4
  TPozycja poses[6];       // by corner 1 to 5
  int pathIds[6][6] = {};  // [from corner][to corner]; 0 where no path leads
  TSciezka paths[17];      // by path id 1 to 16
  int henIds[4] = {};      // by nest: one of the nest's own hens (NestHenId), 0 none
  int regularHenFlags[4] = {};   // 1: the nest holds a plain starting hen
  float dumbBellFactor = 0;      // permanent speed boost (0 = none)
  float speed = 0;         // frames (and progress units) walked per frame
  int grainLevel = 0;      // 0 to 3
  int extraSeconds = 0;    // added to the next career day's clock
  float cookiesBonus = 0;  // added to the speed for one day
  int cloverLevel = 0;     // 0 to 3
  int mouseRefX = 0, mouseRefY = 0;   // pointer position seen in the previous frame
};

extern TCatcher* catcher;

// The catcher: his paths from every pose under every key, the input rules while he
// walks, the mouse joystick, the catch window against falling eggs, the walk back at the
// end of a career day, the blink, the offset files, and a short play run on the real
// pictures with a screenshot at every pose, where no gutter board covers him.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>
#include "app/roles.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/timebase.h"
#include "support/headless_game.h"

namespace {

constexpr int kA = pf::VK_A, kD = pf::VK_D, kS = pf::VK_S, kW = pf::VK_W;
constexpr int kLeft = pf::VK_LEFT, kRight = pf::VK_RIGHT, kUp = pf::VK_UP, kDown = pf::VK_DOWN;
constexpr int kHome = pf::VK_HOME, kEnd = pf::VK_END, kPgUp = pf::VK_PRIOR, kPgDn = pf::VK_NEXT;

const int kFrameCounts[6] = {24, 24, 11, 11, 19, 19};

// The game's objects made on the headless backend without pictures, the catcher's paths
// read, a level clock far from its end and no eggs: the play loop's catcher steps.
struct Play {
  Play() : game(test::kObjects, test::kNoAssets) {
    levelTimer->seconds = 180;
    catcher->LoadPaths();
    catcher->Reset();
    catcher->Recentre();
  }
  // Events of the next frame (they are read by its HandleInput).
  static pf::headless::FrameEvents& Next(int ahead = 1) {
    return pf::headless::script().at(pf::headless::frame() + ahead);
  }
  static void Tap(const std::vector<int>& keys) {
    for (int k : keys) Next().down(k);
    for (int k : keys) Next(2).up(k);
  }
  // One play frame of the catcher.
  static void Frame() {
    pf::flip_frame(-1);
    catcher->HandleInput();
    catcher->Animate();
  }
  static void StandAt(int corner) {
    catcher->corner = corner;
    catcher->target = corner;
    catcher->progress = -1;
    catcher->moving = 0;
    catcher->returning = 0;
  }
  static bool AtRest() { return catcher->progress == -1 && catcher->corner == catcher->target; }
  // The keys pressed for one frame at rest: where he ends and how many frames the walk
  // took, the arrival frame included (0 when he did not start).
  struct Walk {
    int corner;
    int frames;
  };
  static Walk WalkFrom(int corner, const std::vector<int>& keys) {
    StandAt(corner);
    Tap(keys);
    Frame();
    if (AtRest()) return {catcher->corner, 0};
    int frames = 1;
    while (!AtRest() && frames < 100) {
      Frame();
      ++frames;
    }
    return {catcher->corner, frames};
  }
  // Distinct one-pixel pictures for every figure and shadow frame, so a test can tell
  // which frame is shown.
  static void FillFrames() {
    for (int set = 0; set < 6; ++set) {
      catcher->figureFrames[set].clear();
      catcher->shadowFrames[set].clear();
      for (int n = 0; n < kFrameCounts[set]; ++n) {
        catcher->figureFrames[set].push_back(
            pf::create_image_from_pixmap(pf::create_pixmap(1, 1, pf::PF_RGBA8888, 4), 0));
        catcher->shadowFrames[set].push_back(
            pf::create_image_from_pixmap(pf::create_pixmap(1, 1, pf::PF_RGBA8888, 4), 0));
      }
    }
  }
  test::HeadlessGame game;
};

// Frames a walk takes on each path at speeds 1.0 and 1.7 (dumb-bells 1.5, cookies 0.2).
struct PathTime {
  int from, to, atSpeed1, atSpeed17;
};
const PathTime kPathTimes[] = {
    {1, 2, 19, 11}, {2, 1, 19, 11}, {1, 3, 11, 6},  {3, 1, 11, 6},
    {2, 4, 11, 6},  {4, 2, 11, 6},  {1, 4, 24, 14}, {4, 1, 24, 14},
    {2, 3, 24, 14}, {3, 2, 24, 14}, {3, 4, 19, 11}, {4, 3, 19, 11},
    {5, 1, 10, 6},  {5, 4, 15, 9},  {5, 2, 10, 6},  {5, 3, 15, 9},
};
int FramesOfPath(int from, int to, bool fast) {
  for (const PathTime& p : kPathTimes) {
    if (p.from == from && p.to == to) return fast ? p.atSpeed17 : p.atSpeed1;
  }
  return 0;
}

}  // namespace

TEST(Catcher, EveryKeyFromEveryPoseReachesItsCornerInThePathsFrames) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int reached[6];   // by starting corner 1 to 5 (every gutter has had eggs)
  };
  const Case cases[] = {
      {"Left", {kLeft}, {0, 1, 1, 3, 3, 3}},
      {"A", {kA}, {0, 1, 1, 3, 3, 3}},
      {"Right", {kRight}, {0, 2, 2, 4, 4, 4}},
      {"D", {kD}, {0, 2, 2, 4, 4, 4}},
      {"Up", {kUp}, {0, 1, 2, 1, 2, 2}},
      {"W", {kW}, {0, 1, 2, 1, 2, 2}},
      {"Down", {kDown}, {0, 3, 4, 3, 4, 4}},
      {"S", {kS}, {0, 3, 4, 3, 4, 4}},
      {"Left+Right: the later key wins", {kLeft, kRight}, {0, 2, 1, 4, 3, 4}},
      {"W+A", {kW, kA}, {0, 1, 1, 1, 1, 1}},
      {"W+D", {kW, kD}, {0, 2, 2, 2, 2, 2}},
      {"S+A", {kS, kA}, {0, 3, 3, 3, 3, 3}},
      {"S+D", {kS, kD}, {0, 4, 4, 4, 4, 4}},
      {"Up+Left", {kUp, kLeft}, {0, 1, 1, 1, 1, 1}},
      {"Up+Right", {kUp, kRight}, {0, 2, 2, 2, 2, 2}},
      {"Down+Left", {kDown, kLeft}, {0, 3, 3, 3, 3, 3}},
      {"Down+Right", {kDown, kRight}, {0, 4, 4, 4, 4, 4}},
      {"Home", {kHome}, {0, 1, 1, 1, 1, 1}},
      {"PgUp", {kPgUp}, {0, 2, 2, 2, 2, 2}},
      {"End", {kEnd}, {0, 3, 3, 3, 3, 3}},
      {"PgDn", {kPgDn}, {0, 4, 4, 4, 4, 4}},
      {"Home+PgDn: the later key wins", {kHome, kPgDn}, {0, 4, 4, 4, 4, 4}},
  };
  struct Speed {
    const char* name;
    float dumbBells, cookies;
    bool fast;
  };
  for (const Speed& speed : {Speed{"speed 1", 0, 0, false}, Speed{"speed 1.7", 1.5f, 0.2f, true}}) {
    Play play;
    gutters->gutter1Count = gutters->gutter2Count = gutters->gutter3Count = gutters->gutter4Count = 1;
    catcher->dumbBellFactor = speed.dumbBells;
    catcher->cookiesBonus = speed.cookies;
    catcher->ApplyShopEffects();
    for (const Case& c : cases) {
      for (int from = 1; from <= 5; ++from) {
        SCOPED_TRACE(std::string(speed.name) + ", " + c.name + " from corner " + std::to_string(from));
        Play::Walk w = Play::WalkFrom(from, c.keys);
        EXPECT_EQ(w.corner, c.reached[from]);
        EXPECT_EQ(w.frames, c.reached[from] == from ? 0 : FramesOfPath(from, c.reached[from], speed.fast));
        EXPECT_EQ(catcher->moving, 0) << "at rest again";
      }
    }
  }
}

TEST(Catcher, FromTheCentreStepKeysLeadOnlyTowardsGuttersThatHadEggs) {
  struct Case {
    const char* name;
    int counts[4];   // gutters 1 to 4
    int key;
    int reached;
  };
  const Case cases[] = {
      {"no eggs yet, Left", {0, 0, 0, 0}, kLeft, 5},
      {"no eggs yet, Right", {0, 0, 0, 0}, kRight, 5},
      {"no eggs yet, Up", {0, 0, 0, 0}, kUp, 5},
      {"no eggs yet, Down", {0, 0, 0, 0}, kDown, 5},
      {"gutter 1, Left", {1, 0, 0, 0}, kLeft, 1},
      {"gutter 1, Up", {1, 0, 0, 0}, kUp, 1},
      {"gutter 1, Right", {1, 0, 0, 0}, kRight, 5},
      {"gutters 1 and 3, Left", {1, 0, 1, 0}, kLeft, 3},
      {"gutter 3, Up", {0, 0, 1, 0}, kUp, 5},
      {"gutter 2, Right", {0, 1, 0, 0}, kRight, 2},
      {"gutter 4, Down", {0, 0, 0, 1}, kDown, 4},
      {"gutters 3 and 4, Down", {0, 0, 1, 1}, kDown, 4},
      {"gutter 3, Down", {0, 0, 1, 0}, kDown, 3},
  };
  Play play;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gutters->gutter1Count = c.counts[0];
    gutters->gutter2Count = c.counts[1];
    gutters->gutter3Count = c.counts[2];
    gutters->gutter4Count = c.counts[3];
    EXPECT_EQ(Play::WalkFrom(5, {c.key}).corner, c.reached);
  }
}

TEST(Catcher, HoldingAStepKeyWalksOnceAndStays) {
  Play play;
  Play::StandAt(2);
  Play::Next().down(kLeft);
  for (int i = 0; i < 60; ++i) Play::Frame();
  EXPECT_EQ(catcher->corner, 1);
  EXPECT_TRUE(Play::AtRest());
}

TEST(Catcher, InputDuringAWalk) {
  struct Case {
    const char* name;
    std::vector<int> first;    // pressed at rest at corner 1
    int framesBefore;          // frames walked before the second input
    std::vector<int> second;
    bool restarted;            // the second input started a new direct move from corner 1
    int reached;
  };
  const Case cases[] = {
      {"step move, direct at progress 4", {kD}, 5, {kPgDn}, true, 4},
      {"step move, direct at progress 5", {kD}, 6, {kPgDn}, false, 2},
      {"direct move, another direct", {kPgUp}, 1, {kPgDn}, false, 2},
      {"step move, another step key", {kD}, 2, {kS}, false, 2},
      {"step move, mouse diagonal at progress 3", {kD}, 4, {}, true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play play;
    Play::StandAt(1);
    Play::Tap(c.first);
    for (int i = 0; i < c.framesBefore; ++i) Play::Frame();
    EXPECT_EQ(catcher->progress, static_cast<float>(c.framesBefore - 1));
    if (c.second.empty()) {
      Play::Next().move(410, 305);   // 10 right, 5 down
    } else {
      Play::Tap(c.second);
    }
    pf::flip_frame(-1);
    catcher->HandleInput();
    if (c.restarted) {
      EXPECT_EQ(catcher->moving, 1);
      EXPECT_EQ(catcher->progress, -1) << "a direct move starts from the corner being left";
      EXPECT_EQ(catcher->frame, 1.0f);
      EXPECT_EQ(catcher->corner, 1);
    }
    catcher->Animate();
    for (int i = 0; i < 40 && !Play::AtRest(); ++i) Play::Frame();
    EXPECT_EQ(catcher->corner, c.reached);
  }
}

// A game left in the middle of a direct move: the next one starts with every input alive.
TEST(Catcher, ResetEndsADirectMove) {
  Play play;
  Play::StandAt(1);
  Play::Tap({kPgDn});
  for (int i = 0; i < 5; ++i) Play::Frame();
  ASSERT_EQ(catcher->moving, 1);
  catcher->Reset();
  Play::Tap({kPgUp});
  Play::Frame();
  EXPECT_EQ(catcher->target, 2) << "the corner keys work at once";
  EXPECT_EQ(catcher->moving, 1);
}

// A direct input naming the corner he is just leaving puts him back at rest there, and
// the step keys work again at once.
TEST(Catcher, ADirectInputBackToTheCornerBeingLeftRestsThere) {
  struct Case {
    const char* name;
    std::vector<int> keys;   // empty: a small up-left mouse flick
  };
  for (const Case& c : {Case{"W+A", {kW, kA}}, Case{"Home", {kHome}}, Case{"mouse flick", {}}}) {
    SCOPED_TRACE(c.name);
    Play play;
    Play::FillFrames();
    Play::StandAt(1);
    Play::Tap({kD});
    for (int i = 0; i < 3; ++i) Play::Frame();
    ASSERT_EQ(catcher->target, 2);
    ASSERT_EQ(catcher->progress, 2.0f);
    if (c.keys.empty()) {
      Play::Next().move(395, 296);
    } else {
      Play::Tap(c.keys);
    }
    Play::Frame();
    EXPECT_EQ(catcher->corner, 1);
    EXPECT_EQ(catcher->target, 1);
    EXPECT_EQ(catcher->progress, -1);
    EXPECT_EQ(catcher->moving, 0);
    EXPECT_EQ(catcher->figureImage, catcher->figureFrames[2][10]) << "the rest pose of corner 1";
    Play::Tap({kD});
    Play::Frame();
    EXPECT_EQ(catcher->target, 2) << "the step keys work again";
    EXPECT_EQ(catcher->progress, 0);
  }
}

TEST(Catcher, MouseMotionSteersLikeAJoystick) {
  struct Case {
    const char* name;
    int from;
    int dx, dy;   // this frame's pointer motion from the centre
    int target;
  };
  const Case cases[] = {
      {"10 right at corner 1", 1, 10, 0, 2},
      {"10 right at corner 3", 3, 10, 0, 4},
      {"10 left at corner 2", 2, -10, 0, 1},
      {"10 left at corner 4", 4, -10, 0, 3},
      {"10 right at the centre: only diagonals act there", 5, 10, 0, 5},
      {"10 down at corner 1: zero divisor, not diagonal", 1, 0, 10, 3},
      {"10 down at corner 2", 2, 0, 10, 4},
      {"10 up at corner 3", 3, 0, -10, 1},
      {"10 up at corner 4", 4, 0, -10, 2},
      {"10 right 5 down from corner 1", 1, 10, 5, 4},
      {"10 right 5 down from corner 2", 2, 10, 5, 4},
      {"10 right 5 down from corner 3", 3, 10, 5, 4},
      {"10 right 5 down from the centre", 5, 10, 5, 4},
      {"10 left 5 up from corner 4", 4, -10, -5, 1},
      {"10 left 5 down from corner 2", 2, -10, 5, 3},
      {"10 right 5 up from corner 3", 3, 10, -5, 2},
      {"2 and 2 does nothing", 1, 2, 2, 1},
      {"3 and 3 does nothing", 5, 3, 3, 5},
      {"4 and 4 is diagonal", 1, 4, 4, 4},
      {"ratio exactly 2.5 is diagonal", 5, 10, 4, 4},
      {"ratio 2.75 is not diagonal", 5, 11, 4, 5},
      {"ratio 2.75 at corner 1: down overrides right", 1, 11, 4, 3},
      {"upright ratio 2.75 is not diagonal", 5, 4, 11, 5},
      {"10 right 3 down is not diagonal", 1, 10, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play play;
    Play::StandAt(c.from);
    Play::Next().move(400 + c.dx, 300 + c.dy);
    pf::flip_frame(-1);
    catcher->HandleInput();
    EXPECT_EQ(catcher->target, c.target);
    EXPECT_EQ(catcher->moving, c.target != c.from ? 1 : 0);
    EXPECT_EQ(catcher->mouseRefX, 400 + c.dx) << "the reference follows the pointer";
    EXPECT_EQ(catcher->mouseRefY, 300 + c.dy);
  }
}

TEST(Catcher, ARestingPointerIsPulledBackToTheCentre) {
  Play play;
  Play::StandAt(1);
  Play::Next().move(410, 300);
  Play::Frame();
  EXPECT_EQ(catcher->target, 2);
  EXPECT_EQ(pf::mouse_x(), 410) << "a moving pointer is left where it is";

  Play::Frame();   // the pointer rests
  EXPECT_EQ(pf::mouse_x(), 400);
  EXPECT_EQ(pf::mouse_y(), 300);
  EXPECT_EQ(catcher->mouseRefX, 400);
  EXPECT_EQ(catcher->mouseRefY, 300);

  for (int i = 0; i < 30; ++i) Play::Frame();
  EXPECT_EQ(catcher->corner, 2) << "the pull back is never read as a motion";
  EXPECT_TRUE(Play::AtRest());
}

// During a pause the pointer wanders (to the menu button, say); the play picks up again
// with the pointer at the centre and the reference there too, so nothing moves. Without
// that, the stale reference reads as a long diagonal motion.
TEST(Catcher, RecentreAfterAPauseStartsWithoutAMove) {
  struct Case {
    const char* name;
    bool recentre;
    int target;
  };
  for (const Case& c : {Case{"recentred", true, 4}, Case{"stale reference", false, 2}}) {
    SCOPED_TRACE(c.name);
    Play play;
    Play::StandAt(4);
    Play::Next().move(700, 40);
    pf::flip_frame(-1);
    pf::mouse_x();   // the pause screen reads the pointer
    if (c.recentre) catcher->Recentre();
    catcher->HandleInput();
    EXPECT_EQ(catcher->target, c.target);
  }
}

// The basket holds an egg at its gutter while he stands there (when the egg's fall count
// reaches the last frame t), during the first frames of leaving (progress below 3) and on
// the last frame of arriving when the path has an early window (progress above catch from).
TEST(Catcher, TheCatchWindowAgainstFallingEggs) {
  struct Case {
    const char* name;
    int from;
    std::vector<int> keys;   // pressed in frame 1
    int gutter;
    int eggFrom;   // the frame in which the egg leaves its gutter (fall count 0)
    int caughtIn;  // 0: missed
  };
  // Speed 1 and egg speed 1.0: t = 12. Path 1 -> 2 arrives in frame 19 and has its early
  // window in frame 18 (progress 17 > 16); path 5 -> 3 arrives in frame 15 without one.
  const Case cases[] = {
      {"standing: caught at fall count 12", 2, {}, 2, 1, 13},
      {"early window: fall count 12 in frame 18", 1, {kD}, 2, 6, 18},
      {"early window: fall count 13 in frame 18 is missed", 1, {kD}, 2, 5, 0},
      {"no early window: fall count 12 on arrival", 5, {kEnd}, 3, 3, 15},
      {"no early window: fall count 13 on arrival is missed", 5, {kEnd}, 3, 2, 0},
      {"leaving: last frame with progress below 3", 2, {kLeft}, 2, 3, 3},
      {"leaving: first frame with progress 3 is missed", 2, {kLeft}, 2, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play play;
    eggSpawner->speed = 1.0f;
    Play::StandAt(c.from);
    Play::Tap(c.keys);
    auto egg = std::make_shared<TEgg>();
    egg->gutter = c.gutter;
    egg->state = 2;
    egg->angle = 90;
    egg->x = 400;
    egg->y = 300;
    int caughtIn = 0;
    for (int f = 1; f <= 40 && caughtIn == 0; ++f) {
      Play::Frame();
      if (f == c.eggFrom) eggList->add_last(egg);
      if (f < c.eggFrom) continue;
      if (eggList->count() == 0) break;   // fell to the floor
      egg->Update();
      if (eggList->count() == 0 && egg->y < 490) caughtIn = f;
    }
    EXPECT_EQ(caughtIn, c.caughtIn);
    eggList->clear();
  }
}

// Fewer than 4 seconds on the clock and no egg left: he walks back to the centre pose at
// half speed, takes no more input and shows no basket until the next Reset.
TEST(Catcher, TheLastSecondsOfACareerDay) {
  struct Case {
    int corner;
    float firstFrame;
    int step;
    int set;          // -1: the picture stays as it was
    int framesTo10;
  };
  const Case cases[] = {
      {1, 1, 1, 0, 18}, {2, 1, 1, 1, 18}, {3, 24, -1, 1, 28}, {4, 24, -1, 0, 28}, {5, 1, 1, -1, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("corner " + std::to_string(c.corner));
    Play play;
    Play::FillFrames();
    Play::StandAt(c.corner);
    catcher->Animate();
    pf::ImageRef restPicture = catcher->figureImage;
    levelTimer->seconds = 3;
    Play::Frame();
    EXPECT_EQ(catcher->returning, 1);
    EXPECT_EQ(catcher->step, c.step);
    EXPECT_EQ(catcher->frame, c.firstFrame + 0.5f * c.step) << "one half-frame step taken";
    for (int i = 1; i < c.framesTo10 - 1; ++i) Play::Frame();
    EXPECT_NE(catcher->frame, 10.0f);
    // Keys and the mouse are ignored from now on, and the pointer is no longer pulled back.
    Play::Tap({kHome, kD, kS});
    Play::Next().move(300, 200);
    Play::Frame();
    EXPECT_EQ(catcher->frame, 10.0f);
    for (int i = 0; i < 20; ++i) Play::Frame();
    EXPECT_EQ(catcher->frame, 10.0f) << "held at the centre pose";
    EXPECT_EQ(catcher->corner, c.corner);
    EXPECT_EQ(catcher->target, c.corner);
    EXPECT_EQ(pf::mouse_x(), 300);
    if (c.set >= 0) {
      EXPECT_EQ(catcher->figureImage, catcher->figureFrames[c.set][9]);
    } else {
      EXPECT_EQ(catcher->figureImage, restPicture);
    }
    catcher->Reset();
    EXPECT_EQ(catcher->returning, 0);
    EXPECT_EQ(catcher->corner, 5);
  }

  // The clock's 4th second, and the last seconds while eggs are still falling.
  Play play;
  levelTimer->seconds = 4;
  Play::Frame();
  EXPECT_EQ(catcher->returning, 0);
  levelTimer->seconds = 3;
  eggList->add_last(std::make_shared<TEgg>());
  Play::Frame();
  EXPECT_EQ(catcher->returning, 0) << "an egg is still in play";
  eggList->clear();
  Play::Frame();
  EXPECT_EQ(catcher->returning, 1);
}

TEST(Catcher, BlinksOnce1450MsAfterArriving) {
  Play play;
  Play::StandAt(1);
  Play::Tap({kD});
  while (catcher->corner != 2) Play::Frame();
  const int arrived = catcher->blinkStart;
  EXPECT_EQ(arrived, pf::elapsed_millis());
  EXPECT_EQ(catcher->blinkState, 1);

  pf::headless::set_clock(arrived + 1450);
  catcher->Animate();
  EXPECT_EQ(catcher->blinkState, 1) << "not yet at 1450 ms";
  std::vector<int> cells;
  for (int i = 0; i < 8; ++i) {
    pf::headless::set_clock(arrived + 1451 + i);
    catcher->Animate();
    if (catcher->blinkState >= 2) cells.push_back(catcher->blinkFrame);
  }
  EXPECT_EQ(cells, (std::vector<int>{0, 1, 2, 2, 1, 0}));
  EXPECT_EQ(catcher->blinkState, 0);

  // Walking away before the time is up: no blink on the way.
  Play::StandAt(1);
  Play::Tap({kD});
  while (catcher->corner != 2) Play::Frame();
  Play::Tap({kLeft});
  pf::headless::set_clock(catcher->blinkStart + 1000);
  Play::Frame();
  pf::headless::set_clock(catcher->blinkStart + 3000);
  for (int i = 0; i < 5; ++i) {
    Play::Frame();
    EXPECT_EQ(catcher->blinkState, 0);
  }
}

// Every size of every nest's hen is read back from its id alone (the egg strings, the shop
// and the story book weigh a nest by it); an empty nest reads as the weakest.
TEST(Catcher, EachHensSizeReadsBackFromItsId) {
  std::vector<int> ids;
  for (int nest = 0; nest < 4; ++nest) {
    for (HenSize size : {kBigHen, kAverageHen, kSmallHen}) {
      SCOPED_TRACE("nest " + std::to_string(nest) + ", size " + std::to_string(size));
      const int id = NestHenId(nest, size);
      EXPECT_EQ(HenSizeOf(id), size);
      EXPECT_TRUE(NestHenRange(nest).Holds(id));
      ids.push_back(id);
    }
  }
  std::sort(ids.begin(), ids.end());
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], int(i) + 1) << "the twelve hens have ids 1 to 12";
  EXPECT_EQ(HenSizeOf(0), kSmallHen);
}

TEST(Catcher, SpeedFromTheBoosts) {
  struct Case {
    const char* name;
    float dumbBells, cookies;
    float speed;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {"none", 0, 0, 1.0f},
      {"dumb-bells 1.5 and cookies", 1.5f, 0.2f, 1.5f + 0.2f},
      {"weak dumb-bells count as none", 0.5f, 0, 1.0f},
      {"cookies alone", 0, 0.2f, 1.2f},
      {"negative cookies: never below the least speed", 0, -3, 1.0f},
      {"cookies not a number", 1.5f, nan, 1.0f},
  };
  Play play;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    catcher->dumbBellFactor = c.dumbBells;
    catcher->cookiesBonus = c.cookies;
    catcher->ApplyShopEffects();
    EXPECT_EQ(catcher->speed, c.speed);
  }
  catcher->grainLevel = 2;
  catcher->cloverLevel = 1;
  catcher->Reset();
  EXPECT_EQ(eggSpawner->grainString, GrainString(2));
  EXPECT_EQ(eggSpawner->cloverString, CloverString(1));
  catcher->ClearShopEffects();
  catcher->Reset();
  EXPECT_EQ(eggSpawner->grainString, u"");
  EXPECT_EQ(eggSpawner->cloverString, u"");
  EXPECT_EQ(catcher->dumbBellFactor, 1.5f) << "dumb-bells stay";
}

TEST(Catcher, SetAnimStaysInsideTheStrip) {
  struct Case {
    float frame;
    int set;
    int index;
  };
  const Case cases[] = {
      {1, 2, 0}, {11.9f, 2, 10}, {30, 2, 10}, {0, 4, 0}, {-7, 0, 0}, {24.5f, 1, 23},
  };
  Play play;
  Play::FillFrames();
  for (const Case& c : cases) {
    SCOPED_TRACE("frame " + std::to_string(c.frame) + " of set " + std::to_string(c.set));
    catcher->frame = c.frame;
    catcher->SetAnim(c.set);
    EXPECT_EQ(catcher->figureImage, catcher->figureFrames[c.set][c.index]);
    EXPECT_EQ(catcher->shadowImage, catcher->shadowFrames[c.set][c.index]);
  }
  pf::ImageRef before = catcher->figureImage;
  catcher->SetAnim(6);
  catcher->SetAnim(-1);
  EXPECT_EQ(catcher->figureImage, before) << "no such set";
}

TEST(Catcher, OffsetFilesGiveTheHandles) {
  Play play;
  for (int n = 1; n <= 3; ++n) {
    test::write_solid_png("gfx/pelko/pd-pg/pd-pg-" + std::to_string(n) + ".png", 4, 4, {9, 9, 9, 255});
    test::write_solid_png("gfx/pelko/pd-pg/cien-pd-pg-" + std::to_string(n) + ".png", 4, 4, {9, 9, 9, 255});
    test::write_solid_png("gfx/pelko/pd-pd/pd-pd-" + std::to_string(n) + ".png", 4, 4, {9, 9, 9, 255});
  }
  // Offsets at the ends of the 32-bit range: held to the largest picture side, so the
  // handle arithmetic never overflows.
  play.game.write_file("gfx/pelko/pd-pd/pd-pd.ini",
                       "\n\n\n2147483647\n-2147483648\n\n\n\n-2147483648\n2147483647\n\n\n\n16384\n-16384\n");
  // Three free lines (numbers there are ignored), then x and y; CR LF line ends.
  play.game.write_file("gfx/pelko/pd-pg/pd-pg.ini", "1\r\n2\r\n3\r\n0\r\n0\r\nf\r\n\r\n\r\n-10\r\n7\r\n\r\n\r\n\r\n 4\r\n-9\r\n");
  play.game.write_file("gfx/pelko/pd-pg/cien-pd-pg.ini", "\n\n\n0\n0\n\n\n\n-76\n-6\n\n\n\n2\n-10");
  struct Case {
    const char* name;
    const char16_t* file;
    int refX, refY, full;
    double handles[3][2];
  };
  const Case cases[] = {
      {"figure", u"pd-pg/pd-pg", -89, -5, 1, {{-89, -5}, {-79, -12}, {-93, 4}}},
      // (-75, -5) / 2 truncates toward zero to (-37, -2); (1, 1) / 2 to (0, 0).
      {"shadow", u"pd-pg/cien-pd-pg", -75, -5, 0, {{-37, -2}, {0, 0}, {-38, 2}}},
      {"extreme offsets", u"pd-pd/pd-pd", -10, 10, 1, {{-16394, 16394}, {16374, -16374}, {-16394, 16394}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<pf::ImageRef> frames;
    catcher->LoadFrames(c.file, 3, frames, c.refX, c.refY, c.full);
    ASSERT_EQ(frames.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(frames[i]) << "frame " << i + 1;
      EXPECT_EQ(pf::image_handle_x(frames[i]), c.handles[i][0]) << "frame " << i + 1;
      EXPECT_EQ(pf::image_handle_y(frames[i]), c.handles[i][1]) << "frame " << i + 1;
    }
  }
}

// A missing offset file or picture is named once on standard error; what it would have
// given draws nothing, and drawing never fails.
TEST(Catcher, MissingFilesAreReportedAndDrawNothing) {
  Play play;
  test::write_solid_png("gfx/pelko/ld-lg/ld-lg-1.png", 4, 4, {9, 9, 9, 255});
  test::write_solid_png("gfx/pelko/ld-lg/ld-lg-3.png", 4, 4, {9, 9, 9, 255});
  play.game.write_file("gfx/pelko/ld-lg/ld-lg.ini", "\n\n\n0\n0\n\n\n\n0\n0\n\n\n\n0\n0\n");
  play.game.write_file("gfx/pelko/ld-pd/ld-pd.ini", "\n\n\n0\n0\n");
  test::write_solid_png("gfx/pelko/ld-pd/ld-pd-1.png", 4, 4, {9, 9, 9, 255});
  test::write_solid_png("gfx/pelko/ld-pd/ld-pd-2.png", 4, 4, {9, 9, 9, 255});

  struct Case {
    const char* name;
    const char16_t* file;
    int count;
    std::vector<bool> loaded;
    std::string reported;
  };
  const Case cases[] = {
      {"no offset file", u"lg-pd/lg-pd", 2, {false, false}, "gfx/pelko/lg-pd/lg-pd.ini"},
      {"a missing picture", u"ld-lg/ld-lg", 3, {true, false, true}, "gfx/pelko/ld-lg/ld-lg-2.png"},
      {"offsets for fewer frames", u"ld-pd/ld-pd", 2, {true, false}, "gfx/pelko/ld-pd/ld-pd.ini"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<pf::ImageRef> frames;
    testing::internal::CaptureStderr();
    catcher->LoadFrames(c.file, c.count, frames, 0, 0, 1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.reported), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    ASSERT_EQ(frames.size(), c.loaded.size());
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i] != nullptr, c.loaded[i]) << i;
  }

  // Nothing at all under gfx/pelko: every frame and picture null; he still walks and draws.
  testing::internal::CaptureStderr();
  catcher->LoadImages();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("gfx/pelko/pd-pg/cien-pd-pg.ini"), std::string::npos);
  catcher->Reset();
  catcher->WarmUp();
  for (int i = 0; i < 3; ++i) {
    catcher->HandleInput();
    catcher->Animate();
    catcher->DrawFigure();
    catcher->DrawBasket();
  }
}

namespace {

// How many of the boy's pixels a gutter's front board covers, in the play loop's drawing
// order (figure, basket, then the boards): the pixels he changes on the plain floor that
// the boards then change again. The basket's box is left out: its far rim sits under the
// end of the board the eggs drop from.
int PixelsOfHimUnderTheGutters(const test::Rgba& floor, int basketX, int basketY) {
  auto draw = [&floor](bool boy, bool boards) {
    pf::set_clear_color(floor.r, floor.g, floor.b);
    pf::clear_screen();
    if (boy) {
      catcher->DrawFigure();
      catcher->DrawBasket();
    }
    if (boards) gutters->Draw();
    return pf::headless::canvas();
  };
  const pf::PixmapRef bare = draw(false, false);
  const pf::PixmapRef him = draw(true, false);
  const pf::PixmapRef both = draw(true, true);
  int covered = 0;
  for (int y = 0; y < him->height; ++y) {
    for (int x = 0; x < him->width; ++x) {
      const bool inBasket = x >= basketX && x < basketX + 54 && y >= basketY && y < basketY + 38;
      const test::Rgba his = test::pixel_at(him, x, y);
      if (!inBasket && his != test::pixel_at(bare, x, y) && test::pixel_at(both, x, y) != his) ++covered;
    }
  }
  return covered;
}

}  // namespace

// A short play loop on the real pictures: he walks the four corners, blinks and catches an
// egg at each; the screenshots (in the build folder's catcher-shots/) show every pose
// with its shadow, basket and blink.
TEST(Catcher, PlayRunOnTheRealPictures) {
  test::HeadlessGame game(test::kLoaded);
  if (!game.has_assets()) GTEST_SKIP() << "the generated pictures are not built";
  const test::Rgba floor{70, 60, 50, 255};
  levelTimer->seconds = 180;
  eggSpawner->speed = 1.0f;
  gutters->ResetGutterCounts();
  score->ResetAll();
  catcher->Reset();
  catcher->WarmUp();
  catcher->Recentre();

  // The play frame on a plain floor, without the henhouse picture, so that the boy and
  // his shadow can be told from it; the spawner lays nothing, only the eggs put below.
  henHouseBackground->background = pf::create_list<pf::ImageRef>();
  eggSpawner->lastEggTime = pf::elapsed_millis() + 1000000;
  auto frame = [&floor] {
    pf::set_clear_color(floor.r, floor.g, floor.b);
    pf::clear_screen();
    PlayFrame(TPlayFrameSteps{});
    pf::flip_frame(-1);
  };
  const std::string out = std::string(ZELVORA_BINARY_DIR) + "/catcher-shots/";
  std::filesystem::create_directories(out);
  struct Visit {
    std::vector<int> keys;
    int corner;
    int basketX, basketY;
    int eyesX, eyesY;
  };
  const Visit visits[] = {
      {{kHome}, 1, 281, 310, 329, 309},
      {{kD}, 2, 473, 311, 434, 309},
      {{kS}, 4, 467, 434, 480, 375},
      {{kA}, 3, 281, 432, 286, 378},
  };
  frame();
  pf::headless::save_screenshot(out + "centre.png");
  for (const Visit& v : visits) {
    const std::string name = "corner" + std::to_string(v.corner);
    SCOPED_TRACE(name);
    Play::Tap(v.keys);
    for (int i = 0; i < 30; ++i) frame();
    ASSERT_EQ(catcher->corner, v.corner);
    ASSERT_TRUE(Play::AtRest());
    pf::headless::save_screenshot(out + name + ".png");
    // The basket's rim covers its box, and just below his boots the floor is darkened by
    // his shadow only.
    EXPECT_LT(test::count_canvas_pixels(v.basketX, v.basketY, 54, 38, floor), 54 * 38 / 2);
    EXPECT_GT(test::count_canvas_pixels(240, 513, 360, 4, {66, 51, 38, 255}, 8), 50);
    pf::PixmapRef open = pf::headless::canvas();
    EXPECT_EQ(PixelsOfHimUnderTheGutters(floor, v.basketX, v.basketY), 0)
        << "a gutter's front board is drawn over his arm or face";

    // 1450 ms after arriving the eyelids close: the third blink frame is fully closed.
    pf::headless::set_clock(catcher->blinkStart + 1451);
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_EQ(catcher->blinkFrame, 2);
    pf::headless::save_screenshot(out + name + "-blink.png");
    int changed = 0;
    for (int y = v.eyesY; y < v.eyesY + 10; ++y) {
      for (int x = v.eyesX; x < v.eyesX + 24; ++x) {
        if (test::pixel_at(open, x, y) != test::canvas_pixel(x, y)) ++changed;
      }
    }
    EXPECT_GT(changed, 0) << "the eyelids are drawn over his eyes";

    // An egg on this corner's gutter falls into the basket.
    score->total = 0;
    gutters->Spawn(v.corner, 0);
    ASSERT_EQ(eggList->count(), 1);
    for (int i = 0; i < 200 && eggList->count() > 0; ++i) frame();
    EXPECT_EQ(score->total, 10) << "the egg was caught";
  }
}

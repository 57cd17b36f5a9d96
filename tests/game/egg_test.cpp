// One egg: the offset files, its roll down a gutter and tip over the end, the catch window,
// the drop, and its drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/roles.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/maths.h"
#include "support/cell_strip.h"
#include "support/headless_game.h"

namespace {

// Keeps the kinds of the eggs whose break effect was asked for.
class BreakRecorder : public TBreakEffect {
 public:
  // Keeps only the kind, so the test can compare a plain vector of kinds after the egg itself has
  // left the list.
  void AddForEgg(TEgg* egg) override { kinds.push_back(egg->kind); }
  std::vector<int> kinds;
};

// Gives each test a headless game with graphics but no built assets. The global break effect is
// swapped for a recorder so that drops can be seen, and the destructor puts it back.
class EggTest : public testing::Test {
 protected:
  EggTest() : game(test::kGraphics, test::kNoAssets) {
    // The game's own effect pointer is saved before it is replaced, so the destructor can restore
    // it and later tests do not call into a recorder that no longer exists.
    realBreakEffects = breakEffects;
    breakEffects = &breaks;
    // Kinds are loaded before any spawn, so each spawned egg gets its kind's image.
    eggKinds->Load();
    score->ResetAll();
    lives->SetLives(3);
    pointsPopup->Hide();
    // Corner 5 is none of the four corners that CornerKey sends the boy to, so no egg is caught
    // unless a test moves him.
    Stand(5);
    // Speed 0.5 is the base of the turn rule: one frame turns 5 * speed / 0.5 degrees, which is 5
    // degrees here.
    eggSpawner->speed = 0.5f;
  }
  // The boy at rest at a corner.
  static void Stand(int corner) {
    // Corner and target are equal and progress is -1, which marks a boy who is not moving.
    // catchFrom and returning are zeroed so no earlier move state takes part in a catch.
    catcher->corner = corner;
    catcher->target = corner;
    catcher->progress = -1;
    catcher->catchFrom = 0;
    catcher->returning = 0;
  }
  // A falling egg of gutter 1 well above the floor.
  static TEggRef FallingEgg(int gutter, int kind, int fallCounter) {
    // Spawn appends to the end of the list, so the new egg is the last entry.
    gutters->Spawn(gutter, kind);
    TEggRef egg = eggList->value_at(eggList->count() - 1);
    // State 2 is the falling state that a rolling egg (state 1) enters past the gutter end, and
    // angle 90 moves it straight down. At y 330 it is far from the floor line at 495.
    egg->state = 2;
    egg->angle = 90;
    egg->y = 330;
    // Setting the counter directly puts the egg at any frame of its fall relative to the catch
    // frame t.
    egg->fallCounter = fallCounter;
    return egg;
  }
  // Compares references rather than kinds, because a caught or dropped egg is removed from the
  // list while the test still holds it.
  static bool InList(const TEggRef& egg) {
    for (const TEggRef& e : *eggList)
      if (e == egg) return true;
    return false;
  }
  // Both offset tables are globals that some tests fill, so they are cleared here before the next
  // test runs.
  ~EggTest() override {
    breakEffects = realBreakEffects;
    for (TOffset& o : bigEggOffsets) o = TOffset{};
    for (TOffset& o : smallEggOffsets) o = TOffset{};
  }
  test::HeadlessGame game;
  BreakRecorder breaks;
  TBreakEffect* realBreakEffects = nullptr;
};

// ---- offset files ----

std::string Record(const std::string& angle, const std::string& x, const std::string& y) {
  // Each record is a "[rotation]" header and two empty lines, then the angle, x and y, each on its
  // own CRLF-ended line.
  return "[rotation]\r\n\r\n\r\n" + angle + "\r\n" + x + "\r\n" + y + "\r\n";
}

// Every angle with x = angle / 10 and y = -angle / 100.
std::string FullFile() {
  std::string all;
  // Angles 0 to 355 in steps of 5 give 72 records, one for each table entry. For example, angle
  // 355 lands at index 71 with x 35.5 and y -3.55.
  for (int a = 0; a < 360; a += 5)
    all += Record(std::to_string(a), std::to_string(a / 10.0), std::to_string(-a / 100.0));
  return all;
}

// Each case writes a file, reads it into a fresh table, then checks one entry and whether anything
// was printed to standard error.
TEST_F(EggTest, OffsetFiles) {
  struct Case {
    const char* name;
    std::string file;   // "" for a missing file
    int index;
    float x, y;
    bool complaint;     // a line on standard error
  };
  std::string noLastNewline = FullFile();
  // Removing the last two characters drops the final CRLF, so this case checks that the last y
  // still parses without a line end.
  noLastNewline.resize(noLastNewline.size() - 2);
  // Angle 20 maps to index 20 / 5 = 4, so in the later-record case the appended record replaces x
  // 2 and y -0.2 from FullFile. Angle 360 would be index 72, one past the end, and must not wrap
  // onto index 0.
  const Case cases[] = {
      {"well formed", FullFile(), 71, 35.5f, -3.55f, false},
      {"well formed, first angle", FullFile(), 0, 0, 0, false},
      {"no line break after the last record", noLastNewline, 71, 35.5f, -3.55f, false},
      {"a later record wins", FullFile() + Record("20", "9.25", "-1.5"), 4, 9.25f, -1.5f, false},
      {"angle 360 is skipped", FullFile() + Record("360", "7", "7"), 0, 0, 0, true},
      {"a negative angle is skipped", FullFile() + Record("-5", "7", "7"), 71, 35.5f, -3.55f, true},
      {"an angle off the 5-degree steps is skipped", FullFile() + Record("22", "7", "7"), 4, 2, -0.2f, true},
      {"a trailing blank line is no record for angle 0",
       Record("0", "4", "5") + Record("5", "1", "1") + "\r\n", 0, 4, 5, true},
      {"an unfinished last record is skipped", Record("0", "4", "5") + "x\r\n\r\n\r\n0\r\n9", 0, 4, 5, true},
      {"an angle no record gives has no offset", Record("0", "4", "5"), 1, 0, 0, true},
      {"a missing file leaves no offsets", "", 10, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TOffset table[kEggOffsetCount];
    // The missing-file case writes nothing and reads another path, so a file left by an earlier
    // case cannot be found.
    if (!c.file.empty()) game.write_file("data/offsets.ini", c.file);
    // Capture surrounds only the read, so the complaint check sees just what ReadEggOffsets
    // prints.
    testing::internal::CaptureStderr();
    ReadEggOffsets(c.file.empty() ? u"data/none.ini" : u"data/offsets.ini", table);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FLOAT_EQ(table[c.index].x, c.x);
    EXPECT_FLOAT_EQ(table[c.index].y, c.y);
    EXPECT_EQ(!err.empty(), c.complaint) << err;
  }
}

// ---- motion ----

// One play frame of the eggs, as the play loops run it.
void EggFrame() {
  // Each egg is updated and then drawn in the same pass, and the frame is flipped once at the end.
  for (const TEggRef& egg : *eggList) {
    egg->Update();
    egg->Draw();
  }
  pf::flip_frame(-1);
}

// For each gutter this checks the spawn point, one rolling step, the tip-over past the end x, and
// the fall until the egg leaves the list.
TEST_F(EggTest, RollsDownEachGutterAndTipsOverItsEnd) {
  struct Case {
    int gutter;
    float speed;
    float startX, startY;
    int angle, fallAngle;
    float endX;
    int dir;
  };
  // Gutters 1 and 3 roll right and tip out at 70 and 80 degrees. Gutters 2 and 4 roll left and tip
  // out at 110 and 100 degrees.
  const Case cases[] = {
      {1, 0.6f, 169, 254, 16, 70, 285, +1},
      {2, 0.6f, 619, 250, 165, 110, 505, -1},
      {3, 1.65f, 167, 379, 15, 80, 286, +1},
      {4, 1.65f, 616, 382, 166, 100, 505, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gutter " << c.gutter);
    eggList->clear();
    eggSpawner->speed = c.speed;
    gutters->Spawn(c.gutter, 1);
    TEggRef egg = eggList->value_at(0);
    EXPECT_EQ(egg->x, c.startX);
    EXPECT_EQ(egg->y, c.startY);
    EXPECT_EQ(egg->frame, 1.0f);
    EXPECT_EQ(egg->dir, c.dir);
    EggFrame();
    EXPECT_EQ(egg->x, float(c.startX + pf::cos_deg(c.angle) * c.speed));
    EXPECT_EQ(egg->y, float(c.startY + pf::sin_deg(c.angle) * c.speed));
    // The turn is 5 * speed / 0.5 degrees per frame, so 6 degrees at speed 0.6. A left-rolling egg
    // turns back from 360 instead, giving 354.
    EXPECT_FLOAT_EQ(egg->rot, c.dir > 0 ? 5 * c.speed / 0.5f : 360 - 5 * c.speed / 0.5f);
    // Rolling until it passes the end, and the falling step in that same frame.
    int frames = 1;
    float lastX = egg->x, lastY = egg->y;
    // The frame guard ends a loop whose egg never tips, so the ASSERT below reports the fault
    // instead of the test hanging.
    while (egg->state == 1 && frames < 1000) {
      lastX = egg->x;
      lastY = egg->y;
      EXPECT_TRUE(c.dir > 0 ? lastX <= c.endX : lastX >= c.endX) << "still rolling past the end";
      EggFrame();
      ++frames;
    }
    ASSERT_EQ(egg->state, 2);
    EXPECT_TRUE(c.dir > 0 ? egg->x > c.endX : egg->x < c.endX);
    EXPECT_EQ(egg->angle, c.fallAngle);
    EXPECT_EQ(egg->fallCounter, 1) << "counter 0 in the frame it tips over, counted at its end";
    EXPECT_FLOAT_EQ(egg->vy, 0.05f);
    // The tipping frame makes two sideways steps: one along the gutter angle from the last rolling
    // x, then one along the fall angle. Its y moves only by the gutter step.
    const float rolled = float(lastX + pf::cos_deg(c.angle) * c.speed);
    EXPECT_EQ(egg->x, float(rolled + pf::cos_deg(c.fallAngle) * c.speed)) << "a second sideways step";
    EXPECT_EQ(egg->y, float(lastY + pf::sin_deg(c.angle) * c.speed));
    // Falling: the extra speed grows by 0.05 up to 1.2; off the list below y 495.
    float vy = egg->vy;
    while (InList(egg) && frames < 2000) {
      EggFrame();
      ++frames;
      // The small tolerance allows for float error in adding 0.05 many times.
      EXPECT_LE(egg->vy, 1.2f + 1e-6f);
      if (InList(egg)) {
        // While the egg is still listed, y never passes 495; it is removed in the update that
        // takes it below.
        EXPECT_LE(egg->y, 495.0f);
      }
      // vy is kept each frame, so the last value is the one from the update that removed the egg,
      // and that value must be at the 1.2 cap.
      vy = egg->vy;
    }
    EXPECT_GT(egg->y, 495.0f);
    EXPECT_FLOAT_EQ(vy, 1.2f);
  }
}

// The end x is the boundary: an egg exactly at 285, 286 or 505 keeps rolling, and one a hair past
// it tips over in that same Update.
TEST_F(EggTest, TipsOverOnlyPastTheEnd) {
  struct Case {
    int gutter;
    float x;
    int state;
  };
  const Case cases[] = {
      {1, 285.0f, 1}, {1, 285.0001f, 2}, {3, 286.0f, 1}, {3, 286.0001f, 2},
      {2, 505.0f, 1}, {2, 504.9999f, 2}, {4, 505.0f, 1}, {4, 504.9999f, 2},
  };
  for (const Case& c : cases) {
    eggList->clear();
    gutters->Spawn(c.gutter, 0);
    TEggRef egg = eggList->value_at(0);
    egg->x = c.x;
    egg->angle = 90;   // straight down: x stays where it is in the test
    egg->Update();
    EXPECT_EQ(egg->state, c.state) << "gutter " << c.gutter << " at x " << c.x;
  }
}

// At the fixture speed each Update turns the egg 5 degrees and sets frame to rot / 30, so 12 cells
// cover a full turn. For example, 40 + 5 = 45 gives frame 1.5.
TEST_F(EggTest, TurnWrapsAroundAtSpeedHalf) {
  struct Case {
    int dir;
    float rotBefore, rotAfter;
    float frame;
  };
  const Case cases[] = {
      {+1, 355.0f, 0.0f, 0.0f},
      {+1, 40.0f, 45.0f, 1.5f},
      {-1, 0.0f, 355.0f, 355.0f / 30},
      {-1, 45.0f, 40.0f, 40.0f / 30},
      // A hair above 5 degrees turning back lands a hair below 0; plus 360 that rounds to
      // 360 itself, which is the upright egg again.
      {-1, 4.9999995f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    eggList->clear();
    gutters->Spawn(c.dir > 0 ? 1 : 2, 0);
    TEggRef egg = eggList->value_at(0);
    egg->rot = c.rotBefore;
    egg->Update();
    EXPECT_EQ(egg->rot, c.rotAfter) << c.rotBefore;
    EXPECT_EQ(egg->frame, c.frame) << c.rotBefore;
    // These bounds protect later lookups: rot / 5 indexes the offset table and frame picks one of
    // 12 cells, so neither may reach the end after a wrap.
    EXPECT_LT(pf::float_to_int(egg->rot / 5), kEggOffsetCount);
    EXPECT_LT(pf::float_to_int(egg->frame), 12);
  }
}

// ---- catching ----

TEST_F(EggTest, StandingBoyCatchesOnFrameTExactly) {
  // t is the fall count at which a standing boy catches: 25 at speed 0.5 and 12 at 1.0, while 1.6
  // and 1.65 both give 7.
  struct Case {
    float speed;
    int t;
  };
  const Case cases[] = {{0.5f, 25}, {0.6f, 20}, {0.7f, 17}, {1.0f, 12}, {1.6f, 7}, {1.65f, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed);
    eggList->clear();
    score->ResetAll();
    eggSpawner->speed = c.speed;
    Stand(1);
    gutters->Spawn(1, 1);
    TEggRef egg = eggList->value_at(0);
    while (egg->state == 1) EggFrame();
    // It tipped over with counter 0; t frames of the fall later (counter t) it is caught.
    for (int frame = 1; frame < c.t; ++frame) EggFrame();
    EXPECT_TRUE(InList(egg));
    EXPECT_EQ(egg->fallCounter, c.t);
    EXPECT_EQ(score->total, 0);
    EggFrame();
    EXPECT_FALSE(InList(egg));
    // A kind 1 egg scores 15; kind 0 scores 10 in the tests below.
    EXPECT_EQ(score->total, 15);
    EXPECT_EQ(pointsPopup->visible, 1);
    EXPECT_EQ(pointsPopup->points, 15);
    // The popup sits 5 left of the egg's rounded x when that stays at 295 or more, and 5 right of
    // it otherwise. For example, x 300 gives 295 and x 299 gives 304.
    EXPECT_EQ(pointsPopup->x, float(pf::float_to_int(egg->x) - 5 >= 295 ? pf::float_to_int(egg->x) - 5
                                                                        : pf::float_to_int(egg->x) + 5));
  }
}

// Each case sets the boy's move state directly and runs one Update on a falling kind 0 egg. It
// checks the catch, the 10 points, and that only an egg that was not caught advances its counter.
TEST_F(EggTest, CatchWindow) {
  // Speed 1.0: t = 12.
  struct Case {
    const char* name;
    int corner, target;
    float progress;
    int catchFrom;
    int fallCounter;
    bool caught;
  };
  // While leaving gutter 1, the catch holds only while progress is below 3. While arriving from
  // another corner, progress must be above catchFrom and the counter must not be past t.
  const Case cases[] = {
      {"standing at the gutter, counter t", 1, 1, -1, 0, 12, true},
      {"standing at the gutter, before t", 1, 1, -1, 0, 11, false},
      {"standing at the gutter, after t", 1, 1, -1, 0, 13, false},
      {"standing elsewhere", 2, 2, -1, 0, 12, false},
      {"leaving the gutter, progress below 3", 1, 2, 2.5f, 16, 5, true},
      {"leaving the gutter, progress 3", 1, 2, 3, 16, 5, false},
      {"leaving at the very start of the move", 1, 3, -1 + 0.5f, 8, 0, true},
      {"reaching the gutter, past catch-from", 2, 1, 17, 16, 12, true},
      {"reaching the gutter, at catch-from", 2, 1, 16, 16, 12, false},
      {"reaching the gutter, after t", 2, 1, 17, 16, 13, false},
      {"arrived at the gutter on counter t + 1", 1, 1, -1, 0, 13, false},
      {"walking between other corners", 3, 4, 1, 16, 4, false},
  };
  eggSpawner->speed = 1.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eggList->clear();
    score->ResetAll();
    catcher->corner = c.corner;
    catcher->target = c.target;
    catcher->progress = c.progress;
    catcher->catchFrom = c.catchFrom;
    TEggRef egg = FallingEgg(1, 0, c.fallCounter);
    egg->Update();
    EXPECT_EQ(!InList(egg), c.caught);
    EXPECT_EQ(score->total, c.caught ? 10 : 0);
    // A caught egg leaves before its counter is advanced, so its fallCounter keeps the value it
    // had.
    EXPECT_EQ(egg->fallCounter, c.caught ? c.fallCounter : c.fallCounter + 1);
  }
}

// ---- dropping ----

TEST_F(EggTest, DroppedEggBreaksAndGoodOnesCostALife) {
  struct Case {
    int kind;
    int livesLost;
  };
  // Dropped kinds 0 to 6 cost a life and kinds 7 and up do not. Each drop asks for exactly one
  // break effect.
  const Case cases[] = {{0, 1}, {4, 1}, {6, 1}, {7, 0}, {8, 0}, {9, 0}, {12, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    eggList->clear();
    breaks.kinds.clear();
    score->ResetAll();
    lives->SetLives(3);
    eggSpawner->speed = 1.0f;
    // Counter 40 is far past the catch frame and the boy stands at corner 5, so no catch can
    // interfere.
    TEggRef low = FallingEgg(3, c.kind, 40);
    low->y = 494;
    low->Update();
    // In this update the egg moves one pixel: 494 becomes 495 and the egg stays listed, while 495
    // becomes 496 and it is dropped. So the floor test is y above 495 after the move.
    EXPECT_EQ(low->y, 495.0f);
    EXPECT_TRUE(InList(low)) << "495 is still above the floor";
    eggList->clear();
    TEggRef egg = FallingEgg(3, c.kind, 40);
    egg->y = 495;
    egg->Update();
    EXPECT_EQ(egg->y, 496.0f);
    EXPECT_FALSE(InList(egg));
    EXPECT_EQ(breaks.kinds, std::vector<int>{c.kind});
    EXPECT_EQ(lives->lives, 3 - c.livesLost);
    // Dropping kinds 0 to 4 clears the flag. From kind 5 up it stays at 1, even for kind 6, which
    // still costs a life.
    EXPECT_EQ(score->noBrokenFlag, c.kind < 5 ? 0 : 1);
    EXPECT_EQ(score->total, 0);
  }
  // A caught egg leaves nothing on the floor.
  eggList->clear();
  breaks.kinds.clear();
  eggSpawner->speed = 1.0f;
  // At speed 1.0, counter 12 is the catch frame, so a boy standing at corner 3 catches the gutter
  // 3 egg.
  Stand(3);
  FallingEgg(3, 0, 12)->Update();
  EXPECT_EQ(eggList->count(), 0);
  EXPECT_TRUE(breaks.kinds.empty());
  EXPECT_EQ(score->total, 10);
}

// Four eggs are walked by one EggFrame while the second is at its catch frame and the third is on
// the floor line. Removing those two during the walk must not skip or repeat the others.
TEST_F(EggTest, EggsLeaveTheListWhileItIsWalked) {
  eggSpawner->speed = 1.0f;
  Stand(1);
  for (int kind : {0, 1, 2, 3}) {
    TEggRef egg = FallingEgg(1, kind, kind == 1 ? 12 : 0);
    if (kind == 2) egg->y = 495;
  }
  EggFrame();
  // The caught second and the dropped third are gone; the first and last walked on.
  ASSERT_EQ(eggList->count(), 2);
  EXPECT_EQ(eggList->value_at(0)->kind, 0);
  EXPECT_EQ(eggList->value_at(1)->kind, 3);
  // The last egg's counter went from 0 to 1, which shows it was still updated after the two
  // removals ahead of it.
  EXPECT_EQ(eggList->value_at(1)->fallCounter, 1);
}

// ---- drawing ----

TEST_F(EggTest, DrawsTheTurnedCellWithTheRestOfTheTurn) {
  // A many-cell kind draws cell rot / 30 and turns only by what is left, rot mod 30. For example,
  // 95 gives 5, 359 gives 29, and kind 10 at 30 gives 0.
  struct Case {
    int kind;
    float rot;
    double rotation;
  };
  const Case cases[] = {
      {0, 0, 0}, {1, 95, 5}, {8, 359, 29}, {10, 30, 0},
      {9, 95, 95}, {11, 200, 200}, {12, 359, 359},   // one-cell pictures turn all the way
  };
  for (const Case& c : cases) {
    eggList->clear();
    gutters->Spawn(1, c.kind);
    TEggRef egg = eggList->value_at(0);
    egg->rot = c.rot;
    // frame is kept at rot / 30, as Update sets it, so the drawn cell and the leftover turn agree.
    egg->frame = c.rot / 30;
    egg->Draw();
    EXPECT_NEAR(pf::get_rotation(), c.rotation, 1e-4) << "kind " << c.kind << " at " << c.rot;
  }
}

TEST_F(EggTest, PicturePlaceFromTheOffsetTableAndTheGutterLift) {
  // The small table shifts x and the big table shifts y, so the axis the picture moves along shows
  // which table was used.
  for (TOffset& o : smallEggOffsets) o = TOffset{100, 0};
  for (TOffset& o : bigEggOffsets) o = TOffset{0, 100};
  bigEggOffsets[3] = TOffset{0, 50};   // 15 to 19 degrees
  struct Case {
    int kind, gutter;
    float rot;
    int dx, dy;   // from the egg's place to the picture's top-left
    int cell;
  };
  const Case cases[] = {
      {0, 1, 0, 100, 8, 0},    // small table, gutter 1 lift 8
      {8, 2, 0, 100, 14, 0},   // the stone: small table
      {10, 3, 0, 100, 8, 0},   // the diamond: big picture, small table
      {1, 1, 0, 0, 108, 0},    // big table
      {6, 4, 0, 0, 114, 0},
      {3, 1, 15, 0, 59, 0},    // the entry of its angle
      {4, 1, 60, 0, 108, 2},   // the turned cell
      {9, 2, 0, 0, 14, 0},     // one-cell pictures have no offsets
      {11, 3, 0, 0, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    eggList->clear();
    gutters->Spawn(c.gutter, c.kind);
    TEggRef egg = eggList->value_at(0);
    // Twelve 8 by 8 cells make the number read off the screen tell which cell was drawn.
    egg->image = test::MakeCellStrip("egg", 12, 8, 8);
    egg->x = 300;
    egg->y = 200;
    egg->rot = c.rot;
    egg->frame = c.rot / 30;
    pf::clear_screen();
    egg->Draw();
    const int left = 300 + c.dx, top = 200 + c.dy;
    // One pixel just inside the top-left corner, plus one to its left and one above, pins the
    // picture's top-left exactly. -1 means nothing was drawn there.
    EXPECT_EQ(test::CellAt(left + 1, top + 1), c.cell);
    EXPECT_EQ(test::CellAt(left - 1, top + 1), -1);
    EXPECT_EQ(test::CellAt(left + 1, top - 1), -1);
  }
}

TEST_F(EggTest, FloorShadowWhileFalling) {
  // The shadow picture is one 40 by 14 cell in effect image slot 4. The test reads the alpha and
  // scale that Draw left set.
  effectImages->images[4] = test::MakeCellStrip("shadow", 1, 40, 14);
  struct Case {
    const char* name;
    int state, gutter, corner, fallCounter;
    float x;
    bool shadow;
  };
  // With the boy standing at the egg's gutter, the shadow stays hidden through fall count 27 and
  // shows from 28.
  const Case cases[] = {
      {"rolling", 1, 1, 2, 0, 200, false},
      {"falling, the boy elsewhere", 2, 1, 2, 5, 200, true},
      {"falling into the boy's basket", 2, 1, 1, 5, 200, false},
      {"fallen past the basket", 2, 1, 1, 28, 200, true},
      {"at counter 27 still hidden", 2, 1, 1, 27, 200, false},
      {"right half", 2, 2, 5, 5, 600, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stand(c.corner);
    eggList->clear();
    gutters->Spawn(c.gutter, 0);
    TEggRef egg = eggList->value_at(0);
    egg->state = c.state;
    egg->fallCounter = c.fallCounter;
    egg->x = c.x;
    egg->y = 454;
    egg->Draw();
    if (c.shadow) {
      // Alpha grows with the drop below 270: at y 454 it is 0.15 * 184 / 230 = 0.12.
      EXPECT_NEAR(pf::get_alpha(), 0.15 * (454 - 270) / 230, 1e-6);
      double sx, sy;
      pf::get_scale(sx, sy);
      EXPECT_DOUBLE_EQ(sx, 0.7);
    } else {
      EXPECT_DOUBLE_EQ(pf::get_alpha(), 1.0);
    }
  }
  // The floor is lower on the right half.
  pf::set_clear_color(0, 0, 0);
  for (float x : {200.0f, 600.0f}) {
    pf::clear_screen();
    Stand(5);
    eggList->clear();
    gutters->Spawn(1, 0);
    TEggRef egg = eggList->value_at(0);
    egg->state = 2;
    egg->x = x;
    egg->y = 500;   // full shadow alpha would be 0.15: look for anything drawn
    egg->Draw();
    // The shadow's left edge is 10 left of x on the left half and 15 left on the right half, with
    // tops at 502 and 511.
    const int shadowX = x < 400 ? int(x) - 10 : int(x) - 15;
    const int shadowY = x < 400 ? 502 : 511;
    // On the black canvas, no pixel inside the shadow box may stay black, and all 10 pixels of the
    // 2 by 5 strip to its left must.
    EXPECT_EQ(test::count_canvas_pixels(shadowX + 2, shadowY + 2, 20, 5, test::Rgba{0, 0, 0, 255}, 0), 0)
        << "shadow at x " << x;
    EXPECT_EQ(test::count_canvas_pixels(shadowX - 3, shadowY + 2, 2, 5, test::Rgba{0, 0, 0, 255}, 0), 10)
        << "nothing left of it at x " << x;
  }
}

}  // namespace

// ---- a short play on the real pictures ----

namespace {

// The corner keys that send the boy straight to corners 1 to 4.
int CornerKey(int corner) {
  // Any corner other than 1, 2 or 3 gets the last key.
  switch (corner) {
    case 1: return moveLUC;
    case 2: return moveRUC;
    case 3: return moveLLC;
    default: return moveRLC;
  }
}

// Counts eggs still rolling, so the screenshot is taken while at least two are on the gutters.
int RollingEggs() {
  int rolling = 0;
  for (const TEggRef& egg : *eggList) rolling += egg->state == 1 ? 1 : 0;
  return rolling;
}

}  // namespace

// Runs a seeded 1500-frame classic play with a boy driven by script, checking that every laid egg
// ends up caught, dropped or still in play.
TEST(EggPlay, EggsAreLaidRollFallAndAreCounted) {
  test::HeadlessGame game(test::kLoaded);
  if (!game.has_assets()) GTEST_SKIP() << "the built pictures are needed";
  pf::seed_random(2024);
  score->ResetAll();
  lives->SetLives(3);
  pointsPopup->Hide();
  gutters->ResetGutterCounts();
  catcher->HensAllBig();
  catcher->Reset();
  classicLevels->ApplyToSpawner();
  eggSpawner->mode = PlayMode::kClassic;
  levelTimer->Start(125);

  const std::string shots = std::string(ZELVORA_BINARY_DIR) + "/egg-shots/";
  std::filesystem::create_directories(shots);
  bool shot = false;
  int caught = 0, dropped = 0, laid = 0;
  // The total is read before play because Count(0) keeps counting across levels.
  const int startTotal = gutters->Count(0);
  for (int frame = 0; frame < 1500; ++frame) {
    // A boy that goes to the gutter of the oldest egg in play.
    if (eggList->count() > 0 && catcher->progress == -1) {
      const int gutter = eggList->value_at(0)->gutter;
      if (catcher->corner != gutter) pf::headless::script().at(pf::headless::frame()).tap(CornerKey(gutter));
    }
    const int before = eggList->count();
    const int scoreBefore = score->total;
    const int livesBefore = lives->lives;

    int inPlay = 0;
    TPlayFrameSteps steps;
    steps.scoreShown = 1;
    steps.afterScore = [&] {
      // The spawner has laid this frame's egg, if any; the eggs have not moved yet.
      laid += eggList->count() - before;
      // The snapshot is taken after laying but before moving, so gone below counts only eggs that
      // the moves removed.
      inPlay = eggList->count();
      levelTimer->Tick();
    };
    PlayFrame(steps);

    const int gone = inPlay - eggList->count();
    // Any frame whose score changed counts as one catch, and every other egg that left counts as a
    // drop.
    const int scored = score->total != scoreBefore ? 1 : 0;
    caught += scored;
    dropped += gone - scored;
    // A frame costs no more lives than the number of eggs that left in it.
    EXPECT_LE(livesBefore - lives->lives, gone);
    if (!shot && RollingEggs() >= 2 && score->total > 0 && frame > 600) {
      ASSERT_TRUE(pf::headless::save_screenshot(shots + "play.png"));
      shot = true;
      // The score and the clock are drawn at the top right.
      EXPECT_LT(test::count_canvas_pixels(685, 28, 100, 32, test::canvas_pixel(5, 5), 30), 100 * 32);
      EXPECT_LT(test::count_canvas_pixels(709, 65, 73, 26, test::canvas_pixel(5, 5), 30), 73 * 26);
    }
    pf::flip_frame(-1);
  }
  EXPECT_TRUE(shot);
  EXPECT_EQ(gutters->Count(0) - startTotal, laid);
  // Every laid egg is accounted for: caught, dropped, or still in the list.
  EXPECT_EQ(laid, caught + dropped + eggList->count());
  EXPECT_GT(laid, 15);
  EXPECT_GT(caught, 5);
  EXPECT_EQ(score->total, score->money);
  // 25 s of frames; a second ends on the first frame after it, so a little time is lost.
  EXPECT_NEAR(levelTimer->seconds, 125 - 25, 1);
  for (int g = 1; g <= 4; ++g) EXPECT_GT(gutters->Count(g), 0) << "gutter " << g;
}

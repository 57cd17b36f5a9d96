// The gutters: eggs made at the top of each, the counts, and the boards drawn over the eggs.
#include <gtest/gtest.h>

#include <vector>

#include "app/roles.h"
#include "support/cell_strip.h"
#include "support/headless_game.h"

namespace {

// A game with graphics and no built assets. Kinds are loaded so spawned eggs get images, and the
// score is reset so the spawn tallies start at zero.
class GuttersTest : public testing::Test {
 protected:
  GuttersTest() : game(test::kGraphics, test::kNoAssets) {
    eggKinds->Load();
    score->ResetAll();
  }
  test::HeadlessGame game;
};

TEST_F(GuttersTest, SpawnCountsPerGutterAndForTheScore) {
  struct Spawn {
    int gutter, kind;
  };
  const Spawn spawns[] = {{1, 0}, {1, 7}, {2, 9}, {3, 8}, {4, 6}, {4, 12}, {4, 1}, {2, 10}};
  for (const Spawn& s : spawns) gutters->Spawn(s.gutter, s.kind);
  struct Count {
    int gutter, count;
  };
  // Gutter 0 and gutter 7 both read the total of all 8 spawns.
  for (const Count& c : {Count{1, 2}, Count{2, 2}, Count{3, 1}, Count{4, 3}, Count{0, 8}, Count{7, 8}})
    EXPECT_EQ(gutters->Count(c.gutter), c.count) << "gutter " << c.gutter;
  // Only kinds worth points count to gain: 10 + 100 + 75 + 10 + 15 + 150.
  EXPECT_EQ(score->pointsToGain, 360);
  // Of the eight kinds spawned, three count as good, two as bad and three as bonus.
  EXPECT_EQ(score->goodEggsSpawned, 3);
  EXPECT_EQ(score->badEggsSpawned, 2);
  EXPECT_EQ(score->bonusEggsSpawned, 3);
  ASSERT_EQ(eggList->count(), 8);
  for (int i = 0; i < 8; ++i) {
    const TEggRef egg = eggList->value_at(i);
    EXPECT_EQ(egg->gutter, spawns[i].gutter);
    EXPECT_EQ(egg->kind, spawns[i].kind);
    EXPECT_EQ(egg->state, 1);
    EXPECT_EQ(egg->rot, 0.0f);
    EXPECT_EQ(egg->fallCounter, 0);
    // Each egg uses the image of its kind as held in eggKinds.
    EXPECT_EQ(egg->image, eggKinds->images[spawns[i].kind]);
  }

  // A new level counts its gutters afresh; the total goes on.
  gutters->ResetGutterCounts();
  for (int g = 1; g <= 4; ++g) EXPECT_EQ(gutters->Count(g), 0);
  EXPECT_EQ(gutters->Count(0), 8);
  gutters->Spawn(3, 2);
  EXPECT_EQ(gutters->Count(3), 1);
  EXPECT_EQ(gutters->Count(0), 9);
}

TEST_F(GuttersTest, NoEggOffTheGuttersOrOfNoKind) {
  struct Case {
    int gutter, kind;
  };
  // Gutters 0, 5 and -1 and kinds -1 and 13 make no egg and add no points or tallies, yet the
  // total still counts every call.
  const Case cases[] = {{0, 1}, {5, 1}, {-1, 1}, {1, -1}, {2, 13}};
  int total = gutters->Count(0);
  for (const Case& c : cases) {
    gutters->Spawn(c.gutter, c.kind);
    ++total;
    EXPECT_EQ(eggList->count(), 0) << c.gutter << ", " << c.kind;
    EXPECT_EQ(gutters->Count(0), total) << "the total still counts it";
  }
  for (int g = 1; g <= 4; ++g) EXPECT_EQ(gutters->Count(g), 0);
  EXPECT_EQ(score->pointsToGain, 0);
  EXPECT_EQ(score->goodEggsSpawned + score->badEggsSpawned + score->bonusEggsSpawned, 0);
}

TEST_F(GuttersTest, BoardsDrawnAtTheirPlaces) {
  // images[] holds gutters 1, 3, 2, 4.
  for (int i = 0; i < 4; ++i) gutters->images[i] = test::MakeCellStrip("board" + std::to_string(i), 1, 30, 20, i + 1);
  struct Place {
    int image, x, y;
  };
  // Alpha and rotation are set to other values before drawing, yet the corner checks still find
  // each board unturned at its place.
  pf::set_alpha(0.3);
  pf::set_rotation(45);
  pf::clear_screen();
  gutters->Draw();
  for (const Place& p : {Place{0, 126, 236}, Place{1, 160, 374}, Place{2, 512, 239}, Place{3, 510, 375}}) {
    EXPECT_EQ(test::CellAt(p.x, p.y), p.image + 1) << "image " << p.image;
    EXPECT_EQ(test::CellAt(p.x + 29, p.y + 19), p.image + 1) << "image " << p.image;
    EXPECT_EQ(test::CellAt(p.x - 1, p.y), -1) << "image " << p.image;
  }
}

}  // namespace

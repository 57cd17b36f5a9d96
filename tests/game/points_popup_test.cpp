// The points popup: its place beside the catch, digits at half size, its rise and fades.
#include <gtest/gtest.h>

#include "app/roles.h"
#include "support/cell_strip.h"
#include "support/headless_game.h"

namespace {

class PointsPopupTest : public testing::Test {
 protected:
  // The egg kinds are loaded before any Show call. The big digits become a strip of 11 test cells,
  // 25 by 32 pixels each, so CellAt can name the cell drawn at a point.
  PointsPopupTest() : game(test::kGraphics, test::kNoAssets) {
    eggKinds->Load();
    // In this strip cell 10 is the minus sign, as the stone's -25 below shows.
    score->bigDigits = test::MakeCellStrip("big-digits", 11, 25, 32);
  }
  test::HeadlessGame game;
};

// The popup sits 5 pixels to one side of the catch. From x 300 on it moves left (300 gives 295,
// 520 gives 515); below 300 it moves right (299 gives 304, 0 gives 5). Kind 0 is worth 10, kind 10
// is worth 150 and kind 8 is worth -25.
TEST_F(PointsPopupTest, PlacedBesideTheCatch) {
  struct Case {
    int kind, x, y;
    float placedX;
    int points;
  };
  const Case cases[] = {
      {0, 300, 400, 295, 10}, {0, 299, 400, 304, 10}, {10, 520, 380, 515, 150}, {8, 0, 300, 5, -25},
  };
  for (const Case& c : cases) {
    pointsPopup->Hide();
    pointsPopup->Show(c.kind, c.x, c.y);
    EXPECT_EQ(pointsPopup->x, c.placedX) << c.x;
    EXPECT_EQ(pointsPopup->y, float(c.y)) << c.x;
    EXPECT_EQ(pointsPopup->points, c.points) << c.x;
    EXPECT_EQ(pointsPopup->visible, 1);
    EXPECT_EQ(pointsPopup->phase, 1);
    EXPECT_EQ(pointsPopup->alpha, 0.0f);
  }
}

TEST_F(PointsPopupTest, NegativePointsAtHalfSizeWithTheMinusLeft) {
  pointsPopup->Show(8, 405, 300);   // a stone: -25, placed at 400
  pointsPopup->alpha = 1;
  pf::clear_screen();
  // Each probe is the middle of a digit cell, 6 right and 8 down from its corner. Digits run right
  // to left, so the units stand at 400, the tens at 388 and the minus at 376.
  pointsPopup->Draw();
  // Half-size digits (12 x 16) 12 pixels apart from x 400 leftwards.
  EXPECT_EQ(test::CellAt(400 + 6, 300 + 8), 5);
  EXPECT_EQ(test::CellAt(388 + 6, 300 + 8), 2);
  EXPECT_EQ(test::CellAt(376 + 6, 300 + 8), 10);
  EXPECT_EQ(test::CellAt(364 + 6, 300 + 8), -1);
  EXPECT_EQ(test::CellAt(400 + 6, 300 + 20), -1) << "half height only";

  pointsPopup->Show(10, 405, 300);   // a diamond: 150
  pointsPopup->alpha = 1;
  pf::clear_screen();
  pointsPopup->Draw();
  EXPECT_EQ(test::CellAt(400 + 6, 300 + 8), 0);
  EXPECT_EQ(test::CellAt(388 + 6, 300 + 8), 5);
  EXPECT_EQ(test::CellAt(376 + 6, 300 + 8), 1);
  EXPECT_EQ(test::CellAt(364 + 6, 300 + 8), -1) << "no minus sign";
}

// Phase 1 lasts 10 Update calls, then 20 more take the popup out, 30 in all, so y falls from 350
// to 320. The 100-frame guard ends the second loop if visible never clears.
TEST_F(PointsPopupTest, RisesFadesInThenOut) {
  pointsPopup->Show(1, 200, 350);
  int framesIn = 0;
  while (pointsPopup->phase == 1) {
    pointsPopup->Update();
    ++framesIn;
  }
  EXPECT_EQ(framesIn, 10);
  int framesOut = 0;
  while (pointsPopup->visible == 1 && framesOut < 100) {
    pointsPopup->Update();
    ++framesOut;
  }
  EXPECT_EQ(framesOut, 20);
  EXPECT_EQ(pointsPopup->y, float(350 - framesIn - framesOut)) << "one pixel up every frame";
  // Hidden, it is no longer drawn.
  pf::clear_screen();
  pointsPopup->Update();
  EXPECT_EQ(test::CellAt(205 + 6, int(pointsPopup->y) + 8), -1);

  // A new catch replaces the popup that shows.
  pointsPopup->Show(1, 200, 350);
  for (int i = 0; i < 5; ++i) pointsPopup->Update();
  pointsPopup->Show(6, 500, 280);
  EXPECT_EQ(pointsPopup->points, 75);
  EXPECT_EQ(pointsPopup->x, 495.0f);
  EXPECT_EQ(pointsPopup->alpha, 0.0f);
  EXPECT_EQ(pointsPopup->phase, 1);
}

}  // namespace

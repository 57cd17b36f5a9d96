// The relaxed menu: which pointer positions choose which game, the highlight that
// follows the pointer, presses that are swallowed, and the menu opened from the start
// screen by the main loop.
#include <gtest/gtest.h>

#include "app/roles.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "support/headless_game.h"

namespace {

pf::headless::FrameEvents& NextFrame() { return pf::headless::script().at(pf::headless::frame() + 1); }

void Flip() { pf::flip_frame(-1); }

class RelaxedMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!game.has_assets()) GTEST_SKIP() << "the built pictures are missing";
  }
  int HoveredRow() const {
    int row = 0;
    for (int k = 0; k < 4; ++k) {
      if (menu.hovered[k]) row = row == 0 ? k + 1 : -1;   // -1: more than one
    }
    return row;
  }
  // A fresh press at (x, y); the result of the update in that frame.
  int PressAt(int x, int y) {
    NextFrame().move(x, y).press(1);
    Flip();
    return menu.Update();
  }
  void Release() {
    NextFrame().release(1);
    Flip();
    menu.Update();
  }

  test::HeadlessGame game;
  TRelaxedMenu menu;
};

}  // namespace

TEST_F(RelaxedMenu, PressesOnTheSquaresChooseTheirRows) {
  struct Case {
    const char* name;
    int x, y;
    int result;   // also the hovered row, 0 for none
  };
  // The squares are 64 x 64 from (320, 170), 95 px apart, with strict edges.
  const Case cases[] = {
      {"free eggs, top-left corner", 321, 171, 1},
      {"free eggs, bottom-right corner", 383, 233, 1},
      {"free eggs' left edge", 320, 200, 0},
      {"free eggs' right edge", 384, 200, 0},
      {"free eggs' top edge", 350, 170, 0},
      {"free eggs' bottom edge", 350, 234, 0},
      {"gap below free eggs", 350, 250, 0},
      {"free cups' top edge", 350, 265, 0},
      {"free cups", 350, 266, 2},
      {"free hit", 350, 392, 3},
      {"the gun game", 383, 518, 4},
      {"below the gun game", 350, 519, 0},
      {"free eggs' label", 430, 195, 0},
      {"the gun game's label", 430, 490, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PressAt(c.x, c.y), c.result);
    EXPECT_EQ(HoveredRow(), c.result);
    // Chosen or swallowed, the press is used up: the next frame reads no held button.
    EXPECT_EQ(pf::mouse_down(1), 0);
    Release();
  }
}

TEST_F(RelaxedMenu, HighlightFollowsThePointer) {
  const int rows[] = {0, 3, 3, 1, 0};
  const int ys[] = {140, 400, 380, 200, 260};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    NextFrame().move(350, ys[i]);
    Flip();
    EXPECT_EQ(menu.Update(), 0);
    EXPECT_EQ(HoveredRow(), rows[i]);
  }
}

TEST_F(RelaxedMenu, PressOutsideDraggedOntoAPictureChoosesNothing) {
  EXPECT_EQ(PressAt(200, 300), 0);
  // Still held, the pointer slides onto free cups.
  NextFrame().move(350, 300);
  Flip();
  EXPECT_EQ(menu.Update(), 0);
  EXPECT_EQ(HoveredRow(), 2);
  Release();
  // A fresh press there chooses it.
  EXPECT_EQ(PressAt(350, 300), 2);
}

TEST_F(RelaxedMenu, HighlightIsDrawnUnderTheHoveredPicture) {
  pf::set_clear_color(0, 0, 0);
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(1);
  auto lit = [] { return 64 * 64 - test::count_canvas_pixels(320, 265, 64, 64, {0, 0, 0, 255}); };
  NextFrame().move(10, 10);
  Flip();
  menu.Update();
  pf::clear_screen();
  menu.Draw();
  int plain = lit();
  NextFrame().move(350, 300);
  Flip();
  menu.Update();
  pf::clear_screen();
  menu.Draw();
  EXPECT_GT(lit(), plain) << "the frame shows round the free cups picture";
  // The labels are white, right of the squares.
  EXPECT_GT(test::count_canvas_pixels(420, 285, 80, 20, {255, 255, 255, 255}, 10), 10);
}

TEST_F(RelaxedMenu, OpenedFromTheStartScreenAndClosedByAChoiceOrEscape) {
  int cupsRuns = 0;
  mainLoop->calls.RunFreeCups = [&] { ++cupsRuns; };
  mainLoop->calls.RunCredits = [] {};
  mainLoop->calls.ShowHighScores = [] {};
  profile->playerLoaded = 1;
  TStartMenu* menuOfStart = startMenu;

  // The board fades in over the first ten frames.
  for (int i = 0; i < 10; ++i) ASSERT_EQ(mainLoop->Frame(), 1);
  // Relaxed on the mode selector (two clicks), then a click on the start button.
  const int first = pf::headless::frame() + 1;
  pf::headless::script().at(first).move(400, 280).click(1);
  pf::headless::script().at(first + 2).click(1);
  pf::headless::script().at(first + 4).move(400, 220).click(1);
  for (int i = 0; i < 7; ++i) ASSERT_EQ(mainLoop->Frame(), 1);
  EXPECT_EQ(menuOfStart->buttons[1]->mode, GameMode::kRelaxed);
  ASSERT_EQ(mainLoop->relaxedMenuOpen, 1);
  EXPECT_EQ(menuOfStart->hidden, 1);
  EXPECT_EQ(menuOfStart->squeezed, 0);
  EXPECT_EQ(cupsRuns, 0) << "the click on start chooses no game";
  ASSERT_TRUE(pf::headless::save_screenshot(game.folder() + "/relaxed.png"));

  // Escape closes the menu and is used up there: the loop goes on.
  NextFrame().tap(pf::VK_ESCAPE);
  ASSERT_EQ(mainLoop->Frame(), 1);
  ASSERT_EQ(mainLoop->Frame(), 1);
  EXPECT_EQ(mainLoop->relaxedMenuOpen, 0);
  EXPECT_EQ(menuOfStart->shown, 1);

  // Open again and press on free cups.
  pf::headless::script().at(pf::headless::frame() + 1).move(400, 220).click(1);
  pf::headless::script().at(pf::headless::frame() + 3).move(350, 300).click(1);
  for (int i = 0; i < 4; ++i) ASSERT_EQ(mainLoop->Frame(), 1);
  EXPECT_EQ(cupsRuns, 1);
  EXPECT_EQ(mainLoop->relaxedMenuOpen, 0);
  EXPECT_EQ(menuOfStart->shown, 1);
}

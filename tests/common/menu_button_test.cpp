// The menu button: its hover box, the held button that sets the quit request, its place.
#include <gtest/gtest.h>

#include "app/roles.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "support/headless_game.h"

// The button starts at (700, 550). Place moves it to x 10 for both arguments shown and leaves y
// alone.
TEST(MenuButton, HoverBoxAndPlace) {
  test::HeadlessGame game(test::kGraphics, test::kNoAssets);
  EXPECT_EQ(menuButton->x, 700);
  EXPECT_EQ(menuButton->y, 550);
  menuButton->Place(1);
  EXPECT_EQ(menuButton->x, 10);
  menuButton->x = 700;
  menuButton->Place(0);
  EXPECT_EQ(menuButton->x, 10);
  EXPECT_EQ(menuButton->y, 550);
  struct Case {
    int x, y;
    int hovered;
  };
  // With the button at (10, 550), the hover box lies strictly inside x 20..100 and y 550..582: 21,
  // 99, 551 and 581 count, the borders themselves do not.
  const Case cases[] = {
      {21, 551, 1}, {99, 581, 1}, {60, 566, 1},
      {20, 560, 0}, {100, 560, 0}, {60, 550, 0}, {60, 582, 0}, {300, 300, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    pf::move_mouse(c.x, c.y);
    menuButton->Update();
    EXPECT_EQ(menuButton->hovered, c.hovered);
    menuButton->Draw();
    // Draw leaves its alpha set: 1 while hovered, 0.6 otherwise.
    EXPECT_DOUBLE_EQ(pf::get_alpha(), c.hovered ? 1.0 : 0.6);
  }
  EXPECT_EQ(menuButton->clicked, 0) << "no button was held";
}

TEST(MenuButton, HeldButtonSetsClickedWhichStays) {
  test::HeadlessGame game(test::kGraphics, test::kNoAssets);
  menuButton->Place(0);
  cursor->lastHoverId = 5;
  pf::move_mouse(50, 560);
  // Presses button 1 on the current headless frame, so the next Update sees it held over the
  // button at (50, 560).
  pf::headless::script().at(pf::headless::frame()).press(1);
  menuButton->Update();
  EXPECT_EQ(menuButton->clicked, 1);
  // A click also clears the cursor's hover id to -1.
  EXPECT_EQ(cursor->lastHoverId, -1);
  pf::move_mouse(400, 300);
  // Moving off clears hovered, but clicked stays set; nothing shown here resets it.
  menuButton->Update();
  EXPECT_EQ(menuButton->hovered, 0);
  EXPECT_EQ(menuButton->clicked, 1);
  // Leaving resets only the button's own hover id.
  struct Case {
    int before, after;
  };
  // When the button is not hovered, Update turns only -1 into kNoHover and leaves every other id
  // shown, kNoHover included.
  for (const Case& c : {Case{-1, kNoHover}, Case{-2, -2}, Case{0, 0}, Case{kNoHover, kNoHover}}) {
    cursor->lastHoverId = c.before;
    menuButton->Update();
    EXPECT_EQ(cursor->lastHoverId, c.after) << c.before;
  }
}

// The game's cursor: where it is drawn, when it plays its hover sound, and the pointer hit test.
#include <gtest/gtest.h>

#include "app/roles.h"
#include "common/cursor.h"
#include "platform/draw.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "support/headless_game.h"

namespace {

// Counts how often the hover sound started in the headless sound log; each matching entry adds its
// bool as 1.
int HoverPlays() {
  int n = 0;
  for (const auto& e : pf::headless::sound_log()) n += e.what == "play" && e.path == "sfx/inne/over.ogg";
  return n;
}

}  // namespace

TEST(Cursor, DrawnWithItsTipOnTheMouse) {
  test::HeadlessGame game(test::kGraphics, test::kNoAssets);
  // The cursor picture is written as a 40 x 40 solid red square before Load reads it.
  test::write_solid_png("gfx/3kubki/kursor.png", 40, 40, {220, 0, 0, 255});
  cursor->Load();
  pf::move_mouse(100, 100);
  pf::set_clear_color(0, 0, 0);
  pf::clear_screen();
  // Alpha 0.3 is left set, so the full red checked below shows that the cursor draws opaque
  // regardless.
  pf::set_alpha(0.3);
  cursor->Draw(1.0f, 1.0f);
  // The cursor's top-left lands at (79, 96), 21 pixels left of and 4 above the mouse at (100,
  // 100); its 40 pixels reach (118, 135).
  EXPECT_EQ(test::canvas_pixel(79, 96), (test::Rgba{220, 0, 0, 255}));
  EXPECT_EQ(test::canvas_pixel(118, 135), (test::Rgba{220, 0, 0, 255}));
  // The pixel just left of the picture and the pixel just above it stay black, so its edges are
  // exact.
  EXPECT_EQ(test::canvas_pixel(78, 96), (test::Rgba{0, 0, 0, 255}));
  EXPECT_EQ(test::canvas_pixel(79, 95), (test::Rgba{0, 0, 0, 255}));
  // Draw leaves alpha blending selected.
  EXPECT_EQ(pf::get_blend(), pf::BLEND_ALPHA);
}

TEST(Cursor, HoverPlaysForNewItemsUnlessEffectsAreSilent) {
  test::HeadlessGame game(test::kLoaded);
  if (!game.has_assets()) GTEST_SKIP() << "no built sounds";
  struct Case {
    const char* name;
    float volume;
    int lastId;
    int id;
    int force;
    bool plays;
    int lastIdAfter;
  };
  // A sound plays when the id differs from lastHoverId or force is set, and only if the effects
  // volume is at least 0.1. A heard hover records the new id; a silent one keeps the old id.
  const Case cases[] = {
      {"same id", 0.5f, 3, 3, 0, false, 3},
      {"new id", 0.5f, 3, 4, 0, true, 4},
      {"forced on the same id", 0.5f, 1, 1, 1, true, 1},
      {"after leaving an item", 0.5f, kNoHover, 0, 0, true, 0},
      {"effects silent", 0.09f, 3, 4, 1, false, 3},
      {"quietest audible", 0.1f, 3, 4, 0, true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    soundVol = c.volume;
    // lastHoverId is set directly to stand for the item hovered before.
    cursor->lastHoverId = c.lastId;
    pf::headless::clear_sound_log();
    cursor->Hover(c.id, c.force);
    EXPECT_EQ(HoverPlays(), c.plays ? 1 : 0);
    EXPECT_EQ(cursor->lastHoverId, c.lastIdAfter);
    if (c.plays) {
      ASSERT_FALSE(pf::headless::sound_log().empty());
      // The hover sound plays at the effects volume itself.
      EXPECT_FLOAT_EQ(static_cast<float>(pf::headless::sound_log().back().volume), c.volume);
    }
  }
}

// A pointer picture overlaps the picture as drawn; without one, the pointer's own point
// must lie on it.
TEST(Cursor, PointerTouchesWithItsPictureOrElseItsPoint) {
  test::HeadlessGame game(test::kGraphics, test::kNoAssets);
  test::write_solid_png("gfx/pointer.png", 10, 10, {255, 255, 255, 255});
  test::write_solid_png("gfx/button.png", 4, 4, {0, 200, 0, 255});
  const pf::ImageRef pointer = pf::load_image(u"gfx/pointer.png", pf::IMG_AUTO);
  const pf::ImageRef button = pf::load_image(u"gfx/button.png", pf::IMG_AUTO);
  ASSERT_TRUE(pointer && button);
  // The pointer picture's top-left is taken at the mouse, (50, 50), so the 10 x 10 pointer spans
  // 50..59.
  pf::move_mouse(50, 50);
  struct Case {
    const char* name;
    pf::ImageRef pointer, picture;
    int x, y;
    int touches;
  };
  // At (58, 58) the 4 x 4 button spans 58..61 and overlaps the pointer on 58..59; at 60 it starts
  // just past the pointer. With no pointer picture, the point (50, 50) touches a button placed
  // anywhere from 47 to 50, inclusive at both ends.
  const Case cases[] = {
      {"picture over the button's corner", pointer, button, 58, 58, 1},
      {"picture beside the button", pointer, button, 60, 58, 0},
      {"no picture: the point is off the button", nullptr, button, 51, 51, 0},
      {"no picture: the point on the button's last pixel", nullptr, button, 47, 47, 1},
      {"no picture: the point on the button's first pixel", nullptr, button, 50, 50, 1},
      {"no pictures at all", nullptr, nullptr, 50, 50, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PointerTouches(c.pointer, c.picture, c.x, c.y), c.touches) << c.name;
  }
}

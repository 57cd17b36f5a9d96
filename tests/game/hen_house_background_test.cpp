// The henhouse picture: its thirteen pieces and its drawing at the given alpha.
#include <gtest/gtest.h>

#include <string>

#include "app/roles.h"
#include "platform/draw.h"
#include "platform/headless.h"
#include "support/headless_game.h"

TEST(HenHouseBackground, PiecesFillTheScreenAtTheGivenAlpha) {
  test::HeadlessGame game(test::kGraphics);
  if (!game.has_assets()) GTEST_SKIP() << "the generated pictures are needed";
  const size_t first = pf::headless::load_log().size();
  henHouseBackground->Load();
  const auto& log = pf::headless::load_log();
  ASSERT_EQ(log.size() - first, 13u);
  for (size_t i = first; i < log.size(); ++i)
    EXPECT_EQ(log[i].rfind("gfx/backgrounds/kurnik2/kurnik2", 0), 0u) << log[i];
  EXPECT_EQ(henHouseBackground->background->count(), 13);

  // Drawn whole over a red screen, even with a state left scaled and turned by other drawing.
  const test::Rgba red{255, 0, 0, 255};
  pf::set_clear_color(255, 0, 0);
  pf::clear_screen();
  pf::set_scale(0.5, 0.5);
  pf::set_rotation(30);
  pf::set_blend(pf::BLEND_SOLID);
  henHouseBackground->Draw(1);
  EXPECT_EQ(test::count_canvas_pixels(0, 0, 800, 600, red, 0), 0);
  const test::Rgba opaque = test::canvas_pixel(400, 550);
  // At half alpha, half of the red shows through.
  pf::clear_screen();
  henHouseBackground->Draw(0.5f);
  const test::Rgba half = test::canvas_pixel(400, 550);
  EXPECT_NEAR(half.r, (255 + opaque.r) / 2, 3);
  EXPECT_NEAR(half.g, opaque.g / 2, 3);
  EXPECT_NEAR(half.b, opaque.b / 2, 3);
}

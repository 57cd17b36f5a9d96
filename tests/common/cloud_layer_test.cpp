// The drifting clouds: start places, the delay between moves and the wrap at the
// screen's right edge, on the virtual clock.
#include <gtest/gtest.h>

#include "common/cloud_layer.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/timebase.h"
#include "support/headless_game.h"

namespace {

// Builds a cloud layer over a headless session. The three cloud pictures are written as solid
// white PNGs of 100 x 40, 60 x 30 and 40 x 20 pixels before the layer loads them.
struct Clouds {
  Clouds() {
    test::write_solid_png("gfx/tarcza/backgrounds/chmurka1.png", 100, 40, {255, 255, 255, 255});
    test::write_solid_png("gfx/tarcza/backgrounds/chmurka2.png", 60, 30, {255, 255, 255, 255});
    test::write_solid_png("gfx/tarcza/backgrounds/chmurka3.png", 40, 20, {255, 255, 255, 255});
    // Load must come after the pictures exist, because the expected places below depend on the
    // first one's 100-pixel width.
    layer.Load();
  }
  TDriftingCloud* cloud(int i) const { return layer.clouds.value_at(i); }
  // The session is declared before layer, so it is built before the layer and torn down after it.
  test::HeadlessSession session;
  TCloudLayer layer;
};

}  // namespace

TEST(CloudLayer, NineCloudsCentredOnTheirPlaces) {
  Clouds c;
  ASSERT_EQ(c.layer.clouds.count(), 9);
  struct Case {
    float x;
    int y;
    float delay;
  };
  // The rows share a delay of 1, 100 and 500 milliseconds. The third cloud's centre of 750 plus
  // half of 100 puts its right edge at 800.
  const Case expected[9] = {
      {183, 35, 1},  {482, 55, 1},  {750, 45, 1},  // 100 x 40; the third starts half off screen
      {70, 115, 100}, {370, 125, 100}, {570, 120, 100},
      {180, 170, 500}, {480, 180, 500}, {750, 175, 500},
  };
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(c.cloud(i)->x, expected[i].x);
    EXPECT_EQ(c.cloud(i)->y, expected[i].y);
    EXPECT_EQ(c.cloud(i)->delay, expected[i].delay);
  }
}

TEST(CloudLayer, MovesAfterItsDelayAndWrapsAtTheScreenWidth) {
  Clouds c;
  const int start = pf::elapsed_millis();
  pf::headless::set_clock(start + 99);
  c.layer.UpdateAll();
  // At start + 99 the delay of 1 has passed, so one update moves the cloud by 0.1 from 183.
  EXPECT_EQ(c.cloud(0)->x, 183.1f) << "delay 1 moves every update";
  EXPECT_EQ(c.cloud(3)->x, 70.0f) << "delay 100 has not passed";
  pf::headless::set_clock(start + 100);
  c.layer.UpdateAll();
  // At exactly start + 100 the 100-millisecond delay counts as passed: a move happens once the
  // elapsed time equals the delay, and lastMove then takes the current clock.
  EXPECT_EQ(c.cloud(3)->x, 70.1f);
  EXPECT_EQ(c.cloud(3)->lastMove, start + 100);
  // Cloud 6's 500-millisecond delay has not passed, so it stays at 180.
  EXPECT_EQ(c.cloud(6)->x, 180.0f);

  // Cloud 3 drifts on until its left edge reaches the screen width, then re-enters from
  // minus its width.
  TDriftingCloud* third = c.cloud(2);
  third->x = 799.7f;
  int now = start + 100;
  float before = third->x;
  // Each step advances the clock by one millisecond, which is enough for delay 1. The loop stops
  // once x has wrapped to a non-positive value, or after five moves.
  for (int moves = 0; moves < 5 && third->x > 0; ++moves) {
    before = third->x;
    pf::headless::set_clock(++now);
    third->Update();
  }
  // The update that would carry x to the screen width or past it sets x to minus the 100-pixel
  // width of this row's picture instead, so x is never seen at 800.
  EXPECT_EQ(third->x, -100.0f);
  EXPECT_LT(before, 800.0f);
  EXPECT_GE(before + 0.1f, static_cast<float>(pf::graphics_width()));
  pf::headless::set_clock(++now);
  third->Update();
  // After the wrap the cloud drifts on by its usual 0.1 per move.
  EXPECT_EQ(third->x, -100.0f + 0.1f);
}

TEST(CloudLayer, DrawAllResetsTheDrawingState) {
  Clouds c;
  // Alpha, blend and transform are all set away from their defaults so that DrawAll has something
  // to reset.
  pf::set_alpha(0.2);
  pf::set_blend(pf::BLEND_SOLID);
  pf::set_transform(30, 2, 2);
  pf::set_clear_color(0, 0, 0);
  pf::clear_screen();
  c.layer.DrawAll();
  // DrawAll leaves alpha at 1, alpha blending and no rotation behind it.
  EXPECT_EQ(pf::get_alpha(), 1.0);
  EXPECT_EQ(pf::get_blend(), pf::BLEND_ALPHA);
  EXPECT_EQ(pf::get_rotation(), 0.0);
  // Full white at (190, 40), inside the first cloud's box of 133..232 by 15..54 around (183, 35),
  // and at (799, 50), the third cloud's last column, shows the clouds were drawn opaque and
  // untransformed rather than with the state set above.
  EXPECT_EQ(test::canvas_pixel(190, 40), (test::Rgba{255, 255, 255, 255}));
  EXPECT_EQ(test::canvas_pixel(799, 50), (test::Rgba{255, 255, 255, 255}));
  // (20, 20) lies left of the first cloud and above the lower rows, so the black clear colour
  // stays there.
  EXPECT_EQ(test::canvas_pixel(20, 20), (test::Rgba{0, 0, 0, 255}));
}

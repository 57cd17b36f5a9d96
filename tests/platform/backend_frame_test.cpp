// The frame service on the headless backend: pacing on the virtual clock, the canvas,
// graphics modes, program end and the frame limit.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/internal/hooks.h"
#include "platform/runtime.h"
#include "platform/timebase.h"
#include "support/headless_session.h"

namespace {

using test::HeadlessSession;
using test::Rgba;

// Clears the whole canvas to one opaque colour through the renderer the backend exposes. The
// ASSERT ends only this helper, so a caller without a canvas goes on and fails on its own checks.
void fill_canvas(int r, int g, int b) {
  SDL_Renderer* ren = pf::internal::canvas_renderer();
  ASSERT_NE(ren, nullptr);
  SDL_SetRenderDrawColor(ren, r, g, b, 255);
  SDL_RenderClear(ren);
}

// Sixty frames at sync -1 land on a 1000/60 ms grid rounded down: targets 16, 33, 50, 66. The
// steps therefore alternate 16 and 17, and frame 60 ends at exactly 1000 ms with no drift.
TEST(HeadlessFrame, SixtyPacedFramesTakeOneSecond) {
  HeadlessSession s;
  int start = pf::elapsed_millis();
  std::vector<int> steps;
  int last = start;
  for (int i = 0; i < 60; ++i) {
    pf::flip_frame(-1);
    steps.push_back(pf::elapsed_millis() - last);
    last = pf::elapsed_millis();
  }
  EXPECT_EQ(pf::elapsed_millis() - start, 1000);
  EXPECT_EQ(steps[0], 16);
  EXPECT_EQ(steps[1], 17);
  EXPECT_EQ(steps[2], 17);
  EXPECT_EQ(steps[3], 16);
}

// When a frame's work overruns its target, the flip returns at once. The next target is measured
// from that late moment, so lost time is never made up with short frames.
TEST(HeadlessFrame, LateFrameMovesTheTargetToNow) {
  HeadlessSession s;
  int start = pf::elapsed_millis();
  pf::flip_frame(-1);              // target start + 16
  pf::sleep_millis(100);           // the next frame's work overruns its 17 ms
  pf::flip_frame(-1);
  EXPECT_EQ(pf::elapsed_millis() - start, 116) << "a late frame does not wait";
  pf::flip_frame(-1);              // paced again from the late frame
  EXPECT_EQ(pf::elapsed_millis() - start, 133);
}

// With sync 1 the flip waits for the next 60 Hz grid point after the current time. With sync 0 it
// does not wait, yet the clock still moves 1 ms, so an unsynced loop still sees time pass.
TEST(HeadlessFrame, SyncOneFollowsTheSixtyHertzGridAndZeroStillMovesTheClock) {
  HeadlessSession s;
  int start = pf::elapsed_millis();
  pf::flip_frame(1);
  EXPECT_EQ(pf::elapsed_millis() - start, 17);
  pf::sleep_millis(20);            // at 37: the next grid point is 50
  pf::flip_frame(1);
  EXPECT_EQ(pf::elapsed_millis() - start, 50);
  pf::flip_frame(0);
  EXPECT_EQ(pf::elapsed_millis() - start, 51);
}

// Both corners are checked, so the clear is known to cover the whole 800 by 600 canvas, and the
// flip does not clear it.
TEST(HeadlessFrame, CanvasKeepsItsPixelsAcrossAFlip) {
  HeadlessSession s;
  fill_canvas(10, 200, 30);
  pf::flip_frame(-1);
  EXPECT_EQ(test::canvas_pixel(5, 5), (Rgba{10, 200, 30, 255}));
  EXPECT_EQ(test::canvas_pixel(799, 599), (Rgba{10, 200, 30, 255}));
  EXPECT_EQ(pf::graphics_width(), 800);
  EXPECT_EQ(pf::graphics_height(), 600);
}

// Closing drops the renderer, the canvas and the reported size. Reopening raises the generation
// above the old value, so the new display can be told apart from the closed one.
TEST(HeadlessFrame, ReopeningMakesANewCanvasAndDisplayGeneration) {
  HeadlessSession s;
  int gen = pf::internal::display_generation();
  fill_canvas(200, 0, 0);
  pf::close_graphics();
  EXPECT_FALSE(pf::graphics_open());
  EXPECT_EQ(pf::internal::canvas_renderer(), nullptr);
  EXPECT_EQ(pf::headless::canvas(), nullptr);
  EXPECT_EQ(pf::graphics_width(), 0);
  ASSERT_TRUE(pf::open_graphics(800, 600, 32, 60, 0));
  EXPECT_GT(pf::internal::display_generation(), gen);
  EXPECT_TRUE(pf::internal::graphics_were_opened());
  EXPECT_EQ(test::canvas_pixel(5, 5), (Rgba{0, 0, 0, 255})) << "a new canvas starts black";
  EXPECT_EQ(pf::mouse_x(), 400) << "full screen puts the pointer in the middle";
  EXPECT_EQ(pf::mouse_y(), 300);
}

}  // namespace

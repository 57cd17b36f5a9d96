// The instructions screen: its result by how it ends and whether the box is ticked, one
// toggle per press, presses that begin off the controls, the fade over white, and the
// book music it ends.
#include <gtest/gtest.h>

#include <vector>
#include "app/roles.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "support/headless_game.h"

namespace {

pf::headless::FrameEvents& In(int k) { return pf::headless::script().at(pf::headless::frame() + k); }

constexpr int kBoxX = 50, kBoxY = 555;     // inside the tick box
constexpr int kNextX = 700, kNextY = 575;  // inside the arrow

class Instructions : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!game.has_assets()) GTEST_SKIP() << "the built pictures are missing";
  }
  test::HeadlessGame game;
};

}  // namespace

TEST_F(Instructions, ResultIsZeroOnlyWhenTheBoxIsTickedWhateverEndsTheScreen) {
  enum End { kArrow, kEscape, kTyped };
  struct Case {
    const char* name;
    End end;
    bool tick;
    int result;
  };
  const Case cases[] = {
      {"arrow, unticked", kArrow, false, 1},  {"arrow, ticked", kArrow, true, 0},
      {"Escape, unticked", kEscape, false, 1}, {"Escape, ticked", kEscape, true, 0},
      {"typed key, unticked", kTyped, false, 1}, {"typed key, ticked", kTyped, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The pointer rests on a control a frame before it is pressed, as a hand moves.
    if (c.tick) {
      In(2).move(kBoxX, kBoxY);
      In(3).click(1);
    }
    In(6).move(kNextX, kNextY);
    if (c.end == kArrow) In(8).click(1);
    if (c.end == kEscape) In(8).tap(pf::VK_ESCAPE);
    if (c.end == kTyped) In(8).type(u"x");
    In(40).tap(pf::VK_ESCAPE);   // in case it did not end
    const int first = pf::headless::frame();
    EXPECT_EQ(ShowInstructions(), c.result);
    EXPECT_LT(pf::headless::frame() - first, 12);
    // What ended it is used up.
    EXPECT_EQ(pf::get_char(), 0);
    EXPECT_EQ(pf::key_hit(pf::VK_ESCAPE), 0);
    pf::headless::script().frames.clear();
  }
}

TEST_F(Instructions, HeldButtonTogglesOncePerPressAndPressesFromElsewhereDoNothing) {
  // Held on the box for many frames: one toggle.
  In(2).move(kBoxX, kBoxY);
  In(3).press(1);
  In(20).release(1);
  In(22).tap(pf::VK_ESCAPE);
  EXPECT_EQ(ShowInstructions(), 0);
  // Two presses: ticked, then unticked.
  In(2).move(kBoxX, kBoxY);
  In(3).press(1);
  In(5).release(1);
  In(7).press(1);
  In(9).release(1);
  In(11).tap(pf::VK_ESCAPE);
  EXPECT_EQ(ShowInstructions(), 1);
  // Pressed beside the box and dragged onto it, then onto the arrow: nothing happens.
  In(2).move(kBoxX + 100, kBoxY - 100);
  In(3).press(1);
  In(5).move(kBoxX, kBoxY);
  In(8).move(kNextX, kNextY);
  In(11).release(1);
  In(13).shot("instructions.png");
  In(14).tap(pf::VK_ESCAPE);
  const int first = pf::headless::frame();
  EXPECT_EQ(ShowInstructions(), 1);
  EXPECT_EQ(pf::headless::frame() - first, 14) << "ended by the Escape, not by the dragged press";
}

TEST_F(Instructions, FadesInOverWhiteInHalfASecondAndEndsTheBookMusic) {
  storyBook->music = pf::load_sound(u"sfx/inne/ksiazka1.ogg", true);
  musicChannel = pf::play_sound(storyBook->music);
  // Pixels of the picture's figure of Pellan that differ from white, frame by frame.
  std::vector<int> figure;
  pf::headless::on_flip([&](int) {
    figure.push_back(90 * 210 - test::count_canvas_pixels(90, 130, 90, 210, {255, 255, 255, 255}, 12));
  });
  In(60).tap(pf::VK_ESCAPE);
  ShowInstructions();
  ASSERT_GE(figure.size(), 60u);
  EXPECT_EQ(figure[0], 0) << "the first frame is white";
  // 60 frames a second against a 100 Hz clock: 50 ticks by the 31st frame.
  EXPECT_GT(figure[10], 0);
  EXPECT_LT(figure[10], figure[40]);
  EXPECT_GT(figure[40], 3000);
  EXPECT_EQ(figure[40], figure[55]) << "opaque after half a second";
  EXPECT_FALSE(pf::channel_playing(musicChannel));
  EXPECT_EQ(storyBook->music, nullptr);
}

TEST_F(Instructions, CloseRequestEndsTheProgram) {
  In(5).close();
  EXPECT_THROW(ShowInstructions(), pf::ProgramEnded);
}

// The congratulations screens: the floating letters' wave and spacing, each reason's
// line, the fanfare at the music volume, and the click that ends it with one black frame.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>
#include "app/roles.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "platform/runtime.h"
#include "support/headless_game.h"

namespace {

// The events scheduled k frames after the current one, so a test can queue a click or a key before
// the screen runs.
pf::headless::FrameEvents& In(int k) { return pf::headless::script().at(pf::headless::frame() + k); }

// The top row and left column of the bright pixels in a box of the canvas.
struct Edges {
  // INT_MAX on either edge means no bright pixel was found in the box; callers assert against it
  // before subtracting.
  int top = INT_MAX, left = INT_MAX;
};
// A pixel counts as bright when its red channel is above 200, which the white letters pass on the
// cleared black canvas.
Edges BrightEdges(const pf::PixmapRef& canvas, int x, int y, int w, int h) {
  Edges e;
  for (int yy = y; yy < y + h; ++yy) {
    for (int xx = x; xx < x + w; ++xx) {
      if (test::pixel_at(canvas, xx, yy).r > 200) {
        e.top = std::min(e.top, yy);
        e.left = std::min(e.left, xx);
      }
    }
  }
  return e;
}

class Congratulations : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!game.has_assets()) GTEST_SKIP() << "the built pictures are missing";
  }
  test::HeadlessGame game;
};

}  // namespace

TEST_F(Congratulations, LettersRideOneWaveAndAdvanceByTheirWidths) {
  struct Case {
    int size, phaseStep, ticks;
  };
  // Size sets the amplitude to half of it (20 gives 10), and ticks 0, 90, 200 and 359 put the
  // first letter at several points of the sine wave.
  const Case cases[] = {{20, 20, 90}, {20, 20, 0}, {15, 15, 200}, {15, 15, 359}};
  pf::set_image_font(pf::load_image_font(u"gfx/comic.ttf", 44, pf::FONT_SMOOTH));
  const int w = pf::text_width(u"H");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticks);
    TFloatingText line(u"HHHHHHHHHH", 100, 200, c.size, 250, c.phaseStep, 1.0f);
    EXPECT_EQ(line.amplitude, c.size / 2);
    EXPECT_EQ(line.length, 10);
    // Setting the timer's ticks directly fixes the wave's phase, so the expected heights do not
    // depend on elapsed time.
    line.timer->ticks = c.ticks;
    pf::set_clear_color(0, 0, 0);
    pf::clear_screen();
    pf::set_blend(pf::BLEND_ALPHA);
    // Alpha is set to 0.5 before drawing so the next expectation shows that Draw leaves it at 1.0.
    pf::set_alpha(0.5);
    line.Draw(255, 255, 255);
    EXPECT_EQ(pf::get_alpha(), 1.0);
    const pf::PixmapRef canvas = pf::headless::canvas();
    auto restingY = [&](int i) {
      // Expected height of letter i: with ticks 90, phase step 20 and amplitude 10, letter 0 gives
      // sin 90 = 1, so y + 10, and letter 1 gives sin 110 ≈ 0.94, so about y + 9.4 before
      // float_to_int.
      return pf::float_to_int(pf::sin_deg(c.ticks + c.phaseStep * i) * line.amplitude + line.y);
    };
    // Only differences from the first letter are compared, so the glyph's own offset above its
    // baseline cancels out.
    const Edges first = BrightEdges(canvas, 100, 150, w, 150);
    ASSERT_NE(first.top, INT_MAX);
    for (int i = 1; i < 10; ++i) {
      SCOPED_TRACE(i);
      const Edges letter = BrightEdges(canvas, 100 + i * w, 150, w, 150);
      EXPECT_EQ(letter.top - first.top, restingY(i) - restingY(0));
      // Each letter starts exactly w to the right of the one before, w being the width of "H" in
      // the same font.
      EXPECT_EQ(letter.left - first.left, i * w);
    }
  }
}

TEST_F(Congratulations, EachReasonHasItsLineUnderTheSameTitle) {
  struct Case {
    int reason;
    int lineX;
  };
  const Case cases[] = {{1, 360}, {2, 345}, {3, 330}};
  std::vector<pf::PixmapRef> shots;
  std::vector<int> lineLefts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    pf::PixmapRef shot;
    const int first = pf::headless::frame();
    // The canvas is kept at frame 12, the same frame the script saves as a screenshot, before the
    // click at frame 20 ends the screen.
    pf::headless::on_flip([&, first](int frame) {
      if (frame == first + 12) shot = pf::headless::canvas();
    });
    In(12).shot("congratulations" + std::to_string(c.reason) + ".png");
    In(20).click(1);
    ShowCongratulations(c.reason);
    ASSERT_NE(shot, nullptr);
    shots.push_back(shot);
    // The left edge of the reason's line, searched in a box from x 300 and y 195 that holds only
    // that line.
    lineLefts.push_back(BrightEdges(shot, 300, 195, 200, 40).left);
  }
  // Reasons 1 and 3 begin with the same letter; reason 2's "F" sits a pixel further in.
  EXPECT_EQ(lineLefts[0] - lineLefts[2], 30);
  // Reason 2's line is allowed 2 pixels either side of 15 because its first letter starts further
  // in.
  EXPECT_NEAR(lineLefts[1] - lineLefts[2], 15, 2);
  // The title band is the same for every reason.
  for (int r = 1; r < 3; ++r) {
    int differing = 0;
    // Every pixel in rows 110 to 184 and columns 320 to 799 must match reason 1's shot exactly.
    for (int y = 110; y < 185; ++y) {
      for (int x = 320; x < 800; ++x) differing += !(test::pixel_at(shots[r], x, y) == test::pixel_at(shots[0], x, y));
    }
    EXPECT_EQ(differing, 0) << r;
  }
}

TEST_F(Congratulations, KeysDoNotEndItAClickDoesWithOneBlackFrameAndTheFanfareStops) {
  // The fanfare's volume entry below must read 0.30, this value cut to four characters.
  musicVol = 0.3f;
  pf::headless::clear_sound_log();
  std::vector<test::Rgba> frames;
  // One pixel away from the picture's centre is sampled at every flip, to see the fade and the
  // final black frame.
  pf::headless::on_flip([&](int) { frames.push_back(test::canvas_pixel(100, 500)); });
  // Typed text, Escape and Return all arrive at frame 5, yet the screen goes on until the click at
  // frame 30.
  In(5).type(u"abc").tap(pf::VK_ESCAPE).tap(pf::VK_RETURN);
  In(30).click(1);
  const int first = pf::headless::frame();
  ShowCongratulations(2);
  const int shown = pf::headless::frame() - first;
  EXPECT_EQ(shown, 31) << "30 frames with the picture, then one black one";
  ASSERT_EQ(frames.size(), 31u);
  EXPECT_NE(frames[29], (test::Rgba{0, 0, 0, 255}));
  EXPECT_EQ(frames[30], (test::Rgba{0, 0, 0, 255}));
  EXPECT_LT(frames[0].r + frames[0].g + frames[0].b, frames[10].r + frames[10].g + frames[10].b)
      << "fading in from black";

  // The fanfare plays at the music volume from the frame it starts in, and is stopped.
  std::vector<std::string> fanfare;
  for (const auto& e : pf::headless::sound_log()) {
    if (e.path != "sfx/inne/godfin.ogg") continue;
    // Each entry reads as its kind and its frame counted from the screen's start; volume entries
    // add the value, so to_string(0.3f), "0.300000", becomes "0.30".
    fanfare.push_back(e.what + " " + std::to_string(e.frame - first) +
                      (e.what == "volume" ? " " + std::to_string(e.volume).substr(0, 4) : ""));
  }
  ASSERT_GE(fanfare.size(), 3u);
  EXPECT_EQ(fanfare[0], "play 0");
  EXPECT_EQ(fanfare[1], "volume 0 0.30");
  // Stopped in frame 31, the frame after the single black one.
  EXPECT_EQ(fanfare.back(), "stop 31");
}

TEST_F(Congratulations, CloseRequestEndsTheProgram) {
  In(4).close();
  // A close request in frame 4 leaves the screen through the ProgramEnded exception instead of a
  // normal return.
  EXPECT_THROW(ShowCongratulations(1), pf::ProgramEnded);
}

// The maker's logo intro on the virtual clock: when each phase ends, how the letters
// fall and bounce, and the cover of the arc.
#include <gtest/gtest.h>

#include <vector>
#include "app/roles.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "support/headless_game.h"

namespace {

const test::Rgba kBlue{126, 145, 242, 255};
const test::Rgba kLetter{220, 0, 0, 255};

struct FrameRecord {
  int phaseBefore;
  int t;
  int phaseAfter;
  int finished;
};

// The first row from the top at which column x shows the letter colour; -1 for none.
int TopOfLetter(int x) {
  pf::PixmapRef canvas = pf::headless::canvas();
  for (int y = 0; y < 600; ++y) {
    if (test::pixel_at(canvas, x, y) == kLetter) return y;
  }
  return -1;
}

}  // namespace

TEST(LogoIntro, PhasesEndOnTheirClockReadings) {
  test::HeadlessGame game(test::kGraphics, test::kNoAssets);
  TLogoIntro intro;
  intro.timer->ticks = 0;
  std::vector<FrameRecord> frames;
  for (int n = 0; n < 2000; ++n) {
    pf::clear_screen();
    FrameRecord r{intro.phase, pf::timer_ticks(intro.timer), 0, 0};
    r.finished = intro.Step();
    r.phaseAfter = intro.phase;
    frames.push_back(r);
    if (r.finished) break;
    pf::flip_frame(1);
  }
  ASSERT_TRUE(frames.back().finished);
  EXPECT_EQ(frames.back().phaseBefore, 7);
  int phase6Frames = 0;
  for (const FrameRecord& r : frames) {
    SCOPED_TRACE(testing::Message() << "phase " << r.phaseBefore << " at t " << r.t);
    bool ended = r.phaseAfter != r.phaseBefore || r.finished;
    switch (r.phaseBefore) {
      case 0:
      case 1: EXPECT_EQ(ended, r.t > 500); break;
      case 2: EXPECT_EQ(ended, r.t >= 809); break;
      case 3: EXPECT_EQ(ended, r.t >= 1409); break;
      case 6: ++phase6Frames; EXPECT_TRUE(ended); break;
      case 7: EXPECT_EQ(ended, r.t > 1600); break;
      default: break;
    }
    if (r.phaseAfter != r.phaseBefore) {
      EXPECT_EQ(r.phaseAfter, r.phaseBefore + 1);
    }
  }
  EXPECT_EQ(phase6Frames, 1);
  // Each letter phase waits for its slowest letter: about 1.7 seconds.
  for (int p : {4, 5}) {
    int t = 0;
    for (const FrameRecord& r : frames) {
      if (r.phaseBefore == p) t = r.t;
    }
    EXPECT_GT(t, 1650) << p;
    EXPECT_LT(t, 1720) << p;
  }
}

TEST(LogoIntro, LettersFallLandBelowTheirLineAndBounceAboveIt) {
  test::HeadlessGame game(test::kGraphics, test::kNoAssets);
  test::write_solid_png("gfx/logo/letter1.png", 10, 10, kLetter);
  test::write_solid_png("gfx/logo/letter3.png", 10, 10, kLetter);   // the picture of slot 3
  TLogoIntro intro;
  struct Case {
    const char* name;
    int phase;
    int letter;
    int t;
    int top;         // where the letter is drawn
    int landedAt;
    int phaseDone;
  };
  // Letter 0 falls with no delay and rests on y 230; letter 3 falls 259.8 ms late.
  const Case cases[] = {
      {"falling", 4, 0, 200, 100, -1, 0},
      {"just above its line", 4, 0, 330, 230, -1, 0},
      {"landing frame lies below the line", 4, 0, 331, 231, 331, 0},
      {"first bounce top, n = 90", 4, 0, 331 + 270, 230 - 25, 331, 0},
      {"second bounce top, n = 270", 4, 0, 331 + 810, 230 - 16, 331, 0},
      {"n = 360 still counts as bouncing", 4, 0, 331 + 1082, 230, 331, 0},
      {"at rest from n = 361", 4, 0, 331 + 1083, 230, 331, 0},
      {"last letters: letter 3 delayed", 5, 3, 500, 140, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    intro.phase = c.phase;
    intro.timer->ticks = c.t;
    pf::set_clear_color(0, 0, 0);
    pf::clear_screen();
    int done = c.phase == 4 ? intro.PhaseFirstLetters() : intro.PhaseLastLetters();
    EXPECT_EQ(TopOfLetter(intro.letterX[c.letter] + 5), c.top);
    EXPECT_EQ(intro.landedAt[c.letter], c.landedAt);
    EXPECT_EQ(done, c.phaseDone) << "letters 1 and 2 are still falling";
  }
}

TEST(LogoIntro, ArcCoverShrinksToTheRight) {
  test::HeadlessGame game(test::kGraphics, test::kNoAssets);
  TLogoIntro intro;
  const test::Rgba ground{0, 0, 0, 255};
  struct Case {
    int t;
    int x;
    test::Rgba colour;
  };
  // The cover spans x + 11 + v to x + 540 with v = 200 ln(t / 100), none below 0; the
  // still bar lies under it from x + 280 on.
  const Case cases[] = {
      {0, 134, kBlue}, {0, 660, kBlue}, {100, 134, kBlue}, {200, 265, ground}, {200, 280, kBlue},
      {1000, 400, ground}, {1000, 405, kBlue}, {1000, 661, kBlue}, {1000, 663, ground},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "t " << c.t << " x " << c.x);
    intro.timer->ticks = c.t;
    pf::set_clear_color(0, 0, 0);
    pf::clear_screen();
    EXPECT_EQ(intro.PhaseArcUncover(), 0);
    EXPECT_EQ(test::canvas_pixel(c.x, 250), c.colour);
  }
}

TEST(LogoIntro, GroundFadesInOverTheOldPictureBeforeThePhases) {
  test::HeadlessGame game(test::kGraphics, test::kNoAssets);
  std::vector<test::Rgba> corner;   // the first frames' corner
  size_t flips = 0;
  pf::headless::on_flip([&](int) {
    if (++flips <= 21) corner.push_back(test::canvas_pixel(5, 5));
  });
  pf::set_clear_color(0, 0, 0);
  pf::clear_screen();
  RunLogoIntro();
  ASSERT_EQ(corner.size(), 21u);
  EXPECT_EQ(corner[0], (test::Rgba{0, 0, 0, 255}));
  EXPECT_NE(corner[10], (test::Rgba{0, 0, 0, 255}));
  EXPECT_NE(corner[10], (test::Rgba{180, 200, 220, 255}));
  EXPECT_EQ(corner[20], (test::Rgba{180, 200, 220, 255}));
  EXPECT_EQ(test::canvas_pixel(5, 5), (test::Rgba{180, 200, 220, 255}));
  // About eight and a half seconds in all at 60 frames a second.
  EXPECT_GT(flips, 21u + 400u);
  EXPECT_LT(flips, 21u + 520u);
}

// After the 21 frames that fade the ground in, half a second of empty ground passes on
// the clock before the red shape starts to show, even though every frame of the fade
// also handled window messages (where the tick clock counts).
TEST(LogoIntro, TheShapeShowsHalfASecondAfterTheGroundIsIn) {
  test::HeadlessGame game(test::kGraphics, test::kRealAssets);
  if (!game.has_assets()) GTEST_SKIP() << "no built assets";
  const test::Rgba ground{180, 200, 220, 255};
  int flips = 0;
  int groundInAt = -1;
  int shapeAt = -1;
  int firstShapeFrame = -1;
  pf::headless::on_flip([&](int) {
    ++flips;
    if (flips == 21) groundInAt = pf::elapsed_millis();
    if (flips <= 21 || firstShapeFrame >= 0) return;
    for (int x = 140; x < 400; x += 20) {
      if (test::canvas_pixel(x, 250) != ground) {
        firstShapeFrame = flips;
        shapeAt = pf::elapsed_millis();
        return;
      }
    }
  });
  RunLogoIntro();
  ASSERT_GE(firstShapeFrame, 0) << "the shape never showed";
  EXPECT_GE(shapeAt - groundInAt, 500);
  EXPECT_LE(shapeAt - groundInAt, 550);
}


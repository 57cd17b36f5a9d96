// The credits: the page clock, which pictures each page shows, the ways a run ends and
// the resuming of the next run where the last one stopped.
#include <gtest/gtest.h>

#include <string>
#include "app/roles.h"
#include "support/headless_game.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/runtime.h"

namespace {

pf::headless::FrameEvents& In(int k) { return pf::headless::script().at(pf::headless::frame() + k); }

// Fixture pictures, one colour each, small enough that no two rows of a page touch.
test::Rgba NameColour(int i) { return {static_cast<uint8_t>(30 + 20 * i), 10, 200, 255}; }
test::Rgba RoleColour(int i) { return {10, static_cast<uint8_t>(30 + 25 * i), 100, 255}; }
const char* const kRoleFiles[7] = {"team leader", "programming", "graphics", "animations",
                                   "music sfx",   "special t to", "design"};

void WriteFixturePictures() {
  for (int i = 0; i < 9; ++i) {
    test::write_solid_png("gfx/start/credits/name" + std::to_string(i) + ".png", 40, 10, NameColour(i));
  }
  for (int i = 0; i < 7; ++i) {
    test::write_solid_png(std::string("gfx/start/credits/") + kRoleFiles[i] + ".png", 40, 10, RoleColour(i));
  }
}

// Frames flipped by one Run.
int RunCredits(TCredits& c) {
  const int first = pf::headless::frame();
  c.Run();
  return pf::headless::frame() - first;
}

}  // namespace

TEST(Credits, EachPageLasts241FramesGrowingFromAlphaPoint4AndScale1) {
  struct Case {
    int ticks;
    int page, frameCount;
  };
  const Case cases[] = {
      {0, 0, 0}, {1, 0, 1}, {240, 0, 240}, {241, 1, 0}, {482, 2, 0}, {1927, 7, 240}, {1928, 0, 0}, {2521, 2, 111},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticks);
    TCredits credits;
    for (int i = 0; i < c.ticks; ++i) credits.Tick();
    EXPECT_EQ(credits.page, c.page);
    EXPECT_EQ(credits.frameCount, c.frameCount);
    // alpha and scale grow from their start with the page's frames, in single precision.
    float alpha = 0.4f, scale = 1;
    for (int i = 0; i < c.frameCount; ++i) {
      alpha = alpha + 0.005f;
      scale = scale + 0.001f;
    }
    EXPECT_EQ(credits.alpha, alpha);
    EXPECT_EQ(credits.scale, scale);
  }
  TCredits credits;
  for (int i = 0; i < 121; ++i) credits.Tick();
  EXPECT_GE(credits.alpha, 1.0f) << "opaque from the 121st frame of a page";
}

TEST(Credits, EachPageShowsItsRoleAndNames) {
  test::HeadlessGame game(test::kGraphics, test::kNoAssets);
  WriteFixturePictures();
  TCredits c;
  c.Load();
  struct Case {
    int page, role;
    int firstName, firstY;
    int secondName, secondY;   // -1: none
  };
  const Case cases[] = {
      {0, 0, 0, 300, -1, 360}, {1, 6, 0, 300, 7, 360}, {2, 1, 0, 300, 1, 360}, {3, 2, 2, 300, 3, 360},
      {4, 3, 3, 300, -1, 360}, {5, 4, 5, 300, -1, 360}, {6, 5, 6, 310, 7, 370}, {7, 5, 8, 310, 4, 370},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.page);
    c.page = k.page;
    c.alpha = 1;
    pf::set_clear_color(0, 0, 0);
    pf::clear_screen();
    c.Draw();
    EXPECT_EQ(test::canvas_pixel(400, 240), RoleColour(k.role));
    EXPECT_EQ(test::canvas_pixel(400, k.firstY), NameColour(k.firstName));
    const test::Rgba second = test::canvas_pixel(400, k.secondY);
    if (k.secondName >= 0) EXPECT_EQ(second, NameColour(k.secondName));
    else EXPECT_EQ(second, (test::Rgba{0, 0, 0, 255}));
  }
  // Grown by the scale about their centres: a 40 x 10 picture at 1.2 reaches 24 px out.
  c.page = 0;
  c.scale = 1.2f;
  pf::clear_screen();
  c.Draw();
  EXPECT_EQ(test::canvas_pixel(423, 240), RoleColour(0));
  EXPECT_EQ(test::canvas_pixel(426, 240), (test::Rgba{0, 0, 0, 255}));
  c.Unload();
  EXPECT_EQ(c.nameImages[0], nullptr);
  EXPECT_EQ(c.background, nullptr);
}

TEST(Credits, UninterruptedRunEndsOnPage2AndAKeyOrClickEndsTheNextRunsWhereTheyCame) {
  test::HeadlessGame game(test::kGraphics, test::kNoAssets);
  TCredits c;
  EXPECT_EQ(RunCredits(c), 2521);
  EXPECT_EQ(c.page, 2);
  EXPECT_EQ(c.frameCount, 111);

  // A typed key in the tenth frame ends the run after that frame; the next run resumes.
  In(10).type(u"x");
  EXPECT_EQ(RunCredits(c), 10);
  EXPECT_EQ(c.page, 2);
  EXPECT_EQ(c.frameCount, 121);
  In(140).click(1);
  EXPECT_EQ(RunCredits(c), 140);
  EXPECT_EQ(c.page, 3);
  EXPECT_EQ(c.frameCount, 20);
  // Keys that type nothing do not end it.
  In(1).tap(pf::VK_LEFT);
  In(5).type(u"q");
  EXPECT_EQ(RunCredits(c), 5);
}

TEST(Credits, CloseRequestEndsTheProgram) {
  test::HeadlessGame game(test::kGraphics, test::kNoAssets);
  TCredits c;
  In(3).close();
  EXPECT_THROW(c.Run(), pf::ProgramEnded);
}

TEST(Credits, IdleStartScreenShowsThemWithTheRealPictures) {
  test::HeadlessGame game;
  if (!game.has_assets()) GTEST_SKIP() << "the built pictures are missing";
  mainLoop->calls.ShowHighScores = [] {};
  TCredits* shown = credits;
  pf::move_mouse(400, 300);
  mainLoop->Frame();
  // Still for 900 frames already: the next frame starts them.
  mainLoop->idleCount = 900;
  mainLoop->sampledMouseX = pf::mouse_x();
  mainLoop->sampledMouseY = pf::mouse_y();
  bool lettering = false;
  bool loaded = true;
  pf::headless::on_flip([&](int) {
    // The role's lettering over the sky at the middle of the first page.
    if (shown->page == 0 && shown->frameCount == 120) {
      const int sky = test::count_canvas_pixels(250, 225, 300, 30, test::canvas_pixel(250, 215), 30);
      lettering = sky < 300 * 30 * 9 / 10;
      for (const pf::ImageRef& image : shown->nameImages) loaded = loaded && image != nullptr;
      for (const pf::ImageRef& image : shown->roleImages) loaded = loaded && image != nullptr;
      ASSERT_TRUE(pf::headless::save_screenshot(game.folder() + "/credits.png"));
    }
  });
  In(130).type(u" ");
  mainLoop->Frame();
  EXPECT_EQ(shown->page, 0);
  EXPECT_GT(shown->frameCount, 90) << "the credits ran from the idle start screen";
  EXPECT_TRUE(lettering);
  EXPECT_TRUE(loaded) << "all sixteen pictures load";
  for (const pf::ImageRef& image : shown->nameImages) EXPECT_EQ(image, nullptr) << "released after the run";
}

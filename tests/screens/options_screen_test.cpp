// The options screen: the key names, the sliders' steps and clamping, the keyboard
// items, key capture, the full-screen switch reopening the graphics, and the options
// file written when the screen closes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include "app/roles.h"
#include "support/headless_game.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/internal/hooks.h"
#include "platform/runtime.h"

namespace {

// Events for the frame `k` frames after the one about to be drawn.
pf::headless::FrameEvents& In(int k) { return pf::headless::script().at(pf::headless::frame() + k); }

void Flip() { pf::flip_frame(-1); }

std::string OptionsFile(int full, int sound, int music, int luc, int llc, int ruc, int rlc) {
  auto line = [](const char* key, int v) { return std::string(key) + std::to_string(v) + "\r\n"; };
  auto volume = [](const char* key, int v) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%#.17g", static_cast<double>(v));   // 17 significant digits
    return std::string(key) + digits + "\r\n";
  };
  return line("fullScreen=", full) + volume("soundVol=", sound) + volume("musicVol=", music) + line("moveLUC=", luc) +
         line("moveLLC=", llc) + line("moveRUC=", ruc) + line("moveRLC=", rlc);
}

class OptionsScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!game.has_assets()) GTEST_SKIP() << "the built pictures are missing";
    // The defaults, in a window.
    std::remove((game.folder() + "/data/options.ini").c_str());
    LoadOptions();
    fullScreen = 0;
  }
  std::string Saved() const { return game.read_file("data/options.ini"); }

  test::HeadlessGame game;
};

}  // namespace

TEST(OptionsKeyName, NamesTheKeysOfItsTable) {
  struct Case {
    int code;
    const char16_t* name;
  };
  const Case cases[] = {
      {48, u"0"},           {57, u"9"},
      {65, u"A"},           {90, u"Z"},
      {96, u"numpad 0"},    {105, u"numpad 9"},
      {37, u"Left arrow"},  {38, u"Up arrow"},
      {39, u"Right arrow"}, {40, u"Down arrow"},
      {192, u"Tilde"},      {189, u"Minus"},
      {187, u"Equals"},     {219, u"Bracket (Open)"},
      {221, u"Bracket (Close)"},
      {226, u"Backslash "},   // with its trailing blank
      {220, u""},             // not the US backslash key
      {186, u"Semi-colon"}, {222, u"Quote"},
      {188, u"Comma"},      {190, u"Period"},
      {191, u"Slash"},      {160, u"Shift (Left)"},
      {161, u"Shift (Right)"}, {162, u"Control (Left)"},
      {163, u"Control (Right)"}, {164, u"Alt key (Left)"},
      {165, u"Alt key (Right)"}, {33, u"Page Up"},
      {34, u"Page Down"},   {45, u"Insert"},
      {46, u"Delete"},      {35, u"End"},
      {36, u"Home"},        {16, u""},
      {47, u""},            {58, u""},
      {64, u""},            {91, u""},
      {106, u""},           {124, u""},
      {0, u""},             {255, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(KeyName(c.code), pf::Text(c.name));
  }
}

TEST_F(OptionsScreen, HeldPlusStepsOncePerFrameUpToAHundredAndHeldMinusDownToNothing) {
  TOptionsScreen screen;
  In(1).move(598, 144);   // on the effects slider's plus button
  Flip();
  screen.Update();
  ASSERT_EQ(screen.soundSlider.plusHover, 1);
  In(1).press(1);
  for (int frame = 1; frame <= 130; ++frame) {
    Flip();
    screen.Update();
    if (frame == 99) {
      EXPECT_EQ(screen.soundSlider.value, 99);
    }
  }
  EXPECT_EQ(screen.soundSlider.value, 100);
  EXPECT_EQ(screen.musicSlider.value, 0);

  // The music slider's minus button, held from 3.
  screen.musicSlider.value = 3;
  In(1).release(1).move(470, 204);
  Flip();
  screen.Update();
  ASSERT_EQ(screen.musicSlider.minusHover, 1);
  In(1).press(1);
  for (int frame = 1; frame <= 10; ++frame) {
    Flip();
    screen.Update();
  }
  EXPECT_EQ(screen.musicSlider.value, 0);
  EXPECT_EQ(screen.soundSlider.value, 100);
}

TEST_F(OptionsScreen, DraggedKnobFollowsThePointerWithinTheBar) {
  struct Case {
    int mouseX;
    int value;
  };
  const Case cases[] = {{300, 0}, {480, 0}, {481, 1}, {530, 50}, {579, 99}, {580, 100}, {790, 100}};
  TSlider slider(530, 140);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mouseX);
    pf::move_mouse(c.mouseX, 200);
    slider.Drag();
    EXPECT_EQ(slider.value, c.value);
  }
}

TEST_F(OptionsScreen, UpAndDownWrapOverTheFourItemsAndRightAndLeftChangeThem) {
  TOptionsScreen screen;
  screen.MoveItem(0);
  EXPECT_EQ(screen.item, 4) << "Up before any item wraps to OK";
  EXPECT_EQ(screen.keyboardMode, 1);
  screen.MoveItem(1);
  EXPECT_EQ(screen.item, 1);
  screen.MoveItem(0);
  EXPECT_EQ(screen.item, 4);

  pf::move_mouse(10, 590);   // away from every picture
  screen.soundSlider.value = 50;
  screen.fullScreenSwitch.on = 0;
  screen.item = 4;
  screen.keyboardMode = 0;

  // Right held on item 1 raises the effects volume by one a frame.
  In(1).tap(pf::VK_DOWN).down(pf::VK_RIGHT);
  Flip();
  screen.Update();
  EXPECT_EQ(screen.item, 1);
  EXPECT_EQ(screen.soundSlider.value, 51);
  EXPECT_EQ(screen.soundSlider.plusHover, 1);
  Flip();
  screen.Update();
  EXPECT_EQ(screen.soundSlider.value, 52);
  // Down twice to the switch: Left turns it on, Right off.
  In(1).up(pf::VK_RIGHT).tap(pf::VK_DOWN);
  Flip();
  screen.Update();
  In(1).tap(pf::VK_DOWN).down(pf::VK_LEFT);
  Flip();
  screen.Update();
  EXPECT_EQ(screen.item, 3);
  EXPECT_EQ(screen.fullScreenSwitch.on, 1);
  In(1).up(pf::VK_LEFT).down(pf::VK_RIGHT);
  Flip();
  screen.Update();
  EXPECT_EQ(screen.fullScreenSwitch.on, 0);
  EXPECT_EQ(screen.soundSlider.value, 52);
  // Enter on OK closes.
  In(1).up(pf::VK_RIGHT).tap(pf::VK_DOWN).tap(pf::VK_RETURN);
  Flip();
  screen.Update();
  EXPECT_EQ(screen.item, 4);
  EXPECT_EQ(screen.done, 1);
}

TEST_F(OptionsScreen, VolumesShowAndSaveAsTheWholePercentSet) {
  // Values whose single-precision hundredths lie just below or above a whole percent.
  const int percents[] = {0, 5, 7, 10, 14, 29, 50, 57, 99, 100};
  for (int p : percents) {
    SCOPED_TRACE(p);
    soundVol = static_cast<float>(p) / 100;
    musicVol = static_cast<float>(100 - p) / 100;
    for (int visit = 0; visit < 2; ++visit) {   // a second visit must not drift
      In(1).tap(pf::VK_ESCAPE);
      RunOptionsScreen();
      EXPECT_EQ(Saved(), OptionsFile(0, p, 100 - p, 36, 35, 33, 34));
      LoadOptions();
    }
    EXPECT_EQ(soundVol, static_cast<float>(p) / 100);
  }
}

TEST_F(OptionsScreen, ChangeSettingsCapturesFourKeysInTurnIgnoringEarlierPresses) {
  // Right pressed and released on the main page: read there only as held, its press
  // stays pending.
  In(1).down(pf::VK_RIGHT);
  In(2).up(pf::VK_RIGHT).move(341, 320);   // the controls button
  In(4).click(1);
  In(7).move(300, 307);                    // "change settings"
  In(9).click(1);
  In(12).tap('A');
  In(14).tap(124);                         // a key without a name
  In(16).tap(pf::VK_RETURN);
  In(18).tap(pf::VK_LEFT);
  In(20).tap('Z');                         // all four are taken: ignored
  In(22).move(560, 360);                   // the controls page's OK
  In(24).click(1);
  In(27).move(562, 362);                   // the main page's OK
  In(29).click(1);
  In(40).tap(pf::VK_ESCAPE);               // in case the clicks missed
  RunOptionsScreen();
  EXPECT_EQ(moveLUC, 'A') << "the Right arrow pressed before the capture is not taken";
  EXPECT_EQ(moveLLC, 124);
  EXPECT_EQ(moveRUC, pf::VK_RETURN);
  EXPECT_EQ(moveRLC, pf::VK_LEFT);
  EXPECT_EQ(Saved(), OptionsFile(0, 50, 50, 65, 124, 13, 37));
}

// A capture left pending goes on when the controls page opens again, with the keys pressed
// there only: those pressed on the main page meanwhile are not taken.
TEST_F(OptionsScreen, PendingCaptureTakesNoKeyPressedOnTheMainPage) {
  In(1).move(341, 320);     // the controls button
  In(3).click(1);
  In(6).move(300, 307);     // "change settings"
  In(8).click(1);
  In(11).tap('J');          // the first corner; three to go
  In(13).move(560, 360);    // the controls page's OK
  In(15).click(1);
  In(18).tap(pf::VK_RIGHT);   // on the main page
  In(20).tap('K');
  In(22).move(341, 320);    // the controls page again
  In(24).click(1);
  In(30).tap('L');          // the second corner
  In(35).tap(pf::VK_ESCAPE);
  RunOptionsScreen();
  EXPECT_EQ(moveLUC, 'J');
  EXPECT_EQ(moveLLC, 'L') << "not the Right arrow pressed on the main page";
  EXPECT_EQ(moveRUC, pf::VK_PRIOR) << "not the K pressed on the main page";
  EXPECT_EQ(moveRLC, pf::VK_NEXT);
  EXPECT_EQ(Saved(), OptionsFile(0, 50, 50, 'J', 'L', 33, 34));
}

TEST_F(OptionsScreen, EscapeDuringACaptureKeepsTheKeysEnteredSoFarAndRestoreGivesTheDefaults) {
  In(1).move(341, 320);
  In(3).click(1);
  In(6).move(300, 307);
  In(8).click(1);
  In(11).tap('Q');
  In(13).tap('W');
  In(15).tap(pf::VK_ESCAPE);
  RunOptionsScreen();
  EXPECT_EQ(Saved(), OptionsFile(0, 50, 50, 'Q', 'W', 33, 34));

  // Restore defaults, then the controls page's OK and the main page's OK.
  In(1).move(341, 320);
  In(3).click(1);
  In(6).move(300, 322);   // "restore defaults"
  In(8).click(1);
  In(10).move(560, 360);
  In(12).click(1);
  In(15).move(562, 362);
  In(17).click(1);
  In(30).tap(pf::VK_ESCAPE);
  const int first = pf::headless::frame();
  RunOptionsScreen();
  EXPECT_LT(pf::headless::frame() - first, 25) << "closed by OK, not by the Escape";
  EXPECT_EQ(Saved(), OptionsFile(0, 50, 50, 36, 35, 33, 34));
}

TEST_F(OptionsScreen, FullScreenSwitchReopensTheGraphicsOnlyWhenChangedAndImagesStayDrawable) {
  pf::open_graphics(800, 600, 0, 60, 0);   // a window
  fullScreen = 0;
  fullScreenDepth = 32;
  struct Case {
    const char* name;
    int x, y;        // where the press lands, 0 for none
    int fullScreen;  // afterwards
    bool reopened;
  };
  const Case cases[] = {
      {"ON pressed", 480, 260, 1, true},
      {"ON pressed again", 480, 260, 1, false},
      {"OFF pressed", 565, 265, 0, true},
      {"nothing pressed", 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int generation = pf::internal::display_generation();
    if (c.x > 0) In(1).move(c.x, c.y).click(1);
    else In(1).move(200, 500);
    In(4).tap(pf::VK_ESCAPE);
    RunOptionsScreen();
    EXPECT_EQ(fullScreen, c.fullScreen);
    EXPECT_EQ(pf::internal::display_generation(), generation + (c.reopened ? 1 : 0));
    EXPECT_TRUE(pf::graphics_open());
    EXPECT_EQ(Saved().substr(0, 12), "fullScreen=" + std::to_string(c.fullScreen));
    // Full screen puts the pointer in the middle; a window leaves it where it was.
    const bool centred = pf::mouse_x() == 400 && pf::mouse_y() == 300;
    EXPECT_EQ(centred, c.reopened && c.fullScreen == 1);

    // The pictures and glyphs loaded before still draw.
    pf::set_clear_color(0, 0, 0);
    pf::clear_screen();
    pf::set_blend(pf::BLEND_ALPHA);
    pf::set_scale(1.5625, 1.171875);
    pf::draw_image(skyImage, 0, 0, 0);
    pf::set_scale(1, 1);
    const test::Rgba sky = test::canvas_pixel(400, 300);
    EXPECT_GT(sky.b, 150) << test::to_string(sky);
    pf::set_color(255, 0, 0);
    pf::set_image_font(font24);
    pf::draw_text(u"WWWW", 100, 100);
    pf::set_color(255, 255, 255);
    EXPECT_GT(test::count_canvas_pixels(100, 100, 80, 30, {255, 0, 0, 255}, 40), 20);
  }
}

TEST_F(OptionsScreen, OpensFromTheStartMenuAndCloseRequestEndsTheProgram) {
  profile->playerLoaded = 1;
  for (int i = 0; i < 3; ++i) mainLoop->Frame();
  int screenFrames = 0;
  In(1).move(400, 400).click(1);   // the options button
  pf::headless::on_flip([&](int) { ++screenFrames; });
  In(10).shot("options.png");
  In(12).tap(pf::VK_ESCAPE);
  for (int i = 0; i < 4; ++i) mainLoop->Frame();
  EXPECT_GT(screenFrames, 12) << "the options screen ran its own frames";
  EXPECT_EQ(Saved(), OptionsFile(0, 50, 50, 36, 35, 33, 34));

  In(1).close();
  EXPECT_THROW(RunOptionsScreen(), pf::ProgramEnded);
}

// The start menu on the real start-up's pictures: the selectors' states, keyboard and
// mouse control, hover sounds, the hidden menu, the wobble and the blinking eyes, and the
// start screen drawn by the main loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "app/roles.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "platform/timebase.h"
#include "support/headless_game.h"

namespace {

constexpr GameMode kCareer = GameMode::kCareer;
constexpr GameMode kClassic = GameMode::kClassic;
constexpr GameMode kRelaxed = GameMode::kRelaxed;
constexpr Difficulty kEasy = Difficulty::kEasy;
constexpr Difficulty kMedium = Difficulty::kMedium;
constexpr Difficulty kHard = Difficulty::kHard;

// Events that the input queries of the next frame see.
pf::headless::FrameEvents& NextFrame() { return pf::headless::script().at(pf::headless::frame() + 1); }

void Flip() { pf::flip_frame(-1); }

int HoverSounds() {
  int n = 0;
  for (const pf::headless::SoundEvent& e : pf::headless::sound_log()) {
    if (e.what == "play" && e.path == "sfx/inne/over.ogg") ++n;
  }
  return n;
}

class StartMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!game.has_assets()) GTEST_SKIP() << "the built pictures are missing";
    // The pointer starts where it touches no button.
    NextFrame().move(100, 100);
    Flip();
    pf::mouse_x();
  }
  // A fresh menu on the start-up's pictures, as the start-up makes it.
  static TStartMenu* NewMenu() { return new TStartMenu(startBackground, skyImage, startFrameImage); }

  test::HeadlessGame game;
};

int Selected(const TStartMenu& menu) {
  int found = -1;
  for (int i = 0; i < 6; ++i) {
    if (menu.buttons[i]->selected) {
      if (found != -1) return -2;   // more than one
      found = i;
    }
  }
  return found;
}

}  // namespace

// The mode selector and the high-score tables number career and classic the other way
// round; each mode opens its own tables.
TEST(StartMenuModes, EachModeHasItsHighScoreTables) {
  struct Case {
    const char* name;
    GameMode mode;
    ScoreTableKind tables;
  };
  const Case cases[] = {
      {"career", kCareer, ScoreTableKind::kCareer},
      {"classic", kClassic, ScoreTableKind::kClassic},
      {"relaxed, which has none of its own", kRelaxed, ScoreTableKind::kClassic},
  };
  for (const Case& c : cases) EXPECT_EQ(ScoreTableOf(c.mode), c.tables) << c.name;
}

TEST_F(StartMenu, StartsOnCareerAndMediumWithNothingSelected) {
  TStartMenu* menu = startMenu;
  EXPECT_EQ(menu->current, 5);
  EXPECT_EQ(Selected(*menu), -1);
  EXPECT_EQ(menu->buttons[1]->mode, kCareer);
  EXPECT_EQ(menu->buttons[1]->image, careerImage);
  EXPECT_EQ(menu->buttons[1]->y, 280);
  EXPECT_EQ(menu->buttons[2]->difficulty, kMedium);
  EXPECT_EQ(menu->buttons[2]->image, mediumImage);
  EXPECT_EQ(menu->buttons[2]->y, 333);
  EXPECT_EQ(pf::image_handle_x(startFrameImage), 147);
  EXPECT_EQ(pf::image_handle_y(startFrameImage), 423);
  const int centres[6] = {220, 280, 333, 400, 460, 520};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(menu->buttons[i]->x, 400);
    EXPECT_EQ(menu->buttons[i]->y, centres[i]);
    EXPECT_EQ(pf::image_handle_x(menu->buttons[i]->image), pf::image_width(menu->buttons[i]->image) / 2);
  }
}

TEST_F(StartMenu, SelectorsStepThroughThreeStatesAndWrap) {
  struct Case {
    const char* name;
    int button;       // 1 mode, 2 difficulty
    int next;         // 1 Next, 0 Prev
    int state;
    const pf::ImageRef* image;
    int y;
  };
  // Each row starts where the row above left the selector.
  const Case cases[] = {
      {"career to classic", 1, 1, 2, &classicImage, 273},
      {"classic to relaxed", 1, 1, 3, &relaxedImage, 273},
      {"relaxed wraps to career", 1, 1, 1, &careerImage, 280},
      {"career back wraps to relaxed", 1, 0, 3, &relaxedImage, 273},
      {"relaxed back to classic", 1, 0, 2, &classicImage, 273},
      {"classic back to career", 1, 0, 1, &careerImage, 280},
      {"medium to hard", 2, 1, 3, &hardImage, 333},
      {"hard wraps to easy", 2, 1, 1, &easyImage, 343},
      {"easy to medium", 2, 1, 2, &mediumImage, 333},
      {"medium back to easy", 2, 0, 1, &easyImage, 343},
      {"easy back wraps to hard", 2, 0, 3, &hardImage, 333},
      {"hard back to medium", 2, 0, 2, &mediumImage, 333},
  };
  TStartMenu* menu = NewMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* selector = static_cast<TCycleButton*>(menu->buttons[c.button]);
    int soundsBefore = HoverSounds();
    if (c.next) selector->Next();
    else selector->Prev();
    EXPECT_EQ(selector->state, c.state);
    EXPECT_EQ(selector->image, *c.image);
    EXPECT_EQ(selector->y, c.y);
    // Only its own field follows the state, which is the value of the same number.
    EXPECT_EQ(static_cast<int>(menu->buttons[1]->mode), c.button == 1 ? c.state : 1);
    EXPECT_EQ(static_cast<int>(menu->buttons[2]->difficulty), c.button == 2 ? c.state : 2);
    EXPECT_EQ(menu->buttons[1]->difficulty, kMedium);
    EXPECT_EQ(menu->buttons[2]->mode, kCareer);
    // The hover sound is forced, even for the same group twice in a row.
    EXPECT_EQ(HoverSounds(), soundsBefore + 1);
    EXPECT_EQ(cursor->lastHoverId, c.button);
  }
  delete menu;
}

TEST_F(StartMenu, KeyboardFromTheStartState) {
  struct Case {
    const char* name;
    std::vector<int> keys;   // one tap per frame
    int result;              // Update's result in the last frame
    int current;
    int selected;            // -1 none
    GameMode mode;
    Difficulty difficulty;
  };
  using pf::VK_DOWN, pf::VK_UP, pf::VK_RETURN, pf::VK_SPACE, pf::VK_LEFT, pf::VK_RIGHT;
  const Case cases[] = {
      {"down selects the first button", {VK_DOWN}, -1, 0, 0, kCareer, kMedium},
      {"up from the first wraps to the last", {VK_DOWN, VK_UP}, -1, 5, 5, kCareer, kMedium},
      {"up from the start state", {VK_UP}, -1, 4, 4, kCareer, kMedium},
      {"down wraps from the last to the first", {VK_DOWN, VK_UP, VK_DOWN}, -1, 0, 0, kCareer, kMedium},
      {"enter with nothing selected", {VK_RETURN}, -1, 5, -1, kCareer, kMedium},
      {"space with nothing selected", {VK_SPACE}, -1, 5, -1, kCareer, kMedium},
      {"enter on start", {VK_DOWN, VK_RETURN}, 0, 0, 0, kCareer, kMedium},
      {"space on exit", {VK_DOWN, VK_UP, VK_SPACE}, 5, 5, 5, kCareer, kMedium},
      {"enter on options", {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, 3, 3, 3, kCareer, kMedium},
      {"enter on the mode selector does nothing", {VK_DOWN, VK_DOWN, VK_RETURN}, -1, 1, 1, kCareer, kMedium},
      {"right on the mode selector", {VK_DOWN, VK_DOWN, VK_RIGHT}, -1, 1, 1, kClassic, kMedium},
      {"left on the mode selector", {VK_DOWN, VK_DOWN, VK_LEFT}, -1, 1, 1, kRelaxed, kMedium},
      {"right on the difficulty selector", {VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT}, -1, 2, 2, kCareer, kHard},
      {"left on the difficulty selector", {VK_DOWN, VK_DOWN, VK_DOWN, VK_LEFT}, -1, 2, 2, kCareer, kEasy},
      {"right on a plain button does nothing", {VK_DOWN, VK_RIGHT}, -1, 0, 0, kCareer, kMedium},
      {"left with nothing selected does nothing", {VK_LEFT}, -1, 5, -1, kCareer, kMedium},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TStartMenu* menu = NewMenu();
    int result = -1;
    for (int key : c.keys) {
      NextFrame().tap(key);
      Flip();
      result = menu->Update();
    }
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(menu->current, c.current);
    EXPECT_EQ(Selected(*menu), c.selected);
    EXPECT_EQ(menu->buttons[1]->mode, c.mode);
    EXPECT_EQ(menu->buttons[2]->difficulty, c.difficulty);
    delete menu;
  }
}

TEST_F(StartMenu, ClicksStepSelectorsAndChoosePlainButtons) {
  const int exitHalfWidth = pf::float_to_int((pf::image_width(exitImage) / 2) * 1.2);
  const int exitHalfHeight = pf::image_height(exitImage) / 2;
  struct Case {
    const char* name;
    int keysDown;   // Down presses before the click
    int x, y;
    int result;
    GameMode mode;
    Difficulty difficulty;
  };
  const Case cases[] = {
      {"the mode selector steps", 0, 400, 280, -1, kClassic, kMedium},
      {"the difficulty selector steps", 0, 400, 333, -1, kCareer, kHard},
      {"start", 0, 400, 220, 0, kCareer, kMedium},
      {"start while exit is keyboard-selected", 6, 400, 220, 0, kCareer, kMedium},
      {"high scores", 0, 400, 460, 4, kCareer, kMedium},
      {"exit inside the widened edge", 0, 400 + exitHalfWidth - 1, 520, 5, kCareer, kMedium},
      {"exit inside the left widened edge", 0, 400 - exitHalfWidth + 1, 520, 5, kCareer, kMedium},
      {"just right of exit's box", 0, 400 + exitHalfWidth, 520, -1, kCareer, kMedium},
      {"on exit's lower edge", 0, 400, 520 + exitHalfHeight, -1, kCareer, kMedium},
      {"outside the board", 0, 100, 300, -1, kCareer, kMedium},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TStartMenu* menu = NewMenu();
    NextFrame().move(100, 100);
    Flip();
    menu->Update();
    for (int i = 0; i < c.keysDown; ++i) {
      NextFrame().tap(pf::VK_DOWN);
      Flip();
      menu->Update();
    }
    NextFrame().move(c.x, c.y).click(1);
    Flip();
    EXPECT_EQ(menu->Update(), c.result);
    EXPECT_EQ(menu->buttons[1]->mode, c.mode);
    EXPECT_EQ(menu->buttons[2]->difficulty, c.difficulty);
    delete menu;
  }
}

TEST_F(StartMenu, PointerSelectsTheButtonUnderItWithOneHoverSound) {
  TStartMenu* menu = NewMenu();
  int sounds = HoverSounds();
  NextFrame().move(400, 400);   // options
  Flip();
  EXPECT_EQ(menu->Update(), -1);
  EXPECT_EQ(Selected(*menu), 3);
  EXPECT_EQ(menu->current, 3);
  EXPECT_EQ(HoverSounds(), sounds + 1);
  EXPECT_EQ(cursor->lastHoverId, 3);

  // Resting on the selected button, or moving within it, changes nothing.
  NextFrame().move(405, 402);
  Flip();
  menu->Update();
  menu->Update();
  EXPECT_EQ(HoverSounds(), sounds + 1);

  // The keyboard moves the selection away; the pointer still on options takes it back
  // at the next update.
  NextFrame().tap(pf::VK_DOWN);
  Flip();
  menu->Update();
  EXPECT_EQ(Selected(*menu), 4);
  menu->Update();
  EXPECT_EQ(Selected(*menu), 3);
  EXPECT_EQ(menu->current, 3);

  NextFrame().move(400, 460);   // high scores
  Flip();
  menu->Update();
  EXPECT_EQ(Selected(*menu), 4);
  EXPECT_EQ(menu->current, 4);
  EXPECT_EQ(cursor->lastHoverId, 4);
  delete menu;
}

TEST_F(StartMenu, HiddenMenuReadsNoInput) {
  TStartMenu* menu = NewMenu();
  menu->Hide();
  EXPECT_EQ(menu->shown, 0);
  NextFrame().tap(pf::VK_DOWN);
  Flip();
  EXPECT_EQ(menu->Update(), -1);
  EXPECT_EQ(Selected(*menu), -1);
  EXPECT_EQ(menu->current, 5);
  // Shown again, the Down press is still there to be read.
  menu->Show();
  EXPECT_EQ(menu->Update(), -1);
  EXPECT_EQ(Selected(*menu), 0);
  delete menu;
}

TEST_F(StartMenu, SelectedButtonGrowsAndRocksOneStepPerFrame) {
  TPrzycisk button(optionsImage, 400, 400);
  TPrzycisk idle(exitImage, 400, 520);
  button.Select();
  struct Step {
    int frame;   // steps taken so far
    float wobble;
    float scale;
    int direction;
  };
  const Step expected[] = {
      {1, 2, 1.1f, -1},  {2, 3, 1.2f, -1},  {3, 4, 1.2f, -1},  {10, 11, 1.2f, -1},
      {11, 10, 1.2f, -1}, {20, 1, 1.2f, -1}, {21, 2, 1.2f, 1},  {31, 10, 1.2f, 1},
  };
  int frame = 0;
  for (const Step& s : expected) {
    while (frame < s.frame) {
      Flip();
      button.Draw();
      button.Draw();   // a second draw in the same frame takes no step
      idle.Draw();
      ++frame;
    }
    SCOPED_TRACE(s.frame);
    EXPECT_EQ(button.wobble, s.wobble);
    EXPECT_EQ(button.scale, s.scale);
    EXPECT_EQ(button.direction, s.direction);
  }
  EXPECT_EQ(idle.wobble, 1.0f);
  EXPECT_EQ(idle.scale, 1.0f);
  // Drawing leaves the transform upright and unscaled.
  double sx = 0, sy = 0;
  pf::get_scale(sx, sy);
  EXPECT_EQ(pf::get_rotation(), 0);
  EXPECT_EQ(sx, 1);
  button.Deselect();
  EXPECT_EQ(button.wobble, 1.0f);
  EXPECT_EQ(button.scale, 1.0f);
  EXPECT_EQ(button.growing, 1);
}

TEST_F(StartMenu, EyesBlinkOnceEveryIntervalThroughTheirThreePictures) {
  TBlinkingEyes eyes;
  eyes.minInterval = eyes.maxInterval = 6;
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(1);
  pf::set_clear_color(0, 0, 0);
  std::vector<int> frames;           // the frame of each displayed frame, changes only
  std::vector<int> blinkStarts;      // ms at which frame 1 began
  int drawnPixelsClosed = 0;
  int drawnPixelsOpen = -1;
  const int start = pf::elapsed_millis();
  for (int i = 0; i < 60 * 12; ++i) {
    pf::pump_messages();
    pf::clear_screen();
    eyes.Draw();
    int drawn = 60 * 30 - test::count_canvas_pixels(eyes.x, eyes.y, 60, 30, {0, 0, 0, 255});
    if (frames.empty() || frames.back() != eyes.frame) {
      frames.push_back(eyes.frame);
      if (eyes.frame == 1) blinkStarts.push_back(pf::elapsed_millis() - start);
    }
    if (eyes.frame == 3) drawnPixelsClosed = drawn;
    if (eyes.frame == 7) drawnPixelsOpen = drawn;
    Flip();
  }
  ASSERT_EQ(blinkStarts.size(), 2u);
  // The first second after a reset holds the frame timer at 0; then 1, 2, 3, 2, 1 at ten
  // frames a second; the next reset comes when the blink timer reaches the interval.
  EXPECT_NEAR(blinkStarts[0], 1000, 120);
  EXPECT_NEAR(blinkStarts[1] - blinkStarts[0], 6000, 120);
  const std::vector<int> cycle = {0, 1, 2, 3, 4, 5, 6};
  ASSERT_GE(frames.size(), cycle.size());
  EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 7), cycle);
  EXPECT_GT(drawnPixelsClosed, 100) << "the closed eyes are drawn";
  EXPECT_EQ(drawnPixelsOpen, 0) << "between blinks nothing is drawn";
}

TEST_F(StartMenu, MainLoopDrawsTheStartScreen) {
  mainLoop->calls.RunCredits = [] {};
  mainLoop->calls.ShowHighScores = [] {};
  for (int i = 0; i < 12; ++i) ASSERT_EQ(mainLoop->Frame(), 1);
  ASSERT_TRUE(pf::headless::save_screenshot(game.folder() + "/start.png"));
  // The sky shows through the start picture's clear top; the board lies behind the
  // buttons and not outside it.
  test::Rgba sky = test::canvas_pixel(380, 8);
  EXPECT_GT(sky.b, sky.r) << test::to_string(sky);
  test::Rgba board = test::canvas_pixel(270, 560);
  EXPECT_GT(board.r, board.b) << test::to_string(board);
  EXPECT_EQ(startMenu->shown, 1);

  // Down then Enter on the start button with no player asks for a name and hides the
  // buttons; the board is stretched behind the panel.
  pf::headless::script().at(pf::headless::frame() + 1).tap(pf::VK_DOWN);
  pf::headless::script().at(pf::headless::frame() + 2).tap(pf::VK_RETURN);
  for (int i = 0; i < 3; ++i) mainLoop->Frame();
  EXPECT_EQ(startMenu->hidden, 1);
  EXPECT_EQ(startMenu->squeezed, 0);
}

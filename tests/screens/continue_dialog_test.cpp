// The continue-or-new dialog: its difficulty texts and layout, and the main loop asking
// it only when the chosen mode has a saved game.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "app/roles.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "support/headless_game.h"

namespace {

class ContinueDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!game.has_assets()) GTEST_SKIP() << "the built pictures are missing";
  }
  // White pixels of the lines drawn between rows y and y + 16, right of the buttons.
  static int WhiteInRow(int y) {
    return test::count_canvas_pixels(300, y, 260, 16, {255, 255, 255, 255}, 8);
  }

  test::HeadlessGame game;
};

}  // namespace

TEST_F(ContinueDialog, DifficultyTextsKeepTheirValueOutsideTheRange) {
  struct Case {
    const char* name;
    int saved, chosen;   // row numbers, as a damaged file may hold them
    const char16_t* savedText;
    const char16_t* newText;
  };
  // Each row starts from the texts the row above left.
  const Case cases[] = {
      {"easy and medium", 0, 1, u"on easy difficulty", u"on medium difficulty"},
      {"saved above the range", 3, 2, u"on easy difficulty", u"on hard difficulty"},
      {"saved below the range", -1, 0, u"on easy difficulty", u"on easy difficulty"},
      {"new above the range", 2, 3, u"on hard difficulty", u"on easy difficulty"},
      {"both outside", 7, -2, u"on hard difficulty", u"on easy difficulty"},
  };
  TContinueDialog* dialog = mainLoop->continueDialog;
  EXPECT_EQ(dialog->savedDifficultyText, u"");
  EXPECT_EQ(dialog->newDifficultyText, u"");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialog->SetDifficulties(RowFromNumber(c.saved), RowFromNumber(c.chosen));
    EXPECT_EQ(dialog->savedDifficultyText, c.savedText);
    EXPECT_EQ(dialog->newDifficultyText, c.newText);
  }
}

TEST_F(ContinueDialog, DifficultyLinesOnlyWhenTheGamesDiffer) {
  TContinueDialog* dialog = mainLoop->continueDialog;
  pf::set_clear_color(0, 0, 0);
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(1);
  pf::clear_screen();
  dialog->SetDifficulties(DifficultyRow::kEasy, DifficultyRow::kHard);
  dialog->Draw();
  EXPECT_GT(WhiteInRow(305), 20) << "the saved game's difficulty";
  EXPECT_GT(WhiteInRow(415), 20) << "the new game's difficulty";
  EXPECT_GT(WhiteInRow(435), 20) << "the warning";

  pf::clear_screen();
  dialog->SetDifficulties(DifficultyRow::kMedium, DifficultyRow::kMedium);
  dialog->Draw();
  EXPECT_EQ(WhiteInRow(305), 0);
  EXPECT_GT(WhiteInRow(415), 20) << "the warning, moved up";
  EXPECT_EQ(WhiteInRow(435), 0);
  EXPECT_GT(WhiteInRow(230), 20) << "\"You can\"";
  EXPECT_GT(WhiteInRow(340), 20) << "\"Or start\"";
}

TEST_F(ContinueDialog, OfferedOnlyWithASavedGameOfTheChosenMode) {
  struct Run {
    std::string what;
    int isNew;
  };
  struct Case {
    const char* name;
    GameMode mode;
    int careerLives, classicLives;
    int dialogMode;           // 0: the game starts at once
    int pressX, pressY;       // where the dialog is pressed
    Run run;
  };
  const Case cases[] = {
      {"no saved career: a new career", GameMode::kCareer, -1, 2, 0, 0, 0, {"career", 1}},
      {"saved career: continue", GameMode::kCareer, 0, -1, 2, 380, 275, {"career", 0}},
      {"saved career: new game", GameMode::kCareer, 3, -1, 2, 380, 385, {"career", 1}},
      {"no saved classic game: a new one", GameMode::kClassic, 3, -1, 0, 0, 0, {"classic", 1}},
      {"saved classic game: continue", GameMode::kClassic, -1, 1, 1, 380, 275, {"classic", 0}},
  };
  std::vector<Run> runs;
  mainLoop->calls.RunCareer = [&](int isNew) { runs.push_back({"career", isNew}); };
  mainLoop->calls.RunClassic = [&](int isNew) { runs.push_back({"classic", isNew}); };
  mainLoop->calls.RunCredits = [] {};
  mainLoop->calls.ShowHighScores = [] {};
  // The press that chose "new game" stays unflushed and lands on the options button
  // beneath once the menu shows again.
  mainLoop->calls.RunOptionsScreen = [] {};
  profile->playerLoaded = 1;
  profile->karieraPoziom = DifficultyRow::kEasy;
  profile->klasycznyPoziom = DifficultyRow::kHard;
  auto* modeSelector = static_cast<TCycleButton*>(startMenu->buttons[1]);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runs.clear();
    test::SetSavedCareer(c.careerLives);
    profile->klasycznyIloscZyc = c.classicLives;
    while (modeSelector->mode != c.mode) modeSelector->Next();
    const int first = pf::headless::frame() + 1;
    pf::headless::script().at(first).move(400, 220).click(1);
    for (int i = 0; i < 2; ++i) ASSERT_EQ(mainLoop->Frame(), 1);
    EXPECT_EQ(mainLoop->dialogMode, c.dialogMode);
    if (c.dialogMode != 0) {
      EXPECT_TRUE(runs.empty());
      EXPECT_EQ(startMenu->squeezed, 1);
      // The dialog names the saved game's difficulty and the chosen one (medium).
      EXPECT_EQ(mainLoop->continueDialog->savedDifficultyText,
                c.mode == GameMode::kCareer ? u"on easy difficulty" : u"on hard difficulty");
      EXPECT_EQ(mainLoop->continueDialog->newDifficultyText, u"on medium difficulty");
      pf::headless::script().at(pf::headless::frame() + 1).move(c.pressX, c.pressY).click(1);
      for (int i = 0; i < 2; ++i) ASSERT_EQ(mainLoop->Frame(), 1);
      EXPECT_EQ(mainLoop->dialogMode, 0);
      EXPECT_EQ(startMenu->shown, 1);
    }
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].what, c.run.what);
    EXPECT_EQ(runs[0].isNew, c.run.isNew);
    pf::headless::script().at(pf::headless::frame() + 1).release(1).move(100, 100);
    ASSERT_EQ(mainLoop->Frame(), 1);
  }
}

TEST_F(ContinueDialog, EscapeClosesTheDialogAndNothingElse) {
  int runs = 0;
  mainLoop->calls.RunCareer = [&](int) { ++runs; };
  profile->playerLoaded = 1;
  test::SetSavedCareer(2);
  pf::headless::script().at(pf::headless::frame() + 1).move(400, 220).click(1);
  for (int i = 0; i < 2; ++i) ASSERT_EQ(mainLoop->Frame(), 1);
  ASSERT_EQ(mainLoop->dialogMode, 2);
  pf::headless::script().at(pf::headless::frame() + 1).tap(pf::VK_ESCAPE);
  for (int i = 0; i < 2; ++i) ASSERT_EQ(mainLoop->Frame(), 1) << "the program goes on";
  EXPECT_EQ(mainLoop->dialogMode, 0);
  EXPECT_EQ(startMenu->shown, 1);
  EXPECT_EQ(startMenu->squeezed, 0);
  EXPECT_EQ(runs, 0);
}

// A button acts only on a press that began on it: one begun beside the buttons and dragged
// across them does nothing, so it cannot start a new game over the saved one.
TEST_F(ContinueDialog, ActsOnlyOnAPressThatBeganOnAButton) {
  struct Case {
    const char* name;
    int pressX, pressY;   // where the button goes down
    int dragX, dragY;     // where it is dragged, still held
    const char* run;      // "" for none
  };
  const Case cases[] = {
      {"begun beside, dragged onto New game", 250, 400, 380, 385, ""},
      {"begun beside, dragged onto Continue", 250, 300, 380, 275, ""},
      {"begun on Continue, dragged onto New game", 380, 275, 380, 385, "career 0"},
      {"begun on New game", 380, 385, 380, 385, "career 1"},
  };
  std::vector<std::string> runs;
  mainLoop->calls.RunCareer = [&](int isNew) { runs.push_back("career " + std::to_string(isNew)); };
  // A press that started a game stays unflushed and may land on the menu beneath.
  mainLoop->calls.RunClassic = [&](int) { runs.push_back("classic"); };
  mainLoop->calls.RunOptionsScreen = [] {};
  mainLoop->calls.ShowHighScores = [] {};
  profile->playerLoaded = 1;
  auto* modeSelector = static_cast<TCycleButton*>(startMenu->buttons[1]);
  auto frames = [](int n) {
    for (int i = 0; i < n; ++i) ASSERT_EQ(mainLoop->Frame(), 1);
  };
  auto next = [] { return &pf::headless::script().at(pf::headless::frame() + 1); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runs.clear();
    while (modeSelector->mode != GameMode::kCareer) modeSelector->Next();
    test::SetSavedCareer(2);
    next()->move(400, 220).click(1);   // the start button
    frames(2);
    ASSERT_EQ(mainLoop->dialogMode, 2);
    next()->move(c.pressX, c.pressY).press(1);
    frames(3);
    next()->move(c.dragX, c.dragY);
    frames(3);
    EXPECT_EQ(runs, c.run[0] ? std::vector<std::string>{c.run} : std::vector<std::string>{});
    next()->release(1).move(100, 100);
    frames(2);
    if (mainLoop->dialogMode != 0) {
      next()->tap(pf::VK_ESCAPE);
      frames(2);
    }
    ASSERT_EQ(mainLoop->dialogMode, 0);
  }
}

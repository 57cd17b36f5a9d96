// The start screen: sky, clouds and the start picture, the board with its six buttons
// (start, mode, difficulty, options, high scores, exit) and their keyboard and mouse
// control. The mode and difficulty selectors are the game's only record of the chosen
// mode and difficulty: read them with CurrentMode() and CurrentDifficulty().
#pragma once
#include "common/tiled_background.h"
#include "platform/draw.h"
#include "screens/start_menu_buttons.h"

// The board's buttons from the top; pressing a plain one makes its index the menu's
// choice, and the two selectors only change their value.
constexpr int kChoiceNone = -1;
constexpr int kChoiceStart = 0;
constexpr int kModeSelector = 1;
constexpr int kDifficultySelector = 2;
constexpr int kChoiceOptions = 3;
constexpr int kChoiceHighScores = 4;
constexpr int kChoiceExit = 5;
constexpr int kStartMenuButtons = 6;

extern pf::ImageRef startButtonImage;
extern pf::ImageRef careerImage;
extern pf::ImageRef classicImage;
extern pf::ImageRef relaxedImage;
extern pf::ImageRef optionsImage;
extern pf::ImageRef highScoresImage;
extern pf::ImageRef exitImage;
extern pf::ImageRef startFrameImage;   // the board behind the buttons
extern pf::ImageRef easyImage;
extern pf::ImageRef mediumImage;
extern pf::ImageRef hardImage;
extern TiledBackground startBackground;   // the start picture, masked over the sky

// Loads the pictures above once, during the last loading step.
void LoadStartScreenImages();
// Lets them go again (teardown).
void ForgetStartScreenImages();

class TStartMenu {
 public:
  TStartMenu(const TiledBackground& background, const pf::ImageRef& sky, const pf::ImageRef& frame);
  virtual ~TStartMenu();
  TStartMenu(const TStartMenu&) = delete;
  TStartMenu& operator=(const TStartMenu&) = delete;

  // Hidden: Update does nothing and the buttons are not drawn (panel list, name entry,
  // dialog, relaxed menu). Show returns to the plain menu.
  virtual void Hide();
  virtual void Show();
  virtual void DeselectAll();
  // The whole start screen below the panels; the board and buttons at `alpha`.
  virtual void Draw(float alpha);
  // kChoiceNone, or the plain button pressed: kChoiceStart, kChoiceOptions,
  // kChoiceHighScores or kChoiceExit.
  virtual int Update();

  TiledBackground background;
  pf::ImageRef sky;
  pf::ImageRef frame;
  TPrzycisk* buttons[kStartMenuButtons] = {};
  int current = kChoiceExit;   // the button the keyboard works on
  int hidden = 0;
  int shown = 1;
  int squeezed = 0;   // while not shown: the board squeezed behind the dialog, else stretched

 private:
  void SelectCurrent();
  int IsSelector(int index) const;
};

extern TStartMenu* startMenu;

// The mode selector's value and the difficulty selector's.
GameMode CurrentMode();
Difficulty CurrentDifficulty();

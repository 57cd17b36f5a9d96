// The start screen's main loop: one Frame per displayed frame. It reads Escape, keeps
// the idle count that starts the attract mode, updates the players panel and the start
// menu, dispatches the menu's choice, runs the relaxed menu and the continue dialog,
// draws and flips.
#pragma once
#include <functional>
#include "game/difficulty.h"
#include "game/high_scores.h"
#include "platform/draw.h"
#include "screens/start_menu.h"

// The continue dialog's modes: which saved game it offers to continue.
constexpr int kDialogNone = 0;
constexpr int kDialogContinueClassic = 1;
constexpr int kDialogContinueCareer = 2;

class TContinueDialog;
class TRelaxedMenu;
class TBlinkingEyes;

// The screens and games the loop starts. They default to the real ones; tests replace
// them to see what the loop would run without running it.
struct TMainLoopCalls {
  std::function<void(int isNew)> RunCareer;
  std::function<void(int isNew)> RunClassic;
  std::function<void()> PlayFreeEggs;
  std::function<void()> RunFreeCups;
  std::function<void()> PlayFreeHit;
  std::function<void()> PlayZivodudGun;
  std::function<void()> RunOptionsScreen;
  std::function<void()> ShowHighScores;
  std::function<void(ScoreTableKind kind, Difficulty difficulty)> ShowHighScoresAt;
  std::function<void()> RunCredits;
};

class TMainLoop {
 public:
  TMainLoop();
  virtual ~TMainLoop();

  // One frame; 0 when the loop ends (exit button, or Escape on the plain start menu).
  // A close request ends the program at once.
  virtual int Frame();

  // The frame's steps, in order.
  void UpdateIdleCount();            // +1, or -180 (not below 0) when the mouse moved
  void RunAttractModeWhenIdle();     // credits and high scores in turn
  void DispatchChoice();             // what the start menu returned this frame
  void PressStartButton();
  // A saved game exists: dialog mode kDialog..., the saved game's row, the chosen difficulty.
  void OpenContinueDialog(int mode, DifficultyRow saved, Difficulty chosen);
  void HandleRelaxedMenu(int r);     // the relaxed menu's result while it is open
  void HandleContinueDialog(int d);  // the dialog's result while it is open
  void DrawStartScreen();
  int LoopEnds(int panelWasClosed) const;

  float menuAlpha = 0;
  int idleCount = 0;
  int attractToggle = 0;   // 0: credits next, 1: high scores next
  int sampledMouseX = 0;
  int sampledMouseY = 0;
  int escapeHits = 0;
  int choice = kChoiceNone;
  int relaxedMenuOpen = 0;
  int dialogMode = kDialogNone;
  TContinueDialog* continueDialog = nullptr;
  TRelaxedMenu* relaxedMenu = nullptr;
  TBlinkingEyes* blinkingEyes = nullptr;
  pf::ImageRef makerLogo;
  TMainLoopCalls calls;
};

extern TMainLoop* mainLoop;

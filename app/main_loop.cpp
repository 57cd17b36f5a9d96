#include "app/main_loop.h"

#include "app/roles.h"
#include "common/close_request.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/runtime.h"

TMainLoop* mainLoop = nullptr;

TMainLoop::TMainLoop() {
  calls.RunCareer = [](int isNew) { RunCareer(isNew); };
  calls.RunClassic = [](int isNew) { RunClassic(isNew); };
  calls.PlayFreeEggs = [] { PlayFreeEggs(); };
  calls.RunFreeCups = [] { RunFreeCups(); };
  calls.PlayFreeHit = [] { hitTheTarget->PlayFreeHit(); };
  calls.PlayZivodudGun = [] { hitTheTarget->PlayZivodudGun(); };
  calls.RunOptionsScreen = [] { RunOptionsScreen(); };
  calls.ShowHighScores = [] { highScoreScreen->ShowHighScores(); };
  calls.ShowHighScoresAt = [](ScoreTableKind kind, Difficulty difficulty) {
    highScoreScreen->ShowHighScoresAt(kind, difficulty);
  };
  calls.RunCredits = [] { credits->Run(); };
}

TMainLoop::~TMainLoop() {
  delete continueDialog;
  delete relaxedMenu;
  delete blinkingEyes;
}

int TMainLoop::Frame() {
  escapeHits = pf::key_hit(pf::VK_ESCAPE);
  UpdateIdleCount();
  RunAttractModeWhenIdle();
  int panelWasClosed = playersPanel->state == kPanelClosed ? 1 : 0;
  playersPanel->Update();
  choice = startMenu->Update();
  if (firstRunFlag == kFirstRunNameConfirmed) {
    // The first name was just confirmed: the chosen mode starts without a second press.
    firstRunFlag = kFirstRunNone;
    choice = kChoiceStart;
  }
  DispatchChoice();
  if (relaxedMenuOpen) HandleRelaxedMenu(relaxedMenu->Update());
  if (dialogMode == kDialogContinueClassic || dialogMode == kDialogContinueCareer) HandleContinueDialog(continueDialog->Update());
  pf::clear_screen();
  if (showHighScoresFlag) {
    // A career's total entered a table: the screen opens on it, whatever the start menu
    // shows.
    const Difficulty difficulty = *showHighScoresFlag;
    showHighScoresFlag.reset();
    calls.ShowHighScoresAt(ScoreTableKind::kCareer, difficulty);
    pf::flush_keys();
    pf::flush_mouse();
  }
  DrawStartScreen();
  if (idleCount % 3 == 0) {
    sampledMouseX = pf::mouse_x();
    sampledMouseY = pf::mouse_y();
  }
  pf::flip_frame(-1);
  EndOnCloseRequest();   // nothing is saved
  return LoopEnds(panelWasClosed) ? 0 : 1;
}

void TMainLoop::UpdateIdleCount() {
  idleCount = idleCount + 1;
  // Only the mouse counts as activity; keys and clicks do not.
  if (pf::mouse_x() != sampledMouseX || pf::mouse_y() != sampledMouseY) {
    idleCount = idleCount - 180;
    if (idleCount < 0) idleCount = 0;
  }
}

void TMainLoop::RunAttractModeWhenIdle() {
  if (idleCount <= 900 || playersPanel->state != kPanelClosed) return;
  pf::flush_keys();
  pf::flush_mouse();
  if (attractToggle == 0) calls.RunCredits();
  else calls.ShowHighScores();
  attractToggle = 1 - attractToggle;
  pf::flush_keys();
  pf::mouse_hit(1);
  idleCount = 0;
}

void TMainLoop::DispatchChoice() {
  switch (choice) {
    case kChoiceStart:
      PressStartButton();
      break;
    case kChoiceOptions:
      calls.RunOptionsScreen();
      pf::flush_keys();
      pf::flush_mouse();
      break;
    case kChoiceHighScores:
      calls.ShowHighScores();
      pf::flush_keys();
      pf::flush_mouse();
      break;
    default:
      break;   // kChoiceExit ends the loop at the end of the frame
  }
}

void TMainLoop::PressStartButton() {
  if (profile->playerLoaded == 0) {
    // No player yet: ask for a name; the mode starts once it is confirmed.
    playersPanel->state = kPanelNewName;
    playersPanel->selectedName = u"";
    profile->ListPlayerNames();
    startMenu->Hide();
    firstRunFlag = kFirstRunAskingName;
    return;
  }
  const GameMode mode = CurrentMode();
  const Difficulty difficulty = CurrentDifficulty();
  if (mode == GameMode::kCareer) {
    if (profile->HasSavedCareer()) {
      OpenContinueDialog(kDialogContinueCareer, profile->karieraPoziom, difficulty);
    } else {
      calls.RunCareer(1);
      PlayTitleMusic();
    }
  } else if (mode == GameMode::kClassic) {
    if (profile->klasycznyIloscZyc >= 0) {
      OpenContinueDialog(kDialogContinueClassic, profile->klasycznyPoziom, difficulty);
    } else {
      calls.RunClassic(1);   // it starts the title music again itself
    }
  } else if (mode == GameMode::kRelaxed) {
    relaxedMenuOpen = 1;
    startMenu->Hide();
    playersPanel->busy = 1;
  }
  // The click that pressed the start button must not also choose in the relaxed menu.
  startMenu->DeselectAll();
  pf::flush_keys();
  pf::flush_mouse();
}

void TMainLoop::OpenContinueDialog(int mode, DifficultyRow saved, Difficulty chosen) {
  startMenu->Hide();
  startMenu->squeezed = 1;
  dialogMode = mode;
  continueDialog->SetDifficulties(saved, RowOf(chosen));
  playersPanel->busy = 1;
}

void TMainLoop::HandleRelaxedMenu(int r) {
  if (r != 0 || escapeHits > 0) {
    relaxedMenuOpen = 0;
    startMenu->Show();
    playersPanel->busy = 0;
    escapeHits = 0;   // an Escape that closes the menu does not also end the program
  }
  switch (r) {
    case 1:
      StopTitleMusic();
      catcher->HensAllBig();
      score->ResetAll();
      classicLevels->row = RowOf(CurrentDifficulty());
      classicLevels->SetLevel(0);
      lives->SetLives(0);
      gutters->ResetGutterCounts();
      calls.PlayFreeEggs();
      PlayTitleMusic();
      break;
    case 2:
      StopTitleMusic();
      calls.RunFreeCups();
      PlayTitleMusic();
      break;
    case 3:
      StopTitleMusic();
      calls.PlayFreeHit();
      PlayTitleMusic();
      break;
    case 4:
      StopTitleMusic();
      calls.PlayZivodudGun();
      PlayTitleMusic();
      break;
    default:
      break;
  }
  pf::flush_keys();
  pf::flush_mouse();
}

void TMainLoop::HandleContinueDialog(int d) {
  if (d == 1 || d == 2) {
    int isNew = d == 2 ? 1 : 0;
    int mode = dialogMode;
    dialogMode = kDialogNone;
    startMenu->Show();
    if (mode == kDialogContinueClassic) calls.RunClassic(isNew);
    else calls.RunCareer(isNew);
    playersPanel->busy = 0;
    if (mode == kDialogContinueCareer) PlayTitleMusic();
    // No flush after a game started from the dialog.
  }
  if (escapeHits > 0) {
    dialogMode = kDialogNone;
    startMenu->Show();
    playersPanel->busy = 0;
    pf::flush_keys();
    escapeHits = 0;
  }
}

void TMainLoop::DrawStartScreen() {
  menuAlpha = menuAlpha + 0.1f;
  if (menuAlpha > 1.0f) menuAlpha = 1.0f;
  startMenu->Draw(menuAlpha);
  blinkingEyes->Draw();
  if (dialogMode != kDialogNone) continueDialog->Draw();
  playersPanel->Draw();
  if (relaxedMenuOpen) relaxedMenu->Draw();
  pf::draw_image(makerLogo, 10, -10, 0);
  cursor->Draw(1.0f, 1.0f);
}

int TMainLoop::LoopEnds(int panelWasClosed) const {
  if (choice == kChoiceExit) return 1;
  // Escape ends the game only on the plain start menu; the panel, the dialog and the
  // relaxed menu use it up themselves.
  return escapeHits > 0 && panelWasClosed && playersPanel->state == kPanelClosed && relaxedMenuOpen == 0 &&
         dialogMode == kDialogNone;
}

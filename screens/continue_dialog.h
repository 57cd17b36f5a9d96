// The question that the start button asks when the chosen mode has a saved game:
// continue it, or start a new one and lose it. It shows the two games' difficulties
// when they differ.
#pragma once
#include "game/difficulty.h"
#include "platform/text.h"
#include "screens/label_button.h"

class TContinueDialog {
 public:
  // The two buttons on the players panel's wide button pictures.
  TContinueDialog();
  virtual ~TContinueDialog();
  TContinueDialog(const TContinueDialog&) = delete;
  TContinueDialog& operator=(const TContinueDialog&) = delete;

  virtual void Draw();
  // A row outside the tables leaves that text as it was.
  virtual void SetDifficulties(DifficultyRow saved, DifficultyRow chosen);
  // 1 continue, 2 new game while the left button is held over it, else 0. A press acts
  // only on the button on which it began.
  virtual int Update();

  LabelButton* continueButton = nullptr;
  LabelButton* newGameButton = nullptr;
  pf::Text savedDifficultyText;
  pf::Text newDifficultyText;
};

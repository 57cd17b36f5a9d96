// The high-score screen: it slides in over the start menu and shows the tables of
// game/high_scores.h one after another, with arrow buttons and the menu button.
#pragma once
#include <optional>
#include "common/tiled_background.h"
#include "game/difficulty.h"
#include "game/high_scores.h"
#include "platform/draw.h"

class THighScoreScreen {
 public:
  virtual ~THighScoreScreen() = default;

  virtual void LoadBackground();
  virtual void SlideIn();
  // Runs the screen until it is left, opening on the start menu's tables: the career's
  // when the career is chosen, else the classic ones, at the chosen difficulty.
  virtual void ShowHighScores();
  // The same, opening on one table.
  virtual void ShowHighScoresAt(ScoreTableKind kind, Difficulty difficulty);
  virtual int UpdateButtons();   // -1 previous clicked, 1 next, 0 neither
  virtual void DrawButtons(const pf::ImageRef& prev, const pf::ImageRef& next);
  virtual void DrawScoreTable(ScoreTableKind kind, Difficulty difficulty);

  // The screen's state lives on between visits: reopening it on the table last shown
  // keeps its rows unfolded.
  float revealStep = 0;
  int lastRevealTime = 0;
  std::optional<ScoreTableKind> shownKind;    // none before the first drawing
  std::optional<Difficulty> shownDifficulty;
  float titleAlpha = 0;
  int fadeDirection = 0;
  int prevHover = 0;
  int nextHover = 0;
  TiledBackground board;
  // The screen's arrow pictures, loaded at its first visit and kept.
  pf::ImageRef prevImage;
  pf::ImageRef nextImage;
};

// The table after (forward 1) or before (forward 0) a kind and difficulty, in the order
// classic easy, medium, hard, career easy, medium, hard, and round again.
void StepScoreTable(ScoreTableKind& kind, Difficulty& difficulty, int forward);

extern THighScoreScreen* highScoreScreen;

// The start menu's animated buttons: a mid-handled word picture that grows and rocks
// while selected, and the selector that cycles through three pictures (mode or
// difficulty) and is the game's record of the chosen value.
#pragma once
#include "game/difficulty.h"
#include "game/high_scores.h"
#include "platform/draw.h"

// The mode selector's values: the mode the start button plays.
enum class GameMode {
  kCareer = 1,
  kClassic = 2,
  kRelaxed = 3,
};

// The high-score tables that belong to a mode: the career's to the career, the classic
// ones to the classic and the relaxed modes.
constexpr ScoreTableKind ScoreTableOf(GameMode mode) {
  return mode == GameMode::kCareer ? ScoreTableKind::kCareer : ScoreTableKind::kClassic;
}

class TPrzycisk {
 public:
  // Mid-handles the picture; (x, y) is the button's centre.
  TPrzycisk(const pf::ImageRef& image, int x, int y);
  virtual ~TPrzycisk() = default;
  // Inside the box 20 % wider than the picture (not taller), all edges strict.
  virtual int MouseOver() const;
  virtual void Select();
  virtual void Deselect();
  // Selects the button when the pointer has just come onto it; 1 then, else 0.
  virtual int Hover();
  // One wobble step when due, then the picture at the caller's colour and alpha.
  virtual void Draw();
  // Step the value of a selector; a plain button has none.
  virtual void Next() {}
  virtual void Prev() {}

  int x = 0;
  int y = 0;
  pf::ImageRef image;
  int selected = 0;
  GameMode mode = GameMode::kCareer;             // the mode selector's value
  Difficulty difficulty = Difficulty::kMedium;   // the difficulty selector's value
  float wobble = 1.0f;  // 1 up to 11 and back; the tilt is log10 of it
  float scale = 1.0f;   // 1.0 to 1.2 while selected
  int lastStep = 0;     // elapsed_millis() of the last animation step
  int growing = 1;
  int direction = 1;    // side of the tilt, +1 or -1

 private:
  void Reset(int isSelected);
};

// A selector: three pictures for the states 1 to 3, each drawn a little higher or lower
// so the lettering lines up; group 1 keeps `mode`, group 2 `difficulty`, each state
// being the value of the same number.
class TCycleButton : public TPrzycisk {
 public:
  TCycleButton(const pf::ImageRef& image1, const pf::ImageRef& image2, const pf::ImageRef& image3, int x,
               int baseY, int group, int state, int offset1, int offset2, int offset3);
  // The next state (1 after 3) or the previous one (3 before 1); plays the hover sound
  // even when the pointer has not moved.
  void Next() override;
  void Prev() override;

  pf::ImageRef stateImages[3];
  int state = 1;
  int group = 1;        // 1 mode selector, 2 difficulty selector
  int baseY = 0;
  int stateOffsets[3] = {0, 0, 0};   // how far up each state's picture is drawn

 private:
  void Enter(int newState);
};

// "Hit the target": the career game after the competitions of even days and the free
// game of the relaxed menu, on the target field (minigames/target_scene.h). A throw
// takes three clicks: the first locks the aim and starts the strength slider, the
// second stops it and starts the scattering slider, the third stops that and throws.
// The rapid-fire gun game is played on the same object and parts.
#pragma once
#include <memory>
#include <vector>
#include "game/level_timer.h"
#include "common/menu_button.h"
#include "minigames/target_scene.h"
#include "platform/draw.h"

// The target games' own "Menu" button in the bottom-left corner: it asks for the pause
// menu in the career game and ends the free game.
class TTargetMenuButton : public TMenuButton {
 public:
  TTargetMenuButton();   // at (10, 550)
  using TMenuButton::Update;
  // The hover is tested at the pointer moved by (dx, dy): the games pass the cross-hair's
  // half size, so that its centre is what points.
  virtual void Update(int dx, int dy);
};

class THitTheTarget {
 public:
  static constexpr int kEggsPerSet = 5;
  static constexpr int kFirstEggPrice = 200;
  static constexpr int kEggPriceRise = 100;

  THitTheTarget();
  virtual ~THitTheTarget() = default;
  THitTheTarget(const THitTheTarget&) = delete;
  THitTheTarget& operator=(const THitTheTarget&) = delete;

  // The career game: five eggs (more can be bought), ten times the points of each hit
  // as points and money, a badge for a near-perfect game. Quitting from its pause menu
  // takes the game's points and money back and sets the global menu button's clicked
  // flag, the career's quit request.
  virtual void PlayCareerTarget();
  // The field as it stands: scene, thrown eggs around the board, sliders, stool, tray, the
  // last ring's label and the score; what a round and its pause menu both show.
  void DrawField();
  // One frame of a target game; keyHelp adds the free game's two key lines.
  virtual void DrawTargetRound(int keyHelp);
  // The career game's end board; returns 1 once the player leaves it.
  virtual int ShowTargetSummary();
  // Hover and answer of the buy-eggs question, given this frame's click; 1 for "no".
  virtual int UpdateBuyEggsQuestion(int click);
  virtual void DrawBuyEggsQuestion();
  // After a 10: the banner, and on one of the first four eggs the board moves back.
  virtual void ShowGreatShot();
  // The rapid-fire gun game and its summary (minigames/gun_game.*).
  virtual void PlayZivodudGun();
  virtual int ShowGunSummary(int score, int thrown, int personalBest, int newPersonalBest, int newRecord);
  // The free game: sets of five eggs until Escape or the corner button.
  virtual void PlayFreeHit();
  // 1 "Quit to menu", 0 "Resume".
  virtual int ShowTargetPauseMenu();

  // What every game on the field loads when it starts and drops when it ends: the
  // board's picture and the nine pictures of prompts, dialog, banners and badge.
  void LoadGameImages();
  void ReleaseGameImages();
  void AddEggs(int count, int withSounds);
  // The cross-hair's aim point where the pointer is, and the pointer moved so that the
  // cross-hair is centred on it.
  void CentreCrossHairOnPointer();
  // The eggs in the air or down: behindBoard non-zero those that missed the board (drawn
  // before it), else the others (drawn after it). Eggs not yet thrown are not drawn.
  void DrawEggs(int behindBoard);

  TAimCursor aimCursor;
  TEggTray eggTray;
  TTargetBoard board;
  TTargetScene scene;
  TLevelTimer timer;   // the gun game's countdown
  TTargetMenuButton targetMenuButton;
  pf::ImageRef sliderImage;
  pf::ImageRef markerImage;
  TAimSlider scatterSlider;
  TAimSlider strengthSlider;
  TPowerBar heatBar;   // the gun's heat
  pf::ImageRef dialogFrameImage;
  pf::ImageRef yesImage;
  pf::ImageRef noImage;
  pf::ImageRef greatShotImage;
  pf::ImageRef newDistanceImage;
  pf::ImageRef aimPromptImage;
  pf::ImageRef strengthPromptImage;
  pf::ImageRef scatterPromptImage;
  pf::ImageRef badgeImage;
  std::vector<std::unique_ptr<TThrownEgg>> eggs;   // in throwing order
  int phase = 1;          // 1 aim, 2 strength, 3 scattering
  int thrown = 0;
  int lastResult = 0;     // the last landing's points; the ring label shows them
  int clickBlocked = 0;   // an egg was in the air in this frame
  int buyQuestionOpen = 0;
  int yesHovered = 0;
  int noHovered = 0;
  int eggPrice = 0;
  int gameTotal = 0;      // points of this game
  int showMenuButton = 0;
  int zezezUruBadges = 0;   // won in the whole career; the career runner keeps it in the profile

 private:
  // This frame's click for the three throw phases. A click while eggs are left is used
  // up here, thrown or refused (an egg in the air, the frame after a landing, the pause
  // asked for); returns the click when every egg is thrown, for the later readers.
  int TakeThrowClick(int click);
  void ThrowNextEgg();
  void UpdateSliders();
  // Landing and flight of every egg in the air, each landing's points counted once into
  // the score's total and the game total; in the career a 10 shows the great shot
  // first, and the points also go to the money. Returns how many eggs were in the air.
  int FlyEggs(int career);
  void DrawPrompt();
  // The great shot's and the new distance's banner, spun in over the frozen game.
  void SpinBanner(const pf::ImageRef& banner, int millis);
  void EndGame();

  // The board of the target and gun summaries, loaded at its first use and kept.
  const pf::ImageRef& SummaryBoard();
  // That board at (400, 310) at the alpha, "Hit the target" and "summary" on it from
  // titleY down; leaves the small font current for the lines below.
  void DrawSummaryHeading(float alpha, int titleY);

  // The boards of the summaries and the pause menu, loaded at first use and kept.
  pf::ImageRef summaryBoardImage;
  pf::ImageRef pauseBoardImage;
};

extern THitTheTarget* hitTheTarget;

/*
 * Advances and draws one frame of henhouse play by calling the global game objects' per-frame
 * methods in a fixed order, with the caller's optional hooks slotted in; ClearPlayLists empties
 * the per-level lists.
 */
#include "game/play_frame.h"

#include "game/break_effect.h"
#include "game/catcher.h"
#include "game/egg.h"
#include "game/egg_spawner.h"
#include "game/gutters.h"
#include "game/hen_house_anims.h"
#include "game/hen_house_background.h"
#include "game/lives.h"
#include "game/points_popup.h"
#include "game/score.h"

void PlayFrame(const TPlayFrameSteps& steps) {
  henHouseBackground->Draw(1);
  eggSpawner->Tick();
  score->Pulse();
  score->DrawScore(steps.scoreShown);
  // An unset hook is an empty std::function, and calling one throws std::bad_function_call, hence
  // each check.
  if (steps.afterScore) steps.afterScore();
  UpdateHenHouseAnimations();
  breakEffects->UpdateAll();
  catcher->HandleInput();
  catcher->Animate();
  catcher->DrawFigure();
  // Eggs are drawn over the boy and under the basket and the gutters.
  for (const TEggRef& egg : *eggList) {
    egg->Update();
    egg->Draw();
  }
  if (steps.afterEggs) steps.afterEggs();
  catcher->DrawBasket();
  if (steps.afterBasket) steps.afterBasket();
  gutters->Draw();
  if (steps.drawLives) lives->Draw();
  pointsPopup->Update();
}

void ClearPlayLists() {
  henAnimList->clear();
  eggList->clear();
  breakEffectList->clear();
}

// Stand-in: see level_goals.h.
#include "game/level_goals.h"

TLevelGoals* levelGoals = nullptr;

void TLevelGoals::DrawBoard() {
  boardAlpha += 0.1f;
  pf::set_alpha(boardAlpha);
  pf::draw_image(boardImage, 400, 300, 0);
}

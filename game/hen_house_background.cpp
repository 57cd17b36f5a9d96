/*
 * Loads the tiled henhouse picture once, then draws it from the top-left corner each frame after
 * resetting blend, rotation and scale.
 */
#include "game/hen_house_background.h"

THenHouseBackground* henHouseBackground = nullptr;

void THenHouseBackground::Load() { background = LoadTiledBackground(u"gfx/backgrounds/", u"kurnik2", u"png", 0); }

void THenHouseBackground::Draw(float alpha) {
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_rotation(0);
  pf::set_scale(1, 1);
  pf::set_alpha(alpha);
  DrawTiledBackground(background, 0, 0);
}

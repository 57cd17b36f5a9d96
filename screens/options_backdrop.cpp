/*
 * Loads the options backdrop and draws it over the start menu's sky and the shared cloud layer;
 * each draw also moves the clouds one update.
 */
#include "screens/options_backdrop.h"

#include "common/cloud_layer.h"
#include "screens/start_menu.h"

TiledBackground LoadOptionsBackdrop() {
  return LoadTiledBackground(u"gfx/backgrounds/", u"opcje", u"png", pf::IMG_MASKED);
}

void DrawOptionsBackdrop(const TiledBackground& frame) {
  pf::set_scale(1.5625, 1.171875);   // the 512 x 512 sky over 800 x 600
  pf::draw_image(skyImage, 0, 0, 0);
  pf::set_scale(1, 1);
  cloudLayer->UpdateAll();
  cloudLayer->DrawAll();
  DrawTiledBackground(frame, 0, 0);
}

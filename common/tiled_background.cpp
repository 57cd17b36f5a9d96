/*
 * Loads full-screen pictures as thirteen pieces whose files and places come from kTiledPieces,
 * draws them by walking the list and the table together, and runs fades that redraw the stretched
 * sky and the picture each frame at a rising or falling alpha. LoadTiledBackground keeps one list
 * entry per table row, even for a piece that failed to load, so entry k always pairs with row k in
 * DrawTiledBackground.
 */
#include "common/tiled_background.h"

#include "common/close_request.h"
#include "common/options_file.h"
#include "platform/files.h"
#include "platform/frame.h"
#include "platform/timebase.h"

pf::ImageRef skyImage;

const TiledPiece kTiledPieces[13] = {
    {u"512_1.", 0, 1, 0, 0, 0, 0},        // top-left 512 x 512
    {u"256_1.", 0, 1, 512, 0, 0, 0},      // right of it, upper
    {u"256_2.", 0, 1, 512, 256, 0, 0},    // right of it, lower
    {u"32_1.", 32, 16, 768, 0, 0, 32},    // right-hand column, 16 cells downward
    {u"32_2.", 0, 1, 768, 512, 0, 0},
    {u"32_3.", 0, 1, 768, 544, 0, 0},
    {u"64_1.", 64, 4, 0, 512, 64, 0},     // the 64-row strip below, in three parts
    {u"64_2.", 64, 4, 256, 512, 64, 0},
    {u"64_3.", 64, 4, 512, 512, 64, 0},
    {u"24_1.", 32, 16, 0, 576, 32, 0},    // the last 24 rows, cut in 32 x 32 cells
    {u"24_2.", 32, 4, 512, 576, 32, 0},
    {u"24_3.", 32, 4, 640, 576, 32, 0},
    {u"24_4.", 0, 1, 768, 576, 0, 0},
};

namespace {

pf::Text ChooseFile(const pf::Text& base) {
  pf::Text jpg = base + u"jpg";
  // A nonzero file type means the jpg exists; otherwise the png name is returned whether or not
  // that file exists.
  return pf::file_type(jpg) != 0 ? jpg : base + u"png";
}

// The sky stretched over the screen, then the picture, at the current alpha.
void DrawFadeFrame(const TiledBackground& background, int x, int y) {
  pf::clear_screen();
  // Stretches the 512 x 512 sky to 800 x 600 (512 x 1.5625 = 800, 512 x 1.171875 = 600); the scale
  // is reset before the pieces are drawn.
  pf::set_scale(1.5625, 1.171875);
  pf::draw_image(skyImage, 0, 0, 0);
  pf::set_scale(1, 1);
  DrawTiledBackground(background, x, y);
  pf::flip_frame(-1);
  EndOnCloseRequest();
}

}  // namespace

pf::ImageRef LoadImageJpgOrPng(const pf::Text& base, int flags) { return pf::load_image(ChooseFile(base), flags); }

pf::ImageRef LoadAnimImageJpgOrPng(const pf::Text& base, int cellWidth, int cellHeight, int firstCell,
                                   int cellCount, int flags) {
  return pf::load_anim_image(ChooseFile(base), cellWidth, cellHeight, firstCell, cellCount, flags);
}

TiledBackground LoadTiledBackground(const pf::Text& folder, const pf::Text& name, const pf::Text&, int flags) {
  TiledBackground pieces = pf::create_list<pf::ImageRef>();
  for (const TiledPiece& p : kTiledPieces) {
    pf::Text base = folder + name + u"/" + name + p.suffix;
    pieces->add_last(p.cellSize == 0 ? LoadImageJpgOrPng(base, flags)
                                      : LoadAnimImageJpgOrPng(base, p.cellSize, p.cellSize, 0, p.cells, flags));
  }
  return pieces;
}

void DrawTiledBackground(const TiledBackground& background, int x, int y) {
  if (!background) return;
  int k = 0;
  for (const pf::ImageRef& img : *background) {
    // A list longer than the table stops here, which keeps the kTiledPieces index in range.
    if (k == 13) break;
    const TiledPiece& p = kTiledPieces[k++];
    // k has already moved on, so a missing piece leaves the later pieces in their places.
    if (!img) continue;
    for (int cell = 0; cell < p.cells; ++cell) {
      // Cell n sits n steps further on; piece 3, for example, puts frames 0 to 15 at x 768, y 0,
      // 32, ... 480.
      pf::draw_image(img, x + p.x + cell * p.stepX, y + p.y + cell * p.stepY, p.cellSize == 0 ? 0 : cell);
    }
  }
}

void FadeInTiledBackground(const TiledBackground& background, int x, int y, float steps, int r, int g, int b) {
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_clear_color(r, g, b);
  // With steps 20, step is 5: alpha runs 0, 0.05, ... 0.95 over twenty frames, then is set to 1
  // below.
  float step = 100 / steps;
  float level = 0;
  while (level < 100) {
    pf::sleep_millis(1);
    pf::set_alpha(level / 100);
    DrawFadeFrame(background, x, y);
    level = level + step;
  }
  pf::set_alpha(1);
  pf::set_clear_color(0, 0, 0);
}

void FadeOutTiledBackground(const TiledBackground& background, int x, int y, float steps, int r, int g, int b,
                            const pf::ChannelRef& channel, float volumeFactor) {
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_clear_color(r, g, b);
  float step = 100 / steps;
  float level = 100;
  while (level > 0) {
    pf::sleep_millis(1);
    pf::set_alpha(level / 100);
    // For example, musicVol 0.5, factor 0.2 and level 50 give a channel volume of 0.05.
    if (channel) pf::set_channel_volume(channel, musicVol * volumeFactor * level / 100);
    DrawFadeFrame(background, x, y);
    level = level - step;
  }
  pf::set_alpha(1);
  pf::set_clear_color(0, 0, 0);
}

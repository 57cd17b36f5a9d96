// Full-screen pictures stored as 13 power-of-two pieces in fixed places, and the two
// fades of the start screen's picture over its sky.
#pragma once
#include <memory>
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/list.h"
#include "platform/text.h"

// The 13 pieces in drawing order; a piece that failed to load is null and is skipped.
using TiledBackground = std::shared_ptr<pf::List<pf::ImageRef>>;

// The start screen's sky, 512 x 512, drawn stretched to the whole screen behind the
// fades and the start menu; loaded with the start screen's pictures.
extern pf::ImageRef skyImage;

// base + "jpg" when that file exists, otherwise base + "png".
pf::ImageRef LoadImageJpgOrPng(const pf::Text& base, int flags);
pf::ImageRef LoadAnimImageJpgOrPng(const pf::Text& base, int cellWidth, int cellHeight, int firstCell,
                                   int cellCount, int flags);
// Piece k comes from folder + name + "/" + name + its suffix + "jpg" or "png"; the
// extension argument takes no part in the choice (a ".jpg" piece always wins).
TiledBackground LoadTiledBackground(const pf::Text& folder, const pf::Text& name, const pf::Text& extension,
                                    int flags);
// Draws the pieces with the caller's drawing state (colour, alpha, blend, transform).
void DrawTiledBackground(const TiledBackground& background, int x, int y);
// The sky and the picture fade in from the colour r, g, b over `steps` frames.
void FadeInTiledBackground(const TiledBackground& background, int x, int y, float steps, int r, int g, int b);
// The same, downward to the colour; a channel sinks from musicVol x volumeFactor with it.
void FadeOutTiledBackground(const TiledBackground& background, int x, int y, float steps, int r, int g, int b,
                            const pf::ChannelRef& channel, float volumeFactor);

// Where each piece lies: its file suffix, its cells (0 for a single image) and the
// place of its first cell; the cells follow to the right, or downward for piece 3.
struct TiledPiece {
  const char16_t* suffix;
  int cellSize;     // square cells; 0 when the piece is one image
  int cells;
  int x, y;
  int stepX, stepY;  // offset from one cell to the next
};
extern const TiledPiece kTiledPieces[13];

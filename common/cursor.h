// The game's own mouse pointer, drawn last by every screen, and the hover sound that
// buttons, shelves and selectors play through it.
#pragma once
#include "platform/audio.h"
#include "platform/draw.h"

// Hover ids: -1 the menu button, -2 the shop's second button, 0 and up a menu button's
// or shelf's index, 1 and 2 the start menu's selector groups; kNoHover is "no item".
constexpr int kNoHover = -999;

class TCursor {
 public:
  TCursor() = default;
  virtual ~TCursor() = default;
  virtual void Load();
  // Frame 0 at the mouse position, white, alpha blended, at (scale, scale).
  virtual void Draw(float scale, float alpha);
  // Plays the hover sound for a new id (or any id when forced) unless effects are silent.
  virtual void Hover(int id, int force);

  pf::ImageRef image;
  pf::SoundRef hoverSound;
  pf::ChannelRef channel;
  int lastHoverId = 0;   // items set it back to kNoHover when the mouse leaves them
};

extern TCursor* cursor;

// A pointer hit test: 1 when `pointerPicture`, drawn at the pointer, overlaps `picture`
// placed at (x, y), frame 0 of each, untransformed. When the pointer's picture did not
// load, the pointer's own point is tested instead, so that what it points at can still
// be chosen.
int PointerTouches(const pf::ImageRef& pointerPicture, const pf::ImageRef& picture, double x, double y);

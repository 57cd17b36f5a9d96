// The village shop between two career days: up to eight items on eight shelf places,
// drawn from a table of sixteen, sold for the player's money. Items give a one-day boost
// (extra time, cookies, a lucky clover, grain), a lasting one (dumb-bells), an extra life
// or a better hen for one of the four nests; the boosts are fields of the catcher.
#pragma once
#include <memory>
#include "common/tiled_background.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/list.h"
#include "platform/text.h"

// One item of the shop's table.
struct TTowar {
  pf::ImageRef image;    // handle at (0, height): it stands on its shelf point
  pf::ImageRef imageC;   // the glow drawn under it, same size and handle
  int price = 0;         // the base price
  pf::Text name;
  pf::Text imageFile;    // under gfx/sklep/
  pf::Text imageCFile;
  pf::Text description;
};

// One shelf place; (x, y) is where an item's bottom-left corner stands.
struct TPozycjaPolki {
  int x = 0, y = 0;
  int occupied = 0;
  int item = 0;      // index into the item table
  int price = 0;     // the price asked on this shelf
  int hovered = 0;
};

// The items, by their index in the table.
enum ShopItem {
  kExtraTime = 0,
  kCookies = 1,
  kExtraLife = 2,
  kLuckyClover = 3,
  kSmallDumbBells = 4,
  kAverageDumbBells = 5,
  kBigDumbBells = 6,
  kBigBrownHen = 7,
  kAverageBrownHen = 8,
  kSmallBrownHen = 9,
  kBigWhiteHen = 10,
  kAverageWhiteHen = 11,
  kSmallWhiteHen = 12,
  kGrain = 13,
  kSuperGrain = 14,
  kSecretGrain = 15,
};

class TShop {
 public:
  static constexpr int kItems = 16;
  static constexpr int kShelves = 8;

  TShop();   // reads the tables and loads the effects frame
  virtual ~TShop() = default;

  // One visit. `saved` holds the item numbers left on the shelves when the career was
  // saved at the shop (null on a normal visit: a new random assortment). Returns 0;
  // leaving through the menu button leaves its clicked flag set.
  virtual int Run(const std::shared_ptr<pf::List<pf::Text>>& saved);
  // The hen to offer, for the weaker side (brown nests 0 and 1, white nests 2 and 3).
  virtual int PickHenItem();
  // The bought hen goes into the weaker nest of its side.
  virtual void BuyHen(int item);
  virtual void NewAssortment();
  virtual void LoadImages();
  virtual void ReadTable();
  virtual void Draw();
  // -1: every shelf; otherwise that one.
  virtual void ClearShelves(int index);
  // The item on a free shelf at random, at its price (a clover at a price of its level);
  // nothing when every shelf is taken.
  virtual void PlaceItem(int item);
  // A free shelf drawn at random and marked taken; -1 when there is none.
  virtual int PickFreeShelf();
  virtual void HandleInput();
  // The hovered item, when the money reaches its price.
  virtual void Buy();
  // The row of owned boosts and hens at the top left.
  virtual void DrawEffects();
  // The second shelf of each pair moves beside the first one's item.
  virtual void PackPairs();
  // 1 when some nest holds less than a big hen, so a hen bought would change something.
  int CanImproveANest() const;

  TiledBackground background;
  pf::ImageRef descriptionFrame;
  pf::ImageRef nextImage;
  TTowar items[kItems];
  TPozycjaPolki shelves[kShelves];
  int hoveredItem = -1;
  int nextHovered = 0;
  int hoveredShelf = 0;
  int leave = 0;          // the next button was clicked
  int cloverLevel = 0;    // 1 to 3, drawn when a clover is put on a shelf
  int enterTime = 0;      // elapsed_millis() when the visit began
  pf::ImageRef effectsFrame;
  int henBought = 0;      // set by every hen bought; the career reads and clears it
  pf::SoundRef music;     // loaded at the first visit
  pf::ChannelRef musicChannelOfShop;
};

extern TShop* shop;

// The spare lives and their row of icons at the bottom right. A dropped good egg costs a
// life and its icon fades out; the game is lost when a good egg drops with none to spare.
#pragma once
#include <memory>
#include "game/saved_range.h"
#include "platform/draw.h"
#include "platform/list.h"

// The most lives a game holds, and so the most a player's file keeps: far above the three
// a game starts with and the one that each of a career's 37 shop visits can add.
constexpr int kMostLives = 99;
constexpr TSavedRange kLivesRange = {-1, kMostLives};   // -1: no game is saved

struct TLifeIcon {
  int x = 0;
  int y = 0;
  float alpha = 0;
  int fading = 0;
};

using TLifeIconRef = std::shared_ptr<TLifeIcon>;

// When a dropped good egg costs a life (and the icons are drawn).
enum class LivesMode {
  kUnset = 0,           // from creation until the first SetLives: as on a career day
  kAlwaysCounted = 1,   // set by SetLives
  kCareer = 2,          // set by the career day: from day 2 on; the tutorial days are free
};

class TLives {
 public:
  TLives();
  virtual ~TLives() = default;
  virtual void LoadImage();
  // n lives and exactly n icons (the icons of an earlier game are dropped first).
  virtual void SetLives(int n);
  virtual void AddLife();
  virtual void LoseLife();
  virtual void RemoveIcon(const TLifeIconRef& icon);
  virtual void Draw();
  virtual int IsDead();

  int lives = 0;
  pf::ImageRef lifeImage;
  std::shared_ptr<pf::List<TLifeIconRef>> icons;
  LivesMode mode = LivesMode::kUnset;

 private:
  bool Counted() const;
};

extern TLives* lives;

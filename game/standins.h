// Stand-ins for the game's objects that are not built yet: each holds the class, method
// and field names that the start-up and the main loop use, and does nothing. Whoever
// builds one of them deletes its block here and in standins.cpp, adds the real header
// and source, and adds the header to game/roles.h.
#pragma once
#include <memory>
#include "game/tiled_background.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/list.h"
#include "platform/text.h"

// The henhouse scene and the break effects are built; code that still reaches them
// through here keeps working.
#include "game/break_effect.h"
#include "game/hen_house_anims.h"
#include "game/hen_house_background.h"
#include "game/hen_house_sounds.h"

// The catcher is built (game/catcher.h); code that still reaches it through here keeps working.
#include "game/catcher.h"
// Classic mode's levels are built too (game/classic_levels.h).
#include "game/classic_levels.h"
// Career progression, the level goals and the standings are built too.
#include "game/career_progress.h"
#include "game/level_goals.h"
#include "game/standings.h"
// The target scene and its media are built (minigames/target_scene.h).
#include "minigames/target_scene.h"

// --- stand-in: RunCareer (replaced when the career season runner is built) ---
int RunCareer(int isNew);

// --- stand-in: TVillageMap (replaced when the village map is built) ---
class TVillageMap {
 public:
  TVillageMap();
  virtual ~TVillageMap() = default;
  // The village names, which the level summary reads.
  virtual void ReadNames();
  virtual void LoadImages();
  virtual void LoadSounds();

  pf::Text villageNames[20];   // by village index: day - 2, or day - 22 from day 22 on
};
extern TVillageMap* villageMap;

// --- stand-in: TShop (replaced when the shop is built) ---
class TShop {
 public:
  virtual ~TShop() = default;
  virtual void LoadImages();
};
extern TShop* shop;

// --- stand-in: THitTheTarget (replaced when the target games are built) ---
class THitTheTarget {
 public:
  virtual ~THitTheTarget() = default;
  virtual void PlayFreeHit();
  virtual void PlayZivodudGun();
};
extern THitTheTarget* hitTheTarget;

// --- stand-in: TThreeCups, RunFreeCups (replaced when the three cups are built) ---
class TThreeCups {
 public:
  virtual ~TThreeCups() = default;
  virtual void LoadSounds();
};
extern TThreeCups* threeCups;
void RunFreeCups();

// --- stand-in: TStoryBook (replaced when the story book is built) ---
class TStoryBook {
 public:
  virtual ~TStoryBook() = default;
};
extern TStoryBook* storyBook;

// --- stand-in: TCredits (replaced when the credits are built) ---
class TCredits {
 public:
  virtual ~TCredits() = default;
  virtual void Run();
};
extern TCredits* credits;

// --- stand-in: RunOptionsScreen (replaced when the options screen is built) ---
void RunOptionsScreen();

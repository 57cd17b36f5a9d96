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

// --- stand-in: TCareerProgress, TDaneLevelu, TSpeedBanner, LoadDayLengths (replaced when career progression is built) ---
class TCareerProgress {
 public:
  virtual ~TCareerProgress() = default;

  int day = 0;
  int row = 0;   // difficulty row: 0 easy, 1 medium, 2 hard
  int speedStep = 0;
  int stepStart = 0;
};
extern TCareerProgress* careerProgress;
class TDaneLevelu {
 public:
  int seconds = 0;
};
extern TDaneLevelu* dayLengths[42];
void LoadDayLengths();
class TSpeedBanner {
 public:
  virtual ~TSpeedBanner() = default;
};
extern TSpeedBanner* speedBanner;

// --- stand-in: RunCareer (replaced when the career season runner is built) ---
int RunCareer(int isNew);

// --- stand-in: TLevelGoals (replaced when the level goals are built) ---
// One day's goals at one difficulty; only the primary points are read so far.
class TCel {
 public:
  virtual ~TCel() = default;
  int primaryPoints = 0;
};
class TLevelGoals {
 public:
  virtual ~TLevelGoals() = default;
  // One frame of the goals board: its alpha raised by 0.1, the board at (400, 300).
  virtual void DrawBoard();

  TCel* goals[3][42] = {};   // [row][day]; null until the goal table is read
  float boardAlpha = 0;
  pf::ImageRef boardImage;
};
extern TLevelGoals* levelGoals;

// --- stand-in: TZawodnik, TStandings (replaced when the standings are built) ---
// Only the 22 rows' data that the player's file saves and loads.
class TZawodnik {
 public:
  virtual ~TZawodnik() = default;
  pf::Text name;
  int reserved = 0;
  int points = 0;
};
class TStandings {
 public:
  TStandings();
  virtual ~TStandings();
  TZawodnik* rows[22] = {};
};
extern TStandings* standings;

// --- stand-in: TVillageMap (replaced when the village map is built) ---
class TVillageMap {
 public:
  virtual ~TVillageMap() = default;
  virtual void LoadImages();
  virtual void LoadSounds();
};
extern TVillageMap* villageMap;

// --- stand-in: TShop (replaced when the shop is built) ---
class TShop {
 public:
  virtual ~TShop() = default;
  virtual void LoadImages();
};
extern TShop* shop;

// --- stand-in: target media (replaced when the target scene is built) ---
extern pf::ImageRef flightEggImage;
extern pf::ImageRef splatImage;
extern pf::ImageRef groundEggImage;
extern pf::SoundRef throwSound;
extern pf::SoundRef boardHitSound;
extern pf::SoundRef bullseyeSound;
extern pf::SoundRef grassHitSound;
extern pf::SoundRef hayHitSound;
extern pf::SoundRef poleHitSound;
extern pf::SoundRef missSound;
extern int flightHalfWidth, flightHalfHeight;
extern int splatHalfWidth, splatHalfHeight;
extern int groundHalfWidth, groundHalfHeight;

// --- stand-in: THitTheTarget (replaced when the target games are built) ---
class THitTheTarget {
 public:
  virtual ~THitTheTarget() = default;
  virtual void PlayFreeHit();
  virtual void PlayZivodudGun();
};
extern THitTheTarget* hitTheTarget;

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

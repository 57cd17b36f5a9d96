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

  // Day and row set, speed step 0; the real one also sets the spawner's parameters.
  virtual void StartDay(int day, int row);
  // The next day, never past 41.
  virtual void NextDay();
  virtual void SpeedTick();
  // 1 when the level score reaches the day's primary goal.
  virtual int GoalReached();

  int day = 0;
  int row = 0;   // difficulty row: 0 easy, 1 medium, 2 hard
  int speedStep = 0;
  int stepStart = 0;
  int backToShop = 0;   // the player left a lost day for the shop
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
  virtual void Start() {}
  virtual void Update() {}
};
// The level summary after a career day's clock ran out (stand-in: shows nothing).
int ShowLevelSummary();
extern TSpeedBanner* speedBanner;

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
  // Player in row 20, every row's points 0.
  virtual void Reset();
  TZawodnik* rows[22] = {};
  int playerRow = 20;
};
extern TStandings* standings;

// --- stand-in: TVillageMap (replaced when the village map is built) ---
class TVillageMap {
 public:
  virtual ~TVillageMap() = default;
  virtual void LoadImages();
  virtual void LoadSounds();
  int dayIndex = 0;   // the competition number minus 1: day - 2
};
extern TVillageMap* villageMap;
// The map before a competition day with the day's goals (stand-in: shows nothing).
int ShowCareerMap();

// --- stand-in: TShop (replaced when the shop is built) ---
struct TPozycjaPolki {
  int x = 0, y = 0;
  int occupied = 0;
  int item = 0;   // index into the sixteen items
  int price = 0;
};
class TShop {
 public:
  virtual ~TShop() = default;
  virtual void LoadImages();
  // One visit: the saved shelves when resuming at the shop, else a new assortment
  // (stand-in: leaves the shelves as they are).
  virtual int Run(const std::shared_ptr<pf::List<pf::Text>>& saved);
  TPozycjaPolki shelves[8];
  int henBought = 0;   // a hen was bought; the career shows the book of eggs next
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
  // The game after an even career day (stand-in: nothing is played).
  virtual void PlayCareerTarget();
  int zezezUruBadges = 0;   // won in the whole career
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
// The cups after an odd career day (stand-in: nothing is played).
int RunCareerCups();

// --- stand-in: TStoryBook (replaced when the story book is built) ---
class TStoryBook {
 public:
  virtual ~TStoryBook() = default;
  // A story chapter and/or the book of eggs (stand-in: shows nothing).
  virtual void ShowChapter(int chapter, int story, int bookOfEggs, const pf::Text& name);
};
extern TStoryBook* storyBook;

// --- stand-in: ShowInstructions (replaced when the instructions screen is built) ---
// Returns 0 when "Don't show again" was ticked, else 1 (stand-in: shows nothing, 1).
int ShowInstructions();

// --- stand-in: ShowCongratulations (replaced when the congratulation screens are built) ---
// reason 1 first place, 2 the first season done, 3 the career done (stand-in: nothing).
int ShowCongratulations(int reason);

// --- stand-in: TCredits (replaced when the credits are built) ---
class TCredits {
 public:
  virtual ~TCredits() = default;
  virtual void Run();
};
extern TCredits* credits;

// --- stand-in: RunOptionsScreen (replaced when the options screen is built) ---
void RunOptionsScreen();

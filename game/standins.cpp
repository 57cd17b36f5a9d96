// Stand-ins: see standins.h. Each block goes when its object is built.
#include "game/standins.h"

#include "platform/files.h"
#include "screens/options_file.h"

// --- stand-in: RunCareer (replaced when the career season runner is built) ---
int RunCareer(int) { return 0; }

// --- stand-in: TVillageMap (replaced when the village map is built) ---
TVillageMap* villageMap = nullptr;
TVillageMap::TVillageMap() { ReadNames(); }
void TVillageMap::ReadNames() {
  static const char16_t* const kNames[20] = {
      u"Smallville", u"Eggville",   u"Farmville", u"Bloomville", u"Gardenville", u"Chickenville", u"Sunflowerville",
      u"Potville",   u"Silverville", u"Bestville", u"Huntville",  u"Roseville",   u"Grassville",   u"Henville",
      u"Playville",  u"Catville",   u"Dogville",  u"Birdville",  u"Danville",    u"Pellanstown",
  };
  for (int i = 0; i < 20; ++i) villageNames[i] = kNames[i];
}
void TVillageMap::LoadImages() {}
void TVillageMap::LoadSounds() {}

// --- stand-in: TShop (replaced when the shop is built) ---
TShop* shop = nullptr;
void TShop::LoadImages() {}

// --- stand-in: THitTheTarget (replaced when the target games are built) ---
THitTheTarget* hitTheTarget = nullptr;
void THitTheTarget::PlayFreeHit() {}
void THitTheTarget::PlayZivodudGun() {}

// --- stand-in: TThreeCups, RunFreeCups (replaced when the three cups are built) ---
TThreeCups* threeCups = nullptr;
void TThreeCups::LoadSounds() {}
void RunFreeCups() {}

// --- stand-in: TStoryBook (replaced when the story book is built) ---
TStoryBook* storyBook = nullptr;

// --- stand-in: TCredits (replaced when the credits are built) ---
TCredits* credits = nullptr;
void TCredits::Run() {}

// --- stand-in: RunOptionsScreen (replaced when the options screen is built) ---
void RunOptionsScreen() {}

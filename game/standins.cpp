// Stand-ins: see standins.h. Each block goes when its object is built.
#include "game/standins.h"

#include "platform/files.h"
#include "screens/options_file.h"

// --- stand-in: TCareerProgress, TDaneLevelu, TSpeedBanner, LoadDayLengths (replaced when career progression is built) ---
TCareerProgress* careerProgress = nullptr;
TDaneLevelu* dayLengths[42] = {};
void LoadDayLengths() {}
TSpeedBanner* speedBanner = nullptr;

// --- stand-in: RunCareer (replaced when the career season runner is built) ---
int RunCareer(int) { return 0; }

// --- stand-in: TLevelGoals (replaced when the level goals are built) ---
TLevelGoals* levelGoals = nullptr;
void TLevelGoals::DrawBoard() {
  boardAlpha += 0.1f;
  pf::set_alpha(boardAlpha);
  pf::draw_image(boardImage, 400, 300, 0);
}

// --- stand-in: TZawodnik, TStandings (replaced when the standings are built) ---
TStandings* standings = nullptr;
TStandings::TStandings() {
  for (TZawodnik*& row : rows) row = new TZawodnik();
}
TStandings::~TStandings() {
  for (TZawodnik* row : rows) delete row;
}

// --- stand-in: TVillageMap (replaced when the village map is built) ---
TVillageMap* villageMap = nullptr;
void TVillageMap::LoadImages() {}
void TVillageMap::LoadSounds() {}

// --- stand-in: TShop (replaced when the shop is built) ---
TShop* shop = nullptr;
void TShop::LoadImages() {}

// --- stand-in: target media (replaced when the target scene is built) ---
pf::ImageRef flightEggImage;
pf::ImageRef splatImage;
pf::ImageRef groundEggImage;
pf::SoundRef throwSound;
pf::SoundRef boardHitSound;
pf::SoundRef bullseyeSound;
pf::SoundRef grassHitSound;
pf::SoundRef hayHitSound;
pf::SoundRef poleHitSound;
pf::SoundRef missSound;
int flightHalfWidth = 0, flightHalfHeight = 0;
int splatHalfWidth = 0, splatHalfHeight = 0;
int groundHalfWidth = 0, groundHalfHeight = 0;

// --- stand-in: THitTheTarget (replaced when the target games are built) ---
THitTheTarget* hitTheTarget = nullptr;
void THitTheTarget::PlayFreeHit() {}
void THitTheTarget::PlayZivodudGun() {}

// --- stand-in: TStoryBook (replaced when the story book is built) ---
TStoryBook* storyBook = nullptr;

// --- stand-in: TCredits (replaced when the credits are built) ---
TCredits* credits = nullptr;
void TCredits::Run() {}

// --- stand-in: RunOptionsScreen (replaced when the options screen is built) ---
void RunOptionsScreen() {}

// Stand-ins: see standins.h. Each block goes when its object is built.
#include "game/standins.h"

#include "platform/files.h"

// --- stand-in: TPlayerProfile (replaced when the player profile is built) ---
TPlayerProfile* profile = nullptr;
TPlayerProfile::TPlayerProfile(const pf::Text& folder) : folder(folder + u"/") {}
int TPlayerProfile::LoadProfile(const pf::Text&) { return 0; }
void TPlayerProfile::ListPlayerNames() {}

// --- stand-in: THighScores (replaced when the high scores are built) ---
THighScores* highScores = nullptr;
void THighScores::LoadBackground() {}
int THighScores::LoadHighScores(const pf::Text&) { return 0; }
void THighScores::ShowHighScores() {}

// --- stand-in: TEgg, TOffset, TEggKinds, TGutters, eggList (replaced when the eggs are built) ---
std::shared_ptr<pf::List<TEgg*>> eggList;
TOffset* bigEggOffsets[72] = {};
TOffset* smallEggOffsets[72] = {};
TEggKinds* eggKinds = nullptr;
void TEggKinds::Load() {}
TGutters* gutters = nullptr;
void TGutters::ResetGutterCounts() {}

// --- stand-in: TEggSpawner (replaced when the egg spawner is built) ---
TEggSpawner* eggSpawner = nullptr;

// --- stand-in: TCatcher (replaced when the catcher is built) ---
TCatcher* catcher = nullptr;
void TCatcher::LoadPaths() {}
void TCatcher::LoadImages() {}
void TCatcher::HensAllBig() {}

// --- stand-in: TBreakEffect, TEffectImages, breakEffectList (replaced when the break effects are built) ---
TBreakEffect* breakEffects = nullptr;
std::shared_ptr<pf::List<TBreakEffect*>> breakEffectList;
TEffectImages* effectImages = nullptr;
void TEffectImages::Load() {}

// --- stand-in: TScore, TLevelTimer (replaced when the score and level timer are built) ---
TScore* score = nullptr;
void TScore::LoadDigits() {}
void TScore::ResetAll() {}
TLevelTimer* levelTimer = nullptr;

// --- stand-in: TLives, TBasketCounter, TPointsPopup (replaced when lives, basket counter and popup are built) ---
TLives* lives = nullptr;
void TLives::LoadImage() {}
void TLives::SetLives(int) {}
TBasketCounter* basketCounter = nullptr;
TPointsPopup* pointsPopup = nullptr;

// --- stand-in: THenHouseBackground, THenHouseSounds, THenHouseAnims, henAnimList (replaced when the henhouse scene is built) ---
THenHouseBackground* henHouseBackground = nullptr;
void THenHouseBackground::Load() {}
THenHouseSounds* henHouseSounds = nullptr;
void THenHouseSounds::Load() {}
THenHouseAnims* henHouseAnims = nullptr;
void THenHouseAnims::Load() {}
std::shared_ptr<pf::List<THenAnimInstance*>> henAnimList;

// --- stand-in: TClassicLevels, RunClassic, PlayFreeEggs (replaced when classic mode is built) ---
TClassicLevels* classicLevels = nullptr;
void TClassicLevels::LoadImages() {}
void TClassicLevels::LoadMusic(int) {}
void TClassicLevels::SetLevel(int n) { level = n; }
void RunClassic(int) {}
void PlayFreeEggs() {}

// --- stand-in: TCareerProgress, TDaneLevelu, TSpeedBanner, LoadDayLengths (replaced when career progression is built) ---
TCareerProgress* careerProgress = nullptr;
TDaneLevelu* dayLengths[42] = {};
void LoadDayLengths() {}
TSpeedBanner* speedBanner = nullptr;

// --- stand-in: RunCareer (replaced when the career season runner is built) ---
int RunCareer(int) { return 0; }

// --- stand-in: TLevelGoals (replaced when the level goals are built) ---
TLevelGoals* levelGoals = nullptr;

// --- stand-in: TStandings (replaced when the standings are built) ---
TStandings* standings = nullptr;

// --- stand-in: TVillageMap (replaced when the village map is built) ---
TVillageMap* villageMap = nullptr;
void TVillageMap::LoadImages() {}
void TVillageMap::LoadSounds() {}

// --- stand-in: TShop (replaced when the shop is built) ---
TShop* shop = nullptr;
void TShop::LoadImages() {}

// --- stand-in: TContinueDialog (replaced when the continue dialog is built) ---
void TContinueDialog::Draw() {}
void TContinueDialog::SetDifficulties(int, int) {}
int TContinueDialog::Update() { return 0; }

// --- stand-in: TPlayersPanel, LoadLastPlayerName, SaveLastPlayerName (replaced when the players panel is built) ---
TPlayersPanel* playersPanel = nullptr;
TPlayersPanel::TPlayersPanel(TPlayerProfile* profile) : profile(profile) {}
void TPlayersPanel::Draw() {}
int TPlayersPanel::Update() { return busy; }
pf::Text LoadLastPlayerName() { return u""; }
void SaveLastPlayerName(const pf::Text& name) {
  pf::StreamRef f = pf::write_file(u"data/profiles.ini");
  pf::write_line(f, name);
  pf::close_file(f);
}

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

// Stand-ins: see standins.h. Each block goes when its object is built.
#include "game/standins.h"

#include "game/score.h"
#include "platform/files.h"
#include "screens/options_file.h"

// --- stand-in: TCareerProgress, TDaneLevelu, TSpeedBanner, LoadDayLengths (replaced when career progression is built) ---
TCareerProgress* careerProgress = nullptr;
void TCareerProgress::StartDay(int d, int r) {
  day = d;
  row = r;
  speedStep = 0;
}
void TCareerProgress::NextDay() {
  if (day < 41) day += 1;
  speedStep = 0;
}
void TCareerProgress::SpeedTick() {}
int TCareerProgress::GoalReached() {
  int goal = 0;
  if (levelGoals && row >= 0 && row < 3 && day >= 0 && day < 42 && levelGoals->goals[row][day])
    goal = levelGoals->goals[row][day]->primaryPoints;
  return score->levelScore >= goal ? 1 : 0;
}
int ShowLevelSummary() { return 0; }
TDaneLevelu* dayLengths[42] = {};
void LoadDayLengths() {}
TSpeedBanner* speedBanner = nullptr;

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
void TStandings::Reset() {
  playerRow = 20;
  for (TZawodnik* row : rows) row->points = 0;
}

// --- stand-in: TVillageMap (replaced when the village map is built) ---
TVillageMap* villageMap = nullptr;
void TVillageMap::LoadImages() {}
void TVillageMap::LoadSounds() {}
int ShowCareerMap() { return 0; }

// --- stand-in: TShop (replaced when the shop is built) ---
TShop* shop = nullptr;
void TShop::LoadImages() {}
int TShop::Run(const std::shared_ptr<pf::List<pf::Text>>&) { return 0; }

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
void THitTheTarget::PlayCareerTarget() {}

// --- stand-in: TThreeCups, RunFreeCups (replaced when the three cups are built) ---
TThreeCups* threeCups = nullptr;
void TThreeCups::LoadSounds() {}
void RunFreeCups() {}
int RunCareerCups() { return 0; }

// --- stand-in: TStoryBook (replaced when the story book is built) ---
TStoryBook* storyBook = nullptr;
void TStoryBook::ShowChapter(int, int, int, const pf::Text&) {}

// --- stand-in: ShowInstructions (replaced when the instructions screen is built) ---
int ShowInstructions() { return 1; }

// --- stand-in: ShowCongratulations (replaced when the congratulation screens are built) ---
int ShowCongratulations(int) { return 0; }

// --- stand-in: TCredits (replaced when the credits are built) ---
TCredits* credits = nullptr;
void TCredits::Run() {}

// --- stand-in: RunOptionsScreen (replaced when the options screen is built) ---
void RunOptionsScreen() {}

#include "modes/career_season.h"

#include "common/menu_button.h"
#include "common/tiled_background.h"
#include "common/title_music.h"
#include "game/career_progress.h"
#include "game/catcher.h"
#include "game/last_player_file.h"
#include "game/level_timer.h"
#include "game/lives.h"
#include "game/profile.h"
#include "game/score.h"
#include "game/session_flags.h"
#include "game/standings.h"
#include "minigames/hit_the_target.h"
#include "minigames/three_cups_runs.h"
#include "modes/career_day.h"
#include "modes/career_fields.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "screens/congratulations.h"
#include "screens/instructions.h"
#include "screens/shop.h"
#include "screens/start_menu.h"
#include "screens/story_book.h"
#include "screens/village_map.h"

namespace {

constexpr int kLastDay = 41;
constexpr int kSecondSeasonDay = 22;  // the first day of the second season
constexpr int kLastDayOfFirstSeason = 21;
constexpr int kStartLives = 3;

// The congratulations' reasons.
constexpr int kFirstPlace = 1;
constexpr int kFirstSeasonDone = 2;
constexpr int kCareerDone = 3;

// The story chapters of the season.
constexpr int kChapterBeforeDay0 = 0;
constexpr int kChapterBeforeDay1 = 1;
constexpr int kChapterAfterDay1 = 2;
constexpr int kChapterBeforeDay6 = 3;
constexpr int kChapterBeforeDay12 = 4;
constexpr int kChapterAfterFirstSeason = 5;

const pf::Text kNoName;

bool Quit() { return menuButton->clicked != 0; }

// After a step the run ends on a quit, or when the lives are gone.
bool RunEnds() { return lives->IsDead() != 0 || Quit(); }

// The day's clock and score: the saved ones while a continued career resumes a step, a
// fresh day otherwise.
int DayClock(int phase) { return phase != kPhasePlaying ? profile->karieraCzas : kFreshDay; }
int DayScore(int phase) { return phase != kPhasePlaying ? profile->kurnikLocalPoints : kFreshDay; }

// A tutorial or competition day saved with its clock run out was judged and passed
// already: resuming it goes on with the step after it instead of judging it again.
bool SavedDayPassed(int phase) {
  return (phase == kPhaseTutorialDay || phase == kPhaseCompetition) && profile->karieraCzas == 0;
}

void SetMapDay() {
  // The map shows competitions 1 to 40; on the tutorial days it is not shown.
  const int index = careerProgress->day - 2;
  villageMap->dayIndex = index < 0 ? 0 : index;
}

int StartNewCareer() {
  standings->Reset();
  villageMap->dayIndex = 0;
  careerProgress->StartDay(0, RowOf(CurrentDifficulty()));
  score->ResetAll();
  lives->SetLives(kStartLives);
  for (int& flag : catcher->regularHenFlags) flag = 1;
  catcher->dumbBellFactor = 0;
  catcher->HensAllSmall();
  catcher->ClearShopEffects();
  hitTheTarget->zezezUruBadges = 0;
  profile->zawartoscKurnika->clear();
  return kPhasePlaying;
}

// After the last day: no career is left to continue, and the run ends after this pass.
void FinishCareer() {
  lives->lives = -1;
  SaveCareerCheckpoint(kPhaseMap, 0);
  menuButton->clicked = 1;
  EnterCareerHighScore();
  careerScreens.ShowCongratulations(kCareerDone);
}

// Days 0 and 1, each with its story; returns the phase to go on with.
int PlayTutorialDays(int phase) {
  if (careerProgress->day == 0) {
    if (!SavedDayPassed(phase)) {
      careerScreens.ShowChapter(kChapterBeforeDay0, 1, 0, kNoName);
      if (profile->instrukcja == 1) profile->instrukcja = careerScreens.ShowInstructions();
      else pf::stop_channel(musicChannel);   // the book's music that chapter 0 leaves playing
      careerScreens.PlayCareerDay(1, DayClock(phase), DayScore(phase));
      SaveCareerCheckpoint(kPhaseTutorialDay, 0);
    }
    if (!Quit()) {
      careerProgress->NextDay();
      phase = kPhasePlaying;
    }
  }
  if (careerProgress->day == 1 && !Quit()) {
    if (!SavedDayPassed(phase)) {
      careerScreens.ShowChapter(kChapterBeforeDay1, 1, 1, kNoName);
      careerScreens.PlayCareerDay(2, DayClock(phase), DayScore(phase));
      SaveCareerCheckpoint(kPhaseTutorialDay, 0);
    }
    if (!Quit()) {
      careerProgress->NextDay();
      phase = kPhasePlaying;
      SetMapDay();
      careerScreens.ShowChapter(kChapterAfterDay1, 1, 0, kNoName);
    }
  }
  return phase;
}

// One competition day from the map to the shop before the next; false when the run ends.
bool PlayCompetitionDay(int& phase) {
  const int day = careerProgress->day;
  const bool resumedPassedDay = SavedDayPassed(phase);
  // The second season's standings begin; never on a resume that would wipe the day's
  // results or name the wrong leader of the first season.
  if (day == kSecondSeasonDay && (phase == kPhasePlaying || phase == kPhaseMap)) standings->Reset();

  if (phase == kPhasePlaying || phase == kPhaseMap) {
    if (shop->henBought) {
      careerScreens.ShowChapter(day, 0, 1, kNoName);   // the book of eggs alone
      shop->henBought = 0;
    }
    if (day == 6) careerScreens.ShowChapter(kChapterBeforeDay6, 1, 0, kNoName);
    if (day == 12) careerScreens.ShowChapter(kChapterBeforeDay12, 1, 0, kNoName);
    careerScreens.ShowCareerMap();
    SaveCareerCheckpoint(kPhaseMap, 0);
    SaveLastPlayerName(profile->nazwaGracza);
    if (RunEnds()) return false;
    phase = kPhasePlaying;
  }

  if (phase == kPhasePlaying || phase == kPhaseCompetition) {
    if (resumedPassedDay) {
      phase = kPhasePlaying;
    } else {
      careerScreens.PlayCareerDay(0, DayClock(phase), DayScore(phase));
      if (RunEnds()) return false;
      SaveCareerCheckpoint(kPhaseCompetition, 0);
      phase = careerProgress->backToShop ? kPhaseShop : kPhasePlaying;
    }
    if (day >= kLastDay) FinishCareer();
  }

  if (phase == kPhasePlaying || phase == kPhaseMiniGame) {
    if (phase == kPhasePlaying && standings->playerRow == 1) careerScreens.ShowCongratulations(kFirstPlace);
    if (day != kLastDayOfFirstSeason && day != kLastDay) {
      if (day % 2 == 1) careerScreens.RunCareerCups();
      else careerScreens.PlayCareerTarget();
    }
    SaveCareerCheckpoint(kPhaseMiniGame, 0);
    if (RunEnds()) return false;
    phase = kPhasePlaying;
  }

  if (phase == kPhasePlaying) {
    catcher->ClearShopEffects();   // the one-day boosts end with the day
    careerProgress->NextDay();
    SetMapDay();
  }

  if (phase == kPhasePlaying || phase == kPhaseShop) {
    const int next = careerProgress->day;
    if (next != kSecondSeasonDay && next != kLastDay)
      careerScreens.RunShop(phase != kPhasePlaying ? profile->zawartoscKurnika : nullptr);
    SaveCareerCheckpoint(kPhaseShop, 1);
    if (RunEnds()) return false;
    phase = kPhasePlaying;
    if (next == kSecondSeasonDay) {
      careerScreens.ShowChapter(kChapterAfterFirstSeason, 1, 0, standings->rows[1]->name);
      careerScreens.ShowCongratulations(kFirstSeasonDone);
    }
  }
  return !Quit();
}

}  // namespace

TCareerScreens DefaultCareerScreens() {
  TCareerScreens s;
  s.ShowChapter = [](int chapter, int story, int bookOfEggs, const pf::Text& name) {
    storyBook->ShowChapter(chapter, story, bookOfEggs, name);
  };
  s.ShowInstructions = [] { return ShowInstructions(); };
  s.ShowCareerMap = [] { ShowCareerMap(); };
  s.PlayCareerDay = [](int mode, int time, int startScore) { PlayCareerDay(mode, time, startScore); };
  s.PlayCareerTarget = [] { hitTheTarget->PlayCareerTarget(); };
  s.RunCareerCups = [] { RunCareerCups(); };
  s.RunShop = [](const std::shared_ptr<pf::List<pf::Text>>& saved) { shop->Run(saved); };
  s.ShowCongratulations = [](int reason) { ShowCongratulations(reason); };
  return s;
}

TCareerScreens careerScreens = DefaultCareerScreens();

int SaveCareerCheckpoint(int phase, int withShop) {
  for (const TCareerField& f : CareerFields()) f.pair(*profile).Save();
  // Where the day resumes: the step, and the clock and level score that only a day resumed
  // on them reads back (DayClock, DayScore); the running game never takes them back.
  profile->karieraOstatniPodetap = phase;
  profile->karieraCzas = levelTimer->seconds;
  profile->kurnikLocalPoints = score->levelScore;
  if (withShop) {
    profile->zawartoscKurnika->clear();
    for (const TPozycjaPolki& shelf : shop->shelves) {
      if (shelf.occupied) profile->zawartoscKurnika->add_last(pf::int_to_text(shelf.item));
    }
  }
  profile->SaveProfile();
  return 0;
}

int ContinueCareer() {
  for (const TCareerField& f : CareerFields()) f.pair(*profile).Resume();
  score->PulseInit();
  // The copied day and row bring their tables into the spawner, the lives their icons.
  careerProgress->StartDay(careerProgress->day, careerProgress->row);
  lives->SetLives(lives->lives);
  SetMapDay();
  return profile->karieraOstatniPodetap;
}

int RunCareer(int isNew) {
  pf::flush_mouse();
  pf::flush_keys();
  showHighScoresFlag.reset();
  menuButton->clicked = 0;
  FadeOutTiledBackground(startBackground, 0, 0, 15, 255, 255, 255, musicChannel, 0.2f);
  StopTitleMusic();
  pf::clear_list(*lives->icons);
  // A damaged saved career must not index the day tables: it counts as none.
  if (isNew == 0 && profile->HasSavedCareer() == 0) isNew = 1;
  int phase = isNew ? StartNewCareer() : ContinueCareer();

  phase = PlayTutorialDays(phase);
  if (!Quit()) {
    while (PlayCompetitionDay(phase)) {
    }
  }
  pf::flush_keys();
  pf::flush_mouse();
  return 0;
}

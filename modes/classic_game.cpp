#include "modes/classic_game.h"

#include <algorithm>
#include <array>

#include "common/close_request.h"
#include "common/fonts.h"
#include "common/menu_button.h"
#include "common/text_drawing.h"
#include "common/title_music.h"
#include "game/catcher.h"
#include "game/classic_levels.h"
#include "game/egg_spawner.h"
#include "game/gutters.h"
#include "game/hen_house_anims.h"
#include "game/high_scores.h"
#include "game/level_timer.h"
#include "game/lives.h"
#include "game/play_frame.h"
#include "game/points_popup.h"
#include "game/profile.h"
#include "game/score.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "screens/play_overlays.h"
#include "screens/start_menu.h"

namespace {

constexpr int kKeySpace = pf::VK_SPACE;
constexpr int kKeyEscape = pf::VK_ESCAPE;
constexpr int kKeyP = pf::VK_P;
constexpr int kStartLives = 3;

// The henhouse's own animations that both loops start, besides the nests' hens.
constexpr int kSceneAnimations[] = {13, 14, 15, 16, 19};

// The hens of one size, one in each nest, in the order of their ids: the order their
// animations start and draw their first waits in.
std::array<int, 4> HensOfSize(HenSize size) {
  std::array<int, 4> ids{};
  for (int nest = 0; nest < 4; ++nest) ids[nest] = NestHenId(nest, size);
  std::sort(ids.begin(), ids.end());
  return ids;
}

// What both loops do before their first frame: music, the boy, the spawner in classic
// mode and a level clock that never runs down (it is started but never ticked).
void StartPlay() {
  pointsPopup->Hide();
  classicLevels->PlayMusic();
  catcher->Reset();
  catcher->WarmUp();
  eggSpawner->mode = PlayMode::kClassic;
  levelTimer->Start(180);
}

// Ready-go, then play resumes with the clock's next second a full second away.
void ShowReadyGoAndResume() {
  menuButton->Place(0);
  ShowReadyGo(PlayMode::kClassic, 0);
  // The pointer may have moved during the overlay; the boy must not read that as a move.
  catcher->Recentre();
  levelTimer->Resume();
}

// P pauses. Leaving the pause through its menu button sets the quit request, which
// these loops do not act on: it is cleared so that it cannot reach the next screen.
void PauseOnP() {
  if (pf::key_hit(kKeyP) == 0) return;
  PauseGame(PlayMode::kClassic);
  menuButton->clicked = 0;
}

}  // namespace

void RunClassic(int isNew) {
  StopTitleMusic();
  catcher->HensAllBig();
  // A damaged saved game must not index the level tables: it counts as none.
  if (isNew == 0 && profile->HasSavedClassicGame() == 0) isNew = 1;
  classicLevels->row = isNew ? RowOf(CurrentDifficulty()) : profile->klasycznyPoziom;
  gutters->ResetGutterCounts();
  score->ResetAll();
  if (isNew) {
    classicLevels->SetLevel(0);
    lives->SetLives(kStartLives);
  } else {
    score->total = profile->klasycznyIloscPunktow;
    lives->SetLives(profile->klasycznyIloscZyc);
    classicLevels->SetLevel(profile->klasycznyEtap);
  }

  const int lost = PlayClassicGame(isNew ? -1 : profile->klasycznyIloscPunktow);

  if (score->total > profile->klasycznyIloscPunktowMax) profile->klasycznyIloscPunktowMax = score->total;
  profile->klasycznyIloscPunktow = score->total;
  profile->klasycznyIloscZyc = lost ? -1 : lives->lives;   // -1: nothing to continue
  profile->klasycznyEtap = classicLevels->level;
  profile->klasycznyPoziom = classicLevels->row;
  profile->SaveProfile();
  PlayTitleMusic();
}

int PlayClassicGame(int continuedFrom) {
  for (int id : kSceneAnimations) henHouseAnims->StartAnimation(id, 0);
  for (int id : HensOfSize(kAverageHen)) henHouseAnims->StartAnimation(id, 0);
  StartPlay();
  ShowReadyGoAndResume();

  int ended = 0;
  int lost = 0;
  TPlayFrameSteps steps;
  steps.scoreShown = 1;
  steps.afterEggs = [&ended, &lost] {
    // Space skips to the next level.
    if (pf::key_hit(kKeySpace) > 0) classicLevels->NextLevel();
    if (pf::key_hit(kKeyEscape) > 0 && ShowPauseMenu(PauseMenuKind::kClassic) != PauseMenuAnswer::kResume) ended = 1;
    if (lives->IsDead()) {
      ended = 1;
      lost = 1;
    }
  };
  steps.afterBasket = [] { classicLevels->DrawHud(); };
  while (ended == 0) {
    PlayFrame(steps);
    PauseOnP();
    if (classicLevels->GoalReached()) classicLevels->NextLevel();
    pf::flip_frame(-1);
    EndOnCloseRequest();
  }

  // The score goes into the table of the difficulty that was played, which for a
  // continued game is the saved one, not the one the start menu shows.
  if (score->total > 0) {
    const Difficulty played = DifficultyOf(classicLevels->row);
    if (continuedFrom >= 0) {
      highScores->ReplaceScore(profile->nazwaGracza, continuedFrom, score->total, ScoreTableKind::kClassic, played);
    } else {
      highScores->InsertScore(profile->nazwaGracza, score->total, ScoreTableKind::kClassic, played);
    }
    highScores->SaveHighScores(u"data/hiscores.dat");
  }
  if (lost) ShowGameStatistics(PlayMode::kClassic);
  ClearPlayLists();
  classicLevels->StopMusic();
  pf::flush_mouse();
  return lost;
}

void PlayFreeEggs() {
  for (int id : HensOfSize(kBigHen)) henHouseAnims->StartAnimation(id, 0);
  for (int id : kSceneAnimations) henHouseAnims->StartAnimation(id, 0);
  StartPlay();
  pf::set_image_font(font16);
  ShowReadyGoAndResume();

  TPlayFrameSteps steps;
  steps.scoreShown = 0;
  steps.afterBasket = [] { classicLevels->DrawHud(); };
  steps.drawLives = 0;   // Free Eggs has no lives
  while (pf::key_hit(kKeyEscape) == 0) {
    PlayFrame(steps);
    pf::set_scale(1, 1);
    pf::set_alpha(1);
    DrawShadowText(u"Space: level up", 30, 540, nullptr, ALIGN_LEFT, 255, 255, 255);
    DrawShadowText(u"Ctrl: level down", 30, 560, nullptr, ALIGN_LEFT, 255, 255, 255);
    // Levels by hand, without the banner.
    if (pf::key_hit(kKeySpace) > 0 && classicLevels->level < TClassicLevels::kLevels - 1) {
      classicLevels->level = classicLevels->level + 1;
      classicLevels->ApplyToSpawner();
    }
    if ((pf::key_hit(pf::VK_LCONTROL) > 0 || pf::key_hit(pf::VK_RCONTROL) > 0) && classicLevels->level > 0) {
      classicLevels->level = classicLevels->level - 1;
      classicLevels->ApplyToSpawner();
    }
    PauseOnP();
    EndOnCloseRequest();
    pf::flip_frame(-1);
  }

  ShowGameStatistics(PlayMode::kClassic);
  ClearPlayLists();
  pf::flush_keys();
  classicLevels->StopMusic();
}

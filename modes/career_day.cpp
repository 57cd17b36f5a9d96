#include "modes/career_day.h"

#include "common/close_request.h"
#include "common/effect_sound.h"
#include "common/fonts.h"
#include "common/menu_button.h"
#include "common/options_file.h"
#include "common/text_drawing.h"
#include "common/title_music.h"
#include "game/break_effect.h"
#include "game/career_progress.h"
#include "game/catcher.h"
#include "game/classic_levels.h"
#include "game/egg.h"
#include "game/egg_spawner.h"
#include "game/gutters.h"
#include "game/hen_house_anims.h"
#include "game/high_scores.h"
#include "game/level_goals.h"
#include "game/level_timer.h"
#include "game/lives.h"
#include "game/play_frame.h"
#include "game/points_popup.h"
#include "game/profile.h"
#include "game/score.h"
#include "game/session_flags.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/timebase.h"
#include "screens/level_summary.h"
#include "screens/play_overlays.h"

namespace {

constexpr int kKeySpace = pf::VK_SPACE;
constexpr int kKeyEscape = pf::VK_ESCAPE;
constexpr int kKeyP = 80;
constexpr int kLostAttemptPenalty = 25000;
constexpr int kLastTutorialDay = 1;

// "Well done!" grows from half size over the henhouse once the last eggs are gone; its
// cheer plays once a day, and a retry neither plays it again nor shows the picture (its
// alpha has run out).
struct WellDone {
  pf::SoundRef sound;
  pf::ImageRef image;
  int started = 0;
  float scale = 0.5f;
  float alpha = 0;

  void Load() {
    sound = pf::load_sound(u"sfx/inne/welldone1.ogg", false);
    image = pf::load_image(u"gfx/inne/well-done.png", pf::IMG_AUTO);
    pf::mid_handle_image(image);
  }

  void Frame() {
    if (started == 0) {
      started = 1;
      // The henhouse music steps back to half its level for the rest of the day.
      pf::set_channel_volume(musicChannel, 0.2f * musicVol * 0.5f);
      pf::ChannelRef cheer;
      PlayEffect(cheer, sound);
    }
    if (scale >= 1) alpha -= 0.025f;
    else alpha += 0.05f;
    scale += 0.0125f;
    pf::set_blend(pf::BLEND_ALPHA);
    pf::set_rotation(0);
    pf::set_alpha(alpha);   // the drawing layer clamps it to 0..1
    pf::set_scale(scale, scale);
    pf::draw_image(image, 400, 250, 0);
  }
};

bool TutorialDay() { return careerProgress->day <= kLastTutorialDay; }

// A lost attempt: game-over, the high-score entry, the penalties, and the player's choice.
// Returns the failure menu's answer.
PauseMenuAnswer LoseAttempt() {
  ShowGameOver(PlayMode::kCareer);
  const int entry = EnterCareerHighScore();
  if (entry > -1) ShowNewHiscore(PlayMode::kCareer, entry);
  pf::clear_list(*lives->icons);
  eggList->clear();
  breakEffectList->clear();
  lives->SetLives(profile->karieraIloscZycNaStarcie);
  ChargeLostAttempt();
  careerProgress->speedStep = 0;
  return ShowPauseMenu(ShopBeforeDay(careerProgress->day) ? PauseMenuKind::kLostDay : PauseMenuKind::kLostDayNoShop);
}

}  // namespace

int ShopBeforeDay(int day) { return (day >= 3 && day <= 21) || (day >= 23 && day <= 40) ? 1 : 0; }

int CareerDayGoalPoints() {
  const TCel* goal = levelGoals->CurrentGoal();
  return goal ? goal->primaryPoints : 0;
}

int EnterCareerHighScore() {
  if (score->total <= 0) return -1;
  // A continued career goes into the table of its own difficulty, whatever the start
  // menu shows now, and the high-score screen opens on that table.
  const Difficulty difficulty = DifficultyOf(careerProgress->row);
  const int entry = highScores->InsertScore(profile->nazwaGracza, score->total, ScoreTableKind::kCareer, difficulty);
  highScores->SaveHighScores(u"data/hiscores.dat");
  if (entry > -1) showHighScoresFlag = difficulty;
  return entry;
}

void ChargeLostAttempt() {
  score->money -= score->levelScore;
  score->total -= score->levelScore + kLostAttemptPenalty;
  if (score->total < 0) score->total = 0;
  if (score->money < 0) score->money = 0;
  score->levelScore = 0;
}

int PlayCareerDay(int mode, int time, int startScore) {
  WellDone wellDone;
  wellDone.Load();
  int quit = 0;
  int finished = 0;
  profile->karieraIloscZycNaStarcie = lives->lives;
  classicLevels->PlayMusic();
  StartHenHouseAnimations();
  const int dayTime = time == kFreshDay ? DayLengthSeconds(careerProgress->day) + catcher->extraSeconds : time;
  score->levelScore = startScore == kFreshDay ? 0 : startScore;
  // A fresh, idle banner for the day; the extra time bought in the shop serves one day.
  delete speedBanner;
  speedBanner = new TSpeedBanner();
  catcher->extraSeconds = 0;
  lives->mode = LivesMode::kCareer;
  eggSpawner->mode = PlayMode::kCareer;
  pointsPopup->Hide();
  score->SetGoal(CareerDayGoalPoints());
  score->ResetLevel();

  // The day's clock counts down and is drawn beside the day's score.
  TPlayFrameSteps steps;
  steps.scoreShown = 0;
  steps.afterScore = [] { levelTimer->Tick(); };

  while (finished == 0) {
    menuButton->Place(0);
    gutters->ResetGutterCounts();
    levelTimer->Start(dayTime);
    catcher->Reset();
    catcher->WarmUp();
    ShowReadyGo(PlayMode::kCareer, mode);
    catcher->Recentre();
    // The time spent on the overlay does not count.
    levelTimer->Resume();
    careerProgress->stepStart = pf::elapsed_millis();

    while (levelTimer->IsOver() == 0 && quit == 0 && lives->IsDead() == 0) {
      // Space is read every frame, so a press on a competition day is dropped.
      if (pf::key_hit(kKeySpace) > 0 && TutorialDay()) SkipToDayGoal();
      careerProgress->SpeedTick();
      PlayFrame(steps);
      if (pf::key_hit(kKeyP) > 0) {
        PauseGame(PlayMode::kCareer);
        // The pause screen's menu button asks before it leaves the day.
        if (menuButton->clicked) {
          if (ShowPauseMenu(PauseMenuKind::kCareer) != PauseMenuAnswer::kResume) quit = 1;
          else menuButton->clicked = 0;
        }
      }
      if (pf::key_hit(kKeyEscape) > 0 && ShowPauseMenu(PauseMenuKind::kCareer) != PauseMenuAnswer::kResume) quit = 1;
      if (levelTimer->LastSeconds() && eggList->count() == 0) wellDone.Frame();
      speedBanner->Update();
      if (TutorialDay()) {
        pf::set_alpha(1);
        pf::set_transform(0, 1, 1);
        DrawShadowText(u"Press SPACE to skip tutorial", 400, 570, font16, ALIGN_CENTRE, 255, 255, 255);
      }
      pf::flip_frame(-1);
      EndOnCloseRequest();
      if (pf::app_suspended()) PauseGame(PlayMode::kCareer);
      // Losing focus pauses, and the pause screen's menu button then leaves at once.
      if (menuButton->clicked) {
        finished = 1;
        break;
      }
    }

    careerProgress->backToShop = 0;
    if (quit) {
      menuButton->clicked = 1;
      finished = 1;
    } else if (finished == 0) {
      bool lost = lives->IsDead() != 0;
      if (!lost) {
        ShowLevelSummary();
        lost = careerProgress->GoalReached() == 0;
      }
      if (!lost) {
        finished = 1;
      } else {
        const PauseMenuAnswer answer = LoseAttempt();
        if (answer == PauseMenuAnswer::kQuitToMenu) menuButton->clicked = 1;
        if (answer == PauseMenuAnswer::kBackToShop) careerProgress->backToShop = 1;
        if (answer != PauseMenuAnswer::kResume) {
          // The checkpoint written next holds the full clock.
          levelTimer->Start(dayTime);
          finished = 1;
        }
      }
    }
  }

  score->ClearGoal();
  ClearPlayLists();
  // No banner between days.
  delete speedBanner;
  speedBanner = nullptr;
  catcher->progress = 0;
  catcher->corner = 5;
  catcher->target = 5;
  catcher->moving = 0;
  classicLevels->StopMusic();
  return 0;
}

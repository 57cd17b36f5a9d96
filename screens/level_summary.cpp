#include "screens/level_summary.h"

#include <algorithm>
#include "common/close_request.h"
#include "common/fonts.h"
#include "common/text_drawing.h"
#include "game/career_progress.h"
#include "game/catcher.h"
#include "game/gutters.h"
#include "game/hen_house_background.h"
#include "game/level_goals.h"
#include "game/lives.h"
#include "game/score.h"
#include "game/standings.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/timebase.h"
#include "screens/village_map.h"

namespace {

// The pages: the goals page's lines fade in one stage after another and it waits on
// stage 5; the rank page is stage 6 and the competition page stage 7.
enum Stage {
  kPrimaryShown = 0,    // the primary goal, fading in the score
  kScoreShown = 1,      // fading in the verdict
  kVerdictShown = 2,    // fading in the secondary goal
  kSecondaryShown = 3,  // fading in its verdict
  kBonusVerdict = 4,    // fading in the bonus
  kGoalsPageDone = 5,   // waits for a key or click
  kRankPage = 6,
  kCompetitionPage = 7,
  kDone = 8,
};

constexpr int kFirstCompetitionDay = 2;
constexpr int kSecondSeasonDay = 22;
constexpr float kBoardScale = 1.2f;

class LevelSummary {
 public:
  LevelSummary();
  int Run();

 private:
  void DrawScene();
  void DrawGoalsPage();
  void DrawLaterPages();
  // The fade of one stage: while it is the current stage its lines fade in and it ends
  // after `millis`; earlier stages' lines are hidden, later ones' shown in full.
  void Fade(int stage, int millis);
  void Advance();
  int Elapsed() const { return pf::elapsed_millis() - stageStart_; }

  int day_;
  const TCel* goal_;   // the day's goals
  pf::ImageRef board_;
  float boardAlpha_ = 0;
  float itemAlpha_ = 0;
  int stage_ = kPrimaryShown;
  int stageStart_ = 0;
  bool done_ = false;
  bool bonusGiven_ = false;
  int bonus_ = 0;
  bool reached_ = false;
};

LevelSummary::LevelSummary() : day_(careerProgress->day), goal_(levelGoals->CurrentGoal()) {
  board_ = pf::load_image(u"gfx/inne/tablica.png", pf::IMG_FILTERED);
  pf::mid_handle_image(board_);
  pf::flush_keys();
  pf::mouse_hit(1);
  stageStart_ = pf::elapsed_millis();
  bonus_ = careerProgress->BonusPoints();
  reached_ = careerProgress->GoalReached() != 0;
  // Only a passed day counts for the competition: a failed one is played again, and
  // scoring each attempt would pay every rival that day's points again and again. Its
  // table still shows the player's own name on the player's row.
  if (day_ >= kFirstCompetitionDay) {
    if (reached_) standings->ScoreCompetition();
    else standings->NamePlayerRow();
  }
  // The bonus is only paid on a passed day, so only then does it count for the rank.
  careerProgress->UpdateRank(reached_ ? bonus_ : 0);
}

void LevelSummary::Advance() {
  ++stage_;
  itemAlpha_ = 0;
  stageStart_ = pf::elapsed_millis();
}

void LevelSummary::Fade(int stage, int millis) {
  if (stage_ == stage) {
    itemAlpha_ += 0.05f;
    pf::set_alpha(itemAlpha_);
    if (Elapsed() > millis) Advance();
  } else {
    pf::set_alpha(stage_ < stage ? 0 : 1);
  }
}

void LevelSummary::DrawScene() {
  henHouseBackground->Draw(1);
  catcher->DrawFigure();
  score->DrawScore(0);
  catcher->DrawBasket();
  gutters->Draw();
  lives->Draw();
}

void LevelSummary::DrawGoalsPage() {
  static const TCel kNoGoal;
  const TCel* goal = goal_ ? goal_ : &kNoGoal;
  pf::set_alpha(boardAlpha_);
  DrawShadowText(u"primary goal:", 200, 200, nullptr, ALIGN_LEFT, 255, 255, 64);
  DrawShadowText(pf::int_to_text(goal->primaryPoints) + u" points", 600, 200, nullptr, ALIGN_RIGHT, 255, 255, 255);
  // The score fades in half a second after the board stands.
  if (stage_ == kPrimaryShown && boardAlpha_ == 1 && Elapsed() > 500) {
    itemAlpha_ += 0.05f;
    pf::set_alpha(itemAlpha_);
    if (Elapsed() > 1000) Advance();
  } else {
    pf::set_alpha(stage_ > kPrimaryShown ? 1 : 0);
  }
  DrawShadowText(u"you scored:", 200, 220, nullptr, ALIGN_LEFT, 255, 255, 255);
  DrawShadowText(pf::int_to_text(score->levelScore) + u" points", 600, 220, nullptr, ALIGN_RIGHT, 255, 255, 255);
  Fade(kScoreShown, 1000);
  DrawShadowText(reached_ ? u"achieved" : u"failed", 400, 240, nullptr, ALIGN_CENTRE, 255, 255, 255);
  if (reached_) {
    Fade(kVerdictShown, 1000);
    DrawShadowText(u"secondary goal:", 200, 270, nullptr, ALIGN_LEFT, 192, 192, 255);
    const int y = DrawWrappedText(goal->secondaryText, font14, 200, 292, 400, 0);
    Fade(kSecondaryShown, 500);
    DrawShadowText(bonus_ > 0 ? u"achieved" : u"failed", 400, y + 25, font16, ALIGN_CENTRE, 255, 255, 255);
    Fade(kBonusVerdict, 1000);
    if (stage_ >= kBonusVerdict) {
      if (bonus_ > 0) {
        DrawShadowText(u"BONUS POINTS", 400, y + 55, nullptr, ALIGN_CENTRE, 255, 192, 192);
        DrawShadowText(pf::int_to_text(bonus_), 400, y + 75, nullptr, ALIGN_CENTRE, 255, 192, 192);
        // Paid into the total once, however long the page stays; money and the level
        // score stay as they are.
        if (!bonusGiven_) {
          score->total += bonus_;
          bonusGiven_ = true;
        }
      } else {
        DrawShadowText(u"NO BONUS POINTS", 400, y + 55, nullptr, ALIGN_CENTRE, 255, 192, 192);
      }
    }
  }
  // A failed day has no secondary goal: straight to the waiting end of the page.
  if (!reached_ && stage_ == kVerdictShown) stage_ = kGoalsPageDone;
  const bool typed = pf::get_char() != 0;
  const bool clicked = pf::mouse_hit(1) != 0;
  if (typed || clicked) {
    ++stage_;
    pf::flush_keys();
    pf::mouse_hit(1);
  }
}

void LevelSummary::DrawLaterPages() {
  pf::set_color(255, 255, 255);
  if (stage_ == kRankPage) {
    DrawShadowText(u"Total score: " + pf::int_to_text(score->total), 400, 210, font24, ALIGN_CENTRE, 255, 255, 255);
    DrawShadowText(u"Your current rank is:", 400, 260, font14, ALIGN_CENTRE, 255, 255, 255);
    DrawShadowText(u"Next rank at " + pf::int_to_text(careerProgress->nextRank) + u" points", 400, 310, nullptr,
                   ALIGN_CENTRE, 255, 255, 255);
    DrawShadowText(careerProgress->rank, 400, 275, font24, ALIGN_CENTRE, 255, 255, 255);
  } else if (stage_ == kCompetitionPage) {
    if (day_ >= kFirstCompetitionDay && day_ < kCareerDays) {
      const int village = day_ >= kSecondSeasonDay ? day_ - kSecondSeasonDay : day_ - kFirstCompetitionDay;
      const pf::Text line = villageMap->villageNames[village] + u" competition place: " +
                            pf::int_to_text(careerProgress->CompetitionPlace());
      DrawShadowText(line, 400, 165, font16, ALIGN_CENTRE, 255, 255, 255);
      standings->DrawTable();
    } else {
      ++stage_;   // the tutorial days have no competition
    }
  }
  const bool typed = pf::get_char() != 0;
  const bool clicked = pf::mouse_hit(1) != 0;
  if (typed || clicked) ++stage_;
  if (stage_ >= kDone) done_ = true;
}

int LevelSummary::Run() {
  while (!done_) {
    DrawScene();
    boardAlpha_ = std::min(boardAlpha_ + 0.1f, 1.0f);
    pf::set_blend(pf::BLEND_ALPHA);
    pf::set_alpha(boardAlpha_);
    pf::set_transform(0, kBoardScale, kBoardScale);
    pf::draw_image(board_, 400, 300, 0);
    pf::set_transform(0, 1, 1);
    if (stage_ < kCompetitionPage) {
      DrawShadowText(u"Level summary", 400, 160, font24, ALIGN_CENTRE, 255, 255, 255);
    }
    pf::set_image_font(font16);
    if (stage_ <= kGoalsPageDone) DrawGoalsPage();
    if (stage_ >= kRankPage) DrawLaterPages();
    pf::set_alpha(1);
    pf::set_color(255, 255, 255);
    pf::flip_frame(-1);
    EndOnCloseRequest();
  }
  return 0;
}

}  // namespace

int ShowLevelSummary() {
  LevelSummary summary;
  return summary.Run();
}

/*
 * Runs the rapid-fire egg gun round of the target scene. TGun keeps the heat: holding the button
 * raises it step by step, releasing cools it, and heat widens both the random bearing added to
 * each shot and the range of its strength. PlayZivodudGun fires while the button is held for 60
 * seconds, scores 10 per ring for each landed egg, mirrors that into score->total for DrawScore,
 * and waits 3 seconds more for eggs still flying. It then records bests in the profile and the
 * high-score file through RecordGunScore and asks through ShowGunSummary whether to play again or
 * leave.
 */
#include "minigames/gun_game.h"

#include <algorithm>
#include "common/close_request.h"
#include "common/cloud_layer.h"
#include "common/fonts.h"
#include "common/text_drawing.h"
#include "game/high_scores.h"
#include "game/profile.h"
#include "game/score.h"
#include "minigames/hit_the_target.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "platform/runtime.h"
#include "platform/timebase.h"

namespace {

constexpr int kGameSeconds = 60;
constexpr int kLandingMillis = 3000;   // after the countdown, eggs in the air may still score
constexpr int kShownShots = 50;        // older eggs fade out
// One hour back, so that neither the first shot nor the first heat step waits for a timer.
constexpr int kLongAgo = 3600000;
constexpr double kMaxSpread = 5;       // degrees of bearing at full heat
constexpr int kBaseStrength = 150;

// The summary's two answers: the pointer strictly inside their boxes.
constexpr int kAnswerTop = 355, kAnswerBottom = 380;
constexpr int kNewGameLeft = 240, kNewGameRight = 370;
constexpr int kExitLeft = 440, kExitRight = 495;

// Milliseconds from `then` to `now`, right across a wrap of the clock.
int Between(int then, int now) { return static_cast<int>(static_cast<unsigned>(now) - static_cast<unsigned>(then)); }

void DrawWhite(const pf::Text& text, int x, int y, int align) { DrawShadowText(text, x, y, nullptr, align, 255, 255, 255); }

}  // namespace

// --- the gun ---

void TGun::Start(int now, int held) {
  heatTime = now - kLongAgo;
  shotTime = now - kLongAgo;
  Restart(held);
}

void TGun::Restart(int held) {
  heat = 0;
  // A button already down at the start, such as the click that chose "New game", fires nothing
  // until it is released once.
  heldAtStart = held ? 1 : 0;
}

// Cooling counts from the last shot or cool step, so heat holds while firing; setting heatTime on
// release makes the first heating step after a new press wait a full period.
void TGun::UpdateHeat(int now, int held) {
  if (!held) {
    heldAtStart = 0;
    heatTime = now;
    if (heat > 0 && Between(shotTime, now) > kCoolStepMillis) {
      heat -= kHeatStep;
      shotTime = now;
    }
    heat = std::max(heat, 0.0f);
    return;
  }
  if (Between(heatTime, now) > kHeatStepMillis) {
    heat += kHeatStep;
    heatTime = now;
  }
  heat = std::min(heat, 1.0f);
}

// All three must hold: button down, released since the start, and more than kShotMillis since the
// last shot.
int TGun::CanFire(int now, int held) const {
  return held && heldAtStart == 0 && Between(shotTime, now) > kShotMillis ? 1 : 0;
}

void TGun::Fired(int now) { shotTime = now; }

// Example: heat 0.4 adds a random bearing between -2 and 2 degrees; a cold gun adds none.
double TGun::BearingSpread() const { return pf::random_double(-kMaxSpread * heat, kMaxSpread * heat); }

// Example: heat 0.5 gives a strength from 75 to 225; heat 0 always gives 150.
int TGun::Strength() const {
  return pf::random_int(pf::float_to_int(-kBaseStrength * heat), pf::float_to_int(kBaseStrength * heat)) +
         kBaseStrength;
}

// --- the bests ---

TGunBests RecordGunScore(int score) {
  // A tie beats neither best; a score may set both, saving the profile and then the high-score
  // file with the player's name.
  TGunBests bests;
  if (score > profile->mgPunktowMax) {
    profile->mgPunktowMax = score;
    profile->SaveProfile();
    bests.newPersonalBest = 1;
  }
  if (score > highScores->mgBestScore) {
    highScores->mgBestScore = score;
    highScores->mgBestName = profile->nazwaGracza;
    highScores->SaveHighScores(u"data/hiscores.dat");
    bests.newRecord = 1;
  }
  return bests;
}

std::vector<pf::Text> GunBestLines(int personalBest, int newPersonalBest, int newRecord, const pf::Text& bestName,
                                   int bestScore) {
  std::vector<pf::Text> lines;
  // A new overall record shows that one line and nothing else.
  if (newRecord) {
    lines.push_back(u"This is the best result!");
    return lines;
  }
  if (newPersonalBest) lines.push_back(u"This is your best result!");
  else lines.push_back(u"Your best score is: " + pf::int_to_text(personalBest));
  // The record line appears only once some record above 0 exists.
  if (bestScore > 0) lines.push_back(u"The best score ever: " + bestName + u" " + pf::int_to_text(bestScore));
  return lines;
}

// --- the game ---

void THitTheTarget::PlayZivodudGun() {
  // A click that opened the game must not count as a shot.
  pf::flush_mouse();
  TGun gun;
  int gunScore = 0;
  int endTime = 0;
  int ended = 0;
  int answer = 0;
  LoadGameImages();
  AddEggs(TGun::kEggs, 0);   // no throw, bullseye or miss sounds in rapid fire
  gun.Start(pf::elapsed_millis(), pf::mouse_down(1));
  CentreCrossHairOnPointer();
  board.Reset();
  thrown = 0;
  timer.Start(kGameSeconds);
  // Also resets the pulse; the total it clears is overwritten every frame from gunScore.
  score->ResetAll();

  // The loop ends on "Exit" or on Escape; Escape during a round leaves without recording the
  // score.
  do {
    const int now = pf::elapsed_millis();
    const int held = pf::mouse_down(1);
    gun.UpdateHeat(now, held);
    if (thrown < TGun::kEggs && gun.CanFire(now, held)) {
      // The cross-hair's centre is the aim point; the pointer is its top-left corner.
      const double elevation = ElevationToPoint(kThrowOriginY, board.distance, pf::mouse_y() + aimCursor.halfHeight);
      const double bearing =
          BearingToPoint(kThrowOriginX, board.distance, pf::mouse_x() + aimCursor.halfWidth) + gun.BearingSpread();
      const int strength = gun.Strength();
      // After time is up the trigger still passes CanFire, but no egg leaves and shotTime stays
      // put.
      if (timer.IsOver() == 0) {
        eggs[thrown]->Throw(static_cast<float>(elevation), static_cast<float>(bearing), static_cast<float>(strength));
        thrown += 1;
        gun.Fired(now);
        // Only the last fifty shots stay: each new one fades the one fifty before it.
        if (thrown >= kShownShots) eggs[thrown - kShownShots]->StartFade();
      }
    }

    cloudLayer->UpdateAll();
    heatBar.value = gun.heat;
    if (timer.IsOver() == 0) timer.Tick();
    for (const std::unique_ptr<TThrownEgg>& egg : eggs) {
      if (egg->landed) continue;
      const int ring = egg->CheckLanding();
      // Example: an egg landing in ring 3 adds 30.
      if (ring > 0) gunScore += 10 * ring;   // the hay, the pole and the grass score nothing
      if (egg->flying) egg->Fly();
    }
    // DrawScore(1) reads the total, so the gun score shows in the normal score digits.
    score->total = gunScore;

    pf::clear_screen();
    scene.Draw();
    // The two DrawEggs calls bracket the board and heat bar: what the call with 1 draws lies
    // beneath them, what the call with 0 draws lies over them.
    DrawEggs(1);
    board.Draw();
    heatBar.Draw();
    DrawEggs(0);
    pf::set_image_font(font16);
    timer.Draw();
    score->DrawScore(1);
    aimCursor.Draw();
    pf::flip_frame(-1);
    EndOnCloseRequest();

    // The ended flag keeps endTime at the first frame the clock reached zero.
    if (timer.seconds <= 0 && ended == 0) {
      endTime = pf::elapsed_millis();
      ended = 1;
    }
    if (ended && MillisSince(endTime) > kLandingMillis) {
      const TGunBests bests = RecordGunScore(gunScore);
      // answer is 0 for "New game" and 1 for "Exit".
      answer = ShowGunSummary(gunScore, thrown, profile->mgPunktowMax, bests.newPersonalBest, bests.newRecord);
      if (answer == 0) {
        // An Escape pressed on the summary, where it does nothing, must not end the
        // game that "New game" starts.
        pf::flush_mouse();
        pf::flush_keys();
        gunScore = 0;
        ended = 0;
        thrown = 0;
        for (const std::unique_ptr<TThrownEgg>& egg : eggs) egg->Reset();
        timer.Start(kGameSeconds);
        // A held "New game" click does not fire, and the heat starts at 0.
        gun.Restart(pf::mouse_down(1));
      }
    }
  } while (answer == 0 && pf::key_hit(pf::VK_ESCAPE) == 0);

  // The score's total keeps the last game's points.
  pf::flush_mouse();
  pf::flush_keys();
  eggs.clear();
  ReleaseGameImages();
}

// Loops until a click lands on one of the two answers.
int THitTheTarget::ShowGunSummary(int gunScore, int gunThrown, int personalBest, int newPersonalBest, int newRecord) {
  SummaryBoard();   // loaded before the first frame
  const std::vector<pf::Text> bestLines =
      GunBestLines(personalBest, newPersonalBest, newRecord, highScores->mgBestName, highScores->mgBestScore);
  float alpha = 0;
  pf::flush_keys();
  pf::flush_mouse();
  for (;;) {
    // Only a press made during this frame counts.
    pf::flush_mouse();
    const int mx = pf::mouse_x(), my = pf::mouse_y();
    // The boxes are strict: at y 355 or 380, or x 240 or 370, the pointer is over neither.
    const bool inRow = kAnswerTop < my && my < kAnswerBottom;
    const bool overNewGame = inRow && kNewGameLeft < mx && mx < kNewGameRight;
    const bool overExit = inRow && kExitLeft < mx && mx < kExitRight;

    pf::clear_screen();
    scene.Draw();
    board.Draw();
    // The heading fades in by 0.1 a frame, fully shown after ten frames.
    alpha = std::min(alpha + 0.1f, 1.0f);
    DrawSummaryHeading(alpha, 195);
    DrawWhite(u"You scored: " + pf::int_to_text(gunScore), 225, 265, ALIGN_LEFT);
    DrawWhite(u"You used " + pf::int_to_text(gunThrown) + u" eggs", 225, 285, ALIGN_LEFT);
    for (size_t i = 0; i < bestLines.size(); ++i) DrawWhite(bestLines[i], 225, 320 + 20 * static_cast<int>(i), ALIGN_LEFT);
    if (overNewGame) DrawShadowText(u"New game", 270, 380, font24, ALIGN_LEFT, 150, 255, 150);
    else DrawShadowText(u"New game", 270, 380, font24, ALIGN_LEFT, 255, 255, 255);
    if (overExit) DrawShadowText(u"Exit", 470, 380, font24, ALIGN_LEFT, 150, 255, 150);
    else DrawShadowText(u"Exit", 470, 380, font24, ALIGN_LEFT, 255, 255, 255);
    aimCursor.Draw();
    pf::flip_frame(-1);
    EndOnCloseRequest();

    if (pf::mouse_down(1)) {
      if (overNewGame) return 0;
      if (overExit) return 1;
    }
  }
}

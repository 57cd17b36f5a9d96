/*
 * Keeps the run's total, the current level's score and the player's money, and draws them with
 * digit images that pulse after each catch. AddCatch adds an egg kind's points to all three,
 * starts a grow or shrink pulse and clears bonus flags through SetFlags; Pulse, called once a
 * frame, walks the alpha and vertical scale back to rest, and DrawScore and DrawMoney draw with
 * them. ResetLevel reopens the flags and spawn counts that DrawStatistics reports; ResetAll also
 * clears the money and scores. LoadDigits has to run before DrawScore, which draws only from
 * bigDigits.
 */
#include "game/score.h"

#include <cstdlib>

#include "common/fonts.h"
#include "common/text_drawing.h"
#include "game/egg_kinds.h"
#include "game/level_timer.h"
#include "platform/font.h"

TScore* score = nullptr;

namespace {

// Bonus lines of the statistics board stand this far apart, without gaps.
constexpr int kBonusLineStep = 20;

}  // namespace

// The do-while draws a single "0" for zero. Example: value 305 at x 760, step 25 draws 5 at 760, 0
// at 735, 3 at 710 and returns 685. Callers pass no negative value: DrawMoney clamps to 0 and
// DrawScore passes the absolute value.
double DrawDigitsLeftward(const pf::ImageRef& digits, int value, double x, double y, double step) {
  do {
    pf::draw_image(digits, x, y, value % 10);
    value /= 10;
    x -= step;
  } while (value > 0);
  return x;
}

pf::Text EffectivenessText(int total, int pointsToGain) {
  float effectiveness = 0;
  // The 1.0 makes the division floating, so 45 of 60 gives 75 and not 0; a total above the points
  // to gain shows more than 100.
  if (pointsToGain != 0) effectiveness = total * 1.0 / pointsToGain * 100;
  return pf::float_to_text(effectiveness).substr(0, 5);
}

// The flags only ever drop to 0 here; only ResetLevel sets them back to 1.
void TScore::SetFlags(int kind, int caught) {
  if (caught != 0) {
    if (kind == 7 || kind == 8) onlyGoodFlag = 0;
  } else {
    if (kind == 9 || kind == 5 || kind == 6) allBonusesFlag = 0;
    if (kind < 5) noBrokenFlag = 0;
  }
}

void TScore::DrawStatistics(const pf::TimerRef& fadeTimer) {
  const int t = pf::timer_ticks(fadeTimer);
  pf::set_rotation(0);
  pf::set_scale(1, 1);
  pf::set_blend(pf::BLEND_ALPHA);

  // Each group starts fading in when the ticks reach its offset (0, 100, 150, 200) and is fully
  // opaque 50 ticks later: at t = 125 the second group is drawn at alpha 0.5.
  pf::set_alpha(t / 50.0);
  DrawShadowText(u"Game statistics", 400, 120, font24, ALIGN_CENTRE, 255, 255, 255);

  pf::set_alpha((t - 100) / 50.0);
  DrawShadowText(u"Points to gain:", 200, 180, font16, ALIGN_LEFT, 255, 255, 64);
  DrawShadowText(pf::int_to_text(pointsToGain) + u" points", 600, 180, font16, ALIGN_RIGHT, 255, 255, 255);
  DrawShadowText(u"You scored:", 200, 200, font16, ALIGN_LEFT, 255, 255, 255);
  DrawShadowText(pf::int_to_text(total) + u" points", 600, 200, font16, ALIGN_RIGHT, 255, 255, 255);
  DrawShadowText(u"Effectiveness", 200, 220, font16, ALIGN_LEFT, 255, 255, 255);
  DrawShadowText(EffectivenessText(total, pointsToGain) + u" %", 600, 220, font16, ALIGN_RIGHT, 255, 255,
                 255);

  pf::set_alpha((t - 150) / 50.0);
  DrawShadowText(u"Bonuses", 400, 260, font24, ALIGN_CENTRE, 255, 255, 255);

  pf::set_alpha((t - 200) / 50.0);
  int y = 320;
  // Only the lines actually drawn move y down, so missing bonus lines leave no gap.
  auto line = [&y](const pf::Text& text) {
    DrawShadowText(text, 200, y, font16, ALIGN_LEFT, 255, 255, 255);
    y += kBonusLineStep;
  };
  // Without a bonus egg the flag is never cleared, so it alone would claim every level.
  if (allBonusesFlag == 1 && bonusEggsSpawned > 0) line(u"All bonuses collected!");
  if (onlyGoodFlag == 1) line(u"Only good eggs collected");
  if (noBrokenFlag == 1) line(u"Congratulations! No broken eggs");
  if (bonusEggsSpawned > 0) line(pf::int_to_text(bonusEggsSpawned) + u" bonus eggs on this level");
  if (badEggsSpawned > 0) line(pf::int_to_text(badEggsSpawned) + u" bad eggs on this level");
}

// The resting look that Pulse always returns to.
void TScore::PulseInit() {
  pulseAlpha = 0.8;
  pulseYScale = 1.0;
}

void TScore::ResetAll() {
  money = 0;
  total = 0;
  levelScore = 0;
  PulseInit();
  ResetLevel();
}

void TScore::ResetLevel() {
  onlyGoodFlag = 1;
  allBonusesFlag = 1;
  noBrokenFlag = 1;
  pointsToGain = 0;
  goodEggsSpawned = 0;
  bonusEggsSpawned = 0;
  badEggsSpawned = 0;
}

int TScore::Total() { return total; }

void TScore::AddCatch(int kind) {
  const int p = eggKinds->points[kind];
  money += p;
  total += p;
  levelScore += p;
  // Any kind worth 0 points or less shrinks the digits instead of growing them.
  if (p >= 1) growState = 1;
  else shrinkState = 1;
  // A new catch restarts the pulse from rest even mid-pulse.
  pulseAlpha = 0.8;
  pulseYScale = 1.0;
  SetFlags(kind, 1);
}

void TScore::LoadDigits() {
  bigDigits = pf::load_anim_image(u"gfx/inne/cyfry-duze.png", 25, 32, 0, 11, pf::IMG_FILTERED | pf::IMG_MIPMAPPED);
}

// Steps of 0.05 a call: a grow lifts alpha from 0.8 past 1.0 in about five calls and falls back as
// many; a shrink dips below 0.55 and rises back to 0.8. The falling branch runs in the same call
// that ends the rise, so the peak is never drawn held.
void TScore::Pulse() {
  if (growState == 1) {
    pulseAlpha += 0.05;
    pulseYScale += 0.05;
    if (pulseAlpha > 1.0) {
      pulseAlpha = 1.0;
      growState = -1;
    }
  }
  if (growState == -1) {
    pulseAlpha -= 0.05;
    pulseYScale -= 0.05;
    if (pulseAlpha < 0.8) {
      pulseAlpha = 0.8;
      pulseYScale = 1.0;
      growState = 0;
    }
  }
  if (shrinkState == 1) {
    pulseAlpha -= 0.05;
    pulseYScale -= 0.05;
    if (pulseAlpha < 0.55) {
      pulseAlpha = 0.55;
      shrinkState = -1;
    }
  }
  if (shrinkState == -1) {
    pulseAlpha += 0.05;
    pulseYScale += 0.05;
    if (pulseAlpha > 0.8) {
      pulseAlpha = 0.8;
      pulseYScale = 1.0;
      shrinkState = 0;
    }
  }
}

void TScore::SetGoal(int points) {
  // The label image is loaded on the first goal only and reused by every later SetGoal.
  if (!goalImageLoaded_) {
    loadedGoalImage_ = pf::load_image(u"gfx/inne/goal.png", pf::IMG_AUTO);
    goalImageLoaded_ = true;
  }
  goalImage = loadedGoalImage_;
  goal = points;
}

void TScore::ClearGoal() {
  // DrawScore draws the goal only while it is above 0.
  goal = 0;
  goalImage = nullptr;
}

void TScore::DrawMoney() {
  pf::set_alpha(pulseAlpha);
  pf::set_scale(1, pulseYScale);
  pf::set_blend(pf::BLEND_ALPHA);
  const pf::ImageRef& digits = levelTimer->smallDigits;
  // The cell drawn left of the digits is cell 11 of the level timer's small digits.
  const double signX = DrawDigitsLeftward(digits, money < 0 ? 0 : money, 760, 64, 25);
  pf::draw_image(digits, signX, 64, 11);
}

void TScore::DrawScore(int which) {
  pf::set_alpha(pulseAlpha);
  pf::set_scale(1, pulseYScale);
  pf::set_blend(pf::BLEND_ALPHA);
  const int value = which == 1 ? total : levelScore;
  const double minusX = DrawDigitsLeftward(bigDigits, std::abs(value), 760, 28, 25);
  if (value < 0) pf::draw_image(bigDigits, minusX, 28, 10);
  if (goal > 0) {
    // The goal is drawn at half size with a 13-pixel step, ending at x 770 above the score, and
    // its label is right-aligned against the goal's first digit at full scale.
    pf::set_scale(0.5, 0.5);
    pf::set_alpha(0.8);
    const double labelRight = DrawDigitsLeftward(bigDigits, goal, 770, 8, 13);
    pf::set_scale(1, 1);
    pf::draw_image(goalImage, labelRight - pf::image_width(goalImage), 8, 0);
  }
}

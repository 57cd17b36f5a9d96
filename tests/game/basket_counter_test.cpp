// What a catch sounds like and what the spirals do to the career's speed steps.
#include <gtest/gtest.h>

#include <string>

#include "app/roles.h"
#include "platform/headless.h"
#include "support/headless_game.h"

namespace {

// The paths of the sounds started since the log was cleared.
std::string PlayedSounds() {
  // Collects only the "play" events from the headless sound log, joined by single spaces, so a
  // catch that started two sounds would show both paths.
  std::string played;
  for (const pf::headless::SoundEvent& e : pf::headless::sound_log()) {
    if (e.what == "play") played += (played.empty() ? "" : " ") + e.path;
  }
  return played;
}

TEST(BasketCounter, CatchSoundOfEachKindAtTheEffectsVolume) {
  test::HeadlessGame game(test::kLoaded);
  // Without the built sound files nothing can play, so the test is skipped rather than failed.
  if (!game.has_assets()) GTEST_SKIP() << "the built sounds are needed";
  const std::string good = "sfx/kurnik/dobrejajo3.ogg";
  const std::string rotten = "sfx/kurnik/kamien-zbuk3.ogg";
  const std::string stone = "sfx/kurnik/dobrejajo2.ogg";
  const std::string bonus = "sfx/kurnik/bonus.ogg";
  const std::string sounds[13] = {good, good, good, good, good, good, good, rotten, stone,
                                  bonus, bonus, bonus, bonus};
  struct Volume {
    float soundVol;
    bool heard;
  };
  // The catch sound is heard at 0.1 but not at 0.09, so these volumes sit on both sides of the
  // threshold.
  for (const Volume v : {Volume{0.5f, true}, Volume{0.1f, true}, Volume{0.09f, false}, Volume{0.0f, false}}) {
    soundVol = v.soundVol;
    for (int kind = 0; kind < 13; ++kind) {
      // Each kind is checked against its own log, so a sound left over from an earlier catch
      // cannot match.
      pf::headless::clear_sound_log();
      basketCounter->Catch(kind);
      EXPECT_EQ(PlayedSounds(), v.heard ? sounds[kind] : "") << "kind " << kind << " at " << v.soundVol;
      // The guard keeps back() off an empty log after the expectation above has already failed.
      if (v.heard && !pf::headless::sound_log().empty()) {
        EXPECT_NEAR(pf::headless::sound_log().back().volume, v.soundVol, 1e-6) << "kind " << kind;
      }
    }
  }
}

TEST(BasketCounter, SpiralsMoveTheSpeedSteps) {
  test::HeadlessGame game(test::kGraphics, test::kNoAssets);
  struct Case {
    int kind;
    int stepBefore, stepAfter;
    int startBefore, startAfter;
  };
  // Kind 11 moves stepStart back by 60000 and keeps the step, kind 12 lowers the step by one but
  // not below 0, and the other kinds change neither field.
  const Case cases[] = {
      {11, 0, 0, 500000, 440000},   // speed up: the step began a minute earlier
      {11, 2, 2, 500000, 440000},
      {12, 2, 1, 500000, 500000},   // slow down: one step back
      {12, 1, 0, 500000, 500000},
      {12, 0, 0, 500000, 500000},   // never below the first step
      {10, 1, 1, 500000, 500000},
      {0, 1, 1, 500000, 500000},
      {8, 1, 1, 500000, 500000},
  };
  for (const Case& c : cases) {
    // Both fields are set before every catch, so each case stands on its own.
    careerProgress->speedStep = c.stepBefore;
    careerProgress->stepStart = c.startBefore;
    basketCounter->Catch(c.kind);
    EXPECT_EQ(careerProgress->speedStep, c.stepAfter) << "kind " << c.kind << " at step " << c.stepBefore;
    EXPECT_EQ(careerProgress->stepStart, c.startAfter) << "kind " << c.kind << " at step " << c.stepBefore;
  }
}

}  // namespace

// The career's saved values' table: every row goes into the player's file at a
// checkpoint and comes back when the career is continued.
#include <gtest/gtest.h>

#include <string>

#include "app/roles.h"
#include "modes/career_fields.h"
#include "support/headless_game.h"

// Each row at both ends of its range: the live value is written into the player's file by
// a checkpoint, changed, and the file read back and the career continued. A row whose
// field the file does not keep, whose range is wider than the one loading holds the field
// to, or whose value the continue's own steps change after the copy, fails here.
TEST(CareerFields, EveryRowComesBackThroughThePlayersFileAtBothEndsOfItsRange) {
  test::HeadlessGame game(test::kStartScreen, test::kNoAssets);
  ASSERT_EQ(profile->NewPlayer(u"Rue"), 1);
  careerProgress->StartDay(10, DifficultyRow::kMedium);
  lives->SetLives(3);
  catcher->HensAllSmall();
  levelTimer->Start(0);
  for (const TCareerField& f : CareerFields()) {
    for (const bool top : {false, true}) {
      SCOPED_TRACE(std::string(f.what) + (top ? " at the top of its range" : " at the bottom of its range"));
      const double kept = top ? f.range.high : f.range.low;
      const double other = top ? f.range.low : f.range.high;
      const TSavedPair pair = f.pair(*profile);
      pair.SetLive(kept);
      SaveCareerCheckpoint(kPhaseMap, 0);
      pair.SetLive(other);
      ASSERT_EQ(profile->LoadProfile(u"Rue"), 1);
      ContinueCareer();
      EXPECT_EQ(pair.Live(), kept);
    }
  }
}

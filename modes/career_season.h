// The career from the start menu to the end of the season: the story chapters and the
// instructions before the two tutorial days, then for each competition day the village
// map, the day in the henhouse, a mini-game ("Hit the target" after even days, the three
// cups after odd ones) and the shop. After every step the career is written into the
// player's profile, so that "Continue" resumes at the step where it was left.
#pragma once
#include <functional>
#include <memory>
#include "platform/list.h"
#include "platform/text.h"

// The screens the career strings together. They default to the real ones; tests replace
// them to follow the road of a career without playing it.
struct TCareerScreens {
  std::function<void(int chapter, int story, int bookOfEggs, const pf::Text& name)> ShowChapter;
  std::function<int()> ShowInstructions;   // the profile's next "show instructions" value
  std::function<void()> ShowCareerMap;
  std::function<void(int mode, int time, int startScore)> PlayCareerDay;
  std::function<void()> PlayCareerTarget;
  std::function<void()> RunCareerCups;
  std::function<void(const std::shared_ptr<pf::List<pf::Text>>& saved)> RunShop;
  std::function<void(int reason)> ShowCongratulations;
};
TCareerScreens DefaultCareerScreens();
extern TCareerScreens careerScreens;

// The step a day resumes at (the profile's karieraOstatniPodetap), each written right
// after its step: a continued career repeats that step.
enum CareerPhase {
  kPhaseTutorialDay = -1,   // a tutorial day, on the saved clock and level score
  kPhasePlaying = 0,        // never saved: the steps follow one another
  kPhaseMap = 1,            // the map of the saved day (also at the end of the career)
  kPhaseCompetition = 2,    // the competition day, on the saved clock and level score
  kPhaseMiniGame = 3,
  kPhaseShop = 4,           // the shop, with the saved shelves
};

// A new career (isNew 1) or the saved one; a saved career that the profile's
// HasSavedCareer does not accept starts anew. Returns 0 once the player quits through
// the menu button or the career ends; the menu button's clicked flag is then set.
int RunCareer(int isNew);

// Copies the career into the profile (the saved values' table, modes/career_fields.h, and
// the step, clock and level score the day resumes at) and saves it. withShop non-zero
// also writes the shop's occupied shelves; otherwise the saved shelves stay as they are,
// so going back to the shop after a lost day shows the shelves of the last visit.
int SaveCareerCheckpoint(int phase, int withShop);

// Takes the profile's saved career back into the running game through the same table,
// with the day's tables, the lives' icons and the map's day; returns the step the career
// resumes at (a CareerPhase).
int ContinueCareer();

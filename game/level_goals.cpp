/*
 * Holds the built-in career goal table, turns it into TCel records (one per difficulty row and
 * day), and serves the current day's record to the goals board and the day skip. Days before
 * kFirstSeasonDays come from a table for each row, and later days come from one table shared by
 * every row; GoalOf hides that split from ReadTable. CurrentGoal finds the row and day through
 * careerProgress and returns null when there is no career or the pair is out of range. DrawBoard
 * and SkipToDayGoal both treat null as nothing to show or pay. DrawBoard places the two goal texts
 * at fixed positions with a fixed wrap width.
 */
#include "game/level_goals.h"

#include "common/fonts.h"
#include "game/level_timer.h"
#include "game/score.h"
#include "common/text_drawing.h"
#include "platform/draw.h"
#include "platform/font.h"

TLevelGoals* levelGoals = nullptr;

namespace {

// One record of the goal table: the primary points and text, the secondary kind, the
// score to beat (kind 1 only) and the secondary text.
struct Goal {
  // The level score that passes the day; it becomes primaryPoints.
  int points;
  const char16_t* primary;
  // A SecondaryKind value from 1 to 4.
  int kind;
  // The score to beat, which matters only for kind 1; every record of another kind holds 0 here.
  int value;
  const char16_t* secondary;
};

// Days 0 and 1; ReadTable gives them festival 0 and every later day festival 1.
constexpr int kTutorialDays = 2;
constexpr int kFirstSeasonDays = 22;   // days 0-21 differ by row; 22-41 are shared

// Row 0 of kFirstSeasonByRow; entry d is day d, so its first two entries are the tutorial days.
const Goal kEasyFirstSeason[kFirstSeasonDays] = {
    {500, u"Just a quick training. Get 500 points.", 2, 0, u"Don't drop any eggs and you will get bonus."},
    {1000, u"You need 1000 points to qualify for the Festival of Chicken Egg.", 2, 0, u"Don't drop any eggs and you will get bonus."},
    {1000, u"Festival begins. Do your best. Get at least 1000 points.", 2, 0, u"Eggs matter. Don't drop them and get nice bonus."},
    {1100, u"1100 points is a minimum at Eggville competition.", 1, 2000, u"Experts get 2000 points."},
    {1300, u"Get 1300 points to continue adventure in the Festival.", 1, 2500, u"Experts' goal is 2500."},
    {1500, u"You need new hens to improve your ranking. Your goal is 1500.", 1, 2600, u"Can you catch 2600 points? With your eyes closed."},
    {1700, u"Eggs fall faster and faster. Some training tools are a must. Get 1700 points to get them.", 2, 0, u"Don't drop any eggs."},
    {2000, u"Your personal fanclub arrived to the Festival. Gain 2000 points to please them.", 1, 2800, u"Old man's wisdom says you need 2800 to get bonus."},
    {2000, u"It's time to get new hens for you. Get 2000 points.", 3, 0, u"Get all bonus eggs and you'll get extra points."},
    {2500, u"Are you good enough to get 2500 points?", 1, 3500, u"Prove that you are an expert - get 3500 points."},
    {3000, u"The old man says you can beat 3000 points. Can you?", 2, 0, u"Don't drop any of good eggs."},
    {3000, u"Roseville mayor challenges players. Are you ready to win? Get at least 3000 points.", 2, 0, u"Egg matters. Remember that!"},
    {3000, u"You need better hens to win the competition. Get them for your henhouse. Collect 3000 points to pass.", 4, 0, u"Don't collect any of bad eggs."},
    {3250, u"How fast can you move your basket? You'd better get dumb-bells. Get 3250 points.", 4, 0, u"Don't collect any of bad eggs."},
    {3500, u"You are becoming a Festival star. People admire you. Get 3500 points.", 1, 4500, u"Experts get 4500 points."},
    {3750, u"Your fanclub arrived to Catville. They expect you'll get at least 3750 points.", 4, 0, u"Don't collect stones or broken eggs."},
    {4000, u"Dogville's dogs bark loud. Keep your hens away from them. Get 4000 points.", 3, 0, u"Collect all precious eggs."},
    {4000, u"This is next-to-last this year competition. Make sure to get high place. Get 4000 points", 4, 0, u"Don't collect any of bad eggs."},
    {4000, u"This year last competition. Will you be number one? Get 4000 points.", 2, 0, u"Don't drop any eggs."},
    {3000, u"Your personal fanclub arrived to the Festival. Gain 3000 points to please them.", 4, 0, u"Don't collect any of bad eggs."},
    {3000, u"Your personal fanclub arrived to the Festival. Gain 3000 points to please them.", 4, 0, u"Don't collect any of bad eggs."},
    {3000, u"Your personal fanclub arrived to the Festival. Gain 3000 points to please them.", 4, 0, u"Don't collect any of bad eggs."},
};

// Row 1. For example, its day 3 asks for 1400 points with a kind-1 secondary of 2500, so a level
// score above 2500 meets that secondary goal.
const Goal kMediumFirstSeason[kFirstSeasonDays] = {
    {500, u"Just a quick training. Get 500 points.", 2, 0, u"Don't drop any eggs and you will get bonus."},
    {1000, u"You need 1000 points to qualify for the Festival of Chicken Egg.", 2, 0, u"Don't drop any eggs and you will get bonus."},
    {1100, u"Festival begins. Do your best. Get at least 1100 points.", 2, 0, u"Eggs matter. Don't drop them and get nice bonus."},
    {1400, u"1400 points is a minimum at Eggville competition. Grain or lucky clover will help you reach experts' goal.", 1, 2500, u"Experts get 2500 points."},
    {1500, u"You need new hens to improve your ranking. Your goal is 1500 points.", 1, 3000, u"Experts' goal - 3000 points."},
    {2000, u"Get 2000 points to continue adventure in the Festival.", 1, 2600, u"Can you catch 2600 points? With your eyes closed."},
    {2500, u"Eggs fall faster and faster. Get 2500 points to get them.", 2, 0, u"Don't drop any eggs."},
    {2800, u"Your personal fanclub arrived to the Festival. Gain 2800 points to please them.", 4, 0, u"Don't collect any of bad eggs."},
    {3000, u"It's time to get new hens for you. Get 3000 points.", 3, 0, u"Get all bonus eggs and you'll get extra points."},
    {3500, u"Are you good enough to get 3500 points?", 1, 5000, u"Prove that you are an expert - get 5000 points."},
    {4000, u"The old man says you can beat 4000 points. Can you?", 2, 0, u"Don't drop any of good eggs."},
    {4000, u"Roseville mayor challenges players. Are you ready to win? Get at least 4000 points.", 2, 0, u"Egg matters. Remember that!"},
    {4000, u"We are in the middle of the season. Will leader hold first place at the end of it? Get 4000 points.", 4, 0, u"Don't collect any of bad eggs."},
    {4000, u"You need better hens to win the competition. Get them for your henhouse. Collect 4000 points to pass.", 4, 0, u"Don't collect any of bad eggs."},
    {4250, u"How fast can you move your basket? You'd better get dumb-bells. Get 4250 points.", 4, 0, u"Don't collect any of bad eggs."},
    {4500, u"You are becoming a Festival star. People admire you. Get 4500 points.", 1, 6000, u"Experts get 6000 points."},
    {4750, u"Your fanclub arrived to Catville. They expect you'll get at least 4750 points.", 4, 0, u"Don't collect stones or broken eggs."},
    {5000, u"Dogville's dogs bark loud. Keep your hens away from them. Get 5000 points.", 3, 0, u"Collect all precious eggs."},
    {4000, u"Your personal fanclub arrived to the Festival. Gain 4000 points to please them.", 2, 0, u"Don't drop precious eggs."},
    {4000, u"Your personal fanclub arrived to the Festival. Gain 4000 points to please them.", 4, 0, u"Don't collect any of bad eggs."},
    {5000, u"This is next-to-last this year competition. Make sure to get high place. Get 5000 points", 4, 0, u"Don't collect any of bad eggs."},
    {5000, u"This year last competition. Will you be number one? Get 5000 points.", 2, 0, u"Don't drop any eggs."},
};

// Row 2; like the other rows it asks for 500 and then 1000 points on the two tutorial days.
const Goal kHardFirstSeason[kFirstSeasonDays] = {
    {500, u"Just a quick training. Get 500 points.", 2, 0, u"Don't drop any eggs and you will get bonus."},
    {1000, u"You need 1000 points to qualify for the Festival of Chicken Egg.", 2, 0, u"Don't drop any eggs and you will get bonus."},
    {1300, u"Festival begins. Do your best. Get at least 1300 points.", 2, 0, u"Eggs matter. Don't drop them and get nice bonus."},
    {1300, u"1300 points is a minimum at Eggville competition.", 1, 3000, u"Experts get 3000 points."},
    {1600, u"Get 1600 points to continue adventure in the Festival.", 1, 3000, u"Masters' goal is 3000 points."},
    {2000, u"You need new hens to improve your ranking. Get 2000 points to afford one.", 4, 0, u"You will get bonus for collecting only good eggs."},
    {2500, u"Eggs fall faster and faster. Some training tools are a must. Get 2500 points to get them.", 2, 0, u"Don't drop any eggs."},
    {3000, u"Your personal fanclub arrived to the Festival. Gain 3000 points to please them.", 4, 0, u"Don't collect any of bad eggs."},
    {3500, u"It's time to get new hens for you. Get 3500 points.", 3, 0, u"Get all bonus eggs and you'll get extra points."},
    {4000, u"Are you good enough to get 4000 points?", 1, 5000, u"Prove that you are an expert - get 5000 points."},
    {5000, u"The old man says you can beat 5000 points. Can you?", 2, 0, u"Don't drop any of good eggs."},
    {5000, u"Roseville mayor challenges players. Are you ready to win? Get at least 5000 points.", 2, 0, u"Egg matters. Remember that!"},
    {4000, u"You need better hens to win the competition. Get them for your henhouse. Collect 4000 points to pass.", 4, 0, u"Don't collect any of bad eggs."},
    {5250, u"How fast can you move your basket? You'd better get dumb-bells. Get 5250 points.", 4, 0, u"Don't collect any of bad eggs."},
    {5500, u"You are becoming a Festival star. People admire you. Get 5500 points.", 1, 6000, u"Experts get 6000 points."},
    {5750, u"Your fanclub arrived to Catville. They expect you'll get at least 5750 points.", 4, 0, u"Don't collect stones or broken eggs."},
    {6000, u"Dogville's dogs bark loud. Keep your hens away from them. Get 6000 points.", 3, 0, u"Collect all precious eggs."},
    {5000, u"Your personal fanclub arrived to the Festival. Gain 5000 points to please them.", 4, 0, u"Don't collect any of bad eggs."},
    {5000, u"Your personal fanclub arrived to the Festival. Gain 5000 points to please them.", 4, 0, u"Don't collect any of bad eggs."},
    {5000, u"Your personal fanclub arrived to the Festival. Gain 5000 points to please them.", 4, 0, u"Don't collect any of bad eggs."},
    {6000, u"This is next-to-last this year competition. Make sure to get high place. Get 6000 points", 4, 0, u"Don't collect any of bad eggs."},
    {6000, u"This year last competition. Will you be number one? Get 6000 points.", 2, 0, u"Don't drop any eggs."},
};

// Days 22 to 41, the same in every row.
const Goal kSecondSeason[kCareerDays - kFirstSeasonDays] = {
    {5000, u"New season begins. New hopes and new players. Get 5000.", 1, 6000, u"Masters' goal is 6000."},
    {5500, u"Hot summer. Tough competition. Get 5500 points.", 4, 0, u"Avoid bad eggs and get bonus."},
    {6000, u"Farmville flowers look amazing. The winner gets the most beautiful. Your goal is 6000 points.", 2, 0, u"Don't drop precious eggs."},
    {6000, u"Beautiful rainbow over Eggville. Warm summer rain again tonight. Try to get 6000 points.", 4, 0, u"Avoid stones and broken eggs."},
    {6000, u"Get 6000 points.", 3, 0, u"Catch all bonus eggs."},
    {6000, u"Get at least 6000 points.", 1, 7000, u"Experts' goal - 7000 points."},
    {6000, u"You need 6000 points to pass this competition.", 2, 0, u"Don't drop good eggs."},
    {6000, u"The bar raises - get 6000 points.", 4, 0, u"Avoid rocks and broken eggs."},
    {6000, u"Tonight right after the competition will gather to celebrate mid-summer day. Get 6000 points.", 3, 0, u"Catch all precious eggs."},
    {6500, u"We are at half of the season. Leader tries to get it all as soon as possible. Get 6500 points.", 1, 8000, u"Masters' goal - 8000 points"},
    {6500, u"Will followers catch up the leader? I don't think so. Get 6500 points.", 1, 8000, u"Win mayor's award - get 8000 points"},
    {6500, u"We have a very special guest today. Re' Vev came to the Festival. To impress Re' Vev get 6500 points.", 1, 9000, u"Impress Re' Vev even more - get 9000 points."},
    {6500, u"You have to get at least 6500 points.", 2, 0, u"Don't drop good eggs."},
    {6500, u"Circus came to Henville. Elephants scared our hens. Your goal is 6500 points.", 4, 0, u"Skip all rocks and broken eggs."},
    {7000, u"Summer ends, autumn comes. Nights get colder, but competition remains warm. Get 7000 points.", 3, 0, u"Collect all bonus eggs."},
    {7000, u"Dancing by the fire is tonight attraction. Get 7000 points.", 1, 9000, u"Experts' goal - 9000 points."},
    {7500, u"Trees start to drop their leaves. Kids have a lot of fun. Your goal is 7500 points.", 1, 9500, u"Masters' goal - 9500 points."},
    {8000, u"Tonight we have great bonfire. Come with your own sausages. Get 8000 points.", 1, 10000, u"Experts' goal - 10000 points."},
    {9000, u"It is amazing how fast time goes by. It's almost the end of the Festival. Get 9000 points.", 1, 10500, u"Masters' goal - 10500 points"},
    {10000, u"So season ends. All will be clear soon and the winner will be... Get 10000 points.", 1, 12000, u"For masters only - get 12000 points."},
};

// Each pointer is the first of kFirstSeasonDays records, and the order easy, medium, hard is the
// row index that GoalOf and ReadTable use.
const Goal* const kFirstSeasonByRow[kCareerRows] = {kEasyFirstSeason, kMediumFirstSeason, kHardFirstSeason};

// There is no bounds check, so callers keep row below kCareerRows and day below kCareerDays. For
// example, row 2, day 5 reads kHardFirstSeason[5] (2000 points), while row 2, day 30 reads
// kSecondSeason[8], which is the same for every row.
const Goal& GoalOf(int row, int day) {
  return day < kFirstSeasonDays ? kFirstSeasonByRow[row][day] : kSecondSeason[day - kFirstSeasonDays];
}

// Board layout.
constexpr int kTextLeft = 230;
// The width at which both goal texts wrap, starting from kTextLeft.
constexpr int kTextWidth = 340;
constexpr int kSecondaryGap = 35;   // below the last line of the primary text
// The drop from a label to its text: the primary label sits at 235 and its text at 257.
constexpr int kLabelToText = 22;

}  // namespace

// ReadTable is virtual, but called from the constructor it runs TLevelGoals::ReadTable and never a
// derived override.
TLevelGoals::TLevelGoals() { ReadTable(); }

// Fills every [row][day] slot with a fresh record and releases any earlier one, so calling it
// again rebuilds the whole table.
void TLevelGoals::ReadTable() {
  for (int r = 0; r < kCareerRows; ++r) {
    for (int d = 0; d < kCareerDays; ++d) {
      const Goal& g = GoalOf(r, d);
      auto cel = std::make_unique<TCel>();
      cel->primaryText = g.primary;
      // Always 1, whatever the goal, and reserved is always 0.
      cel->primaryKind = 1;
      cel->primaryPoints = g.points;
      cel->reserved = 0;
      // Tutorial days are only the first two of each row; every second-season day counts as a
      // festival day.
      cel->festival = d < kTutorialDays ? 0 : 1;
      cel->secondaryText = g.secondary;
      // Kind and value come straight from the record; the value is non-zero only in kind-1
      // records.
      cel->secondaryKind = g.kind;
      cel->secondaryValue = g.value;
      goals[r][d] = std::move(cel);
    }
  }
}

TCel* TLevelGoals::CurrentGoal() {
  // Null before a career exists; both the board and the skip handle a missing goal.
  if (!careerProgress) return nullptr;
  const int r = RowNumber(careerProgress->row), d = careerProgress->day;
  // Guards the goals array against a row or day from careerProgress outside the table.
  if (r < 0 || r >= kCareerRows || d < 0 || d >= kCareerDays) return nullptr;
  return goals[r][d].get();
}

void TLevelGoals::DrawBoard() {
  // Raised before drawing, so after boardAlpha is set to 0 the first frame draws at 0.1 and about
  // the tenth reaches full opacity.
  boardAlpha += 0.1f;
  pf::set_alpha(boardAlpha);
  // The board itself is drawn even without a goal; the title and the texts need one.
  pf::draw_image(boardImage, 400, 300, 0);
  const TCel* goal = CurrentGoal();
  if (!goal) return;
  pf::set_image_font(font24);
  pf::draw_text(u"LEVEL GOALS", 318, 190);
  pf::set_image_font(font16);
  DrawShadowText(u"Primary:", kTextLeft, 235, nullptr, ALIGN_LEFT, 255, 255, 64);
  // The secondary label's y is DrawWrappedText's result plus the 35-pixel gap, so a primary text
  // that wraps onto more lines pushes the whole secondary block down.
  const int y = DrawWrappedText(goal->primaryText, font16, kTextLeft, 257, kTextWidth, 0) + kSecondaryGap;
  DrawShadowText(u"Secondary:", kTextLeft, y, nullptr, ALIGN_LEFT, 192, 192, 255);
  // The secondary text sits kLabelToText below its label, matching the spacing of the primary
  // pair.
  DrawWrappedText(goal->secondaryText, font16, kTextLeft, y + kLabelToText, kTextWidth, 0);
}

void SkipToDayGoal() {
  // Start(0) leaves zero seconds, so IsOver reports the day as over from then on.
  levelTimer->Start(0);
  // levelGoals may be null here, but score and levelTimer must exist because both are used
  // unconditionally.
  const TCel* goal = levelGoals ? levelGoals->CurrentGoal() : nullptr;
  // For example, a goal of 1500 with a level score of 1200 gives 300; a level score of 1700 or no
  // goal gives 0, so nothing changes.
  const int missing = goal && goal->primaryPoints > score->levelScore ? goal->primaryPoints - score->levelScore : 0;
  // The same amount goes into money, total and levelScore, so the level score lands exactly on the
  // goal.
  score->money += missing;
  score->total += missing;
  score->levelScore += missing;
}

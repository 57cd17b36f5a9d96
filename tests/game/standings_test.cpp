// The season's standings: a competition day scored on seeded draws, the exchange sort
// following the player, the player's row found again after a profile load, and the table
// as drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "app/roles.h"
#include "support/headless_game.h"
#include "platform/draw.h"
#include "platform/headless.h"
#include "platform/maths.h"

namespace {

std::string U8(const pf::Text& t) { return pf::text_to_utf8(t); }

class StandingsTest : public testing::Test {
 protected:
  StandingsTest() : game(test::kLoaded) {
    profile->nazwaGracza = u"Ada";
    standings->Reset();
    careerProgress->row = DifficultyRow::kMedium;
    careerProgress->day = 5;
  }
  test::HeadlessGame game;
};

TEST_F(StandingsTest, PointsPerPlace) {
  struct Case {
    int place, points;
  };
  for (const Case& c : {Case{1, 40}, Case{2, 30}, Case{3, 25}, Case{4, 20}, Case{5, 18}, Case{6, 15}, Case{19, 2},
                        Case{20, 1}}) {
    EXPECT_EQ(standings->pointsPerPlace[c.place], c.points) << "place " << c.place;
  }
  EXPECT_EQ(standings->pointsPerPlace[0], 0);
  EXPECT_EQ(standings->pointsPerPlace[21], 0);
}

TEST_F(StandingsTest, ResetGivesTheBuiltInFieldWithThePlayerLast) {
  standings->rows[4]->points = 99;
  standings->rows[7]->reserved = 1;
  standings->playerRow = 3;
  standings->Reset();
  EXPECT_EQ(standings->playerRow, 20);
  EXPECT_EQ(U8(standings->rows[0]->name), "James");
  EXPECT_EQ(U8(standings->rows[1]->name), "Sinclaire");
  EXPECT_EQ(U8(standings->rows[20]->name), "Irene");
  EXPECT_EQ(U8(standings->rows[21]->name), "Nathaniel");
  for (const TZawodnik* row : standings->rows) {
    EXPECT_EQ(row->points, 0);
    EXPECT_EQ(row->reserved, 0);
  }
}

// Over many seeded days: the places form 1-20 once each (the points added are those of
// all twenty places), the table is sorted, the player's row carries the player's points
// with the player's name and mark, and the leader's place comes from near the top.
TEST_F(StandingsTest, ScoringADayOverManySeeds) {
  const int allPlaces = 40 + 30 + 25 + 20 + 18 + (15 * 16) / 2;
  struct Day {
    int levelScore, playerPoints;
  };
  const Day days[] = {{100, 1}, {10001, 40}, {4600, 18}, {2300, 21 - 9}, {5500, 20}};
  for (int seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    pf::seed_random(seed);
    standings->Reset();
    int expectedPlayer = 0;
    for (const Day& d : days) {
      int before = 0;
      for (int i = 1; i <= 20; ++i) before += standings->rows[i]->points;
      score->levelScore = d.levelScore;
      standings->ScoreCompetition();
      expectedPlayer += d.playerPoints;
      int after = 0;
      for (int i = 1; i <= 20; ++i) after += standings->rows[i]->points;
      ASSERT_EQ(after - before, allPlaces) << "every place given once";
      for (int i = 1; i < 20; ++i) ASSERT_GE(standings->rows[i]->points, standings->rows[i + 1]->points);
      const TZawodnik* player = standings->rows[standings->playerRow];
      ASSERT_EQ(player->points, expectedPlayer);
      ASSERT_EQ(U8(player->name), "Ada");
      for (int i = 0; i < 22; ++i) ASSERT_EQ(standings->rows[i]->reserved, i == standings->playerRow ? 1 : 0);
      // The rows saved but not competing take no part.
      ASSERT_EQ(standings->rows[0]->points, 0);
      ASSERT_EQ(standings->rows[21]->points, 0);
    }
  }
}

// The first day from a fresh table: every competitor's points are its place's, so the
// place each row drew can be read back and checked against its draw window (rows 1-19
// draw from 5 above to 7 below themselves) or a walk to a free place.
TEST_F(StandingsTest, FirstDayPlacesComeFromTheDrawWindows) {
  int inWindow = 0, total = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    pf::seed_random(seed);
    standings->Reset();
    std::vector<pf::Text> names;
    for (int i = 1; i <= 20; ++i) names.push_back(standings->rows[i]->name);
    score->levelScore = 100;   // the player last: place 20, 1 point
    standings->ScoreCompetition();
    std::set<int> places;
    for (int i = 1; i <= 20; ++i) {
      const TZawodnik* row = standings->rows[i];
      int place = 0;
      for (int p = 1; p <= 20; ++p) {
        if (standings->pointsPerPlace[p] == row->points) place = p;
      }
      ASSERT_GT(place, 0);
      places.insert(place);
      if (i == standings->playerRow) continue;
      const int home = int(std::find(names.begin(), names.end(), row->name) - names.begin()) + 1;
      // The leader draws first, with only the player's place taken: always 1 to 8.
      if (home == 1) {
        EXPECT_LE(place, 8);
      }
      ++total;
      if (place >= std::max(1, home - 5) && place <= std::min(20, home + 7)) ++inWindow;
    }
    ASSERT_EQ(places.size(), 20u) << "each place once";
  }
  // The late rows' windows fill up and they walk to a free place; most rows land in theirs.
  EXPECT_GT(inWindow, total * 8 / 10);
}

// The exchange sort as the season has always run it: row i swaps with any later row j
// with more points, which can put equal rows out of their order.
TEST_F(StandingsTest, EqualPointsFollowTheExchangeSort) {
  // No place pays anything this day, so the order after is the sort of this table.
  const int start[21] = {0, 5, 5, 7, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 1; i <= 20; ++i) {
    standings->rows[i]->points = start[i];
    standings->rows[i]->name = pf::int_to_text(i);
  }
  // Row 3 (7) swaps with row 1 (5), which moves row 1 behind row 2; a stable sort would
  // give 3, 1, 2, 4.
  pf::seed_random(7);
  score->levelScore = 100;
  for (int p = 1; p <= 20; ++p) standings->pointsPerPlace[p] = 0;
  standings->playerRow = 4;
  standings->ScoreCompetition();
  std::vector<std::string> order;
  for (int i = 1; i <= 4; ++i) order.push_back(U8(standings->rows[i]->name));
  EXPECT_EQ(order, (std::vector<std::string>{"3", "2", "1", "Ada"}));
  EXPECT_EQ(standings->playerRow, 4) << "the player's row followed through the swaps";
}

TEST_F(StandingsTest, PlayerRowFoundAgainAfterALoad) {
  struct Case {
    const char* name;
    std::vector<int> marked;      // rows with reserved 1
    std::vector<int> playerName;  // rows bearing the player's name
    int want;
  };
  const Case cases[] = {
      {"the marked row", {7}, {3, 7}, 7},
      {"no mark: the last row with the player's name", {}, {3, 12}, 12},
      {"a mark outside rows 1-20 does not count", {21}, {5}, 5},
      {"nothing: row 20", {}, {}, 20},
      {"the name only in row 0 or 21 does not count", {}, {0, 21}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standings->Reset();
    standings->playerRow = 1;
    for (int m : c.marked) standings->rows[m]->reserved = 1;
    for (int n : c.playerName) standings->rows[n]->name = u"Ada";
    standings->RestorePlayerRow(u"Ada");
    EXPECT_EQ(standings->playerRow, c.want);
  }
}

// Through the profile file: a career saved after a scoring finds the player's row again,
// and so does an old file whose rows were never marked.
TEST_F(StandingsTest, PlayerRowSurvivesAProfileRoundTrip) {
  ASSERT_EQ(profile->NewPlayer(u"Ada"), 1);
  pf::seed_random(3);
  score->levelScore = 6100;   // place 3
  standings->ScoreCompetition();
  const int row = standings->playerRow;
  ASSERT_EQ(profile->SaveProfile(), 1);
  standings->Reset();
  ASSERT_EQ(profile->LoadProfile(u"Ada"), 1);
  EXPECT_EQ(standings->playerRow, row);
  EXPECT_EQ(U8(standings->rows[row]->name), "Ada");

  for (TZawodnik* z : standings->rows) z->reserved = 0;   // as a file from before the mark
  ASSERT_EQ(profile->SaveProfile(), 1);
  standings->playerRow = 1;
  ASSERT_EQ(profile->LoadProfile(u"Ada"), 1);
  EXPECT_EQ(standings->playerRow, row);
}

// Top ten, and below them "..." and the player's row in orange at y 420.
TEST_F(StandingsTest, TableShowsThePlayerBelowTheTopTen) {
  if (!game.has_assets()) GTEST_SKIP() << "the fonts are needed";
  const test::Rgba orange{255, 200, 128, 255};
  struct Case {
    const char* name;
    int playerRow;
    int orangeTop;   // y of the player's line
  };
  const Case cases[] = {
      {"in the top ten", 4, 190 + 80},
      {"below: after the dots", 12, 420},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standings->playerRow = c.playerRow;
    pf::set_clear_color(0, 0, 0);
    pf::clear_screen();
    pf::set_blend(pf::BLEND_ALPHA);
    standings->DrawTable();
    EXPECT_GT(test::count_canvas_pixels(300, c.orangeTop, 230, 20, orange, 0), 10);
    EXPECT_EQ(test::count_canvas_pixels(300, 150, 230, 300, orange, 0),
              test::count_canvas_pixels(300, c.orangeTop, 230, 20, orange, 0))
        << "only the player's line is orange";
    const int dots = test::count_canvas_pixels(300, 402, 20, 14, test::Rgba{255, 255, 255, 255}, 100);
    const int below = test::count_canvas_pixels(300, 420, 230, 20, test::Rgba{0, 0, 0, 255}, 30);
    if (c.playerRow > 10) {
      EXPECT_GT(dots, 0);
    } else {
      EXPECT_EQ(below, 230 * 20) << "nothing under the top ten";
    }
  }
}

}  // namespace

// The difficulty's two numberings: the selector's and the high-score tables' 1 to 3, the
// day and level tables' rows 0 to 2.
#include "game/difficulty.h"

#include <gtest/gtest.h>

namespace {

TEST(Difficulty, EachDifficultyHasItsRow) {
  struct Case {
    const char* name;
    Difficulty difficulty;
    DifficultyRow row;
    int rowNumber;   // the row's index into the tables and its value in the player's file
  };
  const Case cases[] = {
      {"easy", Difficulty::kEasy, DifficultyRow::kEasy, 0},
      {"medium", Difficulty::kMedium, DifficultyRow::kMedium, 1},
      {"hard", Difficulty::kHard, DifficultyRow::kHard, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RowOf(c.difficulty), c.row);
    EXPECT_EQ(DifficultyOf(c.row), c.difficulty);
    EXPECT_EQ(RowNumber(c.row), c.rowNumber);
    EXPECT_EQ(RowFromNumber(c.rowNumber), c.row);
    EXPECT_TRUE(IsTableRow(c.row));
  }
  // A number a damaged file may hold indexes no table.
  EXPECT_FALSE(IsTableRow(RowFromNumber(-1)));
  EXPECT_FALSE(IsTableRow(RowFromNumber(3)));
}

}  // namespace

// The difficulty in its two numberings. The start menu's selector and the high-score
// tables count it 1 to 3; the career's day tables, the classic level tables and the
// player's file count rows 0 to 2. RowOf and DifficultyOf are the one place that turns
// one numbering into the other.
#pragma once

// The start menu's difficulty selector and the high-score tables.
enum class Difficulty {
  kEasy = 1,
  kMedium = 2,
  kHard = 3,
};

// The rows of the day and level tables, also the difficulty a saved game keeps in the
// player's file.
enum class DifficultyRow {
  kEasy = 0,
  kMedium = 1,
  kHard = 2,
};

constexpr int kDifficultyRows = 3;

constexpr DifficultyRow RowOf(Difficulty difficulty) {
  return static_cast<DifficultyRow>(static_cast<int>(difficulty) - 1);
}

constexpr Difficulty DifficultyOf(DifficultyRow row) { return static_cast<Difficulty>(static_cast<int>(row) + 1); }

// A row's number: its index into the tables and its value in the player's file.
constexpr int RowNumber(DifficultyRow row) { return static_cast<int>(row); }
constexpr DifficultyRow RowFromNumber(int number) { return static_cast<DifficultyRow>(number); }

// A row that indexes the tables (a damaged file can hold any number).
constexpr bool IsTableRow(DifficultyRow row) { return RowNumber(row) >= 0 && RowNumber(row) < kDifficultyRows; }

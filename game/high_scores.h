// The six shared top-ten tables (classic and career at three difficulties), the gun
// game's best and their file data/hiscores.dat. The screen that shows them is
// screens/high_score_screen.h.
#pragma once
#include <memory>
#include "game/difficulty.h"
#include "platform/list.h"
#include "platform/text.h"

class TScoreEntry {
 public:
  TScoreEntry(const pf::Text& name, int score) : name(name), score(score) {}
  virtual ~TScoreEntry() = default;
  // Higher scores first; the sorts are stable, so equal scores keep their order.
  static bool Before(const TScoreEntry* a, const TScoreEntry* b) { return a->score > b->score; }

  pf::Text name;
  int score = 0;
};

using ScoreTable = std::shared_ptr<pf::List<TScoreEntry*>>;

// The two kinds of table, each kept at the three difficulties.
enum class ScoreTableKind {
  kClassic = 1,
  kCareer = 2,
};

class THighScores {
 public:
  THighScores();
  virtual ~THighScores();

  // Appends the file's entries to the tables as read; 0 when the file cannot be read.
  virtual int LoadHighScores(const pf::Text& path);
  // Sorts the tables and writes the first ten of each and the gun best. The old file
  // stays whole until the new one replaces it; a failure is reported on standard error.
  virtual void SaveHighScores(const pf::Text& path);
  // Place 1 to 10 of the new entry (behind equal scores), or -1. The entry stays in the
  // table either way; only the first ten are shown and saved.
  virtual int InsertScore(const pf::Text& name, int score, ScoreTableKind kind, Difficulty difficulty);
  // For a game continued from a saved one: the entry that game made when it was left (the
  // player's entry of exactly `earlier` points in that table) gives way to the new score,
  // so one game stands in the table once however often it is continued. Without such an
  // entry it inserts as InsertScore does.
  virtual int ReplaceScore(const pf::Text& name, int earlier, int score, ScoreTableKind kind, Difficulty difficulty);

  // The table of a kind and difficulty; null for a value outside the types.
  ScoreTable Table(ScoreTableKind kind, Difficulty difficulty) const;

  ScoreTable klasyczny1, klasyczny2, klasyczny3;
  ScoreTable kariera1, kariera2, kariera3;
  int mgBestScore = 0;
  pf::Text mgBestName = u"null";
};

extern THighScores* highScores;

// The season's table of a village competition: twenty ranked rows, one of them the
// player, and the points each place earns; the other competitors' places are drawn at
// random after each competition day.
#pragma once
#include "platform/text.h"

constexpr int kStandingsRows = 22;   // rows 1-20 compete; 0 and 21 are only saved

// One competitor.
class TZawodnik {
 public:
  virtual ~TZawodnik() = default;
  pf::Text name;
  int reserved = 0;   // 1 on the player's row after a scoring, 0 elsewhere; saved
  int points = 0;
};

class TStandings {
 public:
  TStandings();   // the built-in names, player in row 20
  virtual ~TStandings();
  TStandings(const TStandings&) = delete;
  TStandings& operator=(const TStandings&) = delete;

  // The top ten, and the player's row below "..." when the player is further down.
  virtual void DrawTable();
  // A new season: the built-in names, no points, the player in row 20.
  virtual void Reset();
  // One competition day: the player's place from the day's level score, the others drawn
  // near their rows, points paid, the table sorted and the player's row named and marked.
  virtual void ScoreCompetition();
  // The player's row shows the player's name: a new season starts with a competitor's
  // name in that row, and a failed day shows the table without scoring it.
  void NamePlayerRow();
  // After the rows were loaded from a profile: the player's row is the one marked
  // `reserved` 1, else the last of rows 1-20 bearing the player's name, else row 20.
  void RestorePlayerRow(const pf::Text& playerName);

  TZawodnik* rows[kStandingsRows] = {};   // owned
  int pointsPerPlace[kStandingsRows] = {};   // by place 1-20: 40, 30, 25, 20, 18, then 15 down to 1
  int playerRow = 0;
};

extern TStandings* standings;

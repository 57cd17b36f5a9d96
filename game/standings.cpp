#include "game/standings.h"

#include <algorithm>
#include <utility>
#include "game/career_progress.h"
#include "common/fonts.h"
#include "game/profile.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/maths.h"

TStandings* standings = nullptr;

namespace {

const char16_t* const kCompetitorNames[kStandingsRows] = {
    u"James",   u"Sinclaire", u"Robert", u"Simon",   u"Adrian", u"Gordon",    u"David", u"Marion",
    u"Brian",   u"Andrew",    u"Michael", u"Peter",  u"Sandra", u"Anna",      u"William", u"Martin",
    u"Daniel",  u"Sebastian", u"Alan",   u"Stefan", u"Irene",  u"Nathaniel",
};

constexpr int kFirstRow = 1;    // the leader
constexpr int kLastRow = 20;    // also where a new season puts the player
constexpr int kShownRows = 10;
// Places 1-5 earn more; from place 6 on a place earns 15 down to 1.
const int kTopPlacePoints[] = {0, 40, 30, 25, 20, 18};
constexpr int kFirstPlainPlace = 6;
constexpr int kDraws = 10;      // tries at a free place near the row before walking to one
constexpr int kDrawAbove = 5;   // a row draws its place from 5 above to 7 below itself
constexpr int kDrawBelow = 7;

// Table layout.
constexpr int kNumberX = 300, kNameX = 325, kPointsX = 485;
constexpr int kTopWithPlayerShown = 190, kTopWithPlayerBelow = 180;
constexpr int kEllipsisY = 400, kPlayerBelowY = 420;

void DrawRow(int index, const TZawodnik& row, int y) {
  pf::draw_text(pf::int_to_text(index) + u".", kNumberX, y);
  pf::draw_text(row.name, kNameX, y);
  pf::draw_text(pf::int_to_text(row.points), kPointsX, y);
}

void SetPlayerColour() { pf::set_color(255, 200, 128); }

}  // namespace

TStandings::TStandings() {
  for (int place = kFirstRow; place <= kLastRow; ++place) {
    pointsPerPlace[place] = place < kFirstPlainPlace ? kTopPlacePoints[place] : kLastRow + 1 - place;
  }
  Reset();
}

TStandings::~TStandings() {
  for (TZawodnik*& row : rows) {
    delete row;
    row = nullptr;
  }
}

void TStandings::Reset() {
  playerRow = kLastRow;
  for (int i = 0; i < kStandingsRows; ++i) {
    delete rows[i];
    rows[i] = new TZawodnik();
    rows[i]->name = kCompetitorNames[i];
  }
}

void TStandings::ScoreCompetition() {
  bool taken[kStandingsRows] = {};
  int p = careerProgress->CompetitionPlace();
  rows[playerRow]->points += pointsPerPlace[p];
  taken[p] = true;
  for (int i = kFirstRow; i <= kLastRow; ++i) {
    if (i == playerRow) continue;
    int draws = 0;
    do {
      p = pf::random_int(std::max(kFirstRow, i - kDrawAbove), std::min(kLastRow, i + kDrawBelow));
      ++draws;
    } while (taken[p] && draws < kDraws);
    // Ten draws without luck (or a lucky tenth): the nearest free place below the last
    // draw, or the first free one from the top when all below are taken. There are as
    // many places as rows, so one is always free.
    if (draws == kDraws) {
      while (p >= kFirstRow && taken[p]) --p;
      if (p < kFirstRow) {
        p = kFirstRow;
        while (taken[p]) ++p;
      }
    }
    taken[p] = true;
    rows[i]->points += pointsPerPlace[p];
  }
  // An exchange sort, highest points first, following the player's row. It does not keep
  // the order of equal rows; that order is part of the season as players know it.
  for (int i = kFirstRow; i < kLastRow; ++i) {
    for (int j = i + 1; j <= kLastRow; ++j) {
      if (rows[i]->points < rows[j]->points) {
        std::swap(rows[i], rows[j]);
        if (playerRow == i) playerRow = j;
        else if (playerRow == j) playerRow = i;
      }
    }
  }
  NamePlayerRow();
  // The mark survives in the saved profile, so the player's row can be found again there.
  for (int i = 0; i < kStandingsRows; ++i) rows[i]->reserved = i == playerRow ? 1 : 0;
}

void TStandings::NamePlayerRow() { rows[playerRow]->name = profile->nazwaGracza; }

void TStandings::RestorePlayerRow(const pf::Text& playerName) {
  for (int i = kFirstRow; i <= kLastRow; ++i) {
    if (rows[i]->reserved == 1) {
      playerRow = i;
      return;
    }
  }
  playerRow = kLastRow;
  for (int i = kFirstRow; i <= kLastRow; ++i) {
    if (rows[i]->name == playerName) playerRow = i;
  }
}

void TStandings::DrawTable() {
  pf::set_image_font(font16);
  pf::set_alpha(1);
  const bool playerShown = playerRow >= kFirstRow && playerRow <= kShownRows;
  const int top = playerShown ? kTopWithPlayerShown : kTopWithPlayerBelow;
  for (int i = kFirstRow; i <= kShownRows; ++i) {
    if (i == playerRow) SetPlayerColour();
    else pf::set_color(255, 255, 255);
    DrawRow(i, *rows[i], top + 20 * i);
  }
  if (playerRow > kShownRows && playerRow < kStandingsRows) {
    pf::set_color(255, 255, 255);
    pf::draw_text(u"...", kNumberX, kEllipsisY);
    SetPlayerColour();
    DrawRow(playerRow, *rows[playerRow], kPlayerBelowY);
  }
  pf::set_color(255, 255, 255);
}

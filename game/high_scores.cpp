/*
 * Keeps the six score tables as lists of owned entries, plus the gun game's best, and reads and
 * writes them as scrambled key=name:score lines. kTableKeys ties each file key to its kind,
 * difficulty and member, so the destructor, the lookup, the load and the save all walk the same
 * six tables in one order. Entries are appended and the table is sorted when a score is placed or
 * saved. Nothing is trimmed in memory; only the save stops after ten entries per table.
 */
#include "game/high_scores.h"

#include <cstdio>
#include <vector>

#include "game/line_scrambler.h"
#include "platform/files.h"

THighScores* highScores = nullptr;

namespace {

// The tables in file order with their keys.
struct TableKey {
  const char16_t* key;
  ScoreTableKind kind;
  Difficulty difficulty;
  // A member pointer, read through this->*table, so one static list serves any THighScores object.
  ScoreTable THighScores::*table;
};
constexpr ScoreTableKind kClassic = ScoreTableKind::kClassic;
constexpr ScoreTableKind kCareer = ScoreTableKind::kCareer;
// Save writes the tables in this order, and the mg line comes after all six.
const TableKey kTableKeys[] = {
    {u"klasyczny1", kClassic, Difficulty::kEasy,   &THighScores::klasyczny1},
    {u"klasyczny2", kClassic, Difficulty::kMedium, &THighScores::klasyczny2},
    {u"klasyczny3", kClassic, Difficulty::kHard,   &THighScores::klasyczny3},
    {u"kariera1",   kCareer,  Difficulty::kEasy,   &THighScores::kariera1},
    {u"kariera2",   kCareer,  Difficulty::kMedium, &THighScores::kariera2},
    {u"kariera3",   kCareer,  Difficulty::kHard,   &THighScores::kariera3},
};
constexpr int kShownRows = 10;

void SortTable(const ScoreTable& table) { table->sort(TScoreEntry::Before); }

}  // namespace

THighScores::THighScores()
    : klasyczny1(pf::create_list<TScoreEntry*>()), klasyczny2(pf::create_list<TScoreEntry*>()),
      klasyczny3(pf::create_list<TScoreEntry*>()), kariera1(pf::create_list<TScoreEntry*>()),
      kariera2(pf::create_list<TScoreEntry*>()), kariera3(pf::create_list<TScoreEntry*>()) {}

// Each table owns its raw entry pointers, so every entry still listed is deleted here; the lists
// themselves go with their shared pointers.
THighScores::~THighScores() {
  for (const TableKey& t : kTableKeys) {
    for (TScoreEntry* e : *(this->*t.table)) delete e;
  }
}

// A linear search of the six keys; a kind or difficulty value outside those listed finds nothing.
ScoreTable THighScores::Table(ScoreTableKind kind, Difficulty difficulty) const {
  for (const TableKey& t : kTableKeys) {
    if (t.kind == kind && t.difficulty == difficulty) return this->*t.table;
  }
  return nullptr;
}

namespace {

// "-12", "0", "4500": the score of a line the game itself wrote.
bool IsWholeNumber(const pf::Text& t) {
  // A leading minus is skipped. "-" alone and "" fail the size check, and "+5" or "4.5" fail the
  // digit loop.
  size_t i = !t.empty() && t[0] == u'-' ? 1 : 0;
  if (i == t.size()) return false;
  for (; i < t.size(); ++i) {
    if (t[i] < u'0' || t[i] > u'9') return false;
  }
  return true;
}

}  // namespace

int THighScores::LoadHighScores(const pf::Text& path) {
  pf::StreamRef in = pf::read_file(path);
  if (!in) return 0;
  const bool empty = pf::stream_size(in) == 0;
  struct Read { ScoreTable table; TScoreEntry* entry; };
  std::vector<Read> read;
  int goodLines = 0;
  bool gunBest = false;
  int gunScore = 0;
  pf::Text gunName;
  // Each line is split into a key, a name and a number; a line with an unknown key is read and
  // dropped.
  while (!pf::stream_eof(in)) {
    pf::Text line = UnscrambleLine(pf::read_line(in));
    pf::Text key = TextBefore(line, u"=");
    pf::Text rest = TextAfter(line, u"=");
    pf::Text name = StoredName(TextBefore(rest, u":"));
    pf::Text number = TextAfter(rest, u":");
    int value = pf::text_to_int(number);
    bool known = false;
    // The mg key is tested first, and known then keeps a table key from also taking the same line.
    if (key == u"mg") {
      gunBest = true;
      gunScore = value;
      gunName = name;
      known = true;
    }
    for (const TableKey& t : kTableKeys) {
      if (!known && key == t.key) {
        // Entries wait in read until the whole file has been judged, so a rejected file adds
        // nothing to the tables.
        read.push_back({this->*t.table, new TScoreEntry(name, value)});
        known = true;
      }
    }
    // Only lines with a known key and an all-digit number count; one such line is enough to accept
    // the whole file.
    if (known && IsWholeNumber(number)) ++goodLines;
  }
  pf::close_file(in);
  // Not one line as the game writes them (line ends of another system run every entry
  // into one long line, say): the file is kept aside rather than mixed into the tables
  // and overwritten by the next save.
  if (goodLines == 0 && !empty) {
    for (const Read& r : read) delete r.entry;
    pf::set_aside_damaged_file(path);
    return 1;
  }
  // Appended in file order without sorting; the next insert or save sorts them.
  for (const Read& r : read) r.table->add_last(r.entry);
  // Without an mg line, the earlier gun best stays.
  if (gunBest) {
    mgBestScore = gunScore;
    mgBestName = gunName;
  }
  return 1;
}

void THighScores::SaveHighScores(const pf::Text& path) {
  std::vector<pf::Text> lines;
  for (const TableKey& t : kTableKeys) {
    ScoreTable table = this->*t.table;
    SortTable(table);
    int written = 0;
    for (const TScoreEntry* e : *table) {
      // written counts up before the check, so entries 1 to 10 are written and the eleventh ends
      // this table.
      if (written++ == kShownRows) break;
      lines.push_back(ScrambleLine(pf::Text(t.key) + u"=" + e->name + u":" + pf::int_to_text(e->score)));
    }
  }
  lines.push_back(ScrambleLine(u"mg=" + mgBestName + u":" + pf::int_to_text(mgBestScore)));
  if (!pf::replace_file_lines(path, lines)) {
    std::fprintf(stderr, "Zelvora: could not write %s; the previous high scores are kept\n",
                 pf::text_to_utf8(path).c_str());
  }
}

int THighScores::ReplaceScore(const pf::Text& name, int earlier, int value, ScoreTableKind kind,
                              Difficulty difficulty) {
  ScoreTable table = Table(kind, difficulty);
  if (!table) return -1;
  for (TScoreEntry* e : *table) {
    // Only the first entry matching both name and score is removed, and the break leaves the loop
    // before it goes on over the list just changed.
    if (e->score == earlier && e->name == name) {
      table->remove(e);
      delete e;
      break;
    }
  }
  return InsertScore(name, value, kind, difficulty);
}

int THighScores::InsertScore(const pf::Text& name, int value, ScoreTableKind kind, Difficulty difficulty) {
  ScoreTable table = Table(kind, difficulty);
  if (!table) return -1;
  TScoreEntry* entry = new TScoreEntry(name, value);
  table->add_last(entry);
  SortTable(table);
  // For example, scores 900, 500 and 500 plus a new 500 sort to 900, 500, 500, 500, and the new
  // entry is place 4; at place 11 or below, -1 comes back.
  int place = 1;
  for (const TScoreEntry* e : *table) {
    if (place > kShownRows) break;
    if (e == entry) return place;
    ++place;
  }
  return -1;
}

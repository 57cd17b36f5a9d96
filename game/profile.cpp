#include "game/profile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/career_progress.h"
#include "game/catcher.h"
#include "game/line_scrambler.h"
#include "game/lives.h"
#include "game/score.h"
#include "game/standings.h"
#include "platform/files.h"
#include "platform/timebase.h"

TPlayerProfile* profile = nullptr;

namespace {

const pf::Text kEq = u"=";
const pf::Text kNameKey = u"nazwaGracza";
const pf::Text kItemKey = u"zawartoscKurnika";
const pf::Text kStandingsKey = u"klasyfikacja";
constexpr int kShopItems = 16;

// What loading makes of a value outside its field's range.
enum Outside {
  kHeld,            // the nearest bound
  kDropsClassic,    // a new player's value, and the saved classic game is dropped
  kDropsCareer,     // a new player's value, and the saved career is dropped
  kOtherNestsHen,   // a new player's hen of that nest; 0, an empty nest, stays but is no career
  kDayClock,        // above: the bound; below 0: the clock and score of the day played afresh
};

using P = TPlayerProfile;

// The clock saved with a day: at most the day's length and the extra time the shop sells.
TSavedRange DayClockRange(const P& p) { return {0, double(DayLengthSeconds(p.karieraEtap) + kExtraTimeSeconds)}; }
// The step a saved day resumes at: -1 (a tutorial day on its clock) on days 0 and 1 only,
// else 0 (none saved) to 4 (the shop).
TSavedRange ResumeStepRange(const P& p) { return {p.karieraEtap <= 1 ? -1.0 : 0.0, 4}; }

// The numeric lines of a player file, in the order they are written (after the name,
// version and date lines). Each names an int field, an element of a nest array, a real or
// a difficulty row (stored by its number), and the range loading holds it to: wide enough
// for every value the game writes. The ranges of the career's fields stand beside the
// live values they are copied from.
struct NumberField {
  const char16_t* key;
  int P::*number;
  int (P::*nests)[4];
  int nest;
  float P::*real;
  TSavedRange range;
  Outside outside = kHeld;
  TSavedRange (*dayRange)(const P&) = nullptr;   // in place of range: one that depends on the day
  DifficultyRow P::*row = nullptr;
};

const NumberField kNumberFields[] = {
    {u"klasycznyIloscPunktow",    &P::klasycznyIloscPunktow,    nullptr,   0, nullptr, kPointsRange},
    {u"klasycznyIloscPunktowMax", &P::klasycznyIloscPunktowMax, nullptr,   0, nullptr, kPointsRange},
    {u"klasycznyEtap",            &P::klasycznyEtap,            nullptr,   0, nullptr, {0, 19}, kDropsClassic},
    // Stored and loaded only: nothing counts with it.
    {u"klasycznyCzas",            &P::klasycznyCzas,            nullptr,   0, nullptr, {0, kPointsBound}},
    {u"klasycznyIloscZyc",        &P::klasycznyIloscZyc,        nullptr,   0, nullptr, kLivesRange},
    {u"klasycznyPoziom",          nullptr,                      nullptr,   0, nullptr, {0, 2}, kDropsClassic, nullptr, &P::klasycznyPoziom},
    {u"karieraIloscZyc",          &P::karieraIloscZyc,          nullptr,   0, nullptr, kLivesRange},
    {u"karieraIloscPunktow",      &P::karieraIloscPunktow,      nullptr,   0, nullptr, kPointsRange},
    {u"karieraIloscPunktowMax",   &P::karieraIloscPunktowMax,   nullptr,   0, nullptr, kPointsRange},
    {u"karieraEtap",              &P::karieraEtap,              nullptr,   0, nullptr, kCareerDayRange, kDropsCareer},
    {u"karieraCzas",              &P::karieraCzas,              nullptr,   0, nullptr, {}, kDayClock, DayClockRange},
    {u"karieraPoziom",            nullptr,                      nullptr,   0, nullptr, kCareerRowRange, kDropsCareer, nullptr, &P::karieraPoziom},
    {u"karieraOstatniPodetap",    &P::karieraOstatniPodetap,    nullptr,   0, nullptr, {}, kDropsCareer, ResumeStepRange},
    {u"karieraIloscZycNaStarcie", &P::karieraIloscZycNaStarcie, nullptr,   0, nullptr, kLivesRange},
    {u"kuryP0",                   nullptr,                      &P::kuryP, 0, nullptr, kFlagRange},
    {u"kuryP1",                   nullptr,                      &P::kuryP, 1, nullptr, kFlagRange},
    {u"kuryP2",                   nullptr,                      &P::kuryP, 2, nullptr, kFlagRange},
    {u"kuryP3",                   nullptr,                      &P::kuryP, 3, nullptr, kFlagRange},
    // Each nest's own three hens, by the catcher's ids.
    {u"kury0",                    nullptr,                      &P::kury,  0, nullptr, NestHenRange(0), kOtherNestsHen},
    {u"kury1",                    nullptr,                      &P::kury,  1, nullptr, NestHenRange(1), kOtherNestsHen},
    {u"kury2",                    nullptr,                      &P::kury,  2, nullptr, NestHenRange(2), kOtherNestsHen},
    {u"kury3",                    nullptr,                      &P::kury,  3, nullptr, NestHenRange(3), kOtherNestsHen},
    {u"szczescie",                &P::szczescie,                nullptr,   0, nullptr, kBoostLevelRange},
    {u"wspomaganie",              nullptr,                      nullptr,   0, &P::wspomaganie, kCookiesRange},
    {u"pasza",                    &P::pasza,                    nullptr,   0, nullptr, kBoostLevelRange},
    {u"extraTime",                &P::extraTime,                nullptr,   0, nullptr, kExtraTimeRange},
    {u"sila",                     nullptr,                      nullptr,   0, &P::sila, kDumbBellRange},
    {u"kasa",                     &P::kasa,                     nullptr,   0, nullptr, kPointsRange},
    {u"instrukcja",               &P::instrukcja,               nullptr,   0, nullptr, kFlagRange},
    {u"iloscOdznak",              &P::iloscOdznak,              nullptr,   0, nullptr, kBadgesRange},
    {u"kurnikLocalPoints",        &P::kurnikLocalPoints,        nullptr,   0, nullptr, kPointsRange},
    {u"mgPunktowMax",             &P::mgPunktowMax,             nullptr,   0, nullptr, kPointsRange},
};

// A standings row: the mark of the player's row (a flag), and points that grow by at most
// 40 a scored day, never below 0.
constexpr TSavedRange kRowPoints = {0, kPointsBound};

TSavedRange RangeOf(const TPlayerProfile& p, const NumberField& f) { return f.dayRange ? f.dayRange(p) : f.range; }

double Value(const TPlayerProfile& p, const NumberField& f) {
  if (f.row) return RowNumber(p.*(f.row));
  if (f.real) return p.*(f.real);
  if (f.nests) return (p.*(f.nests))[f.nest];
  return p.*(f.number);
}

// An int field's (and a row's) v is whole.
void SetValue(TPlayerProfile& p, const NumberField& f, double v) {
  if (f.row) p.*(f.row) = RowFromNumber(static_cast<int>(v));
  else if (f.real) p.*(f.real) = static_cast<float>(v);
  else if (f.nests) (p.*(f.nests))[f.nest] = static_cast<int>(v);
  else p.*(f.number) = static_cast<int>(v);
}

// The nearest bound of a value outside the range; not a number takes the low one.
double Held(double v, const TSavedRange& r) { return v > r.high ? r.high : r.low; }

int HeldInt(int v, const TSavedRange& r) { return r.Holds(v) ? v : static_cast<int>(Held(v, r)); }

// A saved game that can be continued: lives 0 or more within their range, and every field
// whose damage drops that game (`needed`) within its range.
bool SavedGameInRange(const TPlayerProfile& p, int lives, std::initializer_list<Outside> needed) {
  if (lives < 0 || !kLivesRange.Holds(lives)) return false;
  for (const NumberField& f : kNumberFields) {
    const bool gameNeedsIt = std::find(needed.begin(), needed.end(), f.outside) != needed.end();
    if (gameNeedsIt && !RangeOf(p, f).Holds(Value(p, f))) return false;
  }
  return true;
}

// A real is written and read as a real; every other field as a whole number.
pf::Text FieldText(const TPlayerProfile& p, const NumberField& f) {
  if (f.real) return pf::float_to_text(p.*(f.real));
  return pf::int_to_text(static_cast<int>(Value(p, f)));
}

void SetField(TPlayerProfile& p, const NumberField& f, const pf::Text& value) {
  SetValue(p, f, f.real ? static_cast<double>(pf::text_to_float(value)) : pf::text_to_int(value));
}

// The file name of player slot n.
pf::Text SlotFileName(int n) { return u"profil" + pf::int_to_text(n) + u".dat"; }

// The files the scans read: only the players' own numbered files that exist as regular
// files, in slot order. Temporary files of an interrupted save, sub-folders and any
// other file in the folder are never read, and the order does not depend on how the
// file system happens to list the folder.
std::vector<pf::Text> ExistingProfileFiles(const pf::Text& folder, int limit) {
  std::vector<pf::Text> files;
  for (int n = 1; n <= limit; ++n) {
    if (pf::file_type(folder + SlotFileName(n)) == 1) files.push_back(SlotFileName(n));
  }
  return files;
}

// The name of the first "nazwaGracza" line of a file; false when the file cannot be
// read or has no such line.
bool ReadStoredName(const pf::Text& path, pf::Text& name) {
  pf::StreamRef in = pf::read_file(path);
  if (!in) return false;
  bool found = false;
  while (!found && !pf::stream_eof(in)) {
    pf::Text line = UnscrambleLine(pf::read_line(in));
    if (TextBefore(line, kEq) == kNameKey) {
      name = StoredName(TextAfter(line, kEq));
      found = true;
    }
  }
  pf::close_file(in);
  return found;
}

void ReportSaveFailure(const pf::Text& path) {
  std::fprintf(stderr, "Zelvora: could not write %s; the previous copy is kept\n", pf::text_to_utf8(path).c_str());
}

// The score server's check addend, from the environment; false when it is not set or is
// not a 32-bit whole number.
bool ScoreAddendSetting(uint32_t& addend) {
  const char* text = std::getenv("ZELVORA_SCORE_ADDEND");
  if (!text || !*text) return false;
  char* end = nullptr;
  long long value = std::strtoll(text, &end, 10);
  if (*end != '\0' || value < INT32_MIN || value > int64_t(UINT32_MAX)) return false;
  addend = uint32_t(value);
  return true;
}

}  // namespace

TPlayerProfile::TPlayerProfile(const pf::Text& folderName)
    : folder(folderName + u"/"),
      zawartoscKurnika(pf::create_list<pf::Text>()),
      playerNames(pf::create_list<pf::Text>()) {}

pf::Text TPlayerProfile::FreeProfileFileName() {
  for (int n = 1; n <= profileLimit; ++n) {
    if (pf::file_type(folder + SlotFileName(n)) == 0) return SlotFileName(n);
  }
  return pf::Text();
}

pf::Text TPlayerProfile::FindProfileFile(const pf::Text& name) {
  for (const pf::Text& file : ExistingProfileFiles(folder, profileLimit)) {
    pf::Text stored;
    if (ReadStoredName(folder + file, stored) && pf::compare_text(stored, name) == 0) return file;
  }
  return pf::Text();
}

void TPlayerProfile::ListPlayerNames() {
  playerNames = pf::create_list<pf::Text>();
  for (const pf::Text& file : ExistingProfileFiles(folder, profileLimit)) {
    pf::Text stored;
    if (ReadStoredName(folder + file, stored)) playerNames->add_last(stored);
  }
}

int TPlayerProfile::NewPlayer(const pf::Text& name) {
  pf::Text free = FreeProfileFileName();
  if (free.empty()) return 0;
  if (!FindProfileFile(name).empty()) return 0;
  // The item list and the standings rows stay as they are: the new file carries them, and
  // a new career replaces them before they are read.
  fileName = free;
  nazwaGracza = name;
  playerLoaded = 1;
  TakeNewPlayerValues();
  return 1;
}

void TPlayerProfile::TakeNewPlayerValues() {
  klasycznyPoziom = DifficultyRow::kMedium;
  klasycznyIloscPunktow = 0;
  klasycznyIloscPunktowMax = 0;
  klasycznyEtap = 0;
  klasycznyCzas = 0;
  klasycznyIloscZyc = -1;
  karieraPoziom = DifficultyRow::kMedium;
  karieraIloscPunktow = 0;
  karieraIloscPunktowMax = 0;
  karieraEtap = 0;
  karieraCzas = 0;
  karieraIloscZyc = -1;
  karieraOstatniPodetap = 1;
  karieraIloscZycNaStarcie = -1;
  for (int i = 0; i < 4; ++i) {
    kury[i] = NestHenId(i, kSmallHen);
    kuryP[i] = 1;
  }
  extraTime = 0;
  wspomaganie = 0.0f;
  szczescie = 0;
  sila = 0.0f;
  pasza = 0;
  iloscOdznak = 0;
  kurnikLocalPoints = 0;
  kasa = 0;
  mgPunktowMax = 0;
  instrukcja = 1;
}

int TPlayerProfile::LoadProfile(const pf::Text& name) {
  pf::Text file = FindProfileFile(name);
  if (file.empty()) return 0;
  pf::StreamRef in = pf::read_file(folder + file);
  if (!in) return 0;
  fileName = file;
  // Whatever the file lacks takes a new player's value, never the previous player's: a
  // damaged or shortened file must not inherit another player's career, money or table.
  TakeNewPlayerValues();
  wersjaGry.clear();
  dataZapisu.clear();
  zawartoscKurnika->clear();
  standings->Reset();
  int row = 0;
  while (!pf::stream_eof(in)) {
    pf::Text line = UnscrambleLine(pf::read_line(in));
    pf::Text key = TextBefore(line, kEq);
    pf::Text value = TextAfter(line, kEq);
    if (key == kNameKey) {
      nazwaGracza = StoredName(value);
    } else if (key == u"wersjaGry") {
      wersjaGry = value;
    } else if (key == u"dataZapisu") {
      dataZapisu = value;
    } else if (key == kItemKey) {
      // Item numbers index the shop's sixteen items; a number outside them is dropped.
      int item = pf::text_to_int(value);
      if (item >= 0 && item < kShopItems) zawartoscKurnika->add_last(value);
    } else if (key == kStandingsKey) {
      if (row < kStandingsRows) {
        // A damaged line may lack fields: a missing one reads as "", so as 0.
        std::vector<pf::Text> fields = SplitFields(line);
        fields.resize(4);
        TZawodnik* z = standings->rows[row];
        z->name = StoredName(fields[1]);
        z->reserved = HeldInt(pf::text_to_int(fields[2]), kFlagRange);
        z->points = HeldInt(pf::text_to_int(fields[3]), kRowPoints);
        ++row;
      }
    } else {
      for (const NumberField& f : kNumberFields) {
        if (key == f.key) {
          SetField(*this, f, value);
          break;
        }
      }
    }
  }
  pf::close_file(in);
  // The file keeps the rows but not which one is the player's: find it again.
  standings->RestorePlayerRow(nazwaGracza);
  ValidateLoadedValues();
  playerLoaded = 1;
  return 1;
}

// Every number is held to its field's range once here, so a damaged or edited file can
// never send the play code outside its tables or its sums past 32 bits; each range holds
// every value the game itself can reach. A bad value of a saved game's day, difficulty or
// step drops that saved game (lives -1), keeping the rest of the player's data.
void TPlayerProfile::ValidateLoadedValues() {
  TPlayerProfile fresh(folder);
  fresh.TakeNewPlayerValues();
  // The ranges that depend on the saved day come second, after the day and the extra time.
  for (const bool byDay : {false, true}) {
    for (const NumberField& f : kNumberFields) {
      if ((f.dayRange != nullptr) != byDay) continue;
      const TSavedRange r = RangeOf(*this, f);
      const double v = Value(*this, f);
      if (r.Holds(v)) continue;
      switch (f.outside) {
        case kHeld: SetValue(*this, f, Held(v, r)); break;
        case kDropsClassic:
          SetValue(*this, f, Value(fresh, f));
          klasycznyIloscZyc = -1;
          break;
        case kDropsCareer:
          SetValue(*this, f, Value(fresh, f));
          karieraIloscZyc = -1;
          break;
        case kOtherNestsHen:
          if (v != 0) SetValue(*this, f, Value(fresh, f));
          break;
        case kDayClock:
          // A clock below 0 was never written: the day is played afresh, not taken as won
          // (0 seconds left), and afresh means its score too, or the saved score could pass
          // the day without a catch.
          if (v < r.low) {
            SetValue(*this, f, DayLengthSeconds(karieraEtap) + extraTime);
            kurnikLocalPoints = fresh.kurnikLocalPoints;
          } else {
            SetValue(*this, f, r.high);
          }
          break;
      }
    }
  }
}

int TPlayerProfile::HasSavedCareer() const {
  return SavedGameInRange(*this, karieraIloscZyc, {kDropsCareer, kOtherNestsHen}) ? 1 : 0;
}

int TPlayerProfile::HasSavedClassicGame() const {
  return SavedGameInRange(*this, klasycznyIloscZyc, {kDropsClassic}) ? 1 : 0;
}

int TPlayerProfile::SaveProfile() {
  if (playerLoaded == 0) return 0;
  std::vector<pf::Text> lines;
  lines.push_back(kNameKey + kEq + nazwaGracza);
  lines.push_back(u"wersjaGry=1");
  lines.push_back(u"dataZapisu=" + pf::current_date());
  for (const NumberField& f : kNumberFields) lines.push_back(pf::Text(f.key) + kEq + FieldText(*this, f));
  for (const pf::Text& item : *zawartoscKurnika) lines.push_back(kItemKey + kEq + item);
  for (int row = 0; row < kStandingsRows; ++row) {
    const TZawodnik* z = standings->rows[row];
    lines.push_back(kStandingsKey + kEq + z->name + kEq + pf::int_to_text(z->reserved) + kEq +
                    pf::int_to_text(z->points));
  }
  for (pf::Text& line : lines) line = ScrambleLine(line);
  const pf::Text path = folder + fileName;
  if (!pf::replace_file_lines(path, lines)) {
    ReportSaveFailure(path);
    return 0;
  }
  return 1;
}

void TPlayerProfile::DeleteProfile(const pf::Text& name) {
  pf::Text file = FindProfileFile(name);
  if (!file.empty()) pf::delete_file(folder + file);
}

int TPlayerProfile::RenameProfile(const pf::Text& oldName, const pf::Text& newName) {
  pf::Text file = FindProfileFile(oldName);
  if (file.empty()) return 0;
  const pf::Text path = folder + file;
  pf::StreamRef in = pf::read_file(path);
  if (!in) return 0;
  std::string bytes(size_t(pf::stream_size(in)), '\0');
  bytes.resize(size_t(pf::stream_read(in, bytes.data(), int(bytes.size()))));
  pf::close_file(in);

  // Only the first line changes. The others are cut at their CR LF and written back
  // with it, so they stay byte for byte as they were.
  std::vector<pf::Text> lines;
  lines.push_back(ScrambleLine(kNameKey + kEq + newName));
  size_t start = bytes.find('\n');
  start = start == std::string::npos ? bytes.size() : start + 1;
  while (start < bytes.size()) {
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(pf::text_from_latin1(bytes.substr(start, end - start)));
    start = end + 2;
  }
  if (!pf::replace_file_lines(path, lines)) {
    ReportSaveFailure(path);
    return 0;
  }
  return 1;
}

void TPlayerProfile::SubmitScore(const pf::Text& server, ScoreTableKind mode) {
  uint32_t addend = 0;
  if (!ScoreAddendSetting(addend)) return;
  pf::Text query;
  int points = 0;
  int best = 0;
  const bool classic = mode == ScoreTableKind::kClassic;
  const bool known = classic || mode == ScoreTableKind::kCareer;
  if (known) {
    points = classic ? klasycznyIloscPunktow : karieraIloscPunktow;
    best = classic ? klasycznyIloscPunktowMax : karieraIloscPunktowMax;
    query = u"gracz=" + nazwaGracza + u"&punkty=" + pf::int_to_text(points) + u"&maxpunktow=" +
            pf::int_to_text(best) + u"&poziom=" +
            pf::int_to_text(RowNumber(classic ? klasycznyPoziom : karieraPoziom)) +
            (classic ? u"&tryb=1&level=" : u"&tryb=2&level=") +
            pf::int_to_text(classic ? klasycznyEtap : karieraEtap) + u"&czasgry=" +
            pf::int_to_text(classic ? klasycznyCzas : karieraCzas);
  }
  uint32_t check = 0;
  if (known) {
    const uint32_t n = uint32_t(query.size());
    const uint32_t p = uint32_t(points);
    const uint32_t m = uint32_t(best);
    check = (p == 0 || m == 0 ? n + p + m : n * p * m) + addend;
  }
  const pf::Text path = u"http::" + server + u"/hiscores.php?dane=" + Base64Encode(ScrambleLine(query)) +
                        u"&sum=" + pf::int_to_text(int(check));
  pf::close_stream(pf::open_stream(path, true, true));
}

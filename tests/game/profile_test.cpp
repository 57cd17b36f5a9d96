/*
 * Exercises TPlayerProfile on a temporary data folder. Saving writes each key=value line scrambled
 * and ended by CR LF into a numbered profilN.dat slot. Loading reads such files back, starting
 * from a new player's values and holding every field to its range. The fixture swaps the global
 * standings for a fresh table, whose 22 rows the profile saves and loads with the player, and puts
 * the old table back afterwards. Further tests cover the scans of player files, slot choice,
 * rename and delete, failed and interrupted saves, and the score request sent over HTTP to a
 * loopback server.
 */
#include "game/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/roles.h"
#include "game/line_scrambler.h"
#include "platform/internal/http_stream.h"
#include "platform/text.h"
#include "platform/timebase.h"
#include "support/loopback_server.h"

namespace {

namespace fs = std::filesystem;
using pf::Text;

// Compares and prints Text as UTF-8, so a failing check shows readable strings.
std::string U8(const Text& t) { return pf::text_to_utf8(t); }

// Binary mode keeps the CR LF endings and scrambled bytes exactly as written.
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

// A data folder of its own, the standings the profile saves with, and a profile on it.
class ProfileTest : public ::testing::Test {
 protected:
  // The folder name from mkdtemp is unique per run, so tests never see each other's files. The
  // global standings are replaced before the profile is built, and each row is named Row0 to Row21
  // so saved and loaded rows can be told apart.
  void SetUp() override {
    char pattern[] = "/tmp/profile-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    data_ = root_ / "data";
    fs::create_directory(data_);
    savedStandings_ = standings;
    standings = new TStandings();
    for (int i = 0; i < 22; ++i) standings->rows[i]->name = u"Row" + pf::int_to_text(i);
    profile_ = std::make_unique<TPlayerProfile>(pf::text_from_utf8(data_.string()));
    LoadDayLengths();   // a saved day's clock is checked against the day's length
  }
  // Undoes SetUp in reverse order: the profile goes before the test's standings are deleted, then
  // the saved table is put back and the folder is removed.
  void TearDown() override {
    profile_.reset();
    delete standings;
    standings = savedStandings_;
    fs::remove_all(root_);
  }

  // A second profile on the same folder, used to check what reached the disk rather than what one
  // object still holds in memory.
  std::unique_ptr<TPlayerProfile> NewProfile() const {
    return std::make_unique<TPlayerProfile>(pf::text_from_utf8(data_.string()));
  }

  // The plain lines of a file of scrambled lines.
  std::vector<std::string> PlainLines(const std::string& file) const {
    // Each line is cut at CR LF and its bytes are taken as Latin-1, one character per byte, before
    // unscrambling. Bytes after the last CR LF are reported and dropped.
    std::vector<std::string> lines;
    std::string bytes = ReadBytes(data_ / file);
    size_t start = 0;
    while (start < bytes.size()) {
      size_t end = bytes.find("\r\n", start);
      EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
      if (end == std::string::npos) break;
      lines.push_back(U8(UnscrambleLine(pf::text_from_latin1(bytes.substr(start, end - start)))));
      start = end + 2;
    }
    return lines;
  }

  // The reverse of PlainLines: each line is scrambled and written as Latin-1 bytes ending in CR
  // LF, the way a saved profile looks, so tests can hand-make files.
  void WritePlainLines(const std::string& file, const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const std::string& l : lines) bytes += pf::text_to_latin1(ScrambleLine(pf::text_from_utf8(l))) + "\r\n";
    WriteBytes(data_ / file, bytes);
  }

  // Creates and saves a player the way the players panel does.
  void CreatePlayer(TPlayerProfile& p, const Text& name) {
    ASSERT_EQ(p.NewPlayer(name), 1) << U8(name);
    ASSERT_EQ(p.SaveProfile(), 1) << U8(name);
  }

  // ListPlayerNames is called first so that playerNames reflects the files on disk at this moment.
  std::vector<std::string> Names(TPlayerProfile& p) {
    p.ListPlayerNames();
    std::vector<std::string> names;
    for (const Text& n : *p.playerNames) names.push_back(U8(n));
    return names;
  }

  fs::path root_;
  fs::path data_;
  TStandings* savedStandings_ = nullptr;
  std::unique_ptr<TPlayerProfile> profile_;
};

// The file is 35 key lines, then the 2 item lines, then 22 standings lines: 59 in all. Difficulty
// rows are written by number, so a new player's 1 is the medium row. Items added before NewPlayer
// are saved too.
TEST_F(ProfileTest, NewPlayerFileHoldsTheNewValuesInOrder) {
  profile_->zawartoscKurnika->add_last(u"3");   // carried over from an earlier player
  profile_->zawartoscKurnika->add_last(u"15");
  standings->rows[5]->reserved = 2;
  standings->rows[5]->points = -7;
  CreatePlayer(*profile_, u"Anna");
  EXPECT_EQ(U8(profile_->fileName), "profil1.dat");

  std::vector<std::string> expected = {
      "nazwaGracza=Anna", "wersjaGry=1", "dataZapisu=" + U8(pf::current_date()),
      "klasycznyIloscPunktow=0", "klasycznyIloscPunktowMax=0", "klasycznyEtap=0", "klasycznyCzas=0",
      "klasycznyIloscZyc=-1", "klasycznyPoziom=1", "karieraIloscZyc=-1", "karieraIloscPunktow=0",
      "karieraIloscPunktowMax=0", "karieraEtap=0", "karieraCzas=0", "karieraPoziom=1",
      "karieraOstatniPodetap=1", "karieraIloscZycNaStarcie=-1",
      "kuryP0=1", "kuryP1=1", "kuryP2=1", "kuryP3=1", "kury0=3", "kury1=6", "kury2=12", "kury3=9",
      "szczescie=0", "wspomaganie=0.00000000", "pasza=0", "extraTime=0", "sila=0.00000000", "kasa=0",
      "instrukcja=1", "iloscOdznak=0", "kurnikLocalPoints=0", "mgPunktowMax=0",
      "zawartoscKurnika=3", "zawartoscKurnika=15"};
  // Row 5's mark 2 and points -7 are written as they stand: saving does not hold them to a range.
  for (int i = 0; i < 22; ++i) {
    expected.push_back("klasyfikacja=Row" + std::to_string(i) + (i == 5 ? "=2=-7" : "=0=0"));
  }
  std::vector<std::string> lines = PlainLines("profil1.dat");
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  // No plain text is left in the file.
  EXPECT_EQ(ReadBytes(data_ / "profil1.dat").find("nazwaGracza"), std::string::npos);
}

// Every field is set to a value other than a new player's, saved, then read by a second profile,
// so each check proves that the value made the round trip.
TEST_F(ProfileTest, SavedPlayerLoadsBackFieldByField) {
  CreatePlayer(*profile_, u"Zofia");
  TPlayerProfile& p = *profile_;
  p.klasycznyIloscPunktow = 12345; p.klasycznyIloscPunktowMax = 99999; p.klasycznyEtap = 19;
  p.klasycznyCzas = 77; p.klasycznyIloscZyc = 3; p.klasycznyPoziom = DifficultyRow::kHard;
  p.karieraIloscZyc = 0; p.karieraIloscPunktow = -5; p.karieraIloscPunktowMax = 999999999;
  p.karieraEtap = 41; p.karieraCzas = 58; p.karieraPoziom = DifficultyRow::kEasy; p.karieraOstatniPodetap = 4;
  p.karieraIloscZycNaStarcie = 5;
  const int hens[4] = {1, 5, 11, 0};
  for (int i = 0; i < 4; ++i) { p.kury[i] = hens[i]; p.kuryP[i] = i % 2; }
  p.szczescie = 1; p.wspomaganie = 0.1f; p.pasza = 2; p.extraTime = 15; p.sila = 1.5f; p.kasa = 640;
  p.instrukcja = 0; p.iloscOdznak = 3; p.kurnikLocalPoints = 4100; p.mgPunktowMax = 870;
  p.zawartoscKurnika->add_last(u"0");
  p.zawartoscKurnika->add_last(u"12");
  standings->rows[21]->points = 333;
  ASSERT_EQ(p.SaveProfile(), 1);

  // Cleared before the load, so 333 afterwards can only come from the file.
  standings->rows[21]->points = 0;
  auto q = NewProfile();
  ASSERT_EQ(q->LoadProfile(u"Zofia"), 1);
  struct Case { const char* field; int got; int want; };
  const Case cases[] = {
      {"playerLoaded", q->playerLoaded, 1},
      {"klasycznyIloscPunktow", q->klasycznyIloscPunktow, 12345},
      {"klasycznyIloscPunktowMax", q->klasycznyIloscPunktowMax, 99999},
      {"klasycznyEtap", q->klasycznyEtap, 19}, {"klasycznyCzas", q->klasycznyCzas, 77},
      {"klasycznyIloscZyc", q->klasycznyIloscZyc, 3}, {"klasycznyPoziom", RowNumber(q->klasycznyPoziom), 2},
      {"karieraIloscZyc", q->karieraIloscZyc, 0}, {"karieraIloscPunktow", q->karieraIloscPunktow, -5},
      {"karieraIloscPunktowMax", q->karieraIloscPunktowMax, 999999999},
      {"karieraEtap", q->karieraEtap, 41}, {"karieraCzas", q->karieraCzas, 58},
      {"karieraPoziom", RowNumber(q->karieraPoziom), 0}, {"karieraOstatniPodetap", q->karieraOstatniPodetap, 4},
      {"karieraIloscZycNaStarcie", q->karieraIloscZycNaStarcie, 5},
      {"kury0", q->kury[0], 1}, {"kury1", q->kury[1], 5}, {"kury2", q->kury[2], 11}, {"kury3", q->kury[3], 0},
      {"kuryP0", q->kuryP[0], 0}, {"kuryP1", q->kuryP[1], 1}, {"kuryP2", q->kuryP[2], 0}, {"kuryP3", q->kuryP[3], 1},
      {"szczescie", q->szczescie, 1}, {"pasza", q->pasza, 2}, {"extraTime", q->extraTime, 15},
      {"kasa", q->kasa, 640}, {"instrukcja", q->instrukcja, 0}, {"iloscOdznak", q->iloscOdznak, 3},
      {"kurnikLocalPoints", q->kurnikLocalPoints, 4100}, {"mgPunktowMax", q->mgPunktowMax, 870},
      {"items", q->zawartoscKurnika->count(), 2}, {"row 21 points", standings->rows[21]->points, 333},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.field;
  // Floats compare exactly here. 0.1f is written with eight decimals as 0.10000000, which parses
  // back to the same float, and 1.5 is exact.
  EXPECT_EQ(q->wspomaganie, 0.1f);
  EXPECT_EQ(q->sila, 1.5f);
  EXPECT_EQ(U8(q->nazwaGracza), "Zofia");
  EXPECT_EQ(U8(q->fileName), "profil1.dat");
  EXPECT_EQ(U8(q->wersjaGry), "1");
  EXPECT_EQ(U8(q->dataZapisu), U8(pf::current_date()));
  EXPECT_EQ(U8(q->zawartoscKurnika->value_at(1)), "12");
  EXPECT_EQ(U8(standings->rows[21]->name), "Row21");
}

// Files written by hand: what loads, what keeps its old value, what is checked.
TEST_F(ProfileTest, LoadingFileVariants) {
  using P = TPlayerProfile;
  // A field's value as the file stores it: a difficulty row by its number.
  struct Expect {
    // Reads an int field or a difficulty field through a pointer to member and reduces it to an
    // int, so one list can check both kinds. A difficulty becomes its row number.
    Expect(const char* field, int P::*member, int want)
        : field(field), value([member](const P& p) { return p.*member; }), want(want) {}
    Expect(const char* field, DifficultyRow P::*member, int want)
        : field(field), value([member](const P& p) { return RowNumber(p.*member); }), want(want) {}
    const char* field;
    std::function<int(const P&)> value;
    int want;
  };
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::vector<Expect> expect;
    int rowsWithPoints;   // standings rows 0..n-1 that got 5 points from the file
  };
  // The name line comes first, then 25 standings lines with 5 points each. Only 22 fit, and row 21
  // named R21 shows that the first 22 lines filled the rows in order.
  std::vector<std::string> rows25;
  for (int i = 0; i < 25; ++i) rows25.push_back("klasyfikacja=R" + std::to_string(i) + "=0=5");
  rows25.insert(rows25.begin(), "nazwaGracza=Anna");

  // Career lines are checked together. Lives 3 with day 42 (days run 0 to 41), or with difficulty
  // 3, resets lives to -1, day to 0 and difficulty to the new player's 1, while money and points
  // stay. A step of -1 on day 2, or of 5 on day 9, drops the career too. A classic day of 20
  // (classic days run 0 to 19) drops only the classic game.
  const Case cases[] = {
      {"keys in another order",
       {"kasa=12", "karieraEtap=7", "nazwaGracza=Anna", "karieraIloscZyc=2", "klasycznyPoziom=0"},
       {{"kasa", &P::kasa, 12}, {"karieraEtap", &P::karieraEtap, 7}, {"karieraIloscZyc", &P::karieraIloscZyc, 2},
        {"klasycznyPoziom", &P::klasycznyPoziom, 0}},
       0},
      {"unknown key ignored",
       {"nazwaGracza=Anna", "kolorKurnika=blue", "kasa=3"}, {{"kasa", &P::kasa, 3}}, 0},
      {"missing key takes a new player's value",
       {"nazwaGracza=Anna", "kasa=1"}, {{"mgPunktowMax", &P::mgPunktowMax, 0}, {"instrukcja", &P::instrukcja, 1}}, 0},
      {"points beyond any game are cut to the bound",
       {"nazwaGracza=Anna", "klasycznyIloscPunktow=-2147483648", "karieraIloscPunktow=2147483640", "kasa=2000000000"},
       {{"klasycznyIloscPunktow", &P::klasycznyIloscPunktow, -1000000000},
        {"karieraIloscPunktow", &P::karieraIloscPunktow, 1000000000}, {"kasa", &P::kasa, 1000000000}},
       0},
      {"25 standings lines fill 22 rows", rows25, {}, 22},
      {"short standings lines read missing fields as 0",
       {"nazwaGracza=Anna", "klasyfikacja=Solo", "klasyfikacja", "klasyfikacja=Two=9"}, {}, 0},
      {"career values out of range drop the saved career",
       {"nazwaGracza=Anna", "karieraIloscZyc=3", "karieraEtap=42", "kasa=500", "karieraIloscPunktow=900"},
       {{"karieraIloscZyc", &P::karieraIloscZyc, -1}, {"karieraEtap", &P::karieraEtap, 0},
        {"kasa", &P::kasa, 500}, {"karieraIloscPunktow", &P::karieraIloscPunktow, 900}},
       0},
      {"career difficulty out of range",
       {"nazwaGracza=Anna", "karieraIloscZyc=3", "karieraPoziom=3"},
       {{"karieraIloscZyc", &P::karieraIloscZyc, -1}, {"karieraPoziom", &P::karieraPoziom, 1}}, 0},
      {"a tutorial day's step on a competition day drops the saved career",
       {"nazwaGracza=Anna", "karieraIloscZyc=3", "karieraEtap=2", "karieraOstatniPodetap=-1"},
       {{"karieraIloscZyc", &P::karieraIloscZyc, -1}, {"karieraOstatniPodetap", &P::karieraOstatniPodetap, 1}},
       0},
      {"a step past the shop drops the saved career",
       {"nazwaGracza=Anna", "karieraIloscZyc=3", "karieraEtap=9", "karieraOstatniPodetap=5"},
       {{"karieraIloscZyc", &P::karieraIloscZyc, -1}, {"karieraOstatniPodetap", &P::karieraOstatniPodetap, 1}},
       0},
      {"classic values out of range drop the saved classic game only",
       {"nazwaGracza=Anna", "klasycznyIloscZyc=2", "klasycznyEtap=20", "karieraIloscZyc=4", "karieraEtap=41"},
       {{"klasycznyIloscZyc", &P::klasycznyIloscZyc, -1}, {"klasycznyEtap", &P::klasycznyEtap, 0},
        {"karieraIloscZyc", &P::karieraIloscZyc, 4}, {"karieraEtap", &P::karieraEtap, 41}},
       0},
      {"classic difficulty out of range",
       {"nazwaGracza=Anna", "klasycznyIloscZyc=2", "klasycznyPoziom=-1"},
       {{"klasycznyIloscZyc", &P::klasycznyIloscZyc, -1}, {"klasycznyPoziom", &P::klasycznyPoziom, 1}}, 0},
      {"edge values stay",
       {"nazwaGracza=Anna", "karieraIloscZyc=99", "klasycznyIloscZyc=-1", "karieraEtap=0", "klasycznyEtap=19",
        "karieraPoziom=2", "klasycznyPoziom=0"},
       {{"karieraIloscZyc", &P::karieraIloscZyc, 99}, {"klasycznyIloscZyc", &P::klasycznyIloscZyc, -1},
        {"karieraEtap", &P::karieraEtap, 0}, {"klasycznyEtap", &P::klasycznyEtap, 19},
        {"karieraPoziom", &P::karieraPoziom, 2}, {"klasycznyPoziom", &P::klasycznyPoziom, 0}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared each round so that only this file's standings lines can put 5 points in a row.
    for (int i = 0; i < 22; ++i) standings->rows[i]->points = 0;
    WritePlainLines("profil1.dat", c.lines);
    auto p = NewProfile();
    // The missing-key case expects 0 here, so a load first resets every field to a new player's
    // value.
    p->mgPunktowMax = 4242;   // as if another player had been loaded before
    ASSERT_EQ(p->LoadProfile(u"Anna"), 1);
    for (const Expect& e : c.expect) EXPECT_EQ(e.value(*p), e.want) << e.field;
    for (int i = 0; i < 22; ++i) {
      EXPECT_EQ(standings->rows[i]->points, i < c.rowsWithPoints ? 5 : 0) << "row " << i;
    }
    if (c.rowsWithPoints == 22) {
      EXPECT_EQ(U8(standings->rows[21]->name), "R21");
    }
  }
  // The short standings lines of the case above.
  WritePlainLines("profil1.dat", {"nazwaGracza=Anna", "klasyfikacja=Solo", "klasyfikacja", "klasyfikacja=Two=9"});
  // Stale values are planted first. Row 0's mark 8 must become 0, and row 3's name must go back to
  // a fresh table's, so the load rewrites rows it has no line for.
  standings->rows[0]->reserved = 8;
  standings->rows[3]->name = u"Stale";
  ASSERT_EQ(NewProfile()->LoadProfile(u"Anna"), 1);
  // klasyfikacja=Solo gives the name Solo with mark and points 0. A bare klasyfikacja gives an
  // empty name. Two=9 gives mark 1, since a mark is held to 0 or 1, and points 0.
  EXPECT_EQ(U8(standings->rows[0]->name), "Solo");
  EXPECT_EQ(standings->rows[0]->reserved, 0);
  EXPECT_EQ(U8(standings->rows[1]->name), "");
  EXPECT_EQ(U8(standings->rows[2]->name), "Two");
  EXPECT_EQ(standings->rows[2]->reserved, 1) << "a row's mark is 0 or 1";
  EXPECT_EQ(standings->rows[2]->points, 0);
  // Rows after the last line are a new season's, not what was there before the load.
  EXPECT_EQ(U8(standings->rows[3]->name), U8(TStandings().rows[3]->name));
}

// Every number of a player's file is held to its field's range at load: a value outside
// takes the nearest bound, and each range holds everything the game itself writes. The
// day-dependent clock and the standings rows are held too.
TEST_F(ProfileTest, EveryNumberIsHeldToItsRangeAtLoad) {
  using P = TPlayerProfile;
  // got returns a double so int and float fields can share one want. The float wants 0.2f and 2.0f
  // widen to the same doubles as the float fields.
  struct Case {
    const char* name;
    std::vector<std::string> lines;   // after the name line
    std::function<double(const P&)> got;
    double want;
  };
  // row(i) builds a getter for the points of standings row i, which the load writes into the
  // global table rather than into the profile.
  auto row = [](int i) { return [i](const P&) { return double(standings->rows[i]->points); }; };
  // Needs the day lengths loaded in SetUp. A career clock of -1 on day 3 becomes this length plus
  // the saved extra time. Any clock above that is held to this length plus 45, the most extra
  // time, even when no extra time is saved.
  const double dayThree = DayLengthSeconds(3);
  // In the row-below-zero case the first line fills row 0, so Simon's -40 lands in row 1 and
  // becomes 0.
  const Case cases[] = {
      {"badges: a billion are the career's 20 target games", {"iloscOdznak=1000000000"},
       [](const P& p) { return p.iloscOdznak; }, 20},
      {"badges: 20 stay", {"iloscOdznak=20"}, [](const P& p) { return p.iloscOdznak; }, 20},
      {"badges: below 0", {"iloscOdznak=-3"}, [](const P& p) { return p.iloscOdznak; }, 0},
      {"extra time: the largest int is what the shop sells", {"extraTime=2147483647"},
       [](const P& p) { return p.extraTime; }, 45},
      {"extra time: a billion", {"extraTime=1000000000"}, [](const P& p) { return p.extraTime; }, 45},
      {"extra time: 45 stay", {"extraTime=45"}, [](const P& p) { return p.extraTime; }, 45},
      {"extra time: below 0", {"extraTime=-1"}, [](const P& p) { return p.extraTime; }, 0},
      {"a rival's points at the largest int", {"klasyfikacja=Robert=0=2147483647"}, row(0), 1000000000},
      {"a row's points below 0", {"klasyfikacja=Robert=0=5", "klasyfikacja=Simon=0=-40"}, row(1), 0},
      {"career lives: 100 are the most a game holds", {"karieraIloscZyc=100"},
       [](const P& p) { return p.karieraIloscZyc; }, 99},
      {"career lives below -1 leave no career", {"karieraIloscZyc=-7"}, [](const P& p) { return p.karieraIloscZyc; },
       -1},
      {"lives at the day's start: 100", {"karieraIloscZyc=99", "karieraIloscZycNaStarcie=100"},
       [](const P& p) { return p.karieraIloscZycNaStarcie; }, 99},
      {"classic lives: 100", {"klasycznyIloscZyc=100"}, [](const P& p) { return p.klasycznyIloscZyc; }, 99},
      {"a clock of -1 is a day played afresh, not one won", {"karieraEtap=3", "karieraCzas=-1"},
       [](const P& p) { return p.karieraCzas; }, dayThree},
      {"... with the extra time saved", {"karieraEtap=3", "karieraCzas=-1", "extraTime=45"},
       [](const P& p) { return p.karieraCzas; }, dayThree + 45},
      {"... and its saved score with it", {"karieraEtap=3", "karieraCzas=-1", "kurnikLocalPoints=4000"},
       [](const P& p) { return p.kurnikLocalPoints; }, 0},
      {"a clock in range keeps its score", {"karieraEtap=3", "karieraCzas=7", "kurnikLocalPoints=4000"},
       [](const P& p) { return p.kurnikLocalPoints; }, 4000},
      {"a clock past the day's length and the extra time", {"karieraEtap=3", "karieraCzas=2147483647"},
       [](const P& p) { return p.karieraCzas; }, dayThree + 45},
      {"a clock of 0 stays: the day was won", {"karieraEtap=3", "karieraCzas=0"},
       [](const P& p) { return p.karieraCzas; }, 0},
      {"the classic clock below 0", {"klasycznyCzas=-1"}, [](const P& p) { return p.klasycznyCzas; }, 0},
      {"a regular-hen flag of 2", {"kuryP1=2"}, [](const P& p) { return p.kuryP[1]; }, 1},
      {"clover level 9", {"szczescie=9"}, [](const P& p) { return p.szczescie; }, 3},
      {"grain level -2", {"pasza=-2"}, [](const P& p) { return p.pasza; }, 0},
      {"instructions flag 7", {"instrukcja=7"}, [](const P& p) { return p.instrukcja; }, 1},
      {"cookies beyond the shop's", {"wspomaganie=5.5"}, [](const P& p) { return p.wspomaganie; }, 0.2f},
      {"cookies not a number", {"wspomaganie=nan"}, [](const P& p) { return p.wspomaganie; }, 0},
      {"dumb-bells beyond the biggest", {"sila=1e30"}, [](const P& p) { return p.sila; }, 2.0f},
      {"dumb-bells below 0", {"sila=-inf"}, [](const P& p) { return p.sila; }, 0},
      {"money far beyond any game", {"kasa=2000000000"}, [](const P& p) { return p.kasa; }, 1000000000},
  };
  // Each case gets a fresh file with the name line first and a fresh profile, so no earlier case's
  // values carry over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = {"nazwaGracza=Anna"};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    WritePlainLines("profil1.dat", lines);
    auto p = NewProfile();
    ASSERT_EQ(p->LoadProfile(u"Anna"), 1);
    EXPECT_EQ(c.got(*p), c.want);
  }
}

// Player B's damaged three-line file, loaded after player A, shows nothing of A: no
// money, career, saved classic game, hens or table rows, and saving B writes none of them.
TEST_F(ProfileTest, NothingOfOnePlayerLeaksIntoTheNextOnesShortFile) {
  // Player A is saved with values unlike a new player's in every area that the short file leaves
  // out.
  CreatePlayer(*profile_, u"Xaver");
  profile_->kasa = 777;
  profile_->karieraIloscZyc = 3;
  profile_->karieraEtap = 12;
  profile_->klasycznyIloscZyc = 2;
  profile_->klasycznyIloscPunktow = 5400;
  profile_->kury[0] = 1;
  profile_->zawartoscKurnika->add_last(u"7");
  standings->rows[5]->points = 99;
  standings->rows[5]->name = u"Xaver";
  ASSERT_EQ(profile_->SaveProfile(), 1);

  // Only three lines. Every other field of B must come from a new player's values, not from A, who
  // was loaded in this same object.
  WritePlainLines("profil2.dat", {"nazwaGracza=Bert", "wersjaGry=1", "kasa=5"});
  ASSERT_EQ(profile_->LoadProfile(u"Bert"), 1);
  EXPECT_EQ(profile_->kasa, 5);
  EXPECT_EQ(profile_->karieraIloscZyc, -1);
  EXPECT_EQ(profile_->karieraEtap, 0);
  EXPECT_EQ(profile_->klasycznyIloscZyc, -1);
  EXPECT_EQ(profile_->klasycznyIloscPunktow, 0);
  // 3 is a new player's first nest, as in the saved file of a new player.
  EXPECT_EQ(profile_->kury[0], 3);
  EXPECT_EQ(profile_->zawartoscKurnika->count(), 0);
  for (int i = 0; i < 22; ++i) EXPECT_EQ(standings->rows[i]->points, 0) << "row " << i;

  // Saving B writes B's values only: the standings rows carry no Xaver name and the item 7 is
  // gone.
  ASSERT_EQ(profile_->SaveProfile(), 1);
  const std::vector<std::string> saved = PlainLines("profil2.dat");
  auto has = [&](const std::string& line) { return std::find(saved.begin(), saved.end(), line) != saved.end(); };
  EXPECT_TRUE(has("kasa=5"));
  EXPECT_TRUE(has("karieraIloscZyc=-1"));
  EXPECT_FALSE(has("zawartoscKurnika=7"));
  for (const std::string& line : saved) EXPECT_EQ(line.find("=Xaver="), std::string::npos) << line;
  // A's own file is untouched by all of this.
  ASSERT_EQ(profile_->LoadProfile(u"Xaver"), 1);
  EXPECT_EQ(profile_->kasa, 777);
  EXPECT_EQ(profile_->karieraEtap, 12);
}

// Each bad value falls back on its own. Nest 0 given 4 takes the new player's 3, and nest 2 given
// 9 takes 12. Items 16 and -1 are dropped while 4 and 15 stay. Negative or nan reals become 0, and
// the good lines around them still load.
TEST_F(ProfileTest, BadNestsItemsAndRealsTakeDefaultsAndKeepTheRest) {
  WritePlainLines("profil1.dat",
                  {"nazwaGracza=Anna", "kury0=4", "kury1=6", "kury2=9", "kury3=0", "karieraIloscZyc=2",
                   "zawartoscKurnika=16", "zawartoscKurnika=4", "zawartoscKurnika=-1", "zawartoscKurnika=15",
                   "wspomaganie=-0.5", "sila=nan", "kasa=70"});
  ASSERT_EQ(profile_->LoadProfile(u"Anna"), 1);
  EXPECT_EQ(profile_->kury[0], 3);    // 4 belongs to the second nest
  EXPECT_EQ(profile_->kury[1], 6);
  EXPECT_EQ(profile_->kury[2], 12);   // the third nest holds 10 to 12
  EXPECT_EQ(profile_->kury[3], 0);
  std::vector<std::string> items;
  for (const Text& t : *profile_->zawartoscKurnika) items.push_back(U8(t));
  EXPECT_EQ(items, (std::vector<std::string>{"4", "15"}));
  EXPECT_EQ(profile_->wspomaganie, 0.0f);
  EXPECT_EQ(profile_->sila, 0.0f);
  EXPECT_EQ(profile_->karieraIloscZyc, 2);
  EXPECT_EQ(profile_->kasa, 70);
}

// Only the players' own numbered files count: a sub-folder in a player's slot, an
// interrupted save's temporary file and other files never show up or stop the scans.
TEST_F(ProfileTest, ScansReadOnlyPlayerFiles) {
  CreatePlayer(*profile_, u"Anna");                            // profil1.dat
  fs::create_directory(data_ / "profil2.dat");                 // a folder in slot 2
  WritePlainLines("profil1.dat.tmp4242-0", {"nazwaGracza=Ghost", "kasa=1"});
  WritePlainLines("notes.txt", {"nazwaGracza=Stray"});
  WritePlainLines("profil11.dat", {"nazwaGracza=Eleven"});
  fs::create_directory(data_ / "saves");
  WriteBytes(data_ / "hiscores.dat", "\x01\x02garbage\r\n\r\n");
  // Bruno needs a slot: slot 1 holds Anna and the folder in slot 2 still counts as taken, so Bruno
  // gets profil3.dat.
  auto q = NewProfile();
  CreatePlayer(*q, u"Bruno");
  EXPECT_EQ(U8(q->fileName), "profil3.dat");                   // the folder keeps slot 2 taken

  // The temporary file, notes.txt, profil11.dat (slots run 1 to 10), the sub-folder and the
  // garbage file all stay out of the list. Neither a lookup nor a load finds their names.
  EXPECT_EQ(Names(*q), (std::vector<std::string>{"Anna", "Bruno"}));
  for (const char* hidden : {"Ghost", "Stray", "Eleven"}) {
    EXPECT_EQ(U8(q->FindProfileFile(pf::text_from_utf8(hidden))), "") << hidden;
    EXPECT_EQ(q->LoadProfile(pf::text_from_utf8(hidden)), 0) << hidden;
  }
  // The failed loads leave Bruno as the current player.
  EXPECT_EQ(U8(q->nazwaGracza), "Bruno");
}

TEST_F(ProfileTest, InterruptedSaveLeavesTheOldProfileReadable) {
  CreatePlayer(*profile_, u"Anna");
  profile_->kasa = 250;
  ASSERT_EQ(profile_->SaveProfile(), 1);
  const std::string before = ReadBytes(data_ / "profil1.dat");
  // What a save killed after its temporary file was written leaves behind.
  WriteBytes(data_ / "profil1.dat.tmp999-0", before.substr(0, before.size() / 2));

  // A fresh profile loads the full profil1.dat and ignores the half-written temporary file. That
  // file is not listed as a player and does not take slot 2.
  auto q = NewProfile();
  ASSERT_EQ(q->LoadProfile(u"Anna"), 1);
  EXPECT_EQ(q->kasa, 250);
  EXPECT_EQ(Names(*q), (std::vector<std::string>{"Anna"}));
  EXPECT_EQ(U8(q->FreeProfileFileName()), "profil2.dat");
  // A later save still replaces the file whole.
  q->kasa = 260;
  ASSERT_EQ(q->SaveProfile(), 1);
  ASSERT_EQ(NewProfile()->LoadProfile(u"Anna"), 1);
  // 250 and 260 have the same number of digits and the date is the same, so an equal size shows
  // the file was replaced, not appended to.
  EXPECT_EQ(ReadBytes(data_ / "profil1.dat").size(), before.size());
}

TEST_F(ProfileTest, FailedSaveReturnsZeroAndKeepsTheOldFile) {
  EXPECT_EQ(profile_->SaveProfile(), 0);   // no player loaded: nothing written
  EXPECT_TRUE(fs::is_empty(data_));

  CreatePlayer(*profile_, u"Anna");
  const std::string before = ReadBytes(data_ / "profil1.dat");
  // The folder is gone: the save cannot write.
  auto lost = std::make_unique<TPlayerProfile>(pf::text_from_utf8((root_ / "missing").string()));
  ASSERT_EQ(lost->NewPlayer(u"Anna"), 1);
  // The failing save reports the path it could not write on stderr; the check looks for the folder
  // and file names in that message.
  testing::internal::CaptureStderr();
  EXPECT_EQ(lost->SaveProfile(), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("missing/profil1.dat"), std::string::npos);

  // The player's slot was turned into a folder: the save fails and nothing is lost.
  profile_->fileName = u"profil5.dat";
  // Pointing the loaded player at a slot that is a folder makes the write fail, and profil1.dat
  // must keep its bytes.
  fs::create_directory(data_ / "profil5.dat");
  testing::internal::CaptureStderr();
  EXPECT_EQ(profile_->SaveProfile(), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("profil5.dat"), std::string::npos);
  EXPECT_EQ(ReadBytes(data_ / "profil1.dat"), before);
}

// Slot choice fills gaps: with profil1 and profil3 taken, Bruno gets profil2. Names are compared
// with their letter case, so Anna is refused but anna is a new player. A refused NewPlayer leaves
// no player loaded and an empty name.
TEST_F(ProfileTest, NewPlayerTakesTheFirstFreeSlotAndRefusesDuplicates) {
  WritePlainLines("profil1.dat", {"nazwaGracza=Anna"});
  WritePlainLines("profil3.dat", {"nazwaGracza=Cyryl"});
  ASSERT_EQ(profile_->NewPlayer(u"Bruno"), 1);
  EXPECT_EQ(U8(profile_->fileName), "profil2.dat");
  EXPECT_EQ(profile_->playerLoaded, 1);

  auto q = NewProfile();
  EXPECT_EQ(q->NewPlayer(u"Anna"), 0);      // compared exactly
  EXPECT_EQ(q->playerLoaded, 0);
  EXPECT_EQ(U8(q->nazwaGracza), "");
  EXPECT_EQ(q->NewPlayer(u"anna"), 1);      // another player
  EXPECT_EQ(U8(q->fileName), "profil2.dat");
}

TEST_F(ProfileTest, TenFilesRefuseANewPlayerAndChangeNothing) {
  // Slots 3, 6 and 9 get files without a name line. All ten slots are taken, yet only seven names
  // are listed.
  for (int n = 1; n <= 10; ++n) {
    std::string file = "profil" + std::to_string(n) + ".dat";
    if (n % 3 == 0) WritePlainLines(file, {"kasa=1"});   // files without a name still take a slot
    else WritePlainLines(file, {"nazwaGracza=P" + std::to_string(n), "kasa=" + std::to_string(n)});
  }
  ASSERT_EQ(profile_->LoadProfile(u"P4"), 1);
  // The difficulty from the file is captured first. It is then changed, so that a refused
  // NewPlayer can be seen to leave the loaded player's values alone.
  const DifficultyRow difficulty = profile_->karieraPoziom;
  profile_->karieraPoziom = DifficultyRow::kEasy;
  EXPECT_EQ(U8(profile_->FreeProfileFileName()), "");
  EXPECT_EQ(profile_->NewPlayer(u"Zed"), 0);
  EXPECT_EQ(U8(profile_->nazwaGracza), "P4");
  EXPECT_EQ(U8(profile_->fileName), "profil4.dat");
  EXPECT_EQ(profile_->kasa, 4);
  EXPECT_EQ(profile_->karieraPoziom, DifficultyRow::kEasy);   // untouched by the "new" values
  EXPECT_EQ(difficulty, DifficultyRow::kMedium);               // the file had none: a new player's
  EXPECT_EQ(Names(*profile_).size(), 7u);
}

TEST_F(ProfileTest, RenameChangesOnlyTheNameLine) {
  CreatePlayer(*profile_, u"Anna");
  profile_->kasa = 31;
  ASSERT_EQ(profile_->SaveProfile(), 1);
  CreatePlayer(*profile_, u"Bruno");
  struct Case { const char* from; const char* to; };
  // The name grows from 4 to 11 characters and then shrinks to 2. The first line changes length,
  // while the bytes after the first LF must stay the same.
  const Case cases[] = {{"Anna", "Annabellaxy"}, {"Annabellaxy", "An"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const std::string before = ReadBytes(data_ / "profil1.dat");
    ASSERT_EQ(profile_->RenameProfile(pf::text_from_utf8(c.from), pf::text_from_utf8(c.to)), 1);
    const std::string after = ReadBytes(data_ / "profil1.dat");
    EXPECT_EQ(after.substr(after.find('\n')), before.substr(before.find('\n')));
    EXPECT_EQ(PlainLines("profil1.dat")[0], std::string("nazwaGracza=") + c.to);
    EXPECT_EQ(U8(profile_->FindProfileFile(pf::text_from_utf8(c.to))), "profil1.dat");
    EXPECT_EQ(U8(profile_->FindProfileFile(pf::text_from_utf8(c.from))), "");
    auto q = NewProfile();
    EXPECT_EQ(q->LoadProfile(pf::text_from_utf8(c.from)), 0);
    ASSERT_EQ(q->LoadProfile(pf::text_from_utf8(c.to)), 1);
    EXPECT_EQ(q->kasa, 31);
  }
  // An unknown name returns 0 and changes nothing.
  EXPECT_EQ(profile_->RenameProfile(u"Nobody", u"Anyone"), 0);
  EXPECT_EQ(U8(profile_->nazwaGracza), "Bruno");   // the file alone changes
  EXPECT_EQ(Names(*profile_), (std::vector<std::string>{"An", "Bruno"}));
  // No temporary file is left beside the players' files.
  int entries = 0;
  // Counts regular files only; the two are profil1.dat and profil2.dat.
  for (auto& e : fs::directory_iterator(data_)) entries += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(entries, 2);
}

// Deleting matches the name exactly, so Nobody and anna delete nothing. Deleting Anna, who is not
// loaded, keeps Bruno loaded, and the slot it frees goes to the next new player.
TEST_F(ProfileTest, DeleteRemovesOnlyThatPlayersFile) {
  CreatePlayer(*profile_, u"Anna");
  CreatePlayer(*profile_, u"Bruno");
  profile_->DeleteProfile(u"Nobody");
  profile_->DeleteProfile(u"anna");
  EXPECT_EQ(Names(*profile_), (std::vector<std::string>{"Anna", "Bruno"}));
  profile_->DeleteProfile(u"Anna");
  EXPECT_FALSE(fs::exists(data_ / "profil1.dat"));
  EXPECT_EQ(Names(*profile_), (std::vector<std::string>{"Bruno"}));
  EXPECT_EQ(U8(profile_->nazwaGracza), "Bruno");
  EXPECT_EQ(profile_->playerLoaded, 1);
  // The freed slot is taken again.
  CreatePlayer(*profile_, u"Cyryl");
  EXPECT_EQ(U8(profile_->fileName), "profil1.dat");
}

// The score request goes to a loopback server; the check addend is a setting.
TEST_F(ProfileTest, SubmitScoreSendsTheQueryAndItsCheckValue) {
  CreatePlayer(*profile_, u"Anna");
  TPlayerProfile& p = *profile_;
  p.klasycznyPoziom = DifficultyRow::kHard; p.klasycznyEtap = 5; p.klasycznyCzas = 0;
  p.karieraIloscPunktow = 7; p.karieraIloscPunktowMax = 9; p.karieraPoziom = DifficultyRow::kEasy; p.karieraEtap = 41;
  p.karieraCzas = 33;
  constexpr ScoreTableKind kClassic = ScoreTableKind::kClassic;
  constexpr ScoreTableKind kCareer = ScoreTableKind::kCareer;
  // check is the value expected before the addend. The sent sum is check plus addend, cut to 32
  // bits and read as a signed int.
  struct Case {
    const char* name;
    ScoreTableKind mode;
    int points, best;
    const char* addend;   // null: not set
    std::string query;
    long long check;      // before the addend
  };
  // The classic query carries the classic fields: difficulty 2 is the hard row, tryb 1 is classic,
  // level 5 and clock 0. The career query has tryb 2.
  const std::string classic = "gracz=Anna&punkty=0&maxpunktow=200&poziom=2&tryb=1&level=5&czasgry=0";
  const std::string classic100 = "gracz=Anna&punkty=100&maxpunktow=200&poziom=2&tryb=1&level=5&czasgry=0";
  const std::string career = "gracz=Anna&punkty=7&maxpunktow=9&poziom=0&tryb=2&level=41&czasgry=33";
  // Examples: with 0 points the check is the query length plus the best. With 100 points and best
  // 200 it is the length times 20000, and the career's 7 points and best 9 give the length times
  // 63. The unknown mode's -1000 cancels its addend of 1000, so its sum is 0 with an empty dane.
  const Case cases[] = {
      {"no points: length plus best", kClassic, 0, 200, "1000", classic, (long long)classic.size() + 200},
      {"points and best multiply", kClassic, 100, 200, "1000", classic100, (long long)classic100.size() * 20000},
      {"career fields", kCareer, 0, 0, "-5", career, (long long)career.size() * 7 * 9},
      {"no mode: empty query, check 0", static_cast<ScoreTableKind>(3), 0, 0, "1000", "", -1000},
      {"wraps at 32 bits", kClassic, 100, 200, "2147483647", classic100, (long long)classic100.size() * 20000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the classic cases set the classic points and best; the career case uses the values set
    // above.
    if (c.mode == kClassic) {
      p.klasycznyIloscPunktow = c.points;
      p.klasycznyIloscPunktowMax = c.best;
    }
    setenv("ZELVORA_SCORE_ADDEND", c.addend, 1);
    test::LoopbackServer server("HTTP/1.0 200 OK\r\n\r\nok");
    pf::internal::set_http_settings(server.port(), 2000);
    p.SubmitScore(u"127.0.0.1", c.mode);
    // An addend of 2147483647 pushes the total past the int range. The uint32_t cast wraps it
    // modulo 2^32 before it is read as an int.
    const int sum = int(uint32_t(c.check + std::atoll(c.addend)));
    // dane is the query scrambled like a file line and then Base64 encoded; sum follows as a
    // decimal number.
    const std::string path = "/hiscores.php?dane=" + pf::text_to_latin1(Base64Encode(ScrambleLine(pf::text_from_utf8(c.query)))) +
                             "&sum=" + std::to_string(sum);
    // The request is a plain HTTP/1.0 GET with only a Host header naming the given server.
    EXPECT_EQ(server.Request(), "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
  }
  // The HTTP settings and the addend variable are process-wide, so they are put back before the
  // next test.
  pf::internal::set_http_settings(80, 3000);
  unsetenv("ZELVORA_SCORE_ADDEND");
}

// An addend that is unset, empty, not a whole number or beyond the int range stops the request
// before anything reaches the server, which Request reports as an empty string.
TEST_F(ProfileTest, SubmitScoreWithoutAnAddendOrAServerSendsNothing) {
  CreatePlayer(*profile_, u"Anna");
  struct Case { const char* name; const char* addend; };
  const Case cases[] = {{"not set", nullptr}, {"empty", ""}, {"not a number", "12ab"}, {"too large", "99999999999"}};
  for (const Case& c : cases) {
    if (c.addend) setenv("ZELVORA_SCORE_ADDEND", c.addend, 1);
    else unsetenv("ZELVORA_SCORE_ADDEND");
    test::LoopbackServer server("", 0, 300);
    pf::internal::set_http_settings(server.port(), 2000);
    profile_->SubmitScore(u"127.0.0.1", ScoreTableKind::kClassic);
    EXPECT_EQ(server.Request(), "") << c.name;
  }
  // Nobody listens: the request gives up at once and the game goes on.
  int port = 0;
  {
    // The server closes when this block ends, leaving a port that nobody listens on.
    test::LoopbackServer closed("", 0, 1);
    port = closed.port();
  }
  setenv("ZELVORA_SCORE_ADDEND", "1", 1);
  pf::internal::set_http_settings(port, 500);
  // This call only needs to return: a refused connection must not stop the game.
  profile_->SubmitScore(u"127.0.0.1", ScoreTableKind::kCareer);
  pf::internal::set_http_settings(80, 3000);
  unsetenv("ZELVORA_SCORE_ADDEND");
}

}  // namespace

// The career's road from the start menu: which screens run on which day, what each
// checkpoint leaves in the player's file, and where a continued career resumes. The
// screens are fakes that log "what@day" and play no frames; the day fake passes its day
// unless a test says otherwise.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/roles.h"
#include "support/headless_game.h"
#include "platform/headless.h"
#include "platform/input.h"

namespace {

// Converts a pf::Text to UTF-8, so log entries and shop items compare as plain std::string.
std::string U8(const pf::Text& t) { return pf::text_to_utf8(t); }

// Only the frame cap is set here; every CareerSeasonTest game is built with it.
pf::headless::Config Limited() {
  pf::headless::Config cfg;
  cfg.max_frames = 20000;   // a runner that never ends fails the test instead of hanging it
  return cfg;
}

// Replaces every hook in careerScreens with a fake that appends "what@day" to log, and restores
// the real hooks on destruction. A test sets playDay, quitAt, quitAfter or instructionsAnswer
// before RunCareer, then reads the run back through Joined, DaysOf and mapIndexes. A fake that
// matches quitAt or quitAfter sets menuButton->clicked, which ends the run.
class CareerSeasonTest : public testing::Test {
 protected:
  CareerSeasonTest() : game(test::kStartScreen, test::kNoAssets, Limited()) {
    // The real hooks are copied before the fakes overwrite them; in the other order the destructor
    // would put the fakes back.
    saved = careerScreens;
    // Naming rule: story 0 with book 1 is "book of eggs" whatever the chapter. Chapter 1, story 1,
    // book 1 gives "chapter 1+book". A non-empty name is appended, as in "chapter 5 <leader>" on
    // day 22.
    careerScreens.ShowChapter = [this](int chapter, int story, int book, const pf::Text& name) {
      std::string what = "chapter " + std::to_string(chapter);
      if (story == 0 && book == 1) what = "book of eggs";
      else if (book == 1) what += "+book";
      if (!name.empty()) what += " " + U8(name);
      Log(what);
    };
    careerScreens.ShowInstructions = [this] {
      Log("instructions");
      // Returns whatever the test left in instructionsAnswer, 1 unless changed.
      return instructionsAnswer;
    };
    careerScreens.ShowCareerMap = [this] {
      // Records the map's dayIndex before logging, so the whole-career test can match the i-th map
      // shown to index i.
      mapIndexes.push_back(villageMap->dayIndex);
      Log("map");
    };
    careerScreens.PlayCareerDay = [this](int mode, int time, int startScore) {
      // A fresh day logs as "day m0 t-100 s-100"; a resumed competition carries its saved clock
      // and level score, as in "day m0 t80 s300".
      Log("day m" + std::to_string(mode) + " t" + std::to_string(time) + " s" + std::to_string(startScore));
      // A test's playDay replaces the passed default entirely; it runs after the entry is logged,
      // so a quit raised by this entry is already set when playDay looks.
      if (playDay) {
        playDay();
        return;
      }
      // Passed: the clock ran out and the day's points are in.
      levelTimer->Start(0);
      score->levelScore = 1000;
      // Each default day adds 1000 to the total. Days 0 to 41 are 42 days, which gives the 42000
      // the whole-career test expects in the hard table.
      score->total += 1000;
    };
    careerScreens.PlayCareerTarget = [this] { Log("target"); };
    careerScreens.RunCareerCups = [this] { Log("cups"); };
    careerScreens.RunShop = [this](const std::shared_ptr<pf::List<pf::Text>>& list) {
      // A saved shelf list logs its items after "shop saved": the items "2" and "9" give "shop
      // saved 2 9". A null list logs plain "shop".
      if (list) {
        std::string items;
        for (const pf::Text& item : *list) {
          items += ' ';
          items += U8(item);
        }
        Log("shop saved" + items);
      } else {
        Log("shop");
      }
    };
    careerScreens.ShowCongratulations = [this](int reason) { Log("congratulations " + std::to_string(reason)); };

    // The player is written to the file here, so the tests' LoadProfile calls find it.
    profile->NewPlayer(u"Tess");
    profile->SaveProfile();
    startMenu->buttons[2]->difficulty = Difficulty::kMedium;
    // Any quit request left from earlier is cleared, so it cannot end the first screen of the run.
    menuButton->clicked = 0;
    // The shop starts empty with no hen bought, so checkpoints and the book-of-eggs step depend
    // only on what a test sets.
    for (TPozycjaPolki& shelf : shop->shelves) shelf = TPozycjaPolki{};
    shop->henBought = 0;
  }
  ~CareerSeasonTest() override {
    // The fakes capture this; restoring the saved hooks keeps them from being called once the
    // fixture is gone.
    careerScreens = saved;
  }

  // Every screen logs here; the quit request comes with the entry quitAfter.
  void Log(const std::string& what) {
    log.push_back(what + "@" + std::to_string(careerProgress->day));
    // The two quit triggers. quitAt must equal the whole entry, e.g. "target@2". quitAfter is
    // compared with the log size after the push, so 3 quits on the third entry; -1 never matches.
    if (quitAt == what + "@" + std::to_string(careerProgress->day) || int(log.size()) == quitAfter) {
      menuButton->clicked = 1;
    }
  }
  std::string Joined() const {
    std::string s;
    // Entries are joined with ", " and no separator before the first.
    for (const std::string& e : log) s += (s.empty() ? "" : ", ") + e;
    return s;
  }
  // The days on which a screen ran, in order.
  std::vector<int> DaysOf(const std::string& what) const {
    std::vector<int> days;
    for (const std::string& e : log) {
      // The entry is split at its last '@', and the whole name before it must match. So "chapter
      // 5" does not match "chapter 5 <leader>".
      const size_t at = e.rfind('@');
      if (e.substr(0, at) == what) days.push_back(std::stoi(e.substr(at + 1)));
    }
    return days;
  }
  // A saved career that passes the checks: day, phase, clock and level score as given,
  // written to the player's file and read back.
  void SaveCareer(int day, int phase, int clock, int levelScore) {
    profile->karieraEtap = day;
    profile->karieraOstatniPodetap = phase;
    profile->karieraCzas = clock;
    profile->kurnikLocalPoints = levelScore;
    profile->karieraIloscZyc = 2;
    profile->karieraPoziom = DifficultyRow::kMedium;
    profile->karieraIloscPunktow = 12000;
    profile->kasa = 3400;
    const int hens[4] = {2, 6, 10, 9};
    for (int i = 0; i < 4; ++i) {
      profile->kury[i] = hens[i];
      profile->kuryP[i] = i == 3 ? 1 : 0;
    }
    profile->instrukcja = 0;
    // The career comes back from the file, as it would after a restart.
    ASSERT_EQ(profile->SaveProfile(), 1);
    ASSERT_EQ(profile->LoadProfile(u"Tess"), 1);
  }

  test::HeadlessGame game;
  TCareerScreens saved;
  std::vector<std::string> log;
  std::vector<int> mapIndexes;
  // When set, stands in for the default passed day.
  std::function<void()> playDay;
  std::string quitAt;
  int quitAfter = -1;
  int instructionsAnswer = 1;
};

// Both ends are included: Range(2, 40, 2) is 2, 4, ..., 40, twenty days.
std::vector<int> Range(int from, int to, int step = 1) {
  std::vector<int> v;
  for (int d = from; d <= to; d += step) v.push_back(d);
  return v;
}

// Removes every copy of day: Without(Range(3, 40), 22) is 3 to 40 without 22.
std::vector<int> Without(std::vector<int> v, int day) {
  std::erase(v, day);
  return v;
}

TEST_F(CareerSeasonTest, AWholeCareerVisitsEveryScreenOnItsDays) {
  careerScreens.PlayCareerDay = [pass = careerScreens.PlayCareerDay](int mode, int time, int s) {
    pass(mode, time, s);
    // The player leads after day 7's competition only.
    standings->playerRow = careerProgress->day == 7 ? 1 : 5;
    // The renamed row is the name the day-22 chapter is expected to show. The 90 points let the
    // day-22 map check that the second season starts from 0.
    if (careerProgress->day == 21) standings->rows[1]->name = u"Marion";
    if (careerProgress->day == 21) standings->rows[7]->points = 90;
  };
  careerScreens.ShowCareerMap = [map = careerScreens.ShowCareerMap] {
    if (careerProgress->day == 22) {
      EXPECT_EQ(standings->rows[7]->points, 0) << "the second season starts from 0";
    }
    map();
  };
  startMenu->buttons[2]->difficulty = Difficulty::kHard;
  // 1 starts a new career; the tests that continue a saved one pass 0.
  RunCareer(1);

  EXPECT_EQ(DaysOf("day m1 t-100 s-100"), std::vector<int>{0});
  EXPECT_EQ(DaysOf("day m2 t-100 s-100"), std::vector<int>{1});
  // After the two tutorial days (mode 1 on day 0, mode 2 on day 1), every day from 2 to 41 is
  // played with mode 0 and opens with its map.
  EXPECT_EQ(DaysOf("day m0 t-100 s-100"), Range(2, 41));
  EXPECT_EQ(DaysOf("map"), Range(2, 41));
  EXPECT_EQ(DaysOf("target"), Range(2, 40, 2));
  // Mini-games alternate: the target on even days 2 to 40, cups on odd days 3 to 39. Day 21, the
  // first season's last, has neither.
  EXPECT_EQ(DaysOf("cups"), Without(Range(3, 39, 2), 21));
  // No shop is logged on day 22, because the season change goes from day 21 straight to the
  // chapter and the map.
  EXPECT_EQ(DaysOf("shop"), Without(Range(3, 40), 22)) << "the shop opens with the next day";
  EXPECT_EQ(DaysOf("instructions"), std::vector<int>{0});
  EXPECT_EQ(DaysOf("chapter 0"), std::vector<int>{0});
  EXPECT_EQ(DaysOf("chapter 1+book"), std::vector<int>{1});
  EXPECT_EQ(DaysOf("chapter 2"), std::vector<int>{2});
  EXPECT_EQ(DaysOf("chapter 3"), std::vector<int>{6});
  EXPECT_EQ(DaysOf("chapter 4"), std::vector<int>{12});
  EXPECT_EQ(DaysOf("chapter 5 Marion"), std::vector<int>{22});
  // Reason 1 follows day 7, the only day after which playerRow is 1. Reason 2 comes with the new
  // season, reason 3 with the end.
  EXPECT_EQ(DaysOf("congratulations 1"), std::vector<int>{7});
  EXPECT_EQ(DaysOf("congratulations 2"), std::vector<int>{22});
  EXPECT_EQ(DaysOf("congratulations 3"), std::vector<int>{41});
  for (size_t i = 0; i < mapIndexes.size(); ++i) EXPECT_EQ(mapIndexes[i], int(i)) << "map " << i;

  // The order of the steps around the end of the first season and of the career.
  const std::string all = Joined();
  EXPECT_NE(all.find("map@20, day m0 t-100 s-100@20, target@20, shop@21, map@21, day m0 t-100 s-100@21, "
                     "chapter 5 Marion@22, congratulations 2@22, map@22"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("target@40, map@41, day m0 t-100 s-100@41, congratulations 3@41"), std::string::npos) << all;
  EXPECT_EQ(log.back(), "congratulations 3@41");

  // Nothing is left to continue, and the total went into the hard career table.
  EXPECT_EQ(profile->karieraIloscZyc, -1);
  EXPECT_EQ(profile->HasSavedCareer(), 0);
  EXPECT_EQ(menuButton->clicked, 1);
  EXPECT_EQ(showHighScoresFlag, Difficulty::kHard) << "the start screen shows the hard table";
  ASSERT_EQ(highScores->Table(ScoreTableKind::kCareer, Difficulty::kHard)->count(), 1);
  EXPECT_EQ(highScores->Table(ScoreTableKind::kCareer, Difficulty::kHard)->value_at(0)->score, 42000);
}

TEST_F(CareerSeasonTest, ContinuingResumesAtTheSavedStep) {
  struct Case {
    const char* name;
    int day, phase, clock, levelScore;
    int quitAfter;
    const char* expected;
  };
  // Each case continues a saved career, and quitAfter cuts the log at the expected length. Phase
  // -1 resumes a tutorial day on its saved clock and level score (t50 s120), or goes to the next
  // day once clock 0 shows it passed. Phase 1 resumes at the map, 2 at the competition, 3 at the
  // mini-game, 4 at the shop.
  const Case cases[] = {
      {"a tutorial day on its saved clock", 0, -1, 50, 120, 4,
       "chapter 0@0, day m1 t50 s120@0, chapter 1+book@1, day m2 t-100 s-100@1"},
      {"a passed tutorial day goes on with the next", 1, -1, 0, 900, 3,
       "chapter 2@2, map@2, day m0 t-100 s-100@2"},
      {"the map of the saved day", 10, 1, 0, 0, 3, "map@10, day m0 t-100 s-100@10, target@10"},
      {"a competition on its saved clock", 10, 2, 80, 300, 3, "day m0 t80 s300@10, target@10, shop@11"},
      {"a passed competition goes on to the mini-game", 11, 2, 0, 2500, 4,
       "cups@11, shop@12, chapter 4@12, map@12"},
      {"the mini-game", 12, 3, 0, 0, 3, "target@12, shop@13, map@13"},
      {"the shop with the saved shelves", 13, 4, 0, 0, 3, "shop saved 2 9@13, map@13, day m0 t-100 s-100@13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    quitAfter = c.quitAfter;
    profile->zawartoscKurnika->clear();
    // These two items are the saved shelves the phase-4 case expects as "shop saved 2 9".
    profile->zawartoscKurnika->add_last(u"2");
    profile->zawartoscKurnika->add_last(u"9");
    SaveCareer(c.day, c.phase, c.clock, c.levelScore);
    RunCareer(0);
    EXPECT_EQ(Joined(), c.expected);
    // The career's own record came back with it.
    EXPECT_EQ(careerProgress->row, DifficultyRow::kMedium);
    EXPECT_EQ(catcher->henIds[0], 2);
    EXPECT_EQ(catcher->regularHenFlags[3], 1);
  }
}

TEST_F(CareerSeasonTest, QuittingLeavesTheCheckpointOfTheLastStepDone) {
  struct Case {
    const char* quitAt;
    int phase, day;
  };
  // After each run the file holds the checkpoint of the last finished step. A quit on the target
  // of day 2 leaves phase 3 on day 2; a quit on "shop@3" leaves phase 4 on day 3, since the shop
  // is logged with the next day.
  const Case cases[] = {
      {"day m1 t-100 s-100@0", -1, 0},   // the tutorial day is saved on its clock
      {"map@2", 1, 2},
      {"day m0 t-100 s-100@2", 1, 2},    // mid-competition: the map's checkpoint stays
      {"target@2", 3, 2},
      {"shop@3", 4, 3},
      {"cups@3", 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quitAt);
    log.clear();
    quitAt = c.quitAt;
    // A day left through the pause menu: 70 seconds still on the clock.
    playDay = [] {
      // The day's entry was logged before this runs, so a quit aimed at it is already set and the
      // day ends with 70 seconds left. Otherwise the clock runs out and the day is passed.
      if (menuButton->clicked) levelTimer->Start(70);
      else levelTimer->Start(0);
    };
    RunCareer(1);
    EXPECT_EQ(log.back(), c.quitAt);
    ASSERT_EQ(profile->LoadProfile(u"Tess"), 1);
    EXPECT_EQ(profile->karieraOstatniPodetap, c.phase);
    EXPECT_EQ(profile->karieraEtap, c.day);
    EXPECT_EQ(profile->karieraIloscZyc, 3);
    // Only the tutorial phase is saved on its clock, so the 70 seconds are checked there alone.
    if (c.phase == -1) {
      EXPECT_EQ(profile->karieraCzas, 70);
    }
    EXPECT_EQ(profile->HasSavedCareer(), 1);
  }
}

TEST_F(CareerSeasonTest, ANewCareerStartsFromScratch) {
  startMenu->buttons[2]->difficulty = Difficulty::kHard;
  // Every value set here is stale state a new career must replace. The expectations below give the
  // start values: 3 lives, small hens {3, 6, 12, 9} all regular, playerRow 20, an empty hen-house
  // list and the menu's hard row.
  catcher->HensAllBig();
  for (int& f : catcher->regularHenFlags) f = 0;
  catcher->dumbBellFactor = 2;
  catcher->grainLevel = 3;
  hitTheTarget->zezezUruBadges = 4;
  standings->playerRow = 3;
  standings->rows[3]->points = 77;
  score->total = 5000;
  score->money = 800;
  lives->SetLives(1);
  profile->zawartoscKurnika->add_last(u"5");
  profile->instrukcja = 0;
  quitAfter = 1;   // leaves day 0 through the pause menu
  RunCareer(1);

  EXPECT_EQ(Joined(), "chapter 0@0, day m1 t-100 s-100@0");
  EXPECT_EQ(careerProgress->day, 0);
  EXPECT_EQ(careerProgress->row, DifficultyRow::kHard);
  EXPECT_EQ(lives->lives, 3);
  const int smallHens[4] = {3, 6, 12, 9};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(catcher->henIds[i], smallHens[i]);
    EXPECT_EQ(catcher->regularHenFlags[i], 1);
  }
  EXPECT_EQ(catcher->dumbBellFactor, 0);
  EXPECT_EQ(catcher->grainLevel, 0);
  EXPECT_EQ(hitTheTarget->zezezUruBadges, 0);
  EXPECT_EQ(standings->playerRow, 20);
  EXPECT_EQ(standings->rows[3]->points, 0);
  EXPECT_EQ(score->money, 0);
  EXPECT_EQ(profile->zawartoscKurnika->count(), 0);
  EXPECT_EQ(profile->karieraPoziom, DifficultyRow::kHard);
}

TEST_F(CareerSeasonTest, AHenBoughtInTheShopOpensTheBookOfEggsBeforeTheMap) {
  SaveCareer(10, 4, 0, 0);
  careerScreens.RunShop = [this](const std::shared_ptr<pf::List<pf::Text>>&) {
    Log("shop");
    // A bought hen sends the run through the book of eggs before the map, and the flag is cleared
    // afterwards.
    shop->henBought = 1;
  };
  quitAfter = 3;
  RunCareer(0);
  EXPECT_EQ(Joined(), "shop@10, book of eggs@10, map@10");
  EXPECT_EQ(shop->henBought, 0);
}

TEST_F(CareerSeasonTest, BackToTheShopShowsTheShelvesOfTheLastVisit) {
  profile->zawartoscKurnika->clear();
  profile->zawartoscKurnika->add_last(u"4");
  profile->zawartoscKurnika->add_last(u"13");
  SaveCareer(10, 1, 0, 0);
  int days = 0;
  playDay = [&] {
    // The first day is lost with backToShop set, so the shop reopens with the saved shelves "4 13"
    // and day 10 is played again. The second try passes and reaches the target.
    if (++days == 1) {
      // Lost, and back to the shop: the clock is full again.
      careerProgress->backToShop = 1;
      levelTimer->Start(210);
    } else {
      careerProgress->backToShop = 0;
      levelTimer->Start(0);
    }
  };
  quitAfter = 6;
  RunCareer(0);
  EXPECT_EQ(Joined(),
            "map@10, day m0 t-100 s-100@10, shop saved 4 13@10, map@10, day m0 t-100 s-100@10, target@10");
}

TEST_F(CareerSeasonTest, ResumingOnDay22KeepsTheFirstSeasonsStandings) {
  struct Case {
    int phase;
    bool reset;
    const char* expected;
  };
  // On day 22, phase 1 resumes at the map and clears the standings to 0. Phases 3 and 4 keep the
  // first season's 640 points. Phase 4 logs both the chapter and congratulations 2 before the quit
  // raised at the first entry ends the run.
  const Case cases[] = {
      {1, true, "map@22"},
      {3, false, "target@22"},
      {4, false, "chapter 5 Leader@22, congratulations 2@22"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    log.clear();
    quitAfter = 1;
    standings->Reset();
    standings->rows[1]->name = u"Leader";
    standings->rows[1]->points = 640;
    SaveCareer(22, c.phase, 0, 0);
    RunCareer(0);
    EXPECT_EQ(Joined(), c.expected);
    EXPECT_EQ(standings->rows[1]->points, c.reset ? 0 : 640);
  }
}

TEST_F(CareerSeasonTest, ACheckpointCopiesTheCareerIntoTheFile) {
  careerProgress->StartDay(17, DifficultyRow::kHard);
  score->total = 48000;
  score->levelScore = 1300;
  score->money = 9100;
  lives->SetLives(4);
  levelTimer->Start(95);
  const int hens[4] = {1, 5, 12, 8};
  for (int i = 0; i < 4; ++i) {
    catcher->henIds[i] = hens[i];
    catcher->regularHenFlags[i] = i % 2;
  }
  catcher->cloverLevel = 2;
  catcher->cookiesBonus = 0.2f;
  catcher->grainLevel = 3;
  catcher->extraSeconds = 45;
  catcher->dumbBellFactor = 1.5f;
  hitTheTarget->zezezUruBadges = 3;
  shop->shelves[1].occupied = 1;
  shop->shelves[1].item = 14;
  shop->shelves[6].occupied = 1;
  shop->shelves[6].item = 0;
  // A checkpoint with 1 as its second argument writes the occupied shelves in shelf order, item 14
  // then item 0.
  SaveCareerCheckpoint(4, 1);

  // A checkpoint without the shop leaves the saved shelves as they are.
  shop->shelves[1].occupied = 0;
  SaveCareerCheckpoint(3, 0);

  // The in-memory day and list are cleared first, so the values checked below can only come from
  // the file.
  profile->karieraEtap = 0;
  profile->zawartoscKurnika->clear();
  ASSERT_EQ(profile->LoadProfile(u"Tess"), 1);
  // The mapping from live state to file fields: cloverLevel to szczescie, cookiesBonus to
  // wspomaganie, grainLevel to pasza, extraSeconds to extraTime, dumbBellFactor to sila, the
  // badges to iloscOdznak, levelScore to kurnikLocalPoints and money to kasa.
  const TPlayerProfile& p = *profile;
  EXPECT_EQ(p.karieraIloscPunktow, 48000);
  EXPECT_EQ(p.karieraEtap, 17);
  EXPECT_EQ(p.karieraIloscZyc, 4);
  EXPECT_EQ(p.karieraPoziom, DifficultyRow::kHard);
  // The phase and clock are those of the later checkpoint, 3 and 95.
  EXPECT_EQ(p.karieraOstatniPodetap, 3);
  EXPECT_EQ(p.karieraCzas, 95);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p.kury[i], hens[i]);
    EXPECT_EQ(p.kuryP[i], i % 2);
  }
  EXPECT_EQ(p.szczescie, 2);
  EXPECT_FLOAT_EQ(p.wspomaganie, 0.2f);
  EXPECT_EQ(p.pasza, 3);
  EXPECT_EQ(p.extraTime, 45);
  EXPECT_FLOAT_EQ(p.sila, 1.5f);
  EXPECT_EQ(p.iloscOdznak, 3);
  EXPECT_EQ(p.kurnikLocalPoints, 1300);
  EXPECT_EQ(p.kasa, 9100);
  std::vector<std::string> items;
  for (const pf::Text& item : *p.zawartoscKurnika) items.push_back(U8(item));
  EXPECT_EQ(items, (std::vector<std::string>{"14", "0"}));
}

// A career written with values the game never writes, then read back: what loading holds
// to its range is continued; a bad day, difficulty or step, or a nest without its hen, is
// no career.
TEST_F(CareerSeasonTest, OnlyASoundCareerCanBeContinued) {
  struct Case {
    const char* name;
    std::function<void(TPlayerProfile&)> change;
    int valid;
  };
  const int dayTen = DayLengthSeconds(10);
  // Each case changes one field of a career saved on day 10, phase 2. Valid results include values
  // loading holds to range: lives 100 to 99, a clock past dayTen + 45, flag 2, a hen of another
  // nest. Invalid are a day outside 0 to 41, row 3, a phase outside -1 to 4, phase -1 after the
  // tutorial days, and no hen.
  const Case cases[] = {
      {"as saved", [](TPlayerProfile&) {}, 1},
      {"no lives left to continue", [](TPlayerProfile& p) { p.karieraIloscZyc = -1; }, 0},
      {"lives 99", [](TPlayerProfile& p) { p.karieraIloscZyc = 99; }, 1},
      {"lives 100, held to 99", [](TPlayerProfile& p) { p.karieraIloscZyc = 100; }, 1},
      {"day 41", [](TPlayerProfile& p) { p.karieraEtap = 41; }, 1},
      {"day 42", [](TPlayerProfile& p) { p.karieraEtap = 42; }, 0},
      {"day -1", [](TPlayerProfile& p) { p.karieraEtap = -1; }, 0},
      {"row 3", [](TPlayerProfile& p) { p.karieraPoziom = RowFromNumber(3); }, 0},
      {"phase 5", [](TPlayerProfile& p) { p.karieraOstatniPodetap = 5; }, 0},
      {"phase -2", [](TPlayerProfile& p) { p.karieraOstatniPodetap = -2; }, 0},
      {"phase -1 on day 10", [](TPlayerProfile& p) { p.karieraOstatniPodetap = -1; }, 0},
      {"phase -1 on day 1",
       [](TPlayerProfile& p) {
         p.karieraOstatniPodetap = -1;
         p.karieraEtap = 1;
         p.karieraCzas = 30;
       },
       1},
      {"clock below 0, played afresh", [](TPlayerProfile& p) { p.karieraCzas = -1; }, 1},
      {"clock at the day's length plus extra time", [=](TPlayerProfile& p) { p.karieraCzas = dayTen + 45; }, 1},
      {"clock past it, held", [=](TPlayerProfile& p) { p.karieraCzas = dayTen + 46; }, 1},
      {"a hen of another nest, the nest's own instead", [](TPlayerProfile& p) { p.kury[2] = 7; }, 1},
      {"no hen", [](TPlayerProfile& p) { p.kury[0] = 0; }, 0},
      {"a regular-hen flag of 2, held", [](TPlayerProfile& p) { p.kuryP[1] = 2; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveCareer(10, 2, 30, 0);
    c.change(*profile);
    // The changed profile goes through the file once more, so HasSavedCareer judges what loading
    // made of it.
    ASSERT_EQ(profile->SaveProfile(), 1);
    ASSERT_EQ(profile->LoadProfile(u"Tess"), 1);
    EXPECT_EQ(profile->HasSavedCareer(), c.valid);
  }

  // A damaged career is not continued: "Continue" starts a new one.
  SaveCareer(42, 1, 0, 0);
  quitAfter = 1;
  RunCareer(0);
  EXPECT_EQ(Joined(), "chapter 0@0, day m1 t-100 s-100@0");
  EXPECT_EQ(careerProgress->day, 0);
}

TEST_F(CareerSeasonTest, TheFinishedCareerEntersTheTableOfItsOwnDifficulty) {
  struct Case {
    int total;
    int entries;
  };
  for (const Case c : {Case{30000, 1}, Case{0, 0}}) {
    SCOPED_TRACE(c.total);
    log.clear();
    test::EmptyScoreTable(ScoreTableKind::kCareer, Difficulty::kEasy);
    test::EmptyScoreTable(ScoreTableKind::kCareer, Difficulty::kHard);
    // The menu shows easy while the saved career is hard, so an entry in the hard table can only
    // come from the career's own row.
    startMenu->buttons[2]->difficulty = Difficulty::kEasy;   // the start menu shows easy; the career is hard
    SaveCareer(41, 1, 0, 0);
    profile->karieraPoziom = DifficultyRow::kHard;
    profile->karieraIloscPunktow = c.total;
    // This playDay only stops the clock, so day 41 adds no points and the total entered is the
    // saved one. A total of 0 enters nothing and shows no table.
    playDay = [] { levelTimer->Start(0); };
    RunCareer(0);
    EXPECT_EQ(Joined(), "map@41, day m0 t-100 s-100@41, congratulations 3@41");
    EXPECT_EQ(highScores->Table(ScoreTableKind::kCareer, Difficulty::kHard)->count(), c.entries);
    EXPECT_EQ(highScores->Table(ScoreTableKind::kCareer, Difficulty::kEasy)->count(), 0);
    const std::optional<Difficulty> shown = c.entries == 1 ? std::optional(Difficulty::kHard) : std::nullopt;
    EXPECT_EQ(showHighScoresFlag, shown) << "the table to show: hard, not the menu's easy";
    EXPECT_EQ(profile->karieraIloscZyc, -1);
  }
}

}  // namespace

namespace {

// A new career from day 0 to the competition of day 3 on the real henhouse, map, level
// summary and shop; the story screens and the mini-games, which have tests of their own,
// are fakes. The player types every 20 frames (goals boards, ready/go, map, summary),
// skips the tutorial days with Space and the competitions with P, Q and P, leaves the shop
// with Escape and quits day 3 through the pause menu. Each screen notes the checkpoint
// the profile holds when it opens.
TEST(CareerRoad, ANewCareerThroughTheTutorialToDayThree) {
  pf::headless::Config cfg;
  cfg.max_frames = 20000;
  test::HeadlessGame game(test::kStartScreen, test::kRealAssets, cfg);
  // These screens draw the real generated pictures, so the test is skipped without them.
  if (!game.has_assets()) GTEST_SKIP() << "the generated pictures and sounds are needed";
  const TCareerScreens real = careerScreens;
  std::vector<std::string> road;
  std::string current;
  int opened = 0;
  // Records each screen with the phase/day checkpoint the profile holds as it opens. It also keeps
  // the opening frame, so the flip handler times its input from it.
  auto open = [&](const std::string& what) {
    road.push_back(what + "@" + std::to_string(careerProgress->day) + " saved " +
                   std::to_string(profile->karieraOstatniPodetap) + "/" + std::to_string(profile->karieraEtap));
    current = what;
    opened = pf::headless::frame();
  };
  careerScreens.ShowChapter = [&](int chapter, int, int, const pf::Text&) { open("chapter " + std::to_string(chapter)); };
  careerScreens.ShowInstructions = [&] {
    open("instructions");
    return 0;
  };
  careerScreens.ShowCongratulations = [&](int reason) { open("congratulations " + std::to_string(reason)); };
  careerScreens.PlayCareerTarget = [&] { open("target"); };
  careerScreens.RunCareerCups = [&] { open("cups"); };
  careerScreens.ShowCareerMap = [&] {
    open("map");
    real.ShowCareerMap();
  };
  careerScreens.PlayCareerDay = [&](int mode, int time, int startScore) {
    open("day");
    real.PlayCareerDay(mode, time, startScore);
  };
  careerScreens.RunShop = [&](const std::shared_ptr<pf::List<pf::Text>>& saved) {
    open("shop");
    real.RunShop(saved);
  };
  // The 'x' typed every 20 frames moves through the boards and ready/go on every screen. The day
  // and shop keys are timed from the frame the screen opened.
  pf::headless::on_flip([&](int frame) {
    auto& s = pf::headless::script();
    if (frame % 20 == 0) s.at(frame + 1).type(u"x");
    if (current == "day" && frame == opened + 250) {
      if (careerProgress->day <= 1) {
        s.at(frame + 1).tap(pf::VK_SPACE);
      } else if (careerProgress->day == 2) {
        s.at(frame + 1).tap('P');
        s.at(frame + 4).tap('Q');
        s.at(frame + 8).tap('P');
      } else {
        s.at(frame + 1).tap(pf::VK_ESCAPE);
        s.at(frame + 5).release(1).move(400, 285);
        s.at(frame + 8).press(1);
        s.at(frame + 10).release(1);
      }
    }
    if (current == "shop" && frame == opened + 60) s.at(frame + 1).tap(pf::VK_ESCAPE);
  });

  profile->NewPlayer(u"Road");
  profile->SaveProfile();
  RunCareer(1);
  // The flip handler and the screens capture locals by reference, so they are removed before any
  // assertion can leave the test early.
  pf::headless::on_flip(nullptr);
  careerScreens = real;

  // Each screen sees the checkpoint of the step before it. The target of day 2 sees 2/2 from the
  // competition, and the shop sees 3/2 from the target. Day 3 sees 1/3, the map's checkpoint,
  // which is also what the quit leaves.
  const std::vector<std::string> expected = {
      "chapter 0@0 saved 1/0",  "instructions@0 saved 1/0", "day@0 saved 1/0",
      "chapter 1@1 saved -1/0", "day@1 saved -1/0",          "chapter 2@2 saved -1/1",
      "map@2 saved -1/1",       "day@2 saved 1/2",           "target@2 saved 2/2",
      "shop@3 saved 3/2",       "map@3 saved 4/3",           "day@3 saved 1/3",
  };
  EXPECT_EQ(road, expected);
  // Quit in the middle of day 3: the map's checkpoint stays, and Continue offers it.
  ASSERT_EQ(profile->LoadProfile(u"Road"), 1);
  EXPECT_EQ(profile->karieraOstatniPodetap, 1);
  EXPECT_EQ(profile->karieraEtap, 3);
  EXPECT_EQ(profile->instrukcja, 0) << "\"Don't show again\" was ticked";
  // The tutorial and day-2 competition left points in the saved total.
  EXPECT_GT(profile->karieraIloscPunktow, 0);
  EXPECT_EQ(profile->HasSavedCareer(), 1);
  EXPECT_EQ(menuButton->clicked, 1);
}

}  // namespace

// Players' files changed by hand or damaged, each continued from the start menu's
// "Continue" on the real screens (headless) to the next checkpoint: the run gets there,
// the checkpoint holds what it should, and it is a career that can be continued again.
// The career fuzz target's corpus (fuzz/corpus/career/) holds files of each kind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/roles.h"
#include "game/line_scrambler.h"
#include "platform/headless.h"
#include "platform/maths.h"
#include "support/career_player.h"
#include "support/headless_game.h"

namespace {

pf::headless::Config Limited() {
  pf::headless::Config cfg;
  cfg.max_frames = 40000;   // a run that never reaches its checkpoint fails instead of hanging
  return cfg;
}

// A sound career of the player "Tess" on medium, which each case's lines change: keys may
// come twice, and the later line counts.
const std::vector<std::string> kSoundCareer = {
    "nazwaGracza=Tess", "karieraIloscZyc=3", "karieraIloscZycNaStarcie=3", "karieraPoziom=1",
    "karieraIloscPunktow=0", "kasa=0", "instrukcja=0", "kury0=3", "kury1=6", "kury2=12", "kury3=9",
    "kuryP0=1", "kuryP1=1", "kuryP2=1", "kuryP3=1",
};

std::string Scrambled(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += pf::text_to_latin1(ScrambleLine(pf::text_from_utf8(line))) + "\r\n";
  return bytes;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string s;
  for (const std::string& p : parts) s += (s.empty() ? "" : ", ") + p;
  return s;
}

// The value of a key in plain lines ("" when missing).
std::string ValueOf(const std::vector<std::string>& lines, const std::string& key) {
  for (const std::string& line : lines) {
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return "";
}

// The points of a standings row by its name in plain lines, -1 when missing.
long long RowPoints(const std::vector<std::string>& lines, const std::string& name) {
  const std::string head = "klasyfikacja=" + name + "=";
  for (const std::string& line : lines) {
    if (line.rfind(head, 0) == 0) return std::stoll(line.substr(line.rfind('=') + 1));
  }
  return -1;
}

TEST(DamagedCareer, EachDamagedFileContinuesToItsNextCheckpoint) {
  test::HeadlessGame game(test::kStartScreen, test::kRealAssets, Limited());
  if (!game.has_assets()) GTEST_SKIP() << "the generated pictures and sounds are needed";
  const int dayZero = DayLengthSeconds(0);
  const int dayThree = DayLengthSeconds(3);
  const int dayFour = DayLengthSeconds(4);

  struct Case {
    const char* name;
    std::vector<std::string> lines;   // over the sound career
    const char* stopAt;               // the screen that opens after the next checkpoint
    std::string road;                 // the screens up to it
    std::vector<std::string> saved;   // lines the checkpoint holds
    std::function<void(const std::vector<std::string>&)> check = {};   // more to check in it
  };
  const Case cases[] = {
      {"extra time at the largest int: the day gets the shop's 45 seconds, and losing it "
       "and going back to the shop saves the day's full clock",
       {"karieraEtap=3", "karieraOstatniPodetap=1", "karieraIloscZyc=0", "extraTime=2147483647"},
       "shop",
       "map@3, day t-100 s-100@3, shop@3",
       {"karieraOstatniPodetap=2", "karieraEtap=3", "karieraCzas=" + std::to_string(dayThree + 45), "extraTime=0"}},
      {"extra time of a billion seconds",
       {"karieraEtap=3", "karieraOstatniPodetap=1", "karieraIloscZyc=0", "extraTime=1000000000"},
       "shop",
       "map@3, day t-100 s-100@3, shop@3",
       {"karieraOstatniPodetap=2", "karieraCzas=" + std::to_string(dayThree + 45)}},
      {"extra time the shop sold: as saved",
       {"karieraEtap=3", "karieraOstatniPodetap=1", "karieraIloscZyc=0", "extraTime=45"},
       "shop",
       "map@3, day t-100 s-100@3, shop@3",
       {"karieraOstatniPodetap=2", "karieraCzas=" + std::to_string(dayThree + 45)}},
      {"a clock of -1 is not a day won: the day is played on its own clock",
       {"karieraEtap=4", "karieraOstatniPodetap=2", "karieraCzas=-1", "karieraIloscZyc=0"},
       "shop",
       "day t" + std::to_string(dayFour) + " s0@4, shop@4",
       {"karieraOstatniPodetap=2", "karieraEtap=4", "karieraCzas=" + std::to_string(dayFour)}},
      {"a clock of -1 beside a score past the day's goal: the day starts on 0 points, so "
       "surviving the clock does not pass it",
       {"karieraEtap=3", "karieraOstatniPodetap=2", "karieraCzas=-1", "kurnikLocalPoints=4000", "karieraIloscZyc=0"},
       "shop",
       "day t" + std::to_string(dayThree) + " s0@3, shop@3",
       {"karieraOstatniPodetap=2", "karieraEtap=3", "karieraCzas=" + std::to_string(dayThree),
        "kurnikLocalPoints=0"}},
      {"a tutorial day's clock of -5: the day is played",
       {"karieraEtap=0", "karieraOstatniPodetap=-1", "karieraCzas=-5"},
       "chapter 1",
       "chapter 0@0, day t" + std::to_string(dayZero) + " s0@0, chapter 1@1",
       {"karieraOstatniPodetap=-1", "karieraEtap=0", "karieraCzas=0"}},
      {"a rival's points at the largest int: the day is scored on the bound",
       {"karieraEtap=5", "karieraOstatniPodetap=2", "karieraCzas=3", "kurnikLocalPoints=100000",
        "klasyfikacja=James=0=0", "klasyfikacja=Sinclaire=0=2147483647"},
       "cups",
       "day t3 s100000@5, cups@5",
       {"karieraOstatniPodetap=2", "karieraEtap=5"},
       [](const std::vector<std::string>& saved) {
         const long long points = RowPoints(saved, "Sinclaire");
         EXPECT_GT(points, 1000000000) << "the day's points came on top of the bound";
         EXPECT_LE(points, 1000000040);
       }},
      {"99 lives: the shop sells no hundredth, and the money stays",
       {"karieraEtap=3", "karieraOstatniPodetap=4", "karieraCzas=0", "karieraIloscZyc=99",
        "karieraIloscZycNaStarcie=99", "kasa=20000", "zawartoscKurnika=2"},
       "map",
       "shop@3, map@3",
       {"karieraOstatniPodetap=4", "karieraIloscZyc=99", "kasa=20000", "zawartoscKurnika=2"}},
      {"98 lives: the extra life is sold",
       {"karieraEtap=3", "karieraOstatniPodetap=4", "karieraCzas=0", "karieraIloscZyc=98", "kasa=20000",
        "zawartoscKurnika=2"},
       "map",
       "shop@3, map@3",
       {"karieraOstatniPodetap=4", "karieraIloscZyc=99", "kasa=5000"}},
      {"100 lives, as the shop sold them before: held to 99",
       {"karieraEtap=3", "karieraOstatniPodetap=4", "karieraCzas=0", "karieraIloscZyc=100",
        "karieraIloscZycNaStarcie=100", "kasa=20000", "zawartoscKurnika=2"},
       "map",
       "shop@3, map@3",
       {"karieraOstatniPodetap=4", "karieraIloscZyc=99", "kasa=20000"}},
      {"a billion badges: the target game's summary shows the career's 20 and ends",
       {"karieraEtap=2", "karieraOstatniPodetap=3", "karieraCzas=0", "iloscOdznak=1000000000"},
       "shop",
       "target@2, shop@3",
       {"karieraOstatniPodetap=3", "karieraEtap=2", "iloscOdznak=20"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = kSoundCareer;
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    game.write_file("data/profil1.dat", Scrambled(lines));
    ASSERT_EQ(profile->LoadProfile(u"Tess"), 1);
    if (profile->HasSavedCareer() != 1) {
      ADD_FAILURE() << "Continue is not offered";
      continue;
    }
    pf::seed_random(7);

    std::string fileAtStop;
    {
      test::CareerPlayer player(c.stopAt);
      RunCareer(0);
      EXPECT_EQ(Joined(player.road), c.road);
      fileAtStop = player.fileAtStop;
    }
    if (fileAtStop.empty()) {
      ADD_FAILURE() << "the run ended before the screen after the checkpoint";
      continue;
    }
    const std::vector<std::string> saved = test::PlainLines(fileAtStop);
    for (const std::string& line : c.saved) {
      const std::string key = line.substr(0, line.find('='));
      EXPECT_EQ(key + "=" + ValueOf(saved, key), line);
    }
    if (c.check) c.check(saved);

    // The checkpoint is a career the next start offers to continue, as it was saved.
    game.write_file("data/profil1.dat", fileAtStop);
    ASSERT_EQ(profile->LoadProfile(u"Tess"), 1);
    EXPECT_EQ(profile->HasSavedCareer(), 1);
    EXPECT_EQ(std::to_string(profile->karieraIloscZyc), ValueOf(saved, "karieraIloscZyc"));
    EXPECT_EQ(std::to_string(profile->karieraCzas), ValueOf(saved, "karieraCzas"));
  }
}

// The career fuzz target runs the game with its frames not composed and its pictures kept
// across loads (fuzz/fuzz_game.cpp), for speed: there the same files, continued through
// the map, the day, "Hit the target" and the shop twice over (the second time on kept
// pictures), must go the same way, frame for frame, as in a run of the usual kind.
TEST(DamagedCareer, ARunThatComposesNoFramesAndKeepsItsPicturesPlaysTheSame) {
  const std::vector<std::vector<std::string>> changes = {
      {"karieraEtap=3", "karieraOstatniPodetap=1", "karieraIloscZyc=0", "extraTime=45"},
      {"karieraEtap=2", "karieraOstatniPodetap=3", "karieraCzas=0"},
  };
  // Everything a run shows of itself: each file's road, the frame it ended in and the file
  // it left (but for its date), then the sounds by frame and time, and the files loaded.
  auto play = [&](bool lighter) {
    pf::headless::Config cfg = Limited();
    cfg.compose_frames = !lighter;
    cfg.keep_pictures = lighter;
    test::HeadlessGame game(test::kStartScreen, test::kRealAssets, cfg);
    std::vector<std::string> seen;
    if (!game.has_assets()) return seen;
    for (int pass = 0; pass < 2; ++pass) {
      for (const std::vector<std::string>& change : changes) {
        std::vector<std::string> lines = kSoundCareer;
        lines.insert(lines.end(), change.begin(), change.end());
        game.write_file("data/profil1.dat", Scrambled(lines));
        if (profile->LoadProfile(u"Tess") != 1) return std::vector<std::string>{"Tess does not load"};
        pf::seed_random(7);
        test::CareerPlayer player("", 3);
        RunCareer(0);
        seen.push_back(Joined(player.road) + " ending in frame " + std::to_string(pf::headless::frame()));
        for (const std::string& line : test::PlainLines(player.fileAtStop)) {
          if (line.rfind("dataZapisu=", 0) != 0) seen.push_back(line);
        }
      }
    }
    for (const pf::headless::SoundEvent& e : pf::headless::sound_log()) {
      seen.push_back(std::to_string(e.frame) + " " + std::to_string(e.ms) + " " + e.what + " " + e.path + " " +
                     std::to_string(e.volume) + " " + std::to_string(e.rate));
    }
    seen.insert(seen.end(), pf::headless::load_log().begin(), pf::headless::load_log().end());
    return seen;
  };
  const std::vector<std::string> usual = play(false);
  if (usual.empty()) GTEST_SKIP() << "the generated pictures and sounds are needed";
  EXPECT_EQ(play(true), usual);
}

}  // namespace

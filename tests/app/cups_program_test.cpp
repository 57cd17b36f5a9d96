// The real game program, headless from a script, through a round of the free cups: the
// relaxed menu's cups picture, a stake, the show and the shuffle, a pick by key, the
// result, a click for the next round, and Escape back to the start screen; and the
// career's cups after an odd day, played for money or passed over for want of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/profile.h"
#include "support/program_run.h"

namespace fs = std::filesystem;

TEST(CupsProgram, FreeCupsFromTheRelaxedMenuPlaysARoundAndLeaves) {
  if (!test::program_built()) GTEST_SKIP() << "the game is not built";
  const std::string script =
      std::string("max-frames 3000\n") + test::kScriptToRelaxedMenu +
      // The relaxed menu's cups picture.
      "+72 move 352 297\n+76 click 1\n"
      // The cheapest box by key; the slowest shuffle is over within 420 frames.
      "when play sfx/3kubki/muzyczka.ogg\n"
      "+20 tap 49\n"
      "when play sfx/3kubki/szuranie.ogg\n"
      "+440 tap 50\n+640 click 1\n+660 tap 27\n"
      "when play sfx/inne/title.ogg\n"
      "+20 shot back.png\n+30 tap 27\n";
  const test::ProgramRun run = test::run_in_new_folder("cups", script);
  test::expect_clean_run_back_at_start(run);

  const std::string& trace = run.trace;
  EXPECT_NE(trace.find("play sfx/3kubki/muzyczka.ogg"), std::string::npos) << trace;
  EXPECT_NE(trace.find("play sfx/3kubki/szuranie.ogg volume 0.150 rate 2.000"), std::string::npos) << trace;
}

TEST(CupsProgram, CareerCupsAfterAnOddDayPlayForMoneyOrPassForWantOfIt) {
  if (!test::program_built()) GTEST_SKIP() << "the game is not built";
  struct Case {
    const char* name;
    int money;
    bool played;
  };
  // Day 3 plays row 0, whose lowest stake is 50.
  const Case cases[] = {{"money for a stake", 300, true}, {"too little money", 30, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path root = test::make_program_folder("cups-career");
    ASSERT_FALSE(root.empty());
    // A player whose easy career stands after the competition of day 3, before its cups.
    ASSERT_TRUE(test::write_player(root / "data", u"Ada", [&](TPlayerProfile& player) {
      player.karieraPoziom = DifficultyRow::kEasy;
      player.karieraEtap = 3;
      player.karieraIloscZyc = 3;
      player.karieraIloscZycNaStarcie = 3;
      player.karieraIloscPunktow = 1000;
      player.karieraOstatniPodetap = 3;   // the mini-game after the day
      player.kasa = c.money;
    }));
    // The start button with career on the mode selector; "Continue" in the dialog.
    std::string script =
        "max-frames 4000\n"
        "when play sfx/inne/title.ogg\n"
        "+40 move 400 220\n+44 press 1\n+48 release 1\n+60 move 400 275\n+66 press 1\n+70 release 1\n";
    // The lowest stake; the middle cup once the slowest shuffle is over; "no" to more.
    // (Anchors fire in order: one that never comes would hold back those after it.)
    if (c.played) {
      script +=
          "when play sfx/3kubki/muzyczka.ogg\n+20 tap 49\n"
          "when play sfx/3kubki/szuranie.ogg\n+500 tap 50\n+720 tap 78\n";
    }
    // The career goes on to the shop.
    script += "when play sfx/inne/sklep.ogg\n+30 close\n";
    const test::ProgramRun run = test::run_program(root, script);
    ASSERT_TRUE(run.exited) << run.log;
    EXPECT_EQ(run.exitCode, 0) << run.log;
    const std::string& trace = run.trace;
    EXPECT_EQ(trace.find("load-failed"), std::string::npos) << trace;
    EXPECT_NE(trace.find("play sfx/3kubki/muzyczka.ogg"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("play sfx/3kubki/szuranie.ogg") != std::string::npos, c.played) << trace;
    EXPECT_NE(trace.find("play sfx/inne/sklep.ogg"), std::string::npos) << "on to the shop\n" << trace;

    // Saved after the mini-game: the stake of 50 lost, or won back twice over.
    const std::string saved = test::read_unscrambled(root / "data" / "profil1.dat");
    if (c.played) {
      const bool won = trace.find("play sfx/3kubki/dobrze.ogg") != std::string::npos;
      EXPECT_NE(saved.find(won ? "kasa=350\n" : "kasa=250\n"), std::string::npos) << saved;
      EXPECT_NE(saved.find(won ? "karieraIloscPunktow=1100\n" : "karieraIloscPunktow=1000\n"), std::string::npos)
          << saved;
    } else {
      EXPECT_NE(saved.find("kasa=30\n"), std::string::npos) << saved;
    }
    std::error_code ec;
    fs::remove_all(root, ec);
  }
}

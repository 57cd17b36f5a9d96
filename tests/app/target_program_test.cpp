// The real game program, headless from a script: a new player reaches the free "Hit the
// target" through the start menu's relaxed menu, throws twice, and leaves; a saved career
// continues with the game after day 2, plays it to its summary and saves its points.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "game/profile.h"
#include "support/program_run.h"

namespace fs = std::filesystem;

TEST(TargetProgram, FreeHitFromTheRelaxedMenuThrowsAndLeaves) {
  if (!test::program_built()) GTEST_SKIP() << "the game is not built";
  const std::string script =
      std::string("max-frames 3000\n") + test::kScriptToRelaxedMenu +
      // The relaxed menu's target picture.
      "+72 move 350 392\n+76 click 1\n"
      // Aim at the rings (the cross-hair's centre is 16 px right of and below the
      // pointer), stop the strength near the middle of its swing, throw at once.
      "when load gfx/tarcza/fonts/aim.png\n"
      "+10 move 412 268\n+20 click 1\n+68 click 1\n+70 click 1\n+95 shot flight.png\n"
      // A second throw, high and strong.
      "+200 move 430 200\n+202 click 1\n+230 click 1\n+232 click 1\n+330 shot landed.png\n+340 tap 27\n"
      "when play sfx/inne/title.ogg\n"
      "+20 shot back.png\n+30 tap 27\n";
  const test::ProgramRun run = test::run_in_new_folder("target", script);
  test::expect_clean_run_back_at_start(run);

  const std::string& trace = run.trace;
  // Two throws; the first lands on the board, the second on the pole.
  const size_t firstThrow = trace.find("play sfx/tarcza/leci5.ogg");
  ASSERT_NE(firstThrow, std::string::npos) << trace;
  EXPECT_NE(trace.find("play sfx/tarcza/leci5.ogg", firstThrow + 1), std::string::npos) << trace;
  EXPECT_NE(trace.find("play sfx/tarcza/uderzenie-tarcza1.ogg", firstThrow), std::string::npos) << trace;
  EXPECT_NE(trace.find("play sfx/tarcza/uderzenie-slup1.ogg", firstThrow), std::string::npos) << trace;
}

namespace {

// A player "Ada" whose easy career stands after the competition of day 2, before its
// "Hit the target", with 1000 points, 300 money and one badge.
bool WriteCareerBeforeTheTarget(const fs::path& data) {
  return test::write_player(data, u"Ada", [](TPlayerProfile& player) {
    player.karieraPoziom = DifficultyRow::kEasy;
    player.karieraEtap = 2;
    player.karieraIloscZyc = 3;
    player.karieraIloscZycNaStarcie = 3;
    player.karieraIloscPunktow = 1000;
    player.karieraOstatniPodetap = 3;   // the mini-game after the day
    player.kasa = 300;
    player.iloscOdznak = 1;
  });
}

}  // namespace

// Where the pointer aims the career's throws (the cross-hair's centre is 16 px further).
constexpr int kAimX = 440, kAimY = 280;

TEST(TargetProgram, CareerGameAfterAnEvenDayPlaysToItsSummary) {
  if (!test::program_built()) GTEST_SKIP() << "the game is not built";
  const fs::path root = test::make_program_folder("target-career");
  ASSERT_FALSE(root.empty());
  ASSERT_TRUE(WriteCareerBeforeTheTarget(root / "data"));

  std::ostringstream script;
  script << "max-frames 4000\n"
         // The start button with career on the mode selector; "Continue" in the dialog.
         << "when play sfx/inne/title.ogg\n"
         << "+40 move 400 220\n+44 press 1\n+48 release 1\n+60 move 400 275\n+66 press 1\n+70 release 1\n"
         << "when load gfx/tarcza/fonts/aim.png\n+5 shot career-start.png\n";
  // Five throws a little right of the centre, each once the one before is down: lock,
  // stop the strength near the middle of its swing, throw at once.
  for (int egg = 0; egg < 5; ++egg) {
    if (egg > 0) script << "when play sfx/tarcza/leci5.ogg\n";
    const int f = egg == 0 ? 10 : 130;
    script << "+" << f << " move " << kAimX << " " << kAimY << "\n+" << f + 10 << " click 1\n+" << f + 58
           << " click 1\n+" << f + 60 << " click 1\n";
  }
  // The last egg in the air; then the tray is empty: a click asks about more eggs, and
  // "no" brings the summary, which a key closes.
  script << "when play sfx/tarcza/leci5.ogg\n+60 shot career-flight.png\n"
         << "+130 click 1\n+140 shot buy.png\n+150 move 302 306\n+160 click 1\n+190 shot summary.png\n"
         << "+200 type x\n+260 shot after.png\n+270 close\n";
  const test::ProgramRun run = test::run_program(root, script.str());
  ASSERT_TRUE(run.exited) << run.log;
  EXPECT_EQ(run.exitCode, 0) << run.log;
  const std::string& trace = run.trace;
  EXPECT_EQ(trace.find("load-failed"), std::string::npos) << trace;
  // Five throws, each down on the board before the next.
  size_t at = trace.find("shot career-start.png");
  ASSERT_NE(at, std::string::npos) << trace;
  for (int egg = 0; egg < 5; ++egg) {
    SCOPED_TRACE("egg " + std::to_string(egg));
    at = trace.find("play sfx/tarcza/leci5.ogg", at);
    ASSERT_NE(at, std::string::npos) << trace;
    at = trace.find("play sfx/tarcza/uderzenie-tarcza1.ogg", at);
    ASSERT_NE(at, std::string::npos) << trace;
  }
  EXPECT_EQ(trace.find("play sfx/tarcza/leci5.ogg", at), std::string::npos) << "no sixth throw\n" << trace;
  // The summary, then the career goes on to the shop.
  at = trace.find("shot summary.png", at);
  ASSERT_NE(at, std::string::npos) << trace;
  EXPECT_NE(trace.find("play sfx/inne/sklep.ogg", at), std::string::npos) << trace;
  EXPECT_NE(trace.find(" exit 0"), std::string::npos) << trace;

  // Saved after the mini-game: five fives are 250 more points and money, and 250 of a
  // possible 500 earns no badge.
  const std::string saved = test::read_unscrambled(root / "data" / "profil1.dat");
  EXPECT_NE(saved.find("kasa=550\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("karieraIloscPunktow=1250\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("iloscOdznak=1\n"), std::string::npos) << saved;

  std::error_code ec;
  fs::remove_all(root, ec);
}

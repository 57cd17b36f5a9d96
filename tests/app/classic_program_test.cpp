// The real game program, headless from a script, through a short classic game: the
// start menu set to classic, the saved game continued from the dialog, play until a good
// egg drops with no life left, the statistics board, the score written to the high-score
// file, back to the start menu and out with Escape.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "game/profile.h"
#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;

// A player "Ada" with a saved easy classic game: level 0, no spare life, 120 points.
bool WriteSavedGame(const fs::path& data) {
  return test::write_player(data, u"Ada", [](TPlayerProfile& player) {
    player.klasycznyIloscZyc = 0;
    player.klasycznyPoziom = DifficultyRow::kEasy;
    player.klasycznyEtap = 0;
    player.klasycznyIloscPunktow = 120;
    player.klasycznyIloscPunktowMax = 120;
  });
}

}  // namespace

TEST(ClassicProgram, ContinuedGameToGameOverEntersTheHighScore) {
  if (!test::program_built()) GTEST_SKIP() << "the game is not built";
  const fs::path root = test::make_program_folder("classic");
  ASSERT_FALSE(root.empty());
  fs::remove(root / "data" / "hiscores.dat");
  ASSERT_TRUE(WriteSavedGame(root / "data"));

  std::ostringstream script;
  script << "max-frames 8000\n"
         // The start menu by keyboard: the mode selector to classic, then the start button.
         << "when play sfx/inne/title.ogg\n"
         << "+40 tap 40\n+42 tap 40\n+44 tap 39\n+46 tap 38\n+48 shot menu.png\n+50 tap 13\n"
         // The saved game exists: the dialog asks, and "Continue" is held.
         << "+60 shot dialog.png\n+62 move 400 275\n+66 press 1\n+70 release 1\n"
         << "when play sfx/kurnik/muza.ogg\n"
         << "+150 shot play.png\n";
  // The boy stands in the centre, so the first egg drops and the game is lost; typing
  // closes the statistics board whenever it has come (and does nothing in play).
  for (int f = 300; f <= 4000; f += 60) script << "+" << f << " type x\n";
  script << "when play sfx/inne/title.ogg\n"
         << "+30 shot back.png\n+60 tap 27\n";
  const test::ProgramRun run = test::run_program(root, script.str());
  ASSERT_TRUE(run.exited) << run.log;
  EXPECT_EQ(run.exitCode, 0) << run.log;

  const std::string& trace = run.trace;
  EXPECT_EQ(trace.find("load-failed"), std::string::npos) << trace;
  EXPECT_NE(trace.find("play sfx/kurnik/muza.ogg"), std::string::npos) << trace;
  EXPECT_NE(trace.find("play sfx/kurnik/upadek-jaja"), std::string::npos) << "an egg broke\n" << trace;
  EXPECT_NE(trace.find("shot back.png"), std::string::npos) << trace;
  EXPECT_NE(trace.find(" exit 0"), std::string::npos) << trace;

  ASSERT_TRUE(fs::exists(root / "data" / "hiscores.dat"));
  const std::string hiscores = test::read_unscrambled(root / "data" / "hiscores.dat");
  EXPECT_NE(hiscores.find("Ada"), std::string::npos) << hiscores;
  EXPECT_NE(hiscores.find("120"), std::string::npos) << hiscores;
  // The lost game left nothing to continue.
  const std::string saved = test::read_unscrambled(root / "data" / "profil1.dat");
  EXPECT_NE(saved.find("klasycznyIloscZyc=-1"), std::string::npos) << saved;

  std::error_code ec;
  fs::remove_all(root, ec);
}

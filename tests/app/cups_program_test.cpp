// The real game program, headless from a script, through a round of the free cups: the
// relaxed menu's cups picture, a stake, the show and the shuffle, a pick by key, the
// result, a click for the next round, and Escape back to the start screen.
#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"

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

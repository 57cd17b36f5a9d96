// The real game program, headless from a script: a new player reaches "Doviriz Ire"
// through the start menu's relaxed menu, holds the fire on the board for a while, and
// leaves with Escape.
#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"

TEST(GunProgram, RapidFireFromTheRelaxedMenuHitsTheBoardAndLeaves) {
  if (!test::program_built()) GTEST_SKIP() << "the game is not built";
  const std::string script =
      std::string("max-frames 3000\n") + test::kScriptToRelaxedMenu +
      // The relaxed menu's gun picture.
      "+72 move 352 487\n+76 click 1\n"
      // The cross-hair's centre on the bullseye, fire held for five seconds.
      "when load gfx/tarcza/fonts/aim.png\n"
      "+10 move 412 268\n+20 press 1\n+320 release 1\n+330 tap 27\n"
      "when play sfx/inne/title.ogg\n"
      "+20 shot back.png\n+30 tap 27\n";
  const test::ProgramRun run = test::run_in_new_folder("gun", script);
  test::expect_clean_run_back_at_start(run);

  const std::string& trace = run.trace;
  EXPECT_NE(trace.find("play sfx/tarcza/uderzenie-tarcza1.ogg"), std::string::npos) << "eggs hit the board\n" << trace;
  EXPECT_EQ(trace.find("play sfx/tarcza/leci5.ogg"), std::string::npos) << "rapid fire throws without a sound\n" << trace;
}

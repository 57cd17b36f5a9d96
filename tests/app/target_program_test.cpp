// The real game program, headless from a script: a new player reaches the free "Hit the
// target" through the start menu's relaxed menu, throws twice, and leaves.
#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"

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

// The real game program, run headless from a script through its start-up (loading
// screen, intro, start screen) to the main loop, then left by Escape or a close request.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;

// Files that the start-up, the loading screen, the intro and the start screen's own
// helpers load; none of them may be missing from the built game.
const char* const kOwnFiles[] = {
    "gfx/inne/loading2.png", "gfx/comic.ttf", "gfx/tarcza/backgrounds/chmurka", "gfx/3kubki/kursor.png",
    "sfx/inne/over.ogg", "gfx/inne/menu.png", "incbin::gfx/inne/vorlund.png", "sfx/inne/title.ogg",
    "sfx/inne/intr.ogg", "gfx/logo/", "gfx/tarcza/eggs/", "sfx/tarcza/",
};

}  // namespace

TEST(GameProgram, StartsUpToTheMainLoopAndEnds) {
  if (!test::program_built()) GTEST_SKIP() << "the game is not built";
  struct Case {
    const char* name;
    const char* leave;     // the script's last command, 40 frames into the main loop
    bool writesLastPlayer;
  };
  const Case cases[] = {
      {"Escape on the start menu", "tap 27", true},
      {"window closed", "close", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path root = test::make_program_folder("run");
    ASSERT_FALSE(root.empty());
    fs::remove(root / "data" / "profiles.ini");
    std::ostringstream script;
    script << "max-frames 3000\n"
           << "@30 shot loading.png\n"
           << "when play sfx/inne/title.ogg\n"
           << "+35 shot start.png\n"
           << "+40 " << c.leave << "\n";
    const test::ProgramRun run = test::run_program(root, script.str());
    ASSERT_TRUE(run.exited) << run.log;
    EXPECT_EQ(run.exitCode, 0) << run.log;
    const std::string& trace = run.trace;
    EXPECT_NE(trace.find("play sfx/inne/intr.ogg"), std::string::npos) << trace;
    EXPECT_NE(trace.find("shot start.png"), std::string::npos) << trace;
    EXPECT_NE(trace.find(" exit 0"), std::string::npos) << trace;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
      if (line.find("load-failed") == std::string::npos) continue;
      for (const char* own : kOwnFiles) EXPECT_EQ(line.find(own), std::string::npos) << line;
    }
    EXPECT_EQ(fs::exists(root / "data" / "profiles.ini"), c.writesLastPlayer);
    std::error_code ec;
    fs::remove_all(root, ec);
  }
}

// A window close is acted on in the frame it arrives, wherever start-up stands: the
// loading screen, its fade to black, the intro's ground fade-in and its animation, and
// the start screen fading in.
TEST(GameProgram, AWindowCloseEndsEveryStartUpLoopAtOnce) {
  if (!test::program_built()) GTEST_SKIP() << "the game is not built";
  struct Case {
    const char* name;
    const char* anchor;   // "" for a plain frame number
    int frames;           // after the anchor (or the frame itself)
  };
  const Case cases[] = {
      {"loading screen", "", 12},
      {"loading fade", "when play sfx/inne/intr.ogg", -3},
      {"intro ground fade", "when play sfx/inne/intr.ogg", 5},
      {"intro animation", "when play sfx/inne/intr.ogg", 100},
      {"start screen fade-in", "when play sfx/inne/title.ogg", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path root = test::make_program_folder("close");
    ASSERT_FALSE(root.empty());
    std::ostringstream script;
    script << "max-frames 3000\n";
    std::string anchorFile;
    if (*c.anchor) {
      anchorFile = std::string(c.anchor).substr(10);
      script << c.anchor << "\n+" << (c.frames < 0 ? 0 : c.frames) << " close\n";
    } else {
      script << "@" << c.frames << " close\n";
    }
    const test::ProgramRun run = test::run_program(root, script.str());
    ASSERT_TRUE(run.exited) << run.log;
    EXPECT_EQ(run.exitCode, 0) << run.log;
    // The frame of the anchor (or 0) and the frame of the exit, from the trace.
    int anchorFrame = *c.anchor ? -1 : 0;
    int exitFrame = -1;
    std::istringstream lines(run.trace);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      int frame = 0;
      std::string what, path;
      words >> frame >> what >> path;
      if (anchorFrame < 0 && what == "play" && path == anchorFile) anchorFrame = frame;
      if (what == "exit") exitFrame = frame;
    }
    ASSERT_GE(anchorFrame, 0) << run.trace;
    const int closeFrame = anchorFrame + (c.frames < 0 ? 0 : c.frames);
    EXPECT_GE(exitFrame, closeFrame) << run.trace;
    EXPECT_LE(exitFrame, closeFrame + 1) << run.trace;
    std::error_code ec;
    fs::remove_all(root, ec);
  }
}


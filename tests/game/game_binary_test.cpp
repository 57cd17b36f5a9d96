// The real game program, run headless from a script through its start-up (loading
// screen, intro, start screen) to the main loop, then left by Escape or a close request.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// Files that the start-up, the loading screen, the intro and the start screen's own
// helpers load; none of them may be missing from the built game.
const char* const kOwnFiles[] = {
    "gfx/inne/loading2.png", "gfx/comic.ttf", "gfx/tarcza/backgrounds/chmurka", "gfx/3kubki/kursor.png",
    "sfx/inne/over.ogg", "gfx/inne/menu.png", "incbin::gfx/inne/vorlund.png", "sfx/inne/title.ogg",
    "sfx/inne/intr.ogg", "gfx/logo/", "gfx/tarcza/eggs/", "sfx/tarcza/",
};

}  // namespace

TEST(GameProgram, StartsUpToTheMainLoopAndEnds) {
  const fs::path dist(ZELVORA_DIST_DIR);
  const fs::path program = dist / "zelvora";
  if (!fs::exists(program) || !fs::is_directory(dist / "gfx")) GTEST_SKIP() << "the game is not built";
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
    std::string pattern = (fs::temp_directory_path() / "zelvora-run-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root(pattern);
    fs::create_directory_symlink(dist / "gfx", root / "gfx");
    fs::create_directory_symlink(dist / "sfx", root / "sfx");
    fs::create_directories(root / "data");
    if (fs::is_directory(dist / "data")) fs::copy(dist / "data", root / "data", fs::copy_options::recursive);
    fs::remove(root / "data" / "profiles.ini");
    std::ofstream(root / "script.txt") << "max-frames 3000\n"
                                       << "@30 shot loading.png\n"
                                       << "when play sfx/inne/title.ogg\n"
                                       << "+35 shot start.png\n"
                                       << "+40 " << c.leave << "\n";
    std::string command = "cd '" + root.string() + "' && ZELVORA_ROOT='" + root.string() + "' ZELVORA_SCRIPT='" +
                          (root / "script.txt").string() + "' ZELVORA_OUT='" + (root / "out").string() + "' '" +
                          program.string() + "' > '" + (root / "log.txt").string() + "' 2>&1";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << ReadAll(root / "log.txt");
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadAll(root / "log.txt");
    const std::string trace = ReadAll(root / "out" / "trace.txt");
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

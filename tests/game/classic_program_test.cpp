// The real game program, headless from a script, through a short classic game: the
// start menu set to classic, the saved game continued from the dialog, play until a good
// egg drops with no life left, the statistics board, the score written to the high-score
// file, back to the start menu and out with Escape.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/line_scrambler.h"
#include "game/profile.h"
#include "game/standins.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// The plain text of a file of scrambled CR LF lines, one line per line.
std::string Unscrambled(const fs::path& p) {
  const std::string bytes = ReadAll(p);
  std::string out;
  for (size_t start = 0; start < bytes.size();) {
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    out += pf::text_to_utf8(UnscrambleLine(pf::text_from_latin1(bytes.substr(start, end - start)))) + "\n";
    start = end + 2;
  }
  return out;
}

// A player "Ada" with a saved easy classic game: level 0, no spare life, 120 points.
void WriteSavedGame(const fs::path& data) {
  TStandings* savedStandings = standings;
  if (!standings) standings = new TStandings();
  {
    TPlayerProfile player(pf::text_from_utf8(data.string()));
    ASSERT_EQ(player.NewPlayer(u"Ada"), 1);
    player.klasycznyIloscZyc = 0;
    player.klasycznyPoziom = 0;
    player.klasycznyEtap = 0;
    player.klasycznyIloscPunktow = 120;
    player.klasycznyIloscPunktowMax = 120;
    ASSERT_EQ(player.SaveProfile(), 1);
  }
  if (standings != savedStandings) {
    delete standings;
    standings = savedStandings;
  }
  std::ofstream(data / "profiles.ini", std::ios::binary) << "Ada\r\n";
}

}  // namespace

TEST(ClassicProgram, ContinuedGameToGameOverEntersTheHighScore) {
  const fs::path dist(ZELVORA_DIST_DIR);
  const fs::path program = dist / "zelvora";
  if (!fs::exists(program) || !fs::is_directory(dist / "gfx")) GTEST_SKIP() << "the game is not built";
  std::string pattern = (fs::temp_directory_path() / "zelvora-classic-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path root(pattern);
  fs::create_directory_symlink(dist / "gfx", root / "gfx");
  fs::create_directory_symlink(dist / "sfx", root / "sfx");
  fs::create_directories(root / "data");
  if (fs::is_directory(dist / "data")) fs::copy(dist / "data", root / "data", fs::copy_options::recursive);
  fs::remove(root / "data" / "hiscores.dat");
  WriteSavedGame(root / "data");
  if (HasFatalFailure()) return;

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
  std::ofstream(root / "script.txt") << script.str();

  const std::string command = "cd '" + root.string() + "' && ZELVORA_ROOT='" + root.string() + "' ZELVORA_SCRIPT='" +
                              (root / "script.txt").string() + "' ZELVORA_OUT='" + (root / "out").string() + "' '" +
                              program.string() + "' > '" + (root / "log.txt").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << ReadAll(root / "log.txt");
  EXPECT_EQ(WEXITSTATUS(status), 0) << ReadAll(root / "log.txt");

  const std::string trace = ReadAll(root / "out" / "trace.txt");
  EXPECT_EQ(trace.find("load-failed"), std::string::npos) << trace;
  EXPECT_NE(trace.find("play sfx/kurnik/muza.ogg"), std::string::npos) << trace;
  EXPECT_NE(trace.find("play sfx/kurnik/upadek-jaja"), std::string::npos) << "an egg broke\n" << trace;
  EXPECT_NE(trace.find("shot back.png"), std::string::npos) << trace;
  EXPECT_NE(trace.find(" exit 0"), std::string::npos) << trace;

  ASSERT_TRUE(fs::exists(root / "data" / "hiscores.dat"));
  const std::string hiscores = Unscrambled(root / "data" / "hiscores.dat");
  EXPECT_NE(hiscores.find("Ada"), std::string::npos) << hiscores;
  EXPECT_NE(hiscores.find("120"), std::string::npos) << hiscores;
  // The lost game left nothing to continue.
  const std::string saved = Unscrambled(root / "data" / "profil1.dat");
  EXPECT_NE(saved.find("klasycznyIloscZyc=-1"), std::string::npos) << saved;

  std::error_code ec;
  fs::remove_all(root, ec);
}

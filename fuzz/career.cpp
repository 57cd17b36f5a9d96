// A player's file continued as a career. The input, as the plain lines of a player's file
// scrambled as the game writes them, is loaded as the player and taken on from the start
// menu's "Continue" by the scripted player of the damaged-file tests
// (tests/support/career_player.h), for a few screens: the village map, the day on its
// clock with the level summary that scores the standings and the lost day's menu, "Hit
// the target" to its badge summary, and the shop with its extra life. Whatever the game
// wrote back must read back as it was written: a career that can be continued, with the
// same numbers (but for the points, the money and the standings' points, which a day's
// winnings may take past the bound that loading holds them to).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "app/roles.h"
#include "fuzz_game.h"
#include "platform/headless.h"
#include "platform/maths.h"
#include "support/career_player.h"
#include "support/headless_game.h"
#include "support/read_all.h"

namespace {

constexpr int kScreens = 2;             // the screens one input opens at most
constexpr int kFramesPerInput = 2000;   // a run past this is stuck on a screen

// Keys whose values may read back at their bound.
const char* const kBoundedSums[] = {
    "klasycznyIloscPunktow", "klasycznyIloscPunktowMax", "karieraIloscPunktow", "karieraIloscPunktowMax",
    "kasa",                  "kurnikLocalPoints",        "mgPunktowMax",        "klasyfikacja",
};

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz_career: %s\n", what.c_str());
  std::abort();
}

// A line whose value must read back exactly: not the date, nor a sum held at its bound.
bool Compared(const std::string& line) {
  const std::string key = line.substr(0, line.find('='));
  if (key == "dataZapisu") return false;
  for (const char* sum : kBoundedSums) {
    if (key == sum) return false;
  }
  return true;
}

// The frame the current input started in, for the watch on a screen that never ends.
int inputStart = 0;
// The scripted player, made with the game.
test::CareerPlayer* player = nullptr;

// Every input starts as a program just started would, whatever the one before left.
void StartAfresh() {
  pf::seed_random(1);
  levelTimer->Start(0);
  for (Difficulty difficulty : {Difficulty::kEasy, Difficulty::kMedium, Difficulty::kHard}) {
    test::EmptyScoreTable(ScoreTableKind::kCareer, difficulty);
  }
  shop->henBought = 0;
  menuButton->clicked = 0;
}

}  // namespace

// The game is started here, before libFuzzer times any input: loading every picture takes
// seconds under the sanitizers, and more than an input's time limit on a busy machine.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::StartPlayingGame();
  static test::CareerPlayer careerPlayer("", kScreens);
  player = &careerPlayer;
  pf::headless::on_flip([](int frame) {
    if (frame - inputStart > kFramesPerInput) Fail("a screen never ended");
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::InPlayingGame inGame;
  inputStart = pf::headless::frame();
  player->road.clear();
  player->fileAtStop.clear();
  StartAfresh();

  const std::string path = "data/profil1.dat";
  const std::string input = fuzz::ScrambledLines(data, size);
  fuzz::WriteFile(path, input);
  profile->ListPlayerNames();
  if (profile->playerNames->count() == 0) return 0;
  const pf::Text name = profile->playerNames->value_at(0);
  if (profile->LoadProfile(name) == 0) return 0;
  RunCareer(0);
  player->Idle();

  const std::string written = test::read_all(path);
  if (written == input) return 0;   // no checkpoint came
  const std::vector<std::string> lines = test::PlainLines(written);
  // As the next start does: the player by the name the game last wrote.
  if (profile->LoadProfile(profile->nazwaGracza) == 0) Fail("the file the game wrote does not load");
  int lives = -1;
  for (const std::string& line : lines) {
    if (line.rfind("karieraIloscZyc=", 0) == 0) lives = pf::text_to_int(pf::text_from_utf8(line.substr(16)));
  }
  if (lives >= 0 && profile->HasSavedCareer() == 0) Fail("the career the game saved cannot be continued");
  profile->SaveProfile();
  const std::vector<std::string> again = test::PlainLines(test::read_all(path));
  if (again.size() != lines.size()) Fail("the file read back has other lines");
  for (size_t i = 0; i < lines.size(); ++i) {
    if (Compared(lines[i]) && lines[i] != again[i]) Fail("\"" + lines[i] + "\" read back as \"" + again[i] + "\"");
  }
  return 0;
}

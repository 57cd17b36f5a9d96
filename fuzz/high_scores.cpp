// The high-score file: read as it lies on disk and as the plain lines it would unscramble
// to, into a fresh set of tables, a score entered, and the tables written back.
#include <cstddef>
#include <cstdint>
#include "fuzz_game.h"
#include "game/high_scores.h"

namespace {

void LoadAndSave() {
  THighScores tables;
  if (tables.LoadHighScores(u"data/hiscores.dat") == 0) return;
  tables.InsertScore(u"Fuzz", 1000, ScoreTableKind::kClassic, Difficulty::kMedium);
  tables.SaveHighScores(u"data/hiscores.dat");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartGame();
  fuzz::WriteFile("data/hiscores.dat", data, size);
  LoadAndSave();
  fuzz::WriteFile("data/hiscores.dat", fuzz::ScrambledLines(data, size));
  LoadAndSave();
  return 0;
}

// The player's file: read as it lies on disk and as the plain lines it would unscramble
// to, listed, loaded, carried into the score as a continued game is, and saved again.
#include <cstddef>
#include <cstdint>
#include "app/roles.h"
#include "fuzz_game.h"

namespace {

void LoadAndPlay() {
  profile->ListPlayerNames();
  if (profile->playerNames->count() == 0) return;
  if (profile->LoadProfile(profile->playerNames->value_at(0)) == 0) return;
  // A continued game starts from the file's totals and money, and every catch adds to them.
  for (int career = 0; career < 2; ++career) {
    score->total = career ? profile->karieraIloscPunktow : profile->klasycznyIloscPunktow;
    score->money = profile->kasa;
    score->levelScore = 0;
    for (int kind = 0; kind < kEggKindCount; ++kind) score->AddCatch(kind);
  }
  profile->SaveProfile();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartGame();
  static const bool eggsReady = (eggKinds->Load(), true);
  (void)eggsReady;
  fuzz::WriteFile("data/profil1.dat", data, size);
  LoadAndPlay();
  fuzz::WriteFile("data/profil1.dat", fuzz::ScrambledLines(data, size));
  LoadAndPlay();
  return 0;
}

// The game program. Everything happens in GameMain.
#include "app/game_main.h"
#include "platform/runtime.h"

int main() {
  return pf::run_program([] { GameMain(); });
}

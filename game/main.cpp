// The game program. Everything happens in GameMain.
#include "platform/runtime.h"

int main() {
  return pf::run_program([] {});
}

// gfxconvert: everything happens in ConverterMain.
#include "platform/runtime.h"

int main() {
  return pf::run_program([] {});
}

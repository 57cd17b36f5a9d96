// gfxconvert: everything happens in ConverterMain.
#include "convert/converter.h"
#include "platform/runtime.h"

int main() {
  return pf::run_program([] { ConverterMain(); });
}

/*
 * Checks the process-level runtime. Runtime errors must carry their 16-bit message as UTF-8.
 * run_program must turn a normal return, ProgramEnded and FrameLimit into exit codes, and a
 * runtime error must end the process with its message on stderr. start_runtime must move the
 * working folder to the one named by the environment variable, or else to the executable's folder.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/runtime.h"
#include "tests/platform/core_scratch.h"

namespace {

TEST(RuntimeError, CarriesTheMessageAsUtf8) {
  try {
    // The non-ASCII code units must come back from what() as their UTF-8 byte sequences; FAIL
    // catches a call that returns instead of throwing.
    pf::raise_runtime_error(u"b\u0142\u0105d: jas_image_decode failed");
    FAIL() << "no exception";
  } catch (const pf::RuntimeError& e) {
    EXPECT_STREQ(e.what(), "b\xC5\x82\xC4\x85" "d: jas_image_decode failed");
  }
}

TEST(RunProgram, ExitCodes) {
  EXPECT_EQ(pf::run_program([] {}), 0);
  EXPECT_EQ(pf::run_program([] { throw pf::ProgramEnded{0}; }), 0);
  EXPECT_EQ(pf::run_program([] { throw pf::ProgramEnded{3}; }), 3);
  // FrameLimit maps to exit code 2, whatever its message.
  EXPECT_EQ(pf::run_program([] { throw pf::FrameLimit("frame limit passed"); }), 2);
}

// A death test runs the call in a child process; the regex demands the message alone on stderr,
// followed by one newline.
TEST(RunProgramDeathTest, RuntimeErrorEndsWithMinusOne) {
  // Exit code -1 reaches the shell as 255.
  EXPECT_EXIT(pf::run_program([] { pf::raise_runtime_error(u"cannot open folder"); }),
              ::testing::ExitedWithCode(255), "^cannot open folder\n$");
}

TEST(StartRuntime, MovesToTheRootFolderOrTheProgramsFolder) {
  coretest::ScratchFolder dir;   // restores the working folder afterwards
  // The variable's old value is kept so the test leaves the environment as it found it.
  const char* old = std::getenv("ZELVORA_ROOT");
  const std::string saved = old ? old : "";

  setenv("ZELVORA_ROOT", dir.path().c_str(), 1);
  std::filesystem::current_path("/");
  pf::start_runtime();
  // The root path is absolute, so a second call from inside that folder must not move anywhere
  // else.
  pf::start_runtime();   // again: the same place
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dir.path()));

  unsetenv("ZELVORA_ROOT");
  pf::start_runtime();
  // canonical resolves the /proc link to the real executable path, whose parent is the expected
  // fallback folder.
  EXPECT_EQ(std::filesystem::current_path(),
            std::filesystem::canonical("/proc/self/exe").parent_path());

  if (old) setenv("ZELVORA_ROOT", saved.c_str(), 1);
}

}  // namespace

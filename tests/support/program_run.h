// Running the built game program headless from a script, in a temporary game folder of
// its own, the way a player's folder looks: gfx/ and sfx/ from the built game, data/
// copied so the run cannot touch the build's own files.
#pragma once
#include <filesystem>
#include <string>

namespace test {

std::string read_all(const std::filesystem::path& path);
// The plain text of a file of scrambled CR LF lines (a profile, the high scores), one
// line per line.
std::string read_unscrambled(const std::filesystem::path& path);

// The built game is there to run (tests that need it skip otherwise).
bool program_built();

// A new temporary game folder; the caller removes it.
std::filesystem::path make_program_folder(const char* tag);

struct ProgramRun {
  bool exited = false;   // ended normally (not by a signal)
  int exitCode = -1;
  std::string log;       // standard output and error
  std::string trace;     // out/trace.txt
};

// Writes script.txt into the folder and runs the game there headless.
ProgramRun run_program(const std::filesystem::path& root, const std::string& script);

}  // namespace test

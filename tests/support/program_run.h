// Running the built game program headless from a script, in a temporary game folder of
// its own, the way a player's folder looks: gfx/ and sfx/ from the built game, data/
// copied so the run cannot touch the build's own files.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include "support/read_all.h"

class TPlayerProfile;

namespace test {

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

// Script lines that take a first player from the start screen into the relaxed menu,
// from the moment the title music starts: the mode selector to relaxed by keyboard,
// start, the name "Ada". The menu is open by frame +72 of that anchor; go on from there
// ("+72 move ..."), in the same anchor.
extern const char* const kScriptToRelaxedMenu;

// Writes script.txt into the folder and runs the game there headless.
ProgramRun run_program(const std::filesystem::path& root, const std::string& script);

// Runs a script in a new game folder of its own, removed again afterwards.
ProgramRun run_in_new_folder(const char* tag, const std::string& script);

// The run ended by itself with exit code 0, every file it asked for loaded, and it took
// the screenshot "back.png", which the scripts take once back on the start screen.
void expect_clean_run_back_at_start(const ProgramRun& run);

// A new player in the folder's data/, as `edit` leaves the fresh profile, saved and
// made the last player (data/profiles.ini). Returns false when it could not be saved.
bool write_player(const std::filesystem::path& data, const char16_t* name,
                  const std::function<void(TPlayerProfile&)>& edit);

}  // namespace test

// What the data-file fuzz targets share: the game's objects on the headless backend,
// made once per process in a temporary game folder, and a way to hand an input to a
// reader as the file it reads.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fuzz {

// Makes the game's objects on first use (no assets, graphics closed) and keeps them for
// every later input; the working folder is the game folder.
void StartGame();

// The game up to its start screen on the built pictures and sounds, made on first use and
// kept for every later input, for a target that runs the game's screens. The working
// folder stays the fuzzer's own, where it reads its inputs and writes what it finds; an
// input runs in the game folder through InPlayingGame. Aborts when the built assets are
// missing.
void StartPlayingGame();

// While it lives, the working folder is the playing game's folder.
class InPlayingGame {
 public:
  InPlayingGame();
  ~InPlayingGame();
  InPlayingGame(const InPlayingGame&) = delete;
  InPlayingGame& operator=(const InPlayingGame&) = delete;

 private:
  std::filesystem::path previous_;
};

// Writes the bytes to `relative` below the game folder.
void WriteFile(const std::string& relative, const uint8_t* data, size_t size);
void WriteFile(const std::string& relative, const std::string& bytes);

// The input as the game's scrambled files hold it: each line (split at LF, bytes taken as
// Latin-1 characters) scrambled on its own and ended with CR LF, as the game writes them.
// A raw input mostly unscrambles to noise, so each reader of a scrambled file is also
// given its input in this form: a seed can then be written as plain text, and the
// fuzzer's changes reach the reader's keys and values.
std::string ScrambledLines(const uint8_t* data, size_t size);

}  // namespace fuzz

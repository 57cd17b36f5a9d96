#include "fuzz_game.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include "game/line_scrambler.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "support/headless_game.h"

namespace fuzz {

void StartGame() {
  static std::unique_ptr<test::HeadlessGame> game;
  if (game) return;
  // The readers' one-line reports of damaged files would drown the fuzzer's output.
  pf::show_platform_warnings(false);
  game = std::make_unique<test::HeadlessGame>(test::kObjects, test::kNoAssets);
}

namespace {

// Made on first use, so that at exit it goes before the game's own globals, which its
// end still uses.
std::unique_ptr<test::HeadlessGame>& PlayingGame() {
  static std::unique_ptr<test::HeadlessGame> game;
  return game;
}

}  // namespace

void StartPlayingGame() {
  std::unique_ptr<test::HeadlessGame>& game = PlayingGame();
  if (game) return;
  const std::filesystem::path fuzzerFolder = std::filesystem::current_path();
  pf::show_platform_warnings(false);
  pf::headless::Config cfg;
  // A search runs millions of frames: no frame limit of the backend's (each input has its
  // own), and no logs that would grow with every frame.
  cfg.max_frames = std::numeric_limits<int>::max();
  cfg.keep_logs = false;
  // Nothing looks at the frames, and each input opens its screens anew, loading their
  // pictures: composing the frames and preparing the same pictures again would be most
  // of an input's time.
  cfg.compose_frames = false;
  cfg.keep_pictures = true;
  game = std::make_unique<test::HeadlessGame>(test::kStartScreen, test::kRealAssets, cfg);
  if (!game->has_assets()) {
    std::fprintf(stderr, "fuzz: the built pictures and sounds are missing\n");
    std::abort();
  }
  std::filesystem::current_path(fuzzerFolder);
}

InPlayingGame::InPlayingGame() : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(PlayingGame()->folder());
}

InPlayingGame::~InPlayingGame() { std::filesystem::current_path(previous_); }

void WriteFile(const std::string& relative, const uint8_t* data, size_t size) {
  const std::filesystem::path p(relative);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void WriteFile(const std::string& relative, const std::string& bytes) {
  WriteFile(relative, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::string ScrambledLines(const uint8_t* data, size_t size) {
  std::string out;
  size_t start = 0;
  while (start <= size) {
    size_t end = start;
    while (end < size && data[end] != '\n') ++end;
    const std::string line(reinterpret_cast<const char*>(data) + start, end - start);
    out += pf::text_to_latin1(ScrambleLine(pf::text_from_latin1(line)));
    out += "\r\n";
    start = end + 1;
  }
  return out;
}

}  // namespace fuzz

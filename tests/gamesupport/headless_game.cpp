/*
 * Builds a headless game session in its own folder and steps it through its start-up stages in
 * order. The constructor links the built pictures and sounds, and copies the data, into the
 * session folder when real assets are asked for and present. It then makes sure the three folders
 * exist either way, starts the platform and advances to the requested stage. advance only moves
 * forward, and the destructor tears down the game objects.
 */
#include "gamesupport/headless_game.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include "game/roles.h"

namespace test {

namespace fs = std::filesystem;

HeadlessGame::HeadlessGame(GameStage stage, GameAssets assets, pf::headless::Config cfg)
    : session_(std::move(cfg), false) {
  fs::path root(session_.folder());
  fs::path dist(ZELVORA_DIST_DIR);
  std::error_code ec;
  // True only when real assets were asked for and the dist folder has both gfx and sfx.
  has_assets_ = assets == kRealAssets && fs::is_directory(dist / "gfx") && fs::is_directory(dist / "sfx");
  if (has_assets_) {
    fs::create_directory_symlink(dist / "gfx", root / "gfx", ec);
    fs::create_directory_symlink(dist / "sfx", root / "sfx", ec);
    if (fs::is_directory(dist / "data")) fs::copy(dist / "data", root / "data", fs::copy_options::recursive, ec);
  }
  // Link and copy errors go to ec unchecked; these calls still leave each folder in place when
  // nothing was linked.
  fs::create_directories(root / "gfx", ec);
  fs::create_directories(root / "sfx", ec);
  fs::create_directories(root / "data", ec);
  StartPlatform();
  advance(stage);
}

HeadlessGame::~HeadlessGame() { DestroyGameObjects(); }

void HeadlessGame::advance(GameStage stage) {
  // Steps one enum value at a time, so a stage at or before the current one does nothing and each
  // stage passed runs its own set-up once.
  while (stage_ < stage) {
    stage_ = static_cast<GameStage>(stage_ + 1);
    switch (stage_) {
      case kObjects:
        CreateGameObjects();
        break;
      case kGraphics:
        OpenGameGraphics();
        break;
      case kLoaded:
        mainLoop = new TMainLoop();
        RunLoadingSteps();
        break;
      case kStartScreen:
        CreateStartScreen();
        break;
      default:
        break;
    }
  }
}

void HeadlessGame::write_file(const std::string& relative, const std::string& bytes) const {
  session_.write_file(relative, bytes);
}

std::string HeadlessGame::read_file(const std::string& relative) const {
  std::ifstream in(fs::path(session_.folder()) / relative, std::ios::binary);
  // A missing or unreadable file reads as an empty string, the same as an empty one.
  if (!in) return "";
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

}  // namespace test

/*
 * Builds a throwaway game folder for tests and runs the game's start-up inside it, stage by stage.
 * The constructor links or creates gfx/, sfx/ and data/, starts the platform and then calls
 * advance, which steps through the stages in enum order. Free helpers write single-colour fixture
 * pictures, hide one linked file, empty a high-score table and put a continuable career into the
 * profile.
 */
#include "support/headless_game.h"

#include <filesystem>
#include "app/roles.h"
#include "app/world.h"
#include "platform/pixmap.h"
#include "support/read_all.h"

namespace test {

namespace fs = std::filesystem;

// Parent folders are created first, with errors ignored, so a fixture path may be nested anywhere
// below the working folder.
void write_solid_png(const std::string& relative, int width, int height, Rgba colour) {
  fs::path p = fs::current_path() / relative;
  std::error_code ec;
  fs::create_directories(p.parent_path(), ec);
  pf::PixmapRef pm = pf::create_pixmap(width, height, pf::PF_RGBA8888, 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* px = pf::pixmap_pixel_ptr(pm, x, y);
      px[0] = colour.r;
      px[1] = colour.g;
      px[2] = colour.b;
      px[3] = colour.a;
    }
  }
  pf::save_png(pm, pf::text_from_utf8(p.string()), 1);
}

HeadlessGame::HeadlessGame(GameStage stage, GameAssets assets, pf::headless::Config cfg)
    : session_(std::move(cfg), false) {
  fs::path root(session_.folder());
  fs::path dist(ZELVORA_DIST_DIR);
  std::error_code ec;
  // Real assets count only when both gfx and sfx exist in the built folder; otherwise nothing is
  // linked.
  has_assets_ = assets == kRealAssets && fs::is_directory(dist / "gfx") && fs::is_directory(dist / "sfx");
  if (has_assets_) {
    fs::create_directory_symlink(dist / "gfx", root / "gfx", ec);
    fs::create_directory_symlink(dist / "sfx", root / "sfx", ec);
    if (fs::is_directory(dist / "data")) fs::copy(dist / "data", root / "data", fs::copy_options::recursive, ec);
  }
  // These make sure all three folders exist, so with kNoAssets, or without a built folder, the
  // game finds them empty.
  fs::create_directories(root / "gfx", ec);
  fs::create_directories(root / "sfx", ec);
  fs::create_directories(root / "data", ec);
  StartPlatform();
  advance(stage);
}

HeadlessGame::~HeadlessGame() { DestroyWorld(); }

void HeadlessGame::advance(GameStage stage) {
  // Each step runs exactly the stage after the current one, so nothing is skipped or repeated; a
  // stage at or below the current one does nothing. From kPlatform to kLoaded this calls
  // CreateWorld, OpenGameGraphics, then the main loop and loading steps.
  while (stage_ < stage) {
    stage_ = static_cast<GameStage>(stage_ + 1);
    switch (stage_) {
      case kObjects:
        CreateWorld();
        break;
      case kGraphics:
        OpenGameGraphics();
        break;
      case kLoaded:
        CreateMainLoop();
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

void HeadlessGame::leave_out(const std::string& relative) const {
  // Each folder on the way becomes a real folder of links to what it held, so that the
  // file can go without touching the built game folder.
  fs::path here(session_.folder());
  std::error_code ec;
  for (const fs::path& part : fs::path(relative).parent_path()) {
    here /= part;
    // Only a folder that is still a link is replaced; one already made real by an earlier call is
    // just walked through.
    if (!fs::is_symlink(here, ec)) continue;
    const fs::path target = fs::read_symlink(here, ec);
    fs::remove(here, ec);
    fs::create_directory(here, ec);
    for (const fs::directory_entry& e : fs::directory_iterator(target, ec)) {
      const fs::path link = here / e.path().filename();
      if (e.is_directory(ec)) {
        fs::create_directory_symlink(e.path(), link, ec);
      } else {
        fs::create_symlink(e.path(), link, ec);
      }
    }
  }
  // The file goes last, from the now-real folder, so only the link is removed and the built game
  // folder is left alone.
  fs::remove(fs::path(session_.folder()) / relative, ec);
}

std::string HeadlessGame::read_file(const std::string& relative) const {
  return read_all(fs::path(session_.folder()) / relative);
}

void EmptyScoreTable(ScoreTableKind kind, Difficulty difficulty) {
  ScoreTable table = highScores->Table(kind, difficulty);
  // The table owns its entries, so each is deleted before the list is cleared.
  for (TScoreEntry* e : *table) delete e;
  table->clear();
}

void SetSavedCareer(int lives) {
  const int smallHens[4] = {3, 6, 12, 9};
  profile->karieraIloscZyc = lives;
  profile->karieraEtap = 5;
  profile->karieraOstatniPodetap = 1;
  profile->karieraCzas = 0;
  for (int i = 0; i < 4; ++i) {
    profile->kury[i] = smallHens[i];
    profile->kuryP[i] = 1;
  }
}

}  // namespace test

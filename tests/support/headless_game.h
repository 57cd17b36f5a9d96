// The game itself on the headless backend, for game and screen tests.
//
//   test::HeadlessGame game;                    // up to the start screen, real assets
//   test::HeadlessGame game(test::kObjects);    // objects made, no graphics yet
//   test::HeadlessGame game(test::kGraphics, test::kNoAssets);   // empty gfx/ and sfx/
//
// It makes a temporary game folder (gfx/ and sfx/ linked from the built game folder
// ZELVORA_DIST_DIR, data/ copied so tests may write it; or empty folders for fixtures
// with kNoAssets), installs the headless backend (virtual clock, scripted input, sound
// and load logs, screenshots), starts the platform as the game does, and runs the
// game's start-up up to the stage asked for:
//   kPlatform     services started, nothing of the game made
//   kObjects      the world made (app/world.h): target media, lists, options, the role
//                 objects (graphics closed)
//   kGraphics     graphics opened as the options say, mouse hidden
//   kLoaded       loading screen, fonts and the 25 loading steps (25 frames flipped)
//   kStartScreen  start menu, continue dialog, maker logo, title music loaded
// The intros and the start screen's fade-in are not run; call them when a test needs
// them. Then a test can run any screen's own frame loop with a script (see
// pf::headless::Script; frames count from the current pf::headless::frame()) and check
// state, pixels (tests/support/headless_session.h) and the sound log.
//
// Files a test writes before the objects exist (data/options.ini, profiles) must be
// written at kPlatform, then advance(): e.g. HeadlessGame g(kPlatform); g.write_file(...);
// g.advance(kStartScreen). Everything the start-up made is freed again on destruction.
#pragma once
#include <string>
#include "game/difficulty.h"
#include "game/high_scores.h"
#include "platform/headless.h"
#include "support/headless_session.h"

namespace test {

enum GameStage { kPlatform, kObjects, kGraphics, kLoaded, kStartScreen };
enum GameAssets { kRealAssets, kNoAssets };

// Writes a picture of one colour (RGBA) below the working folder, e.g. a fixture piece.
void write_solid_png(const std::string& relative, int width, int height, Rgba colour);

class HeadlessGame {
 public:
  explicit HeadlessGame(GameStage stage = kStartScreen, GameAssets assets = kRealAssets,
                        pf::headless::Config cfg = {});
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Runs the start-up's next stages up to `stage` (never backwards).
  void advance(GameStage stage);
  GameStage stage() const { return stage_; }

  const std::string& folder() const { return session_.folder(); }
  void write_file(const std::string& relative, const std::string& bytes) const;
  // Makes one file of the built game folder (e.g. "gfx/inne/menu.png") missing from this
  // game folder, as a player's damaged copy would be; the rest stays linked. Call it
  // before the objects that load the file exist (at kPlatform).
  void leave_out(const std::string& relative) const;
  std::string read_file(const std::string& relative) const;   // "" when missing
  bool has_assets() const { return has_assets_; }   // false when the built assets are absent

 private:
  HeadlessSession session_;
  GameStage stage_ = kPlatform;
  bool has_assets_ = false;
};

// Empties one high-score table, freeing its entries, which the tables own.
void EmptyScoreTable(ScoreTableKind kind, Difficulty difficulty);

// Makes the current profile hold a career that can be continued (the map of day 5 on the
// profile's row) with `lives`; lives -1 leave nothing to continue.
void SetSavedCareer(int lives);

}  // namespace test

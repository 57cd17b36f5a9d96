// Tiled backgrounds: which file each piece comes from, the layout of the 13 pieces, a
// missing piece, and the two fades' frames under single-precision arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include "app/roles.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "support/headless_game.h"

namespace {

// Every piece of "gfx/t/bg" as a solid picture of the right size, all in ".png".
void WritePieces(const std::string& name, test::Rgba colour) {
  // Sizes follow each piece's layout. A piece with cellSize 0 is one square: 512 or 256 pixels by
  // its suffix, otherwise 32. Any other piece is a strip of cellSize pixels per cell along the
  // axis it steps, and cellSize pixels across the other axis.
  for (const TiledPiece& p : kTiledPieces) {
    int w = p.cellSize == 0 ? 32 : p.cellSize * (p.stepX ? p.cells : 1);
    int h = p.cellSize == 0 ? 32 : p.cellSize * (p.stepY ? p.cells : 1);
    std::string suffix = pf::text_to_utf8(p.suffix);
    if (suffix == "512_1.") w = h = 512;
    if (suffix.rfind("256_", 0) == 0) w = h = 256;
    // The suffix ends in a dot, so appending "png" completes the name, as in
    // "gfx/t/bg/bg512_1.png".
    test::write_solid_png("gfx/t/" + name + "/" + name + suffix + "png", w, h, colour);
  }
}

// Returns the load log entries recorded from index first onward, that is, the files one
// LoadTiledBackground call tried.
std::vector<std::string> LoadsSince(size_t first) {
  const auto& log = pf::headless::load_log();
  return std::vector<std::string>(log.begin() + static_cast<long>(first), log.end());
}

}  // namespace

TEST(TiledBackground, PiecesCoverTheScreenOnceEach) {
  // One counter per pixel of the 800 x 600 screen.
  std::vector<int> covered(800 * 600, 0);
  for (const TiledPiece& p : kTiledPieces) {
    int size = p.cellSize;
    int w = size, h = size;
    if (size == 0) {
      std::string suffix = pf::text_to_utf8(p.suffix);
      // Same size rule as WritePieces: square pieces of 512, 256 or 32 pixels.
      w = h = suffix == "512_1." ? 512 : suffix.rfind("256_", 0) == 0 ? 256 : 32;
    }
    for (int cell = 0; cell < p.cells; ++cell) {
      // Rows past 600 are clipped, so a piece may hang below the screen. Columns are not clipped:
      // the assert fails any piece that reaches x 800.
      for (int y = p.y + cell * p.stepY; y < p.y + cell * p.stepY + h && y < 600; ++y) {
        for (int x = p.x + cell * p.stepX; x < p.x + cell * p.stepX + w; ++x) {
          ASSERT_LT(x, 800) << pf::text_to_utf8(p.suffix);
          ++covered[y * 800 + x];
        }
      }
    }
  }
  // Every pixel counted exactly once means the 13 pieces' cells leave no gap and do not overlap.
  EXPECT_EQ(std::count(covered.begin(), covered.end(), 1), 800 * 600);
}

TEST(TiledBackground, EachPieceFromItsJpgWhenThereIsOne) {
  test::HeadlessSession s;
  WritePieces("bg", {200, 0, 0, 255});
  // Any picture named .jpg will do: the loader goes by the file's own signature.
  test::write_solid_png("gfx/t/bg/bg512_1.jpg", 512, 512, {0, 200, 0, 255});
  test::write_solid_png("gfx/t/bg/bg24_4.jpg", 32, 32, {0, 200, 0, 255});
  // Under "only" just this piece exists; every other piece has neither a jpg nor a png.
  test::write_solid_png("gfx/t/only/only64_2.jpg", 256, 64, {0, 200, 0, 255});
  struct Case {
    const char* name;
    const char16_t* background;
    int piece;
    std::string expected;
  };
  const Case cases[] = {
      {"both: the jpg wins", u"bg", 0, "gfx/t/bg/bg512_1.jpg"},
      {"only png", u"bg", 1, "gfx/t/bg/bg256_1.png"},
      {"both on the last piece", u"bg", 12, "gfx/t/bg/bg24_4.jpg"},
      {"only jpg", u"only", 7, "gfx/t/only/only64_2.jpg"},
      {"neither: the png is tried", u"only", 0, "gfx/t/only/only512_1.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    size_t first = pf::headless::load_log().size();
    // The extension passed is u"png", yet a .jpg beside a piece is still chosen first.
    TiledBackground bg = LoadTiledBackground(u"gfx/t/", c.background, u"png", 0);
    std::vector<std::string> loads = LoadsSince(first);
    // There is one load attempt per piece, missing files included, and the background keeps all 13
    // slots even when files are missing.
    ASSERT_EQ(loads.size(), 13u);
    EXPECT_EQ(loads[static_cast<size_t>(c.piece)], c.expected);
    EXPECT_EQ(bg->count(), 13);
  }
}

TEST(TiledBackground, DrawsWholeShiftedAndSkipsMissingPieces) {
  test::HeadlessSession s;
  WritePieces("bg", {200, 0, 0, 255});
  TiledBackground bg = LoadTiledBackground(u"gfx/t/", u"bg", u"jpg", 0);
  pf::set_clear_color(0, 0, 0);
  pf::clear_screen();
  // Drawn at (0, 0), the red pieces fill all 800 x 600 pixels.
  DrawTiledBackground(bg, 0, 0);
  EXPECT_EQ(test::count_canvas_pixels(0, 0, 800, 600, {200, 0, 0, 255}), 800 * 600);

  pf::clear_screen();
  // The offset moves the whole background: column 4 and row 6 stay black, while (5, 7) becomes its
  // first pixel.
  DrawTiledBackground(bg, 5, 7);
  EXPECT_EQ(test::canvas_pixel(4, 300), (test::Rgba{0, 0, 0, 255}));
  EXPECT_EQ(test::canvas_pixel(5, 7), (test::Rgba{200, 0, 0, 255}));
  EXPECT_EQ(test::canvas_pixel(300, 6), (test::Rgba{0, 0, 0, 255}));

  // Piece 0 gone: the other twelve are drawn, its square stays clear.
  std::remove((s.folder() + "/gfx/t/bg/bg512_1.png").c_str());
  TiledBackground holed = LoadTiledBackground(u"gfx/t/", u"bg", u"png", 0);
  pf::clear_screen();
  DrawTiledBackground(holed, 0, 0);
  // Piece 0 is the 512 x 512 square at the origin. With it missing, that square stays black while
  // every other pixel is still red.
  EXPECT_EQ(test::count_canvas_pixels(0, 0, 512, 512, {0, 0, 0, 255}), 512 * 512);
  EXPECT_EQ(test::count_canvas_pixels(0, 0, 800, 600, {200, 0, 0, 255}), 800 * 600 - 512 * 512);
  // A null background may be passed.
  DrawTiledBackground(nullptr, 0, 0);
}

TEST(TiledBackground, FadesDrawTheirFramesInSinglePrecision) {
  test::HeadlessSession s;
  WritePieces("bg", {200, 0, 0, 255});
  TiledBackground bg = LoadTiledBackground(u"gfx/t/", u"bg", u"png", 0);
  std::vector<double> alphas;
  // Records the global alpha at each page flip, one entry per frame the fade shows.
  pf::headless::on_flip([&](int) { alphas.push_back(pf::get_alpha()); });

  FadeInTiledBackground(bg, 0, 0, 30, 255, 255, 255);
  ASSERT_EQ(alphas.size(), 30u);
  // Fade-in frame i draws at alpha i / 30: 0 on the first frame, 29/30 on the last. Afterwards
  // alpha is back at 1.
  for (size_t i = 0; i < alphas.size(); ++i) EXPECT_NEAR(alphas[i], i / 30.0, 1e-6) << i;
  EXPECT_EQ(pf::get_alpha(), 1.0);
  pf::clear_screen();
  // Clearing after the fade shows the clear colour back at black, although 255, 255, 255 was
  // passed to the fade.
  EXPECT_EQ(test::canvas_pixel(1, 1), (test::Rgba{0, 0, 0, 255})) << "the clear colour is black again";

  alphas.clear();
  musicVol = 0.5f;
  pf::SoundRef none;
  // No channel is passed, so there is no music to lower.
  FadeOutTiledBackground(bg, 0, 0, 15, 255, 255, 255, nullptr, 0.2f);
  // A fade-out over 15 steps shows 16 frames: alpha 1 first, then falling values. In single
  // precision the last value is a tiny positive number, not 0.
  ASSERT_EQ(alphas.size(), 16u);
  EXPECT_EQ(alphas.front(), 1.0);
  EXPECT_GT(alphas.back(), 0.0);
  EXPECT_LT(alphas.back(), 1e-5);
  for (const auto& e : pf::headless::sound_log()) EXPECT_NE(e.what, "volume") << "no channel, no volume";
}

TEST(TiledBackground, FadeOutLowersTheMusicWithThePicture) {
  test::HeadlessGame game(test::kGraphics);
  if (!game.has_assets()) GTEST_SKIP() << "no built sounds";
  pf::SoundRef music = pf::load_sound(u"sfx/inne/title.ogg", true);
  pf::ChannelRef channel = pf::play_sound(music);
  musicVol = 0.5f;
  pf::headless::clear_sound_log();
  // A null background still runs every frame and lowers the channel's volume along with them.
  FadeOutTiledBackground(nullptr, 0, 0, 15, 255, 255, 255, channel, 0.2f);
  std::vector<double> volumes;
  for (const auto& e : pf::headless::sound_log()) {
    if (e.what == "volume") volumes.push_back(e.volume);
  }
  ASSERT_EQ(volumes.size(), 16u);
  // The first volume is musicVol 0.5 times the 0.2 passed, which gives 0.1. Each later frame takes
  // a fifteenth of that off, so the second is 0.1 * 14 / 15, and the sixteenth falls below 1e-6.
  EXPECT_NEAR(volumes.front(), 0.1, 1e-6);
  EXPECT_NEAR(volumes[1], 0.1 * 14 / 15, 1e-6);
  EXPECT_LT(volumes.back(), 1e-6);
  EXPECT_TRUE(pf::channel_playing(channel)) << "stopping the music is the caller's business";
}

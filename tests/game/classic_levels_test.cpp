// Classic levels: the built-in tables, seconds to milliseconds, the goal test, the level
// steps with the banner, what the spawner receives, the level display and the music.
#include <gtest/gtest.h>

#include <string>

#include "app/roles.h"
#include "common/options_file.h"
#include "platform/audio.h"
#include "platform/headless.h"
#include "support/headless_game.h"
#include "support/headless_session.h"

namespace {

// Converts a pf::Text to UTF-8 so gtest can compare table strings with plain literals and print
// them when an expectation fails.
std::string U8(const pf::Text& t) { return pf::text_to_utf8(t); }

// Short names for the three rows used in the case tables; they index the tables as rows 0, 1 and
// 2.
constexpr DifficultyRow kEasy = DifficultyRow::kEasy;
constexpr DifficultyRow kMedium = DifficultyRow::kMedium;
constexpr DifficultyRow kHard = DifficultyRow::kHard;

// A default TClassicLevels starts on the medium row at level 0. The cases then read single cells
// as [row][level], so tables filled in the wrong order would put a value such as row 0's level-19
// goal of 45000 in another cell and fail here.
TEST(ClassicLevels, TablesReadInRowOrder) {
  TClassicLevels levels;
  EXPECT_EQ(levels.row, kMedium);
  EXPECT_EQ(levels.level, 0);
  struct Case {
    int row, level;
    int goal;
    float speed, interval, pause;
    int burstMax;
    const char* kinds;
  };
  // The corners that prove the reading order (a row of twenty levels after another);
  // TablesHangTogether checks the shape of the rest.
  const Case cases[] = {
      {0, 0, 500, 0.5f, 1.4f, 2.0f, 3, "0123456"},
      {0, 19, 45000, 1.5f, 0.5f, 0.5f, 1, "0123456"},
      {2, 0, 500, 0.6f, 1.4f, 1.6f, 2, "0123456"},
  };
  for (const Case& c : cases) {
    // Names the row and level so a failing expectation points at the cell that differs.
    SCOPED_TRACE(testing::Message() << "row " << c.row << " level " << c.level);
    EXPECT_EQ(levels.goal[c.row][c.level], c.goal);
    EXPECT_EQ(levels.speed[c.row][c.level], c.speed);
    EXPECT_EQ(levels.interval[c.row][c.level], c.interval);
    EXPECT_EQ(levels.pause[c.row][c.level], c.pause);
    // burstMin is 1 in every cell, so the case table has no column for it.
    EXPECT_EQ(levels.burstMin[c.row][c.level], 1);
    EXPECT_EQ(levels.burstMax[c.row][c.level], c.burstMax);
    EXPECT_EQ(U8(levels.kinds[c.row][c.level]), c.kinds);
  }
}

// Checks the rules that all 3 x 20 cells must keep, rather than each value.
TEST(ClassicLevels, TablesHangTogether) {
  TClassicLevels levels;
  for (int r = 0; r < 3; ++r) {
    for (int l = 0; l < 20; ++l) {
      SCOPED_TRACE(testing::Message() << "row " << r << " level " << l);
      EXPECT_EQ(levels.burstMin[r][l], 1);
      EXPECT_GE(levels.burstMax[r][l], levels.burstMin[r][l]);
      // The interval depends only on the level, so row 0 serves as the reference for the other two
      // rows.
      EXPECT_EQ(levels.interval[r][l], levels.interval[0][l]) << "one interval for all rows";
      if (l > 0) {
        // Each goal is a running total of score, so it must rise strictly from one level to the
        // next.
        EXPECT_GT(levels.goal[r][l], levels.goal[r][l - 1]) << "goals are cumulative";
      }
      const std::string k = U8(levels.kinds[r][l]);
      EXPECT_FALSE(k.empty());
      // Kind characters must be digits or 'A', which KindOfChar turns into kinds 0 to 10.
      for (char ch : k) EXPECT_TRUE((ch >= '0' && ch <= '9') || ch == 'A') << k;
    }
    // Medium and hard share goals and kind strings, and easy and medium share speeds, so the rows
    // differ only where these pairs allow.
    for (int l = 0; l < 20; ++l) {
      EXPECT_EQ(levels.goal[1][l], levels.goal[2][l]) << "medium and hard goals, level " << l;
      EXPECT_EQ(U8(levels.kinds[1][l]), U8(levels.kinds[2][l])) << "level " << l;
      EXPECT_EQ(levels.speed[0][l], levels.speed[1][l]) << "easy and medium speeds, level " << l;
    }
  }
}

// SecondsToMillis truncates seconds x 1000 computed from the float. 0.7f lies just below 0.7, so
// 0.7f x 1000 is about 699.99998 and truncates to 699. 0.5f and 1.0f are exact, and 1.1f lies just
// above 1.1, so those give 500, 1000 and 1100.
TEST(ClassicLevels, SecondsToMillisTruncatesTheSinglePrecisionValue) {
  struct Case {
    float seconds;
    int ms;
  };
  const Case cases[] = {
      {0.7f, 699}, {0.9f, 899}, {1.3f, 1299}, {1.4f, 1399}, {1.8f, 1799}, {1.9f, 1899},
      {0.5f, 500}, {0.6f, 600}, {0.8f, 800}, {1.0f, 1000}, {1.1f, 1100}, {1.2f, 1200},
      {1.5f, 1500}, {1.6f, 1600}, {1.7f, 1700}, {2.0f, 2000},
  };
  for (const Case& c : cases) EXPECT_EQ(SecondsToMillis(c.seconds), c.ms) << c.seconds;
}

// The game is built with its objects but without assets, so the global classicLevels, eggSpawner
// and score exist while no pictures or sounds load.
class ClassicLevelsGame : public ::testing::Test {
 protected:
  test::HeadlessGame game{test::kObjects, test::kNoAssets};
};

// SetLevel copies the current row's cell to the spawner. Interval and pause pass through
// SecondsToMillis (easy level 0: 1.4f gives 1399 and 2.0f gives 2000), while speed is copied as
// the same float.
TEST_F(ClassicLevelsGame, SpawnerFollowsTheLevel) {
  struct Case {
    DifficultyRow row;
    int level;
    int interval, pause;
    float speed;
    int burstMax;
    const char* kinds;
  };
  const Case cases[] = {
      {kEasy, 0, 1399, 2000, 0.5f, 3, "0123456"},
      {kEasy, 13, 699, 1100, 1.0f, 1, "0123456789A"},
      {kMedium, 9, 899, 1000, 0.9f, 1, "0123456789A"},
      {kMedium, 3, 1100, 1600, 0.6f, 2, "0123456"},
      {kHard, 1, 1299, 1500, 0.6f, 2, "0123456"},
      {kHard, 17, 600, 500, 1.4f, 1, "0123456A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << RowNumber(c.row) << " level " << c.level);
    // The row is set first because SetLevel reads it when it picks the cell.
    classicLevels->row = c.row;
    classicLevels->SetLevel(c.level);
    EXPECT_EQ(eggSpawner->interval, c.interval);
    EXPECT_EQ(eggSpawner->pause, c.pause);
    EXPECT_EQ(eggSpawner->speed, c.speed);
    EXPECT_EQ(eggSpawner->level, c.level);
    EXPECT_EQ(eggSpawner->burstMin, 1);
    EXPECT_EQ(eggSpawner->burstMax, c.burstMax);
    EXPECT_EQ(U8(classicLevels->KindSequence()), c.kinds);
    // Only NextLevel starts the banner; a direct SetLevel leaves bannerActive at 0.
    EXPECT_EQ(classicLevels->bannerActive, 0) << "setting a level shows no banner";
  }
}

// GoalReached compares score->total with the level's goal strictly. Easy level 1 has goal 700, so
// a total of 700 gives 0 and 701 gives 1. Hard level 19 behaves the same way at 45000.
TEST_F(ClassicLevelsGame, GoalIsPassedOnlyAboveIt) {
  struct Case {
    DifficultyRow row;
    int level, total;
    int reached;
  };
  const Case cases[] = {
      {kEasy, 1, 700, 0}, {kEasy, 1, 701, 1},     {kMedium, 1, 1000, 0}, {kMedium, 1, 1001, 1},
      {kHard, 0, 0, 0},   {kHard, 19, 45000, 0}, {kHard, 19, 45001, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << RowNumber(c.row) << " level " << c.level << " total " << c.total);
    classicLevels->row = c.row;
    classicLevels->SetLevel(c.level);
    score->total = c.total;
    EXPECT_EQ(classicLevels->GoalReached(), c.reached);
  }
}

// NextLevel moves from level 0 to level 1 and reloads the spawner: easy level 1's interval becomes
// 1299. It also starts the banner at frame 0.
TEST_F(ClassicLevelsGame, NextLevelStopsAtTheLastAndRestartsTheBanner) {
  classicLevels->row = kEasy;
  classicLevels->SetLevel(0);
  classicLevels->NextLevel();
  EXPECT_EQ(classicLevels->level, 1);
  EXPECT_EQ(classicLevels->bannerActive, 1);
  EXPECT_EQ(classicLevels->bannerFrame, 0);
  EXPECT_EQ(eggSpawner->interval, 1299);
  EXPECT_EQ(eggSpawner->level, 1);

  // Level 19 is the last of twenty, so NextLevel keeps the level there but still restarts the
  // banner. The value 77 proves that bannerFrame is reset.
  classicLevels->SetLevel(19);
  classicLevels->bannerFrame = 77;
  classicLevels->NextLevel();
  EXPECT_EQ(classicLevels->level, 19);
  EXPECT_EQ(classicLevels->bannerActive, 1);
  EXPECT_EQ(classicLevels->bannerFrame, 0);
  EXPECT_EQ(eggSpawner->level, 19);
}

}  // namespace

// The level display and the banner over 180 frames, drawn with the real pictures.
TEST(ClassicLevelsScreen, BannerLivesOneHundredEightyFrames) {
  // Loads the real pictures; without built assets the test is skipped rather than failed.
  test::HeadlessGame game(test::kLoaded);
  if (!game.has_assets()) GTEST_SKIP() << "no built assets";
  classicLevels->row = kEasy;
  classicLevels->SetLevel(0);
  classicLevels->NextLevel();
  // A black clear colour lets pixel counts against black measure what DrawHud drew.
  pf::set_clear_color(0, 0, 0);
  int drawn = 0;
  // The cap of 500 draws ends the loop if the banner never switches itself off.
  while (classicLevels->bannerActive == 1 && drawn < 500) {
    pf::clear_screen();
    classicLevels->DrawHud();
    ++drawn;
    if (classicLevels->bannerFrame == 90) {
      // Full swell at 90 degrees: the banner and the goal digits stand out on black.
      EXPECT_GT(test::count_canvas_pixels(250, 520, 200, 80, {0, 0, 0, 255}, 0), 0);
      // The region must hold some black pixels and some drawn ones: more than 0 and fewer than all
      // 200 x 80.
      EXPECT_LT(test::count_canvas_pixels(250, 520, 200, 80, {0, 0, 0, 255}, 0), 200 * 80);
    }
  }
  // Only DrawHud runs in the loop, so each call advances the banner, and bannerActive drops after
  // exactly 180 calls.
  EXPECT_EQ(drawn, 180);
  pf::clear_screen();
  classicLevels->DrawHud();
  // After the banner ends, the whole 800 x 100 strip from y 500 is black again.
  EXPECT_EQ(test::count_canvas_pixels(0, 500, 800, 100, {0, 0, 0, 255}, 0), 800 * 100) << "banner gone";
  // The small box at the top right keeps some non-black pixels, so the level display is still
  // drawn.
  EXPECT_LT(test::count_canvas_pixels(700, 60, 90, 30, {0, 0, 0, 255}, 0), 90 * 30) << "level display stays";
}

// The level music: on the one music channel at 0.2 x musicVol; a new play or a new track
// first ends what plays; stopping without any music is harmless.
TEST(ClassicLevelsScreen, MusicOnTheOneMusicChannel) {
  test::HeadlessGame game(test::kLoaded);
  if (!game.has_assets()) GTEST_SKIP() << "no built assets";
  // With musicVol at 0.5 the expected channel volume is 0.2 x 0.5 = 0.1. The channel is cleared so
  // that StopMusic runs with nothing playing.
  musicVol = 0.5f;
  musicChannel = nullptr;
  classicLevels->StopMusic();
  classicLevels->PlayMusic();
  // The first handle is kept so the test can check it has stopped once PlayMusic is called again.
  pf::ChannelRef first = musicChannel;
  ASSERT_TRUE(pf::channel_playing(first));
  EXPECT_EQ(U8(pf::sound_path(classicLevels->music)), "sfx/kurnik/muza.ogg");
  EXPECT_TRUE(pf::sound_loops(classicLevels->music));
  classicLevels->PlayMusic();
  EXPECT_FALSE(pf::channel_playing(first)) << "the old channel ends before the new one starts";
  EXPECT_TRUE(pf::channel_playing(musicChannel));
  pf::ChannelRef second = musicChannel;
  // LoadMusic(1) switches to the second track path and stops the channel that was playing.
  classicLevels->LoadMusic(1);
  EXPECT_FALSE(pf::channel_playing(second)) << "a new track ends the old one";
  EXPECT_EQ(U8(pf::sound_path(classicLevels->music)), "sfx/kurnik/muza1.ogg");
  classicLevels->PlayMusic();
  classicLevels->StopMusic();
  EXPECT_FALSE(pf::channel_playing(musicChannel));
  // Three PlayMusic calls were made, so the headless sound log must hold three looped plays of the
  // level tracks.
  int plays = 0;
  for (const pf::headless::SoundEvent& e : pf::headless::sound_log()) {
    if (e.what != "play" || e.path.find("kurnik/muza") == std::string::npos) continue;
    ++plays;
    EXPECT_TRUE(e.loop) << e.path;
  }
  EXPECT_EQ(plays, 3);
  bool volumeSet = false;
  for (const pf::headless::SoundEvent& e : pf::headless::sound_log()) {
    // The volume is checked in a window around 0.1 because it is a float product.
    if (e.what == "volume" && e.volume > 0.09 && e.volume < 0.11) volumeSet = true;
  }
  EXPECT_TRUE(volumeSet) << "0.2 x musicVol 0.5";
}

// The goal table of all 42 days at the three difficulties, and the goals board as the map
// and the ready overlay draw it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/roles.h"
#include "support/headless_game.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/headless.h"

namespace {

std::string U8(const pf::Text& t) { return pf::text_to_utf8(t); }

class LevelGoalsTest : public testing::Test {
 protected:
  LevelGoalsTest() : game(test::kLoaded) {}
  test::HeadlessGame game;
};

TEST_F(LevelGoalsTest, EveryRecordIsWellFormed) {
  for (int r = 0; r < kCareerRows; ++r) {
    for (int d = 0; d < kCareerDays; ++d) {
      SCOPED_TRACE(testing::Message() << "row " << r << " day " << d);
      const TCel* g = levelGoals->goals[r][d].get();
      ASSERT_NE(g, nullptr);
      EXPECT_EQ(g->primaryKind, 1);
      EXPECT_EQ(g->reserved, 0);
      EXPECT_EQ(g->festival, d < 2 ? 0 : 1);
      EXPECT_GE(g->secondaryKind, 1);
      EXPECT_LE(g->secondaryKind, 4);
      if (g->secondaryKind == kBeatTheScore) EXPECT_GT(g->secondaryValue, g->primaryPoints);
      else EXPECT_EQ(g->secondaryValue, 0);
      EXPECT_FALSE(g->primaryText.empty());
      EXPECT_FALSE(g->secondaryText.empty());
      // The second season is the same at every difficulty.
      if (d >= 22 && r > 0) {
        const TCel* easy = levelGoals->goals[0][d].get();
        EXPECT_EQ(g->primaryPoints, easy->primaryPoints);
        EXPECT_EQ(g->secondaryKind, easy->secondaryKind);
        EXPECT_EQ(g->secondaryValue, easy->secondaryValue);
        EXPECT_EQ(g->secondaryText, easy->secondaryText);
        EXPECT_EQ(g->primaryText, easy->primaryText);
      }
      // Villages by the map's names, and the experts' and masters' goals with their
      // apostrophe.
      for (const pf::Text* text : {&g->primaryText, &g->secondaryText}) {
        for (const char* wrong : {"Eggmville", "xperts goal", "asters goal"}) {
          EXPECT_EQ(U8(*text).find(wrong), std::string::npos) << U8(*text);
        }
      }
    }
  }
}

TEST_F(LevelGoalsTest, SpotValues) {
  struct Case {
    int row, day, points, kind, value;
    const char* primaryStart;
  };
  const Case cases[] = {
      {0, 0, 500, 2, 0, "Just a quick training."},
      {1, 1, 1000, 2, 0, "You need 1000 points"},
      {0, 3, 1100, 1, 2000, "1100 points is a minimum at Eggville"},
      {1, 3, 1400, 1, 2500, "1400 points is a minimum at Eggville"},
      {2, 5, 2000, 4, 0, "You need new hens"},
      {0, 8, 2000, 3, 0, "It's time"},
      {2, 12, 4000, 4, 0, "You need better hens"},
      {1, 17, 5000, 3, 0, "Dogville's dogs bark loud."},
      {0, 21, 3000, 4, 0, "Your personal fanclub"},
      {2, 21, 6000, 2, 0, "This year last competition."},
      {0, 22, 5000, 1, 6000, "New season begins."},
      {0, 31, 6500, 1, 8000, "We are at half"},
      {1, 31, 6500, 1, 8000, "We are at half"},
      {2, 31, 6500, 1, 8000, "We are at half"},
      {1, 33, 6500, 1, 9000, "We have a very special guest"},
      {2, 41, 10000, 1, 12000, "So season ends."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " day " << c.day);
    const TCel* g = levelGoals->goals[c.row][c.day].get();
    EXPECT_EQ(g->primaryPoints, c.points);
    EXPECT_EQ(g->secondaryKind, c.kind);
    EXPECT_EQ(g->secondaryValue, c.value);
    EXPECT_EQ(U8(g->primaryText).rfind(c.primaryStart, 0), 0u) << U8(g->primaryText);
  }
}

// The topmost row of the "Secondary:" label (its light blue) on the board.
int SecondaryLabelTop() {
  for (int y = 250; y < 500; ++y) {
    if (test::count_canvas_pixels(230, y, 120, 1, test::Rgba{192, 192, 255, 255}, 0) > 0) return y;
  }
  return -1;
}

// The board of the current day, fully faded in, on a dark background.
void DrawFullBoard() {
  pf::set_clear_color(20, 30, 20);
  pf::clear_screen();
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_color(255, 255, 255);
  levelGoals->boardAlpha = 1;
  levelGoals->DrawBoard();
}

TEST_F(LevelGoalsTest, BoardLayoutFollowsThePrimaryText) {
  if (!game.has_assets()) GTEST_SKIP() << "the generated pictures are needed";
  levelGoals->boardImage = pf::load_image(u"gfx/inne/tablica.png", pf::IMG_AUTO);
  pf::mid_handle_image(levelGoals->boardImage);
  pf::set_image_font(font16);
  const int lineStep = pf::text_height() + 2;
  careerProgress->row = DifficultyRow::kEasy;
  careerProgress->day = 9;   // one line of primary text
  ASSERT_LE(pf::text_width(levelGoals->CurrentGoal()->primaryText), 340);
  DrawFullBoard();
  const int oneLine = SecondaryLabelTop();
  careerProgress->day = 1;   // two lines
  const int width = pf::text_width(levelGoals->CurrentGoal()->primaryText);
  ASSERT_GT(width, 340);
  ASSERT_LT(width, 500);
  DrawFullBoard();
  const int twoLines = SecondaryLabelTop();
  ASSERT_GT(oneLine, 0);
  EXPECT_EQ(twoLines - oneLine, lineStep);
  // The title in the board's top.
  EXPECT_GT(test::count_canvas_pixels(318, 190, 170, 30, test::Rgba{255, 255, 255, 255}, 10), 50);
  // The primary label's yellow.
  EXPECT_GT(test::count_canvas_pixels(230, 235, 80, 20, test::Rgba{255, 255, 64, 255}, 0), 20);

  careerProgress->row = DifficultyRow::kMedium;
  careerProgress->day = 3;   // the longest text of the first season
  DrawFullBoard();
  const std::string shots = std::string(ZELVORA_BINARY_DIR) + "/career-shots/";
  std::filesystem::create_directories(shots);
  pf::headless::save_screenshot(shots + "goals-board.png");
}

}  // namespace

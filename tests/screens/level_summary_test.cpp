// The level summary after a career day, driven frame by frame on the headless backend:
// the goals page's timed stages, the pages a key or click turns, the bonus paid once and
// only on a passed day, the competition scored only when passed, and screenshots of the
// three pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/roles.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "support/headless_game.h"

namespace {

std::string U8(const pf::Text& t) { return pf::text_to_utf8(t); }

pf::headless::Config Limited() {
  pf::headless::Config cfg;
  cfg.max_frames = 20000;   // a summary that never ends fails the test instead of hanging it
  return cfg;
}

const test::Rgba kBonusPink{255, 192, 192, 255};
const test::Rgba kSecondaryBlue{192, 192, 255, 255};
const test::Rgba kPlayerOrange{255, 200, 128, 255};

class LevelSummaryTest : public testing::Test {
 protected:
  LevelSummaryTest() : game(test::kLoaded, test::kRealAssets, Limited()) {
    pf::headless::on_flip([this](int frame) {
      totals.push_back(score->total);
      if (onFlip) onFlip(frame - start);
    });
    henAnimList->clear();
    eggList->clear();
    catcher->HensAllBig();
    catcher->Reset();
    catcher->Recentre();
    catcher->Animate();
    lives->icons->clear();
    lives->SetLives(3);
    score->ResetAll();
    profile->nazwaGracza = u"Ada";
    standings->Reset();
    pf::seed_random(11);
    shots = std::string(ZELVORA_BINARY_DIR) + "/career-shots/";
    std::filesystem::create_directories(shots);
  }
  ~LevelSummaryTest() override { onFlip = nullptr; }

  // A day's outcome as the career day leaves it when its clock runs out.
  void Day(DifficultyRow row, int day, int levelScore, int total) {
    careerProgress->row = row;
    careerProgress->day = day;
    score->levelScore = levelScore;
    score->total = total;
  }
  // Frame numbers from here on count from the summary's first frame (0).
  void Begin() {
    start = pf::headless::frame();
    totals.clear();
  }
  pf::headless::FrameEvents& At(int frame) { return pf::headless::script().at(start + frame); }
  int Frames() const { return pf::headless::frame() - start; }
  void ShotsAt(std::map<int, std::string> named) {
    onFlip = [this, named](int frame) {
      auto it = named.find(frame);
      if (it != named.end()) pf::headless::save_screenshot(shots + it->second);
    };
  }
  int StandingsPoints() const {
    int sum = 0;
    for (int i = 1; i <= 20; ++i) sum += standings->rows[i]->points;
    return sum;
  }

  test::HeadlessGame game;
  int start = 0;
  std::vector<int> totals;   // score->total at each flip
  std::function<void(int)> onFlip;
  std::string shots;
};

#define NEED_ASSETS() \
  if (!game.has_assets()) GTEST_SKIP() << "the generated pictures and sounds are needed"

// A passed competition day left alone: the goals page's lines come one after another on
// the clock (about 4.5 s), the bonus is paid when it shows and never again while the page
// waits, then a key for each of the rank and competition pages.
TEST_F(LevelSummaryTest, PassedDayOnTheClock) {
  NEED_ASSETS();
  Day(DifficultyRow::kMedium, 5, 2700, 9600);   // medium day 5: 2000 to pass, above 2600 pays 500
  std::map<int, test::Rgba> pinkSeen;
  int pinkAt = -1, blueAt = -1;
  ShotsAt({{400, "summary-goals.png"}, {430, "summary-rank.png"}, {470, "summary-competition.png"}});
  auto shot = onFlip;
  onFlip = [&](int frame) {
    shot(frame);
    if (blueAt < 0 && test::count_canvas_pixels(200, 265, 130, 20, kSecondaryBlue, 8) > 10) blueAt = frame;
    if (pinkAt < 0 && test::count_canvas_pixels(300, 300, 200, 140, kBonusPink, 8) > 20) pinkAt = frame;
  };
  Begin();
  At(420).type(u"x");
  At(450).click(1);
  At(490).tap(pf::VK_RETURN);
  EXPECT_EQ(ShowLevelSummary(), 0);
  EXPECT_GE(Frames(), 490);
  EXPECT_LE(Frames(), 492);
  // The score starts fading in half a second after the board stands; then stages of 1 s,
  // 1 s, 1 s and 0.5 s, each line fading in over 20 frames. So the secondary goal stands
  // in full after about 2.35 s, the bonus is paid as its stage starts, at about 3.5 s, and
  // stands in full 20 frames later.
  EXPECT_GE(blueAt, 138);
  EXPECT_LE(blueAt, 145);
  EXPECT_GE(pinkAt, 228);
  EXPECT_LE(pinkAt, 238);
  int paidAt = -1;
  for (int f = 0; f < static_cast<int>(totals.size()) && paidAt < 0; ++f) {
    if (totals[f] != 9600) paidAt = f;
  }
  EXPECT_GE(paidAt, 208);
  EXPECT_LE(paidAt, 218);
  ASSERT_GT(totals.size(), 400u);
  EXPECT_EQ(totals[150], 9600);
  EXPECT_EQ(totals[260], 10100) << "the bonus in the total";
  EXPECT_EQ(score->total, 10100) << "paid once while the page waited";
  EXPECT_EQ(score->levelScore, 2700);
  EXPECT_EQ(U8(careerProgress->rank), "baby catcher");
  EXPECT_EQ(careerProgress->nextRank, 14000);
  EXPECT_EQ(careerProgress->place, 8);
  const int player = standings->playerRow;
  EXPECT_EQ(standings->rows[player]->points, 13) << "place 8";
  EXPECT_EQ(U8(standings->rows[player]->name), "Ada");
  EXPECT_EQ(StandingsPoints(), 40 + 30 + 25 + 20 + 18 + 120);
}

struct PageCase {
  const char* name;
  DifficultyRow row;
  int day, levelScore;
  int noBroken;
  int bonusPaid;
  bool scored;          // the standings gained the day's points
  const char* rank;     // for a total of 9900 before
  int keysToLeave;      // keys or clicks, four frames apart, that leave the summary
  int frames;           // its frames: a tutorial day ends one frame after the rank page
};

// Keys and clicks turn the stages at once: one per stage of the goals page (a failed day
// skips the secondary goal), then one per waiting page; tutorial days have no
// competition page. A failed day pays no bonus, scores nothing and ranks without it.
TEST_F(LevelSummaryTest, PagesTurnedByKeysAndClicks) {
  NEED_ASSETS();
  const PageCase cases[] = {
      {"passed competition day", DifficultyRow::kMedium, 6, 2600, 1, 250, true, "baby catcher", 8, 34},
      {"failed competition day", DifficultyRow::kMedium, 6, 2000, 1, 0, false, "hen grower", 5, 22},
      {"passed tutorial day", DifficultyRow::kEasy, 0, 600, 1, 250, false, "baby catcher", 7, 31},
      {"failed tutorial day", DifficultyRow::kEasy, 1, 900, 1, 0, false, "hen grower", 4, 19},
      {"passed, no bonus earned", DifficultyRow::kHard, 6, 2600, 0, 0, true, "hen grower", 8, 34},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    standings->Reset();
    Day(c.row, c.day, c.levelScore, 9900);
    score->noBrokenFlag = c.noBroken;
    Begin();
    for (int k = 0; k < c.keysToLeave; ++k) {
      if (k % 2) At(5 + 4 * k).click(1);
      else At(5 + 4 * k).type(u" ");
    }
    ShowLevelSummary();
    EXPECT_EQ(Frames(), c.frames);
    EXPECT_EQ(score->total, 9900 + c.bonusPaid);
    EXPECT_EQ(U8(careerProgress->rank), c.rank);
    EXPECT_EQ(StandingsPoints(), c.scored ? 40 + 30 + 25 + 20 + 18 + 120 : 0);
    pf::flush_keys();
    pf::flush_mouse();
  }
}

// A failed day: "failed", no secondary goal, and on the competition page the place with
// the table as it was, the player's row under the player's own name (a new season starts
// with a competitor's name there).
TEST_F(LevelSummaryTest, FailedDayShowsTheTableUnchanged) {
  NEED_ASSETS();
  standings->rows[1]->points = 77;   // a season under way, the player in row 20
  Day(DifficultyRow::kMedium, 5, 1500, 3000);
  int blueFrames = 0;
  bool orangeOnTable = false;
  onFlip = [&](int frame) {
    if (test::count_canvas_pixels(200, 265, 130, 20, kSecondaryBlue, 0) > 10) ++blueFrames;
    if (frame == 320) {
      pf::headless::save_screenshot(shots + "summary-failed-competition.png");
      orangeOnTable = test::count_canvas_pixels(300, 410, 230, 30, kPlayerOrange, 0) > 10;
    }
  };
  Begin();
  At(250).type(u"x");
  At(300).type(u"x");
  At(340).type(u"x");
  ShowLevelSummary();
  EXPECT_EQ(Frames(), 341);
  EXPECT_EQ(blueFrames, 0) << "no secondary goal on a failed day";
  EXPECT_EQ(standings->rows[1]->points, 77);
  EXPECT_EQ(StandingsPoints(), 77);
  EXPECT_EQ(careerProgress->place, 16);
  EXPECT_TRUE(orangeOnTable) << "the player's row under the top ten";
  EXPECT_EQ(standings->playerRow, 20);
  EXPECT_EQ(U8(standings->rows[20]->name), "Ada");
  EXPECT_EQ(score->total, 3000);
}

}  // namespace

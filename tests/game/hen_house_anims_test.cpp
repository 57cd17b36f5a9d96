// The henhouse animations: which record an id and variant start, the frame lists, the
// timing of steps and rests, the shared clucking, and a career day's choice of animations
// with the hens of each nest.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/roles.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/maths.h"
#include "support/headless_game.h"

namespace {

class HenHouseAnimsTest : public testing::Test {
 protected:
  HenHouseAnimsTest() : game(test::kGraphics) {
    henHouseAnims->Load();
    henHouseSounds->Load();
    henAnimList->clear();
    henCluck = THenCluck{};
    soundVol = 0.5f;
  }
  ~HenHouseAnimsTest() override {
    henAnimList->clear();
    henCluck = THenCluck{};
  }
  static THenAnimInstanceRef Last() { return henAnimList->value_at(henAnimList->count() - 1); }
  static std::vector<int> StartedRecords() {
    std::vector<int> ids;
    for (const THenAnimInstanceRef& a : *henAnimList) ids.push_back(a->record + 1);
    return ids;
  }
  // The 1-based cell shown after the instance's latest update.
  static int Cell(const THenAnimInstance& a) {
    return henHouseAnims->records[a.record].frames[pf::float_to_int(a.frame - 1)];
  }
  static std::vector<std::string> Clucks() {
    std::vector<std::string> clucks;
    for (const pf::headless::SoundEvent& e : pf::headless::sound_log())
      if (e.what == "play") clucks.push_back(e.path);
    return clucks;
  }

  test::HeadlessGame game;
};

TEST_F(HenHouseAnimsTest, StartAnimationPicksTheRecord) {
  struct Case {
    int id, variant;
    int record;   // 0: nothing starts
    int x, y;
    float scale;
    int image;
    int frameCount;
  };
  const Case cases[] = {
      {12, 1, 23, 651, 173, 0.7f, 6, 40},   // upper-right nest's regular hen
      {10, 1, 23, 651, 173, 0.7f, 6, 40},
      {1, 1, 20, 67, 180, 0.7f, 0, 26},     // upper left
      {3, 1, 20, 67, 180, 0.7f, 0, 26},
      {4, 1, 21, 671, 316, 0.7f, 1, 26},    // lower right
      {7, 1, 22, 79, 316, 0.7f, 5, 26},     // lower left
      {9, 1, 22, 79, 316, 0.7f, 5, 26},
      {23, 1, 23, 651, 173, 0.7f, 6, 40},   // its own group picks no other
      {14, 1, 23, 651, 173, 0.7f, 6, 40},   // background animations are group 0 as well
      {1, 0, 1, 52, 157, 1.1f, 0, 26},
      {5, 0, 5, 659, 296, 1.0f, 1, 26},
      {9, 0, 9, 69, 307, 0.85f, 5, 26},
      {12, 0, 12, 651, 173, 0.85f, 6, 40},
      {14, 0, 14, 225, 381, 1.0f, 3, 69},
      {15, 0, 15, 319, 367, 1.0f, 4, 24},
      {18, 0, 18, 604, 300, 1.0f, 9, 21},
      {19, 0, 19, 171, 182, 1.0f, 10, 24},
      {0, 0, 0, 0, 0, 0, 0, 0},             // ids outside 1 to 23 start nothing
      {0, 1, 0, 0, 0, 0, 0, 0},
      {24, 0, 0, 0, 0, 0, 0, 0},
      {-3, 1, 0, 0, 0, 0, 0, 0},
      {1000, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "StartAnimation(" << c.id << ", " << c.variant << ")");
    henAnimList->clear();
    henHouseAnims->StartAnimation(c.id, c.variant);
    if (c.record == 0) {
      EXPECT_EQ(henAnimList->count(), 0);
      continue;
    }
    ASSERT_EQ(henAnimList->count(), 1);
    const THenAnimInstanceRef a = Last();
    const TAnimKury& r = henHouseAnims->records[a->record];
    EXPECT_EQ(a->record, c.record - 1);
    EXPECT_EQ(r.id, c.record);
    EXPECT_EQ(a->x, c.x);
    EXPECT_EQ(a->y, c.y);
    EXPECT_FLOAT_EQ(r.scale, c.scale);
    EXPECT_EQ(a->image, henHouseAnims->images[c.image]);
    EXPECT_NE(a->image, nullptr);
    EXPECT_EQ(r.frameCount, c.frameCount);
    EXPECT_FLOAT_EQ(a->frame, 1.0f);
  }
}

TEST_F(HenHouseAnimsTest, FrameListsOfTheRecords) {
  // Record 14 plays forward to 29, back to 11 and forward again to 33; record 15 holds
  // its tenth cell for six steps; the others play their strip once through.
  std::vector<int> expected14;
  for (int c = 1; c <= 29; ++c) expected14.push_back(c);
  for (int c = 28; c >= 11; --c) expected14.push_back(c);
  for (int c = 12; c <= 33; ++c) expected14.push_back(c);
  std::vector<int> expected15;
  for (int c = 1; c <= 10; ++c) expected15.push_back(c);
  for (int i = 0; i < 5; ++i) expected15.push_back(10);
  for (int c = 11; c <= 19; ++c) expected15.push_back(c);
  const int cells[11] = {26, 26, 26, 33, 19, 26, 40, 34, 21, 21, 24};
  for (int id = 1; id <= 23; ++id) {
    SCOPED_TRACE(testing::Message() << "record " << id);
    const TAnimKury& r = henHouseAnims->records[id - 1];
    EXPECT_EQ(r.id, id);
    std::vector<int> frames(r.frames, r.frames + r.frameCount);
    if (id == 14) {
      EXPECT_EQ(frames, expected14);
    } else if (id == 15) {
      EXPECT_EQ(frames, expected15);
    } else {
      ASSERT_EQ(r.frameCount, cells[r.image]);
      for (int i = 0; i < r.frameCount; ++i) EXPECT_EQ(frames[size_t(i)], i + 1);
    }
    // Every cell shown exists in the record's picture.
    for (int cell : frames) {
      EXPECT_GE(cell, 1);
      EXPECT_LE(cell, pf::image_frames(henHouseAnims->images[r.image]));
    }
    EXPECT_LE(r.minWait, r.maxWait);
  }
}

TEST_F(HenHouseAnimsTest, StepsRestsAndTheFirstWait) {
  // A new instance waits 50 to 1250 frames before it first plays.
  pf::seed_random(3);
  std::set<int> firstWaits;
  for (int i = 0; i < 200; ++i) {
    henHouseAnims->StartAnimation(14, 0);
    firstWaits.insert(Last()->wait);
  }
  EXPECT_GE(*firstWaits.begin(), 50);
  EXPECT_LE(*firstWaits.rbegin(), 1250);
  EXPECT_GT(firstWaits.size(), 100u) << "drawn at random";
  henAnimList->clear();

  // Record 14 playing from its first step: each step is shown for four frames (the
  // first, entered before the first update, for three), the last step for one; then it
  // rests on its first step for min to max wait frames, both ends included.
  soundVol = 0;   // the clucks are another test's matter
  henHouseAnims->StartAnimation(14, 0);
  THenAnimInstance& a = *Last();
  const TAnimKury& r = henHouseAnims->records[a.record];
  a.wait = 0;
  std::set<int> rests;
  for (int play = 0; play < 40; ++play) {
    std::vector<int> shown;
    std::vector<int> runs;
    int frames = 0;
    do {
      a.Update();
      ++frames;
      ASSERT_LT(frames, 1000);
      if (a.wait > 0) break;
      const int cell = Cell(a);
      if (shown.empty() || shown.back() != cell) {
        shown.push_back(cell);
        runs.push_back(0);
      }
      ++runs.back();
    } while (true);
    // The steps 1..29, 28..11, 12..33 (no two neighbours alike, so each run is one step).
    ASSERT_EQ(shown.size(), 69u);
    EXPECT_EQ(shown[28], 29);
    EXPECT_EQ(shown[46], 11);
    EXPECT_EQ(shown[68], 33);
    EXPECT_EQ(runs.front(), 3);
    for (size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_EQ(runs[i], 4) << "step " << i;
    EXPECT_EQ(runs.back(), 1);
    // The rest: the frame that ended the play shows the first step, and so does every
    // frame while the wait counts down.
    int rest = 1;
    EXPECT_FLOAT_EQ(a.frame, 1.0f);
    while (a.wait > 0) {
      a.Update();
      ++rest;
      EXPECT_FLOAT_EQ(a.frame, 1.0f);
    }
    EXPECT_GE(rest, r.minWait);
    EXPECT_LE(rest, r.maxWait);
    rests.insert(rest);
  }
  EXPECT_GT(rests.size(), 10u);
}

TEST_F(HenHouseAnimsTest, RestsReachBothEndsOfTheRange) {
  // Record 10 rests 100 to 200 frames; many short plays reach both ends.
  soundVol = 0;
  pf::seed_random(11);
  henHouseAnims->StartAnimation(10, 0);
  THenAnimInstance& a = *Last();
  std::set<int> rests;
  for (int play = 0; play < 1500; ++play) {
    a.wait = 0;
    a.frame = 40;   // the last step: the next update ends the play
    a.Update();
    rests.insert(a.wait + 1);
  }
  EXPECT_EQ(*rests.begin(), 100);
  EXPECT_EQ(*rests.rbegin(), 200);
}

TEST_F(HenHouseAnimsTest, OneCluckAtATimeAndNotTooOften) {
  if (!game.has_assets()) GTEST_SKIP() << "the generated sounds are needed";
  pf::seed_random(5);
  henHouseAnims->StartAnimation(10, 0);
  henHouseAnims->StartAnimation(1, 0);
  for (const THenAnimInstanceRef& a : *henAnimList) a->wait = 0;
  pf::headless::clear_sound_log();
  // Resting animations never cluck.
  for (const THenAnimInstanceRef& a : *henAnimList) a->wait = 5;
  for (const THenAnimInstanceRef& a : *henAnimList) a->Update();
  EXPECT_TRUE(Clucks().empty());
  for (const THenAnimInstanceRef& a : *henAnimList) a->wait = 0;

  // Two hens playing for a minute of frames: each cluck waits for the last one to end
  // and for its interval of 4.5 to 6 s.
  std::vector<int> starts;
  std::vector<pf::ChannelRef> channels;
  for (int frame = 0; frame < 3600; ++frame) {
    for (const THenAnimInstanceRef& a : *henAnimList) a->wait = 0;   // keep both playing
    const size_t before = Clucks().size();
    for (const THenAnimInstanceRef& a : *henAnimList) a->Update();
    const size_t after = Clucks().size();
    ASSERT_LE(after - before, 1u) << "at most one cluck in a frame, whatever plays";
    if (after > before) {
      for (const pf::ChannelRef& ch : channels) EXPECT_EQ(pf::channel_playing(ch), 0) << "one at a time";
      if (!starts.empty()) {
        EXPECT_GE(pf::elapsed_millis() - starts.back(), 4500);
      }
      starts.push_back(pf::elapsed_millis());
      channels.push_back(henCluck.channel);
      EXPECT_GE(henCluck.interval, 4500);
      EXPECT_LE(henCluck.interval, 6000);
    }
    pf::flip_frame(-1);
  }
  EXPECT_GE(starts.size(), 9u);
  EXPECT_LE(starts.size(), 14u);
  std::set<std::string> kinds;
  for (const pf::headless::SoundEvent& e : pf::headless::sound_log()) {
    if (e.what == "play") kinds.insert(e.path);
    if (e.what == "volume") {
      EXPECT_NEAR(e.volume, 0.3 * 0.5, 1e-6) << "clucks are quiet";
    }
  }
  const std::set<std::string> quiet = {"sfx/kurnik/kura1.ogg", "sfx/kurnik/kura2.ogg", "sfx/kurnik/kura3.ogg",
                                       "sfx/kurnik/kura7.ogg"};
  for (const std::string& k : kinds) EXPECT_EQ(quiet.count(k), 1u) << k;
}

TEST_F(HenHouseAnimsTest, SilentEffectsLeaveTheClucksAsking) {
  soundVol = 0.09f;
  henHouseAnims->StartAnimation(2, 0);
  THenAnimInstance& a = *Last();
  pf::headless::clear_sound_log();
  for (int frame = 0; frame < 300; ++frame) {
    a.wait = 0;
    a.Update();
    pf::flip_frame(-1);
  }
  EXPECT_TRUE(Clucks().empty());
  EXPECT_EQ(henCluck.channel, nullptr) << "nothing played, so the next playing frame asks again";
  // Once the effects are heard the very next playing frame clucks.
  soundVol = 0.5f;
  a.wait = 0;
  a.Update();
  if (game.has_assets()) {
    EXPECT_EQ(Clucks().size(), 1u);
  }
}

TEST_F(HenHouseAnimsTest, ACareerDayStartsOneSetAndEachNestsHen) {
  const std::vector<int> sets[4] = {{13, 15, 19}, {14, 15, 16}, {15, 16, 19}, {14, 18, 17}};
  struct Case {
    const char* name;
    int henIds[4];
    int regular[4];
    std::vector<int> hens;   // records started after the set
  };
  const Case cases[] = {
      {"small hens", {3, 6, 12, 9}, {0, 0, 0, 0}, {3, 6, 12, 9}},
      {"big hens", {1, 4, 10, 7}, {0, 0, 0, 0}, {1, 4, 10, 7}},
      {"regular hens everywhere", {3, 6, 12, 9}, {1, 1, 1, 1}, {20, 21, 23, 22}},
      {"mixed", {2, 6, 11, 7}, {1, 0, 0, 1}, {20, 6, 11, 22}},
      {"empty nests are skipped", {0, 5, 0, 8}, {1, 0, 1, 0}, {5, 8}},
      {"a bad id from a file starts nothing", {25, 5, -1, 8}, {0, 0, 0, 0}, {5, 8}},
  };
  for (const Case& c : cases) {
    for (int n = 0; n < 4; ++n) {
      SCOPED_TRACE(testing::Message() << c.name << ", set " << n);
      // A seed whose first draw picks set n.
      int seed = 1;
      for (;; ++seed) {
        pf::seed_random(seed);
        if (pf::random_int(0, 3) == n) break;
      }
      pf::seed_random(seed);
      for (int nest = 0; nest < 4; ++nest) {
        catcher->henIds[nest] = c.henIds[nest];
        catcher->regularHenFlags[nest] = c.regular[nest];
      }
      henAnimList->clear();
      StartHenHouseAnimations();
      std::vector<int> expected = sets[n];
      expected.insert(expected.end(), c.hens.begin(), c.hens.end());
      EXPECT_EQ(StartedRecords(), expected);
    }
  }
  // It adds to what is running; the play loops clear the list.
  const int before = henAnimList->count();
  StartHenHouseAnimations();
  EXPECT_GT(henAnimList->count(), before);
}

TEST_F(HenHouseAnimsTest, AnimationsOverTheHenhouse) {
  if (!game.has_assets()) GTEST_SKIP() << "the generated pictures are needed";
  // Every record drawn at its place on the background: each shows something there.
  henHouseBackground->Load();
  soundVol = 0;
  for (int id = 1; id <= 23; ++id) {
    SCOPED_TRACE(testing::Message() << "record " << id);
    henAnimList->clear();
    henHouseAnims->StartAnimation(id, 0);
    THenAnimInstance& a = *Last();
    a.wait = 0;
    for (int i = 0; i < 20; ++i) a.Update();
    henHouseBackground->Draw(1);
    const pf::PixmapRef plain = pf::headless::canvas();
    a.Draw();
    const pf::PixmapRef drawn = pf::headless::canvas();
    const TAnimKury& r = henHouseAnims->records[a.record];
    const int w = int(pf::image_width(a.image) * r.scale), h = int(pf::image_height(a.image) * r.scale);
    int changed = 0;
    for (int y = a.y; y < a.y + h && y < 600; ++y)
      for (int x = a.x; x < a.x + w && x < 800; ++x) changed += test::pixel_at(plain, x, y) == test::pixel_at(drawn, x, y) ? 0 : 1;
    EXPECT_GT(changed, w * h / 20) << "the animation is visible at its place";
  }
  // All of them at once on the henhouse, for the eye.
  henAnimList->clear();
  for (int id : {1, 4, 7, 10, 13, 14, 15, 16, 17, 19}) henHouseAnims->StartAnimation(id, 0);
  for (const THenAnimInstanceRef& a : *henAnimList) a->wait = 0;
  henHouseBackground->Draw(1);
  for (int i = 0; i < 30; ++i)
    for (const THenAnimInstanceRef& a : *henAnimList) a->Update();
  const std::string out = std::string(ZELVORA_BINARY_DIR) + "/henhouse-shots/";
  std::filesystem::create_directories(out);
  EXPECT_TRUE(pf::headless::save_screenshot(out + "animations.png"));
}

}  // namespace

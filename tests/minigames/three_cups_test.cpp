// The three cups object: the shuffle's swaps and their frame counts, the drawing order,
// the egg and the cups' shadows as drawn, the pick, the stake dialog, the play-more
// question, the result banner, the payouts and their sounds, and the settings table kept
// inside its stakes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>
#include "app/roles.h"
#include "support/headless_game.h"
#include "platform/draw.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"

namespace {

// The key code these tests tap for the key 1; the cases write kKey1 + 1 and kKey1 + 2 for the keys
// 2 and 3.
constexpr int kKey1 = 49;

// Events put here belong to the frame after the current one, so they become the live input only
// once Flip moves the headless platform onto that frame.
pf::headless::FrameEvents& NextFrame() { return pf::headless::script().at(pf::headless::frame() + 1); }

void Flip() { pf::flip_frame(-1); }

// A sound started, with the volume and rate set right after it.
struct Played {
  std::string path;
  double volume;
  double rate;
};
// Each "play" entry in the log adds a sound, and each later "volume" or "rate" entry updates the
// newest sound with the same path; a setting for a path that was never started matches nothing and
// is dropped.
std::vector<Played> PlayedSounds() {
  std::vector<Played> out;
  for (const pf::headless::SoundEvent& e : pf::headless::sound_log()) {
    if (e.what == "play") out.push_back({e.path, e.volume, e.rate});
    // Searching from the back applies a setting to the latest start of a sound, not to an earlier
    // start with the same path.
    for (auto it = out.rbegin(); it != out.rend(); ++it) {
      if (it->path != e.path) continue;
      if (e.what == "volume") it->volume = e.volume;
      if (e.what == "rate") it->rate = e.rate;
      break;
    }
  }
  return out;
}

// Records the swaps the object makes, in order.
class SwapRecorder : public TThreeCups {
 public:
  // Each swap is logged before the base class carries it out, so the log keeps the order of the
  // calls even when one swap leads straight into the next.
  void SwapPositions(int a, int b) override {
    swaps.emplace_back(a, b);
    TThreeCups::SwapPositions(a, b);
  }
  std::vector<std::pair<int, int>> swaps;
};

class ThreeCups : public ::testing::Test {
 protected:
  // The shared threeCups object is used and its pictures are loaded here; the sound log is cleared
  // so each test reads only the sounds it caused.
  void SetUp() override {
    if (!game.has_assets()) GTEST_SKIP() << "the built pictures and sounds are missing";
    cups = threeCups;
    cups->LoadImages();
    pf::headless::clear_sound_log();
  }
  void TearDown() override {
    // cups is still null when SetUp skipped before setting it, so pictures are unloaded only when
    // they were loaded.
    if (cups) cups->UnloadImages();
  }
  // The cups' positions left to right, as whole numbers.
  static std::vector<int> SortedX(const TThreeCups& c) {
    // Sorting discards which cup stands where and keeps only the set of places, so the check holds
    // whatever order the swaps leave.
    std::vector<int> xs;
    for (const TKubek& cup : c.cups) xs.push_back(static_cast<int>(cup.x));
    std::sort(xs.begin(), xs.end());
    return xs;
  }
  // One frame of the stake dialog on a cleared screen, with the events given.
  int StakeFrame(int free, const std::function<void(pf::headless::FrameEvents&)>& events) {
    // The events are scripted before Flip so that the dialog reads them in this same frame, and
    // the screen is cleared to black so that pixel checks see only what the dialog draws.
    events(NextFrame());
    Flip();
    pf::set_clear_color(0, 0, 0);
    pf::clear_screen();
    return cups->StakeDialog(free);
  }

  test::HeadlessGame game{test::kLoaded};
  TThreeCups* cups = nullptr;
};

}  // namespace

// swapsLeft counts the swaps still to come after the current one, so n left gives n + 1 swaps. The
// first swap is the one set up by hand (cups 0 and 1), and every later swap takes a cup and the
// one after it, mod 3.
TEST_F(ThreeCups, SwapsLeftNMakeNPlusOneSwapsStartingWithCupsZeroAndOne) {
  for (int n : {0, 1, 10}) {
    SCOPED_TRACE("swaps left " + std::to_string(n));
    SwapRecorder rec;
    rec.NewRound(1);
    rec.HideEgg();
    // The egg cup is found before shuffling, because swaps move cups between places and never move
    // the hasEgg flags.
    const int eggCup = rec.cups[0].hasEgg ? 0 : rec.cups[1].hasEgg ? 1 : 2;
    rec.swapsLeft = n;
    rec.speed = 20;
    rec.swapCupA = 0;
    rec.swapCupB = 1;
    int frames = 0;
    // The 10000-frame cap ends a shuffle that never finishes, so the loop cannot hang; the frame
    // check below then fails.
    while (rec.swapsLeft >= 0 && frames < 10000) {
      rec.SwapStep();
      rec.NextSwap();
      ++frames;
    }
    ASSERT_EQ(static_cast<int>(rec.swaps.size()), n + 1);
    EXPECT_EQ(rec.swaps[0], std::make_pair(0, 1));
    for (const auto& [a, b] : rec.swaps) EXPECT_EQ(b, (a + 1) % 3);
    EXPECT_EQ(SortedX(rec), (std::vector<int>{215, 365, 515})) << "the cups stand in the three places";
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(rec.cups[c].hasEgg, c == eggCup ? 1 : 0) << "the egg stays with its cup";
      EXPECT_EQ(rec.cups[c].dx, 0);
      EXPECT_EQ(rec.cups[c].dy, 0);
      EXPECT_EQ(rec.cups[c].ds, 0);
    }
    // At speed 20 the angle hits 180 after 9 steps (9 × 20), and the swap itself happens on a
    // tenth frame. For n = 10 that is 11 swaps × 10 = 110 frames.
    EXPECT_EQ(frames, (n + 1) * 10) << "nine frames to 180 at speed 20, one more to end each swap";
  }
}

TEST_F(ThreeCups, SwapReachesItsEndInFramesSetBySpeed) {
  struct Case {
    int speed;
    int framesTo180;   // SwapStep calls until the angle is 180 or more
    int finalAngle;
  };
  // framesTo180 is the first whole number of steps whose angle reaches 180. Speed 6 takes 30 steps
  // (exactly 180). Speed 7 takes 26 steps and overshoots to 182, since 25 steps give only 175.
  // Speed 180 takes one step.
  const Case cases[] = {{20, 9, 180}, {6, 30, 180}, {7, 26, 182}, {180, 1, 180}};
  for (const Case& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speed));
    SwapRecorder rec;
    rec.NewRound(1);
    rec.swapsLeft = 3;
    rec.speed = c.speed;
    rec.swapCupA = 0;
    rec.swapCupB = 1;
    int frames = 0;
    while (rec.swapAngle < 180) {
      rec.SwapStep();
      rec.NextSwap();
      ++frames;
    }
    EXPECT_EQ(frames, c.framesTo180);
    EXPECT_EQ(rec.swapAngle, c.finalAngle);
    EXPECT_TRUE(rec.swaps.empty()) << "the cups change places only in the frame after";
    // Cup 0 moving right has reached (or just passed) cup 1's place.
    EXPECT_GE(rec.cups[0].x + rec.cups[0].dx, 364.9f);
    rec.SwapStep();
    rec.NextSwap();
    ASSERT_EQ(rec.swaps.size(), 1u);
    EXPECT_EQ(rec.swapAngle, 0);
    // The swap that ends this one resets the angle to 0 and drops swapsLeft from 3 to 2.
    EXPECT_EQ(rec.swapsLeft, 2);
  }
}

TEST_F(ThreeCups, SwapPathDipsTheRightMovingCupAndGrowsIt) {
  cups->NewRound(1);
  cups->swapsLeft = 1;
  cups->speed = 90;
  cups->swapCupA = 0;
  cups->swapCupB = 1;
  cups->direction = 1;
  cups->swapAngle = 0;
  // At speed 90 one step lands exactly on the halfway angle. There dx is half of the 150 between
  // neighbouring places, the cup moving right sits 40 lower and 0.05 larger, and cup 1 mirrors it.
  cups->SwapStep();   // halfway: 90 degrees
  EXPECT_FLOAT_EQ(cups->cups[0].dx, 75);
  EXPECT_FLOAT_EQ(cups->cups[0].dy, 40);
  EXPECT_FLOAT_EQ(cups->cups[0].ds, 0.05f);
  EXPECT_FLOAT_EQ(cups->cups[1].dx, -75);
  EXPECT_FLOAT_EQ(cups->cups[1].dy, -40);
  EXPECT_FLOAT_EQ(cups->cups[1].ds, -0.05f);
}

TEST_F(ThreeCups, CupsAreDrawnFromTheHighestToTheLowest) {
  struct Case {
    const char* name;
    float dy[3];
    std::vector<int> order;
  };
  // Cups are drawn from the smallest dy (highest on screen) to the largest, so a lower cup is
  // drawn over a higher one. Level cups keep their index order, as the last two cases show: {-10,
  // 5, 5} gives 0, 1, 2 and {0, 20, 0} gives 0, 2, 1.
  const Case cases[] = {
      {"at rest", {0, 0, 0}, {0, 1, 2}},
      {"cup 0 dips, cup 1 rises", {40, -40, 0}, {1, 2, 0}},
      {"cup 2 rises, cup 1 dips", {0, 30, -30}, {2, 0, 1}},
      {"cups 1 and 2 level, below cup 0", {-10, 5, 5}, {0, 1, 2}},
      {"cup 1 lowest, cups 0 and 2 level", {0, 20, 0}, {0, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 3; ++i) cups->cups[i].dy = c.dy[i];
    int order[3];
    cups->CupDrawOrder(order);
    EXPECT_EQ(std::vector<int>(order, order + 3), c.order);
  }
}

// The egg that a lifted cup uncovers is seen as an egg, light and warm, with no shadow
// laid over it; and a standing cup's one shadow lies low on the cloth at its foot: beside
// the cup's upper half the cloth shows as the table alone, with no slab standing there.
TEST_F(ThreeCups, ALiftedCupShowsALightEggAndNoSlabStandsBesideTheCups) {
  cups->NewRound(1);
  // With only cup 1 holding the egg, the egg's picture stands at a known place below the middle
  // cup.
  for (TKubek& c : cups->cups) c.hasEgg = 0;
  cups->cups[1].hasEgg = 1;
  // A frame of the table alone is compared with a frame of the table plus the egg and the cups;
  // any pixel that differs between them was drawn by the egg or the cups.
  auto draw = [&](bool withCups) {
    pf::set_clear_color(0, 0, 0);
    pf::clear_screen();
    cups->DrawTable();
    if (withCups) {
      cups->DrawEgg();
      cups->DrawCups();
    }
    return pf::headless::canvas();
  };
  const pf::PixmapRef table = draw(false);
  const pf::PixmapRef standing = draw(true);
  int shaded = 0;
  for (int left : {215, 365, 515}) {   // the cups' places, 96 wide; their tops are at y 280
    for (int y = 265; y < 340; ++y) {
      // A strip 20 wide, from 90 to 110 past each cup's left edge, crosses the right edge of a cup
      // 96 wide and the cloth beside it, from just above the tops down past the upper half.
      for (int x = left + 90; x < left + 110; ++x) {
        shaded += test::pixel_at(standing, x, y) != test::pixel_at(table, x, y);
      }
    }
  }
  EXPECT_EQ(shaded, 0) << "pixels of the cloth beside the standing cups' upper half darkened";

  cups->cups[1].lift = 90;   // all the way up
  const pf::PixmapRef lifted = draw(true);
  int grey = 0;
  for (int y = 333; y < 346; ++y) {   // the middle of the egg, whose picture is at (384, 317)
    for (int x = 404; x < 420; ++x) {
      const test::Rgba p = test::pixel_at(lifted, x, y);
      // A pixel counts as grey unless it is light (red at least 225, green 215, blue 190) and warm
      // (more red than blue).
      grey += !(p.r >= 225 && p.g >= 215 && p.b >= 190 && p.r > p.b);
    }
  }
  EXPECT_EQ(grey, 0) << "the egg's middle is not a light warm white";
}

TEST_F(ThreeCups, PickByMouseOrByPlaceKey) {
  // After a shuffle: cup 2 stands left, cup 0 in the middle, cup 1 right.
  cups->NewRound(1);
  cups->cups[2].x = 215;
  cups->cups[0].x = 365;
  cups->cups[1].x = 515;
  struct Case {
    const char* name;
    int mx, my;
    int key;        // 0 none
    bool click;
    int hovered, picked;
  };
  // A hover sets hoveredCup but picks nothing. 216, 281 lies just inside the left cup's corner
  // (places start at 215, tops at 280), while x 215 itself and y 376 fall outside. A key picks by
  // place, not by cup number, and it wins over the pointer: key 3 over the left cup still picks
  // cup 1, which stands on the right.
  const Case cases[] = {
      {"hovering the middle cup", 400, 320, 0, false, 0, 0},
      {"clicking the middle cup", 400, 320, 0, true, 0, 1},
      {"clicking the left cup's corner", 216, 281, 0, true, 2, 1},
      {"on the left cup's left edge", 215, 320, 0, true, -1, 0},
      {"below the square", 400, 376, 0, true, -1, 0},
      {"key 1: the left place", 10, 10, kKey1, false, 2, 1},
      {"key 2: the middle place", 10, 10, kKey1 + 1, false, 0, 1},
      {"key 3 over the left cup: the right place", 230, 300, kKey1 + 2, false, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the last case's pick makes each case start with nothing hovered or picked.
    cups->ResetPick();
    auto& ev = NextFrame().move(c.mx, c.my);
    if (c.key) ev.tap(c.key);
    if (c.click) ev.click(1);
    Flip();
    cups->PickInput();
    EXPECT_EQ(cups->hoveredCup, c.hovered);
    EXPECT_EQ(cups->picked, c.picked);
    EXPECT_EQ(pf::mouse_hit(1), 0) << "no click is left for later";
  }
}

TEST_F(ThreeCups, StakeDialogAnswersOnlyForAffordableBoxes) {
  struct Case {
    const char* name;
    int free;
    int row;
    int money;
    int mx, my;
    int key;      // 0 none
    bool click;
    int answer, stake;
    int moneyAfter, pointsToGainAfter;
  };
  // Row 0 offers 50, 100, 250 at 2x; row 3 offers 100, 250, 500 at 3x; row 19 would
  // start past the stakes and is kept to the last three.
  const Case cases[] = {
      {"career: click on an affordable box", 0, 0, 120, 300, 300, 0, true, 1, 50, 70, 100},
      {"career: hover only", 0, 0, 120, 400, 300, 0, false, -1, 100, 120, 0},
      {"career: click on an unaffordable box", 0, 0, 120, 500, 300, 0, true, -1, 250, 120, 0},
      {"career: a stake equal to the money", 0, 0, 100, 400, 300, 0, true, 2, 100, 0, 200},
      {"career: key 1", 0, 3, 1000, 10, 10, kKey1, false, 1, 100, 900, 300},
      {"career: key 3", 0, 3, 1000, 10, 10, kKey1 + 2, false, 3, 500, 500, 1500},
      {"career: key 3 unaffordable", 0, 3, 499, 10, 10, kKey1 + 2, false, -1, 500, 499, 0},
      {"career: box edge is outside", 0, 0, 1000, 340, 300, 0, true, -1, 0, 1000, 0},
      {"career: row 19 kept to the stakes there are", 0, 19, 5000, 10, 10, kKey1 + 2, false, 3, 2500, 2500, 12500},
      {"free: boxes 20 px lower", 1, 0, 0, 500, 310, 0, true, 3, 250, 0, 0},
      {"free: no money needed for a key", 1, 5, 0, 10, 10, kKey1 + 1, false, 2, 100, 0, 0},
      {"free: the career's box row is outside", 1, 0, 0, 300, 290, 0, true, -1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cups->currentRow = c.row;
    score->money = c.money;
    score->pointsToGain = 0;
    const int stake = StakeFrame(c.free, [&](pf::headless::FrameEvents& ev) {
      ev.move(c.mx, c.my);
      if (c.key) ev.tap(c.key);
      if (c.click) ev.click(1);
    });
    EXPECT_EQ(cups->answer, c.answer);
    EXPECT_EQ(stake, c.stake);
    EXPECT_EQ(score->money, c.moneyAfter);
    EXPECT_EQ(score->pointsToGain, c.pointsToGainAfter);
    EXPECT_EQ(pf::mouse_hit(1), 0) << "no click is left for later";
    // The next frame, the click released and no key, answers nothing.
    StakeFrame(c.free, [](pf::headless::FrameEvents&) {});
    EXPECT_EQ(cups->answer, -1);
  }
}

TEST_F(ThreeCups, StakeDialogHighlightsOnlyAnAffordableBox) {
  cups->currentRow = 0;
  // A highlighted price tag is tinted green all over (away from it, only its lettering
  // is green) and grows to 1.2 x.
  auto greenInFirstBox = [&](int money, int mx) {
    score->money = money;
    StakeFrame(0, [&](pf::headless::FrameEvents& ev) { ev.move(mx, 300); });
    const pf::PixmapRef canvas = pf::headless::canvas();
    int green = 0;
    // This counts the pixels in the first box's area whose green is more than 40 above their red.
    for (int x = 255; x < 365; ++x) {
      for (int y = 278; y < 326; ++y) {
        test::Rgba p = test::pixel_at(canvas, x, y);
        green += p.g > p.r + 40 ? 1 : 0;
      }
    }
    return green;
  };
  // The baseline is taken with the pointer far from the box. With 40 money the first box (50)
  // cannot be afforded, so pointing at it must give exactly the baseline count.
  const int away = greenInFirstBox(1000, 600);
  EXPECT_GT(greenInFirstBox(1000, 300), 3 * away) << "affordable: highlighted";
  EXPECT_EQ(greenInFirstBox(40, 300), away) << "unaffordable: drawn as when away";
}

TEST_F(ThreeCups, PlayMoreAnswers) {
  struct Case {
    const char* name;
    int mx, my;
    std::vector<int> keys;
    bool click;
    int answer;
  };
  const Case cases[] = {
      {"nothing", 10, 10, {}, false, -1},
      {"N", 10, 10, {78}, false, 1},
      {"1", 10, 10, {kKey1}, false, 1},
      {"Y", 10, 10, {89}, false, 2},
      {"2", 10, 10, {kKey1 + 1}, false, 2},
      {"3 means nothing", 10, 10, {kKey1 + 2}, false, -1},
      {"click on no", 300, 320, {}, true, 1},
      {"click on yes", 500, 320, {}, true, 2},
      {"click beside the buttons", 400, 320, {}, true, -1},
      {"hover on yes", 500, 320, {}, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reading the click here clears any click left over from the previous case, since "click
    // beside the buttons" leaves its click unanswered.
    pf::mouse_hit(1);   // the question keeps a click beside its buttons; the runner drops it first
    auto& ev = NextFrame().move(c.mx, c.my);
    for (int k : c.keys) ev.tap(k);
    if (c.click) ev.click(1);
    Flip();
    cups->AskPlayMore();
    EXPECT_EQ(cups->answer, c.answer);
  }
}

TEST_F(ThreeCups, BannerFadesInWhileItsEchoFadesOut) {
  cups->ResetBanner();
  int echoGone = 0, fullSize = 0, fullAlpha = 0;
  // The first frame each value reaches its end is recorded. Afterwards the values must sit at
  // exactly 1 and 0, not merely near them, while echoScale keeps growing past 3.
  for (int frame = 1; frame <= 100; ++frame) {
    cups->DrawBanner();
    if (!echoGone && cups->echoAlpha <= 1e-6f) echoGone = frame;
    if (!fullSize && cups->bannerScale >= 1.0f - 1e-6f) fullSize = frame;
    if (!fullAlpha && cups->bannerAlpha >= 1.0f - 1e-6f) fullAlpha = frame;
  }
  EXPECT_EQ(echoGone, 30);
  EXPECT_EQ(fullSize, 30);
  EXPECT_EQ(fullAlpha, 80);
  EXPECT_EQ(cups->bannerScale, 1.0f);
  EXPECT_EQ(cups->bannerAlpha, 1.0f);
  EXPECT_EQ(cups->echoAlpha, 0.0f);
  EXPECT_GT(cups->echoScale, 3.0f) << "the echo keeps growing";
}

TEST_F(ThreeCups, PayoutsAndTheirSounds) {
  struct Case {
    const char* name;
    bool career;
    bool hit;
    int totalAfter, moneyAfter;
    const char* sound;   // "" for none
  };
  // Career: 250 at 3x (row 1, third box) from 1000 money; free: a cost of 100.
  const Case cases[] = {
      {"career win", true, true, 750, 1500, "sfx/3kubki/dobrze.ogg"},
      {"career miss", true, false, 0, 750, "sfx/3kubki/wtopa.ogg"},
      {"free win", false, true, 200, 1000, "sfx/3kubki/dobrze.ogg"},
      {"free miss", false, false, 0, 1000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cups->currentRow = 1;
    score->total = 0;
    score->money = 1000;
    cups->NewRound(1);
    cups->HideEgg();
    if (c.career) {
      StakeFrame(0, [](pf::headless::FrameEvents& ev) { ev.tap(kKey1 + 2); });
      ASSERT_EQ(cups->answer, 3);
      ASSERT_EQ(cups->pot, 750);
    }
    int eggCup = 0;
    while (!cups->cups[eggCup].hasEgg) ++eggCup;
    cups->hoveredCup = c.hit ? eggCup : (eggCup + 1) % 3;
    // The log is cleared after the stake frame, so only the sounds that Resolve plays are counted.
    pf::headless::clear_sound_log();
    if (c.career) cups->Resolve();
    else cups->ResolveFree(100);
    EXPECT_EQ(score->total, c.totalAfter);
    EXPECT_EQ(score->money, c.moneyAfter);
    const std::vector<Played> played = PlayedSounds();
    if (*c.sound) {
      ASSERT_EQ(played.size(), 1u);
      EXPECT_EQ(played[0].path, c.sound);
    } else {
      EXPECT_TRUE(played.empty());
    }
  }
}

TEST_F(ThreeCups, EffectsFollowTheEffectsVolumeAndAreSilentBelowATenth) {
  struct Case {
    float soundVol;
    bool heard;
  };
  // The scrape plays at 0.3 × the effects volume and rate 2, and the result sound for 0 plays at
  // 0.5 × the volume. A volume of 0.1 is still heard; 0.09 and 0 start nothing.
  const Case cases[] = {{0.5f, true}, {1.0f, true}, {0.1f, true}, {0.09f, false}, {0.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("effects volume " + std::to_string(c.soundVol));
    soundVol = c.soundVol;
    // Stopping the sounds first keeps a scrape left from the previous case from blocking the new
    // start.
    cups->StopSounds();
    pf::headless::clear_sound_log();
    cups->PlayShuffleSound();
    cups->PlayResultSound(0);
    const std::vector<Played> played = PlayedSounds();
    if (!c.heard) {
      EXPECT_TRUE(played.empty());
      continue;
    }
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].path, "sfx/3kubki/szuranie.ogg");
    EXPECT_NEAR(played[0].volume, 0.3 * c.soundVol, 1e-6);
    EXPECT_DOUBLE_EQ(played[0].rate, 2.0);
    EXPECT_EQ(played[1].path, "sfx/3kubki/wtopa.ogg");
    EXPECT_NEAR(played[1].volume, 0.5 * c.soundVol, 1e-6);
  }
  // soundVol is global, so it is set back to 0.5 before the repeated-scrape check.
  soundVol = 0.5f;
  // A scrape still playing is not started again.
  cups->StopSounds();
  pf::headless::clear_sound_log();
  cups->PlayShuffleSound();
  cups->PlayShuffleSound();
  EXPECT_EQ(PlayedSounds().size(), 1u);
}

TEST_F(ThreeCups, RowsAreKeptInsideTheTable) {
  struct Case {
    int row;
    int expectRow;     // the row whose settings are used
    int stakeBase;
  };
  // Rows past 19 are held at 19, and -1 is held at 0. StakeBase reads the row's lowest stake
  // index: 0, 1, 3, 4 and 4 for rows 0, 3, 17, 19 and beyond.
  const Case cases[] = {{0, 0, 0}, {3, 3, 1}, {17, 17, 3}, {19, 19, 4}, {20, 19, 4}, {41, 19, 4}, {-1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row));
    cups->currentRow = c.row;
    // Comparing addresses checks that the very row element is used, not just one with equal
    // values.
    EXPECT_EQ(&cups->Row(), &cups->rows[c.expectRow]);
    EXPECT_EQ(cups->StakeBase(), c.stakeBase);
    // A new round draws speed within the row's limits and swapsLeft from baseSwaps up to 3 more.
    cups->NewRound(0);
    EXPECT_GE(cups->speed, cups->rows[c.expectRow].minSpeed);
    EXPECT_LE(cups->speed, cups->rows[c.expectRow].maxSpeed);
    EXPECT_GE(cups->swapsLeft, cups->rows[c.expectRow].baseSwaps);
    EXPECT_LE(cups->swapsLeft, cups->rows[c.expectRow].baseSwaps + 3);
  }
  // The table as read, spot-checked at its ends.
  EXPECT_EQ(cups->rows[0].rounds, 3);
  EXPECT_EQ(cups->rows[0].minSpeed, 6);
  EXPECT_EQ(cups->rows[0].maxSpeed, 10);
  EXPECT_EQ(cups->rows[17].lowestStakeIndex, 3);
  EXPECT_EQ(cups->rows[17].multiplierIndex, 2);
  EXPECT_EQ(cups->rows[17].baseSwaps, 15);
  EXPECT_EQ(cups->rows[19].lowestStakeIndex, 5);
}

TEST_F(ThreeCups, ShowLiftsTheEggsCupAndPutsItBack) {
  cups->NewRound(1);
  for (TKubek& c : cups->cups) c.hasEgg = 0;
  cups->cups[1].hasEgg = 1;
  int frames = 0;
  // LiftCup(-1) raises the egg's cup one degree a frame. The 181st call, made after reaching 180,
  // is the one that sets liftDone.
  while (!cups->liftDone && frames < 1000) {
    cups->LiftCup(-1);
    ++frames;
  }
  EXPECT_EQ(frames, 181) << "one degree a frame to 180, then done";
  EXPECT_EQ(cups->cups[1].lift, 180);
  EXPECT_EQ(cups->cups[0].lift, 0);
  // The reveal lifts one cup to 90 only; open all lifts the rest.
  cups->liftDone = 0;
  for (TKubek& c : cups->cups) c.lift = 0;
  frames = 0;
  while (!cups->liftDone && frames < 1000) {
    cups->LiftCup(2);
    ++frames;
  }
  EXPECT_EQ(frames, 91);
  EXPECT_EQ(cups->AllLifted(), 0);
  // Ninety more calls for each cup raise cups 0 and 1 to 90, alongside cup 2, which is already up.
  for (int i = 0; i < 90; ++i) {
    for (int c = 0; c < 3; ++c) cups->LiftCup(c);
  }
  EXPECT_EQ(cups->AllLifted(), 1);
}

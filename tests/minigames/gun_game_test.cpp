// The rapid-fire gun game: the gun's heating and cooling steps and the shots they allow,
// the bests as a table, the summary's lines and answers, and the game driven through
// its own frame loop on the headless backend (shots held at the start, the fifty eggs
// left on screen, no shot after the countdown, Escape saving nothing).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/roles.h"
#include "minigames/gun_game.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "support/headless_game.h"

namespace {

// Far enough from zero that the gun's own idle time counts as long past at the start.
constexpr int kT = 5000000;   // a clock value well into a run

TEST(Gun, HeatsWhileHeldAndCoolsWhenLetGo) {
  struct Step {
    int ms;        // from kT
    int held;
    float heat;    // after the step
  };
  struct Case {
    const char* name;
    float startHeat;
    std::vector<Step> steps;
  };
  // Heating steps need more than 50 ms since the last one: from 0 the first held frame gives 0.01,
  // 50 keeps it, 51 gives 0.02 and 102 gives 0.03. Cooling steps need more than 25 ms: 0, 26 and
  // 52 each take off 0.01.
  const Case cases[] = {
      {"a cold gun heats at its first held frame", 0, {{0, 1, 0.01f}, {50, 1, 0.01f}, {51, 1, 0.02f}, {101, 1, 0.02f}, {102, 1, 0.03f}}},
      {"a release restarts the heating clock", 0.5f, {{0, 0, 0.49f}, {40, 1, 0.49f}, {50, 1, 0.49f}, {51, 1, 0.50f}}},
      {"cooling steps come 25 ms apart", 0.5f, {{0, 0, 0.49f}, {25, 0, 0.49f}, {26, 0, 0.48f}, {52, 0, 0.47f}}},
      {"never above 1", 0.995f, {{0, 1, 1.0f}, {100, 1, 1.0f}}},
      {"never below 0", 0.005f, {{0, 0, 0.0f}, {100, 0, 0.0f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TGun gun;
    gun.Start(kT, 0);
    // Set after Start so each case begins at its own heat without driving the gun there.
    gun.heat = c.startHeat;
    for (const Step& s : c.steps) {
      // Compared with a tolerance, since float steps of 0.01 do not add up exactly.
      gun.UpdateHeat(kT + s.ms, s.held);
      EXPECT_NEAR(gun.heat, s.heat, 1e-5) << "at " << s.ms << " ms";
    }
  }
}

TEST(Gun, FiresAtMostEvery200MillisecondsAndOnlyAfterAFreshPress) {
  TGun gun;
  gun.Start(kT, 0);
  EXPECT_EQ(gun.CanFire(kT, 1), 1) << "a gun long unused fires at once";
  EXPECT_EQ(gun.CanFire(kT, 0), 0) << "only while held";
  gun.Fired(kT);
  // The wait must exceed 200 ms: exactly 200 after the shot is refused, 201 is allowed.
  EXPECT_EQ(gun.CanFire(kT + 200, 1), 0);
  EXPECT_EQ(gun.CanFire(kT + 201, 1), 1);

  // Let go while warm: each cooling step counts as a shot for the 200 ms.
  gun.heat = 0.02f;
  gun.UpdateHeat(kT + 300, 0);   // a cooling step at 300
  gun.UpdateHeat(kT + 330, 0);   // and at 330: now cold
  EXPECT_EQ(gun.heat, 0.0f);
  // The cooling step at 330 counts as the last shot, so firing opens at 531, not 201 after the
  // real shot at kT.
  EXPECT_EQ(gun.CanFire(kT + 530, 1), 0);
  EXPECT_EQ(gun.CanFire(kT + 531, 1), 1);
  // A cold gun does not cool further: after 200 ms it fires at once.
  gun.UpdateHeat(kT + 700, 0);
  EXPECT_EQ(gun.CanFire(kT + 701, 1), 1);

  // Held when the game starts: nothing until the button has been let go.
  TGun held;
  // Started with the button already down, the press is stale: holding on through later frames
  // never fires.
  held.Start(kT, 1);
  held.UpdateHeat(kT + 500, 1);
  EXPECT_EQ(held.CanFire(kT + 500, 1), 0);
  held.UpdateHeat(kT + 520, 0);   // let go, and a cooling step
  // The cooling step at 520 counts as a shot, and the button held again at 721 is a fresh press
  // after the release.
  EXPECT_EQ(held.CanFire(kT + 720, 1), 0);
  EXPECT_EQ(held.CanFire(kT + 721, 1), 1);
  // Restart with the button held refuses shots the same way Start does.
  held.Restart(1);
  EXPECT_EQ(held.CanFire(kT + 900, 1), 0) << "a new game started with the button held";
}

TEST(Gun, HeatSpreadsTheShots) {
  TGun gun;
  gun.Start(kT, 0);
  for (int i = 0; i < 50; ++i) {
    // A cold gun gives no spread and the full 150 on every one of 50 draws, so cold shots are
    // repeatable.
    EXPECT_EQ(gun.BearingSpread(), 0.0);
    EXPECT_EQ(gun.Strength(), 150) << "a cold gun throws along the aim at 150";
  }
  gun.heat = 1;
  int lowest = 1000, highest = -1000;
  for (int i = 0; i < 500; ++i) {
    const double spread = gun.BearingSpread();
    EXPECT_LE(std::abs(spread), 5.0);
    const int s = gun.Strength();
    lowest = std::min(lowest, s);
    highest = std::max(highest, s);
  }
  EXPECT_GE(lowest, 0);
  EXPECT_LE(highest, 300);
  // Beyond staying inside 0..300, reaching below 50 and above 250 shows full heat widens the
  // strength over most of that range.
  EXPECT_LT(lowest, 50);
  EXPECT_GT(highest, 250);
}

TEST(GunSummary, BestLinesFollowTheBests) {
  struct Case {
    const char* name;
    int personalBest, newPersonalBest, newRecord;
    int bestScore;
    std::vector<std::u16string> lines;
  };
  // A new record leaves a single line; the best-ever line is expected only with no new record and
  // a best score above zero.
  const Case cases[] = {
      {"no new best", 900, 0, 0, 1500, {u"Your best score is: 900", u"The best score ever: Bo 1500"}},
      {"a new personal best only", 1200, 1, 0, 1500, {u"This is your best result!", u"The best score ever: Bo 1500"}},
      {"a new record with a new personal best", 1600, 1, 1, 1600, {u"This is the best result!"}},
      {"no best ever recorded", 0, 0, 0, 0, {u"Your best score is: 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GunBestLines(c.personalBest, c.newPersonalBest, c.newRecord, u"Bo", c.bestScore), c.lines);
  }
}

// Each test gets a fresh game loaded through kLoaded with the real assets, capped at 20000 frames
// so a round that never returns ends the run.
class GunGame : public ::testing::Test {
 protected:
  GunGame()
      : game(test::kLoaded, test::kRealAssets, [] {
          pf::headless::Config cfg;
          cfg.max_frames = 20000;
          return cfg;
        }()) {
    // Installed once for the fixture and forwarding to onFlip, so each test scripts input by
    // setting onFlip; frame is the backend's own count, and at(frame + 1) fills the next frame's
    // events.
    pf::headless::on_flip([this](int frame) {
      if (onFlip) onFlip(frame);
    });
  }
  void SetUp() override {
    // Every test here plays the real game, which cannot run without the built pictures and sounds.
    if (!game.has_assets()) GTEST_SKIP() << "the built pictures and sounds are needed";
    // The new player must get number 1, since the save checks read data/profil1.dat; the bests are
    // cleared so no test starts with a personal best or a record.
    ASSERT_EQ(profile->NewPlayer(u"Ada"), 1);
    profile->mgPunktowMax = 0;
    highScores->mgBestScore = 0;
    highScores->mgBestName = u"null";
  }
  // The script slot for the frame after the current one, the same slot the flip callbacks fill.
  pf::headless::FrameEvents& Next() { return pf::headless::script().at(pf::headless::frame() + 1); }

  test::HeadlessGame game;
  std::function<void(int)> onFlip;
};

TEST_F(GunGame, BestsAreReplacedOnlyByAStrictlyHigherScore) {
  struct Case {
    const char* name;
    int personalBest, record;
    int score;
    int newPersonalBest, newRecord;
    bool profileWritten, highScoresWritten;
  };
  const Case cases[] = {
      {"below both", 500, 800, 400, 0, 0, false, false},
      {"equal to both", 500, 500, 500, 0, 0, false, false},
      {"above the player's best only", 500, 800, 600, 1, 0, true, false},
      {"above both", 500, 800, 900, 1, 1, true, true},
      {"above the best ever only", 1000, 800, 900, 0, 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both files are removed for each case, so an empty read below means that case wrote nothing.
    std::remove((game.folder() + "/data/hiscores.dat").c_str());
    std::remove((game.folder() + "/data/profil1.dat").c_str());
    profile->mgPunktowMax = c.personalBest;
    highScores->mgBestScore = c.record;
    highScores->mgBestName = u"Bo";
    // Ties replace nothing; in the last case 900 beats the record of 800 but not the player's
    // 1000, so only the high-score file is written.
    const TGunBests bests = RecordGunScore(c.score);
    EXPECT_EQ(bests.newPersonalBest, c.newPersonalBest);
    EXPECT_EQ(bests.newRecord, c.newRecord);
    EXPECT_EQ(profile->mgPunktowMax, c.newPersonalBest ? c.score : c.personalBest);
    EXPECT_EQ(highScores->mgBestScore, c.newRecord ? c.score : c.record);
    // A new record takes the current player's name.
    EXPECT_EQ(highScores->mgBestName, c.newRecord ? u"Ada" : u"Bo");
    EXPECT_EQ(!game.read_file("data/profil1.dat").empty(), c.profileWritten);
    EXPECT_EQ(!game.read_file("data/hiscores.dat").empty(), c.highScoresWritten);
  }
}

TEST_F(GunGame, SummaryAnswersToAPressOnItsWords) {
  struct Case {
    const char* name;
    int x, y;
    int answer;   // -1: still open after the press
  };
  const Case cases[] = {
      {"New game", 300, 366, 0},
      {"Exit", 460, 366, 1},
      {"between the two", 400, 366, -1},
      {"above the row", 300, 355, -1},
  };
  // The summary is shown on its own here, so its pictures are loaded before the cases and released
  // after them.
  hitTheTarget->LoadGameImages();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int frames = 0;
    onFlip = [&](int frame) {
      ++frames;
      // The pointer move is scheduled after the third flip and the click after the fifth; the Exit
      // move and click after flips 12 and 14 close the cases that answer nothing.
      if (frames == 3) pf::headless::script().at(frame + 1).move(c.x, c.y);
      if (frames == 5) pf::headless::script().at(frame + 1).click(1);
      // A press that answers nothing, then the way out.
      if (frames == 12) pf::headless::script().at(frame + 1).move(460, 366);
      if (frames == 14) pf::headless::script().at(frame + 1).click(1);
    };
    const int answer = hitTheTarget->ShowGunSummary(1200, 80, 1200, 1, 0);
    // A press that answers nothing leaves the summary open until the scripted Exit, so those cases
    // expect 1 and fourteen flips.
    EXPECT_EQ(answer, c.answer == -1 ? 1 : c.answer);
    // A press is read right after the flip of the frame it came in.
    EXPECT_EQ(frames, c.answer == -1 ? 14 : 5);
    // Cleared so no later flip runs a callback holding this case's locals.
    onFlip = nullptr;
  }
  hitTheTarget->ReleaseGameImages();
}

TEST_F(GunGame, HeldFireShootsEvery200MillisecondsAndKeepsFiftyEggsOnScreen) {
  // The pointer on the rings; the button pressed at the third frame and held.
  int frames = 0;
  int firstShotFrame = -1;
  std::vector<int> shotFrames;
  int lastThrown = 0;
  bool fadingChecked = false;
  onFlip = [&](int frame) {
    ++frames;
    if (frames == 1) pf::headless::script().at(frame + 1).move(412, 268);
    if (frames == 2) pf::headless::script().at(frame + 1).press(1);
    const int thrown = hitTheTarget->thrown;
    // A change in thrown marks a shot, recorded as the flip count it showed at.
    if (thrown != lastThrown) {
      shotFrames.push_back(frames);
      if (firstShotFrame < 0) firstShotFrame = frames;
      lastThrown = thrown;
    }
    // Checked once at fifty: the first egg fades and the second does not yet; at 51 the second
    // fades, so the oldest egg goes first.
    if (thrown == 50 && !fadingChecked) {
      fadingChecked = true;
      EXPECT_EQ(hitTheTarget->eggs[0]->fading, 1) << "the fiftieth shot fades the first egg";
      EXPECT_EQ(hitTheTarget->eggs[1]->fading, 0);
    }
    if (thrown == 51) {
      EXPECT_EQ(hitTheTarget->eggs[1]->fading, 1);
      // Key 27 is Escape, ending the round once the 51st shot has been checked.
      pf::headless::script().at(frame + 1).tap(27);
    }
  };
  // Runs the whole round in its own frame loop; it returns only when the game ends, driven by the
  // scripted flips.
  hitTheTarget->PlayZivodudGun();
  // The press is scheduled after flip 2, so a shot at flip 3 means no delay before the first.
  EXPECT_EQ(firstShotFrame, 3) << "the first shot comes with the press";
  ASSERT_GE(shotFrames.size(), 51u);
  for (size_t i = 1; i < shotFrames.size(); ++i) {
    // 200 ms at 16 or 17 ms a frame: every thirteenth frame.
    EXPECT_EQ(shotFrames[i] - shotFrames[i - 1], 13) << "shot " << i;
  }
  // Checked after the round has returned, so the game has already let go of its eggs and board
  // picture.
  EXPECT_TRUE(hitTheTarget->eggs.empty()) << "the eggs go with the game";
  EXPECT_EQ(hitTheTarget->board.image, nullptr);
}

TEST_F(GunGame, ARoundToItsSummaryFiresNothingAfterTheCountdownAndSavesTheBest) {
  // A short countdown; the button held through it and after it.
  int frames = 0;
  int thrownAtEnd = -1;
  int thrownAtSummary = -1;
  int summaryFrames = 0;
  onFlip = [&](int frame) {
    ++frames;
    if (frames == 1) {
      // Two seconds keeps the round short; the button goes down on the rings at the next frame and
      // stays held.
      hitTheTarget->timer.seconds = 2;
      pf::headless::script().at(frame + 1).move(412, 268).press(1);
    }
    // Taken at the first flip after the countdown, to compare with the count once the summary
    // opens.
    if (thrownAtEnd < 0 && hitTheTarget->timer.IsOver()) thrownAtEnd = hitTheTarget->thrown;
    // The countdown over, a saved personal best and 350 eggs together are taken as the summary
    // being up.
    if (hitTheTarget->eggs.size() == 350 && hitTheTarget->timer.IsOver() && profile->mgPunktowMax > 0) {
      // The summary is open: leave it by Exit.
      ++summaryFrames;
      if (summaryFrames == 1) thrownAtSummary = hitTheTarget->thrown;
      // Released before the pointer moves to Exit, so the press two frames later is a fresh one.
      if (summaryFrames == 2) pf::headless::script().at(frame + 1).release(1).move(460, 366);
      if (summaryFrames == 4) pf::headless::script().at(frame + 1).press(1);
    }
  };
  hitTheTarget->PlayZivodudGun();
  EXPECT_GT(thrownAtEnd, 5);
  EXPECT_EQ(thrownAtSummary, thrownAtEnd) << "held through the last three seconds, the gun fired nothing";
  EXPECT_GT(frames, 120 + 180) << "two seconds of countdown, three more for the eggs in the air";
  // Each egg can bring at most 100, so the total is bounded by the eggs thrown.
  EXPECT_LE(score->total, 100 * thrownAtEnd);
  EXPECT_GT(score->total, 0) << "held on the bullseye, rings were hit";
  // Both bests started at 0, so the round's total becomes each of them.
  EXPECT_EQ(profile->mgPunktowMax, score->total);
  EXPECT_EQ(highScores->mgBestScore, score->total);
  EXPECT_EQ(highScores->mgBestName, u"Ada");
  EXPECT_NE(game.read_file("data/hiscores.dat"), "");
}

// Escape does nothing on the summary; pressed there, it must not end the new game that
// "New game" starts right after.
TEST_F(GunGame, NewGameAfterAnEscapeOnTheSummaryIsPlayed) {
  int frames = 0;
  int summaryFrames = 0;
  int newGameFrames = 0;
  onFlip = [&](int frame) {
    ++frames;
    if (frames == 1) {
      hitTheTarget->timer.seconds = 2;
      pf::headless::script().at(frame + 1).move(412, 268).press(1);
    }
    // Nonzero from IsOver is taken as the countdown having ended.
    const bool over = hitTheTarget->timer.IsOver() != 0;
    if (over && hitTheTarget->eggs.size() == 350 && profile->mgPunktowMax > 0) {
      ++summaryFrames;
      // Escape on the summary's second frame, then the pointer on New game and a click on its
      // sixth frame.
      if (summaryFrames == 2) pf::headless::script().at(frame + 1).release(1).tap(27);
      if (summaryFrames == 4) pf::headless::script().at(frame + 1).move(300, 366);
      if (summaryFrames == 6) pf::headless::script().at(frame + 1).click(1);
    }
    // Frames with the timer running after the summary was seen belong to the new game; reaching
    // exactly 30 shows the earlier Escape did not end it.
    if (!over && summaryFrames > 0 && ++newGameFrames == 30) pf::headless::script().at(frame + 1).tap(27);
  };
  hitTheTarget->PlayZivodudGun();
  EXPECT_GT(summaryFrames, 5);
  EXPECT_EQ(newGameFrames, 30) << "the new game runs until its own Escape";
}

TEST_F(GunGame, EscapeLeavesWithoutABest) {
  int frames = 0;
  onFlip = [&](int frame) {
    ++frames;
    if (frames == 1) pf::headless::script().at(frame + 1).move(412, 268).press(1);
    // Escape is scheduled after flip 200, mid-round with the button held.
    if (frames == 200) pf::headless::script().at(frame + 1).tap(27);
  };
  hitTheTarget->PlayZivodudGun();
  // The round ends at the Escape, before any summary.
  EXPECT_EQ(frames, 200);
  EXPECT_GT(score->total, 0) << "the total keeps the game's points";
  // Leaving by Escape saves nothing: both bests stay 0 and the high-score file is never written.
  EXPECT_EQ(profile->mgPunktowMax, 0);
  EXPECT_EQ(highScores->mgBestScore, 0);
  EXPECT_EQ(game.read_file("data/hiscores.dat"), "");
}

}  // namespace

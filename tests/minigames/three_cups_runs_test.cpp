// The three cups played round by round: the career's row per day, its rounds and the
// play-more question, its quit rules and the game ended for want of money; the free
// game's boxes, points and ways out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>
#include "app/roles.h"
#include "support/headless_game.h"
#include "platform/headless.h"
#include "platform/input.h"

namespace {

constexpr int kKey1 = 49;
constexpr int kKeyEscape = 27;
constexpr int kKeyY = 89;
constexpr int kKeyN = 78;

// The cups object with a note of the phase each frame belongs to: every phase's frame
// calls one method that no other phase calls.
class PhaseSpy : public TThreeCups {
 public:
  int StakeDialog(int free) override {
    phase = "stake";
    return TThreeCups::StakeDialog(free);
  }
  void LiftCup(int cup) override {
    if (cup == -1) phase = "show";
    TThreeCups::LiftCup(cup);
  }
  void SwapStep() override {
    phase = "shuffle";
    if (shuffleStart.empty()) shuffleStart.push_back({speed, swapsLeft});
    TThreeCups::SwapStep();
  }
  void PickInput() override {
    phase = "pick";
    TThreeCups::PickInput();
  }
  void DrawBanner() override {
    phase = "reveal";
    TThreeCups::DrawBanner();
  }
  void AskPlayMore() override {
    phase = "more";
    TThreeCups::AskPlayMore();
  }
  void NewRound(int keep) override {
    TThreeCups::NewRound(keep);
    shuffleStart.clear();
  }

  std::string phase;   // of the frame being drawn; "" for a frame of none of these
  struct Start {
    int speed, swaps;
  };
  std::vector<Start> shuffleStart;   // speed and swaps left as this round's shuffle began
};

// What the scripted player sees at a flip: the phase of the frame just drawn, and
// whether that frame was the phase's first.
struct Seen {
  std::string phase;
  int frame;
  bool first;
};

class ThreeCupsRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!game.has_assets()) GTEST_SKIP() << "the built pictures and sounds are missing";
    saved = threeCups;
    threeCups = &spy;
    spy.LoadSounds();
    // Quick rounds: the shuffle is a few frames; the lifts keep their own pace.
    for (TDaneDoKubkow& row : spy.rows) {
      row.minSpeed = row.maxSpeed = 90;
      row.baseSwaps = 0;
    }
    menuButton->clicked = 0;
    // At every flip the player looks at the phase just drawn and queues the next
    // frame's input; the log keeps one entry per run of frames of one phase.
    pf::headless::on_flip([this](int frame) {
      const std::string phase = spy.phase;
      spy.phase.clear();
      const bool first = phases.empty() || phases.back() != phase;
      if (first) phases.push_back(phase);
      lastFrame = frame;
      if (!player) return;
      // Only frames with input get an entry: the script is walked from its start at
      // every input query.
      pf::headless::FrameEvents next;
      player({phase, frame, first}, next);
      if (next.events.empty()) return;
      auto& events = pf::headless::script().at(frame + 1).events;
      events.insert(events.end(), next.events.begin(), next.events.end());
    });
  }
  void TearDown() override {
    if (saved) threeCups = saved;
    spy.StopSounds();
  }
  // The phases logged, joined by spaces, without the frames of no phase.
  std::string Phases() const {
    std::string out;
    for (const std::string& p : phases) {
      if (p.empty()) continue;
      out += (out.empty() ? "" : " ") + p;
    }
    return out;
  }
  // How many runs of frames of a phase the log holds.
  int Count(const std::string& phase) const {
    int n = 0;
    for (const std::string& p : phases) n += p == phase ? 1 : 0;
    return n;
  }
  int EggPlace() const {
    for (int place = 0; place < 3; ++place) {
      if (spy.cups[spy.CupAtPlace(place)].hasEgg) return place;
    }
    return -1;
  }

  test::HeadlessGame game{test::kLoaded, test::kRealAssets, [] {
                            pf::headless::Config cfg;
                            cfg.max_frames = 8000;   // a run that never ends fails the test
                            return cfg;
                          }()};
  PhaseSpy spy;
  TThreeCups* saved = nullptr;
  std::vector<std::string> phases;
  int lastFrame = -1;   // the last frame flipped
  std::function<void(const Seen&, pf::headless::FrameEvents&)> player;
};

const char* const kRound = "stake show shuffle pick reveal";

std::string Rounds(std::initializer_list<const char*> parts) {
  std::string out;
  for (const char* p : parts) {
    if (!out.empty()) out += ' ';
    out += p;
  }
  return out;
}

}  // namespace

TEST(ThreeCupsCareerRow, TwoDaysARowFromDayFive) {
  struct Case {
    int day, row, rounds;
  };
  const Case cases[] = {
      {3, 0, 3}, {5, 0, 3}, {7, 1, 3}, {9, 2, 4}, {19, 7, 5}, {23, 9, 9}, {39, 17, 9}, {0, 0, 3}, {41, 18, 9},
  };
  TThreeCups cups;
  for (const Case& c : cases) {
    SCOPED_TRACE("day " + std::to_string(c.day));
    EXPECT_EQ(CareerCupsRow(c.day), c.row);
    cups.currentRow = CareerCupsRow(c.day);
    EXPECT_EQ(cups.Row().rounds, c.rounds);
  }
}

TEST_F(ThreeCupsRuns, CareerAsksToPlayMoreWhileMoreThanOneRoundIsLeft) {
  struct Case {
    const char* name;
    int noFromRound;   // the round whose question is answered no; 0 never
    std::string phases;
    int stakes;
  };
  const Case cases[] = {
      {"yes twice: three rounds, no question after the last", 0,
       Rounds({kRound, "more", kRound, "more", kRound}), 3},
      {"no after the first round ends the game", 1, Rounds({kRound, "more"}), 1},
      {"no after the second round", 2, Rounds({kRound, "more", kRound, "more"}), 2},
  };
  careerProgress->day = 3;   // row 0: three rounds, 50 at 2x
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    phases.clear();
    score->money = 1000;
    score->pointsToGain = 0;
    int round = 0;
    player = [&](const Seen& seen, pf::headless::FrameEvents& next) {
      if (!seen.first) return;
      if (seen.phase == "stake") next.tap(kKey1);
      if (seen.phase == "pick") next.tap(kKey1 + 1);
      if (seen.phase == "reveal") round = score->pointsToGain / 100;
      // The last question is left unanswered: the game must not wait for it.
      if (seen.phase == "more" && round < 3) next.tap(round == c.noFromRound ? kKeyN : kKeyY);
    };
    EXPECT_EQ(RunCareerCups(), 0);
    EXPECT_EQ(Phases(), c.phases);
    EXPECT_EQ(score->pointsToGain, 100 * c.stakes) << "each stake adds its pot";
    EXPECT_EQ(menuButton->clicked, 0);
  }
}

// A key pressed while the cups are still being lifted is not an answer to the question
// that comes after them: the question waits for a key pressed once it shows.
TEST_F(ThreeCupsRuns, CareerQuestionIsNotAnsweredByAKeyPressedBeforeItShows) {
  struct Case {
    const char* name;
    int earlyKey;   // tapped in the first frame of the first round's reveal
  };
  const Case cases[] = {{"N", kKeyN}, {"1", kKey1}, {"Y", kKeyY}, {"2", kKey1 + 1}};
  careerProgress->day = 3;   // row 0: three rounds
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    phases.clear();
    score->money = 1000;
    score->pointsToGain = 0;
    int questions = 0;
    int questionFrames = 0;
    player = [&](const Seen& seen, pf::headless::FrameEvents& next) {
      if (seen.phase == "more") ++questionFrames;
      if (!seen.first) return;
      if (seen.phase == "stake") next.tap(kKey1);
      if (seen.phase == "pick") next.tap(kKey1 + 1);
      if (seen.phase == "reveal" && questions == 0) next.tap(c.earlyKey);
      // Yes to the first question, no to the second: two rounds in all.
      if (seen.phase == "more") next.tap(++questions == 1 ? kKeyY : kKeyN);
    };
    RunCareerCups();
    EXPECT_EQ(Phases(), Rounds({kRound, "more", kRound, "more"}));
    EXPECT_EQ(score->pointsToGain, 200) << "two stakes";
    EXPECT_EQ(questionFrames, 4) << "each question stands until the frame after its first";
  }
}

TEST_F(ThreeCupsRuns, CareerWinPaysTheStakeTimesTheMultiplier) {
  struct Case {
    const char* name;
    bool hit;
    int money, total;
  };
  // Row 0's lowest stake, 50 at 2x, from 1000 money and 300 points.
  const Case cases[] = {{"win", true, 1050, 400}, {"miss", false, 950, 300}};
  careerProgress->day = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    score->money = 1000;
    score->total = 300;
    player = [&](const Seen& seen, pf::headless::FrameEvents& next) {
      if (!seen.first) return;
      if (seen.phase == "stake") next.tap(kKey1);
      if (seen.phase == "pick") next.tap(kKey1 + (c.hit ? EggPlace() : (EggPlace() + 1) % 3));
      if (seen.phase == "more") next.tap(kKeyN);
    };
    RunCareerCups();
    EXPECT_EQ(score->money, c.money);
    EXPECT_EQ(score->total, c.total);
  }
}

TEST_F(ThreeCupsRuns, CareerQuitsOnEscapeOnlyInTheStakeAndPickPhases) {
  struct Case {
    const char* name;
    std::string escapeIn;   // Escape is held down through every frame of this phase
    std::string phases;
    int clicked;
    int money;              // from 1000; a stake taken stays taken
  };
  const Case cases[] = {
      {"stake", "stake", "stake", 1, 1000},
      {"show", "show", Rounds({kRound, "more"}), 0, 950},
      {"shuffle", "shuffle", Rounds({kRound, "more"}), 0, 950},
      {"pick", "pick", "stake show shuffle pick", 1, 950},
      {"reveal", "reveal", Rounds({kRound, "more"}), 0, 950},
  };
  careerProgress->day = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    phases.clear();
    menuButton->clicked = 0;
    score->money = 1000;
    player = [&](const Seen& seen, pf::headless::FrameEvents& next) {
      if (seen.phase == c.escapeIn) next.tap(kKeyEscape);
      if (!seen.first || seen.phase == c.escapeIn) return;
      if (seen.phase == "stake") next.tap(kKey1);
      // The wrong cup: the money shows only the stake.
      if (seen.phase == "pick") next.tap(kKey1 + (EggPlace() + 1) % 3);
      if (seen.phase == "more") next.tap(kKeyN);
    };
    RunCareerCups();
    EXPECT_EQ(Phases(), c.phases);
    EXPECT_EQ(menuButton->clicked, c.clicked);
    EXPECT_EQ(score->money, c.money);
  }
}

TEST_F(ThreeCupsRuns, CareerEndsAfterThePhaseInWhichTheMenuButtonIsPressed) {
  careerProgress->day = 3;
  score->money = 1000;
  bool pressed = false;
  player = [&](const Seen& seen, pf::headless::FrameEvents& next) {
    if (seen.phase == "stake" && seen.first) next.tap(kKey1);
    if (seen.phase == "show" && !pressed) {
      next.move(50, 566).press(1);
      pressed = true;
    }
  };
  RunCareerCups();
  EXPECT_EQ(Phases(), "stake show") << "the show runs to its end, then the game ends";
  EXPECT_EQ(menuButton->clicked, 1);
  EXPECT_EQ(score->money, 950);
}

TEST_F(ThreeCupsRuns, CareerWithoutMoneyForTheLowestStakeEndsWithoutTheQuitRequest) {
  struct Case {
    const char* name;
    int day, money;
    std::string phases;
    int moneyAfter;
  };
  // Row 0's lowest stake is 50, row 12's (day 29) 500.
  const Case cases[] = {
      {"not enough for the first round", 3, 49, "", 49},
      {"negative money", 3, -200, "", -200},
      {"a higher row's lowest stake", 29, 499, "", 499},
      {"enough for one round only", 3, 50, Rounds({kRound, "more"}), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    phases.clear();
    menuButton->clicked = 0;
    careerProgress->day = c.day;
    score->money = c.money;
    int lineFrames = 0;
    int lastLineFrame = -1;
    player = [&](const Seen& seen, pf::headless::FrameEvents& next) {
      if (seen.first && seen.phase == "stake") next.tap(kKey1);
      if (seen.first && seen.phase == "pick") next.tap(kKey1 + (EggPlace() + 1) % 3);
      if (seen.first && seen.phase == "more") next.tap(kKeyY);
      // The line over the table: white letters in the band above the cups.
      if (seen.phase.empty() && test::count_canvas_pixels(250, 195, 300, 30, {255, 255, 255, 255}, 8) > 50) {
        ++lineFrames;
        lastLineFrame = seen.frame;
      }
    };
    const int start = pf::headless::frame();
    EXPECT_EQ(RunCareerCups(), 0);
    EXPECT_EQ(Phases(), c.phases);
    EXPECT_EQ(menuButton->clicked, 0) << "the career goes on";
    EXPECT_EQ(score->money, c.moneyAfter);
    EXPECT_EQ(lineFrames, 150) << "\"Not enough money to play\" for two and a half seconds";
    EXPECT_EQ(lastLineFrame, lastFrame) << "the line is the game's last frame";
    EXPECT_GT(pf::headless::frame() - start, 149);
  }
}

TEST_F(ThreeCupsRuns, FreeGameBoxesSetCostSpeedAndSwaps) {
  struct Case {
    int box;
    bool hit;
    int cost;
    int minSpeed, maxSpeed, minSwaps, maxSwaps;
  };
  const Case cases[] = {
      {1, true, 50, 6, 9, 10, 12},
      {2, false, 100, 11, 14, 13, 15},
      {3, true, 250, 17, 20, 16, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("box " + std::to_string(c.box) + (c.hit ? ", hit" : ", miss"));
    phases.clear();
    player = [&](const Seen& seen, pf::headless::FrameEvents& next) {
      if (!seen.first) return;
      if (seen.phase == "stake") next.tap(kKey1 + c.box - 1);
      if (seen.phase == "pick") next.tap(kKey1 + (c.hit ? EggPlace() : (EggPlace() + 2) % 3));
      if (seen.phase.empty()) next.tap(kKeyEscape);   // after the round: leave
    };
    EXPECT_EQ(RunFreeCups(), 0);
    EXPECT_EQ(Phases(), kRound);
    EXPECT_EQ(score->total, 500 - c.cost + (c.hit ? 2 * c.cost : 0));
    EXPECT_EQ(score->money, 0);
    ASSERT_EQ(spy.shuffleStart.size(), 1u);
    EXPECT_GE(spy.shuffleStart[0].speed, c.minSpeed);
    EXPECT_LE(spy.shuffleStart[0].speed, c.maxSpeed);
    EXPECT_GE(spy.shuffleStart[0].swaps, c.minSwaps);
    EXPECT_LE(spy.shuffleStart[0].swaps, c.maxSwaps);
    EXPECT_EQ(menuButton->clicked, 0) << "Escape leaves without the quit request";
  }
}

TEST_F(ThreeCupsRuns, FreeGamePointsFallBelowZeroAndEveryBoxStaysOffered) {
  player = [&](const Seen& seen, pf::headless::FrameEvents& next) {
    // The fastest box four times, each time the wrong cup; Escape at the fifth stake.
    if (!seen.first) return;
    if (seen.phase == "stake") next.tap(Count("stake") <= 4 ? kKey1 + 2 : kKeyEscape);
    if (seen.phase == "pick") next.tap(kKey1 + (EggPlace() + 1) % 3);
    if (seen.phase.empty()) next.click(1);   // "Click mouse to continue"
  };
  RunFreeCups();
  EXPECT_EQ(Count("pick"), 4);
  EXPECT_EQ(Count("stake"), 5);
  EXPECT_EQ(score->total, 500 - 4 * 250);
  EXPECT_EQ(menuButton->clicked, 0);
}

TEST_F(ThreeCupsRuns, FreeGameIgnoresEscapeDuringTheShuffleAndLeavesByTheMenuButton) {
  int continueFrames = 0;
  player = [&](const Seen& seen, pf::headless::FrameEvents& next) {
    if (seen.phase == "shuffle") next.tap(kKeyEscape);
    if (seen.first && seen.phase == "stake") next.tap(kKey1);
    if (seen.first && seen.phase == "pick") next.tap(kKey1);
    // "Click mouse to continue": the pointer goes to the menu button, then presses it.
    if (seen.phase.empty() && ++continueFrames == 1) next.move(50, 566);
    if (seen.phase.empty() && continueFrames == 5) next.press(1);
  };
  menuButton->clicked = 1;   // left over from an earlier screen: cleared at the start
  RunFreeCups();
  EXPECT_EQ(Phases(), kRound);
  EXPECT_EQ(menuButton->clicked, 1) << "left through the menu button";
}

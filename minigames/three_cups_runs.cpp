#include "minigames/three_cups_runs.h"

#include <algorithm>
#include "common/close_request.h"
#include "common/fonts.h"
#include "common/menu_button.h"
#include "common/text_drawing.h"
#include "game/career_progress.h"
#include "game/score.h"
#include "minigames/three_cups.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "platform/runtime.h"

namespace {

constexpr int kKeyEscape = pf::VK_ESCAPE;
constexpr int kFreeStartPoints = 500;
constexpr int kNoMoneyFrames = 150;   // the "not enough money" line stays 2.5 s

// The free game's boxes, slow to fast: speed and swaps of the round (speed drawn
// first). The box's cost is its stake, 50, 100 or 250 points.
struct FreeSpeed {
  int minSpeed, maxSpeed;
  int minSwaps, maxSwaps;
};
const FreeSpeed kFreeSpeeds[TThreeCups::kBoxes] = {
    { 6,  9, 10, 12},
    {11, 14, 13, 15},
    {17, 20, 16, 18},
};

// One phase of a round, a screen loop of its own: each frame runs `frame` (drawing
// and input), flips, ends the program on a close request, then asks `over`.
template <class Frame, class Over>
void RunPhase(Frame frame, Over over) {
  for (;;) {
    frame();
    pf::flip_frame(-1);
    EndOnCloseRequest();
    if (over()) return;
  }
}

void DrawScene(TThreeCups& cups) {
  cups.DrawTable();
  cups.DrawScoreAndMoney();
  cups.DrawEgg();
  cups.DrawCups();
}

void UpdateAndDrawMenuButton() {
  menuButton->Update();
  menuButton->Draw();
}

void StartRound(TThreeCups& cups, int keep) {
  cups.NewRound(keep);
  cups.HideEgg();
  cups.swapCupA = 0;   // every round's first swap is cups 0 and 1
  cups.swapCupB = 1;
  menuButton->Place(1);
  pf::flush_keys();
}

// A white shadowed line in the large font, untransformed and opaque whatever the
// pictures before it left (the menu button leaves its own alpha).
void DrawLine(const pf::Text& text, int x, int y, int align) {
  pf::set_transform(0, 1, 1);
  pf::set_alpha(1);
  DrawShadowText(text, x, y, font24, align, 255, 255, 255);
}

// The career's money no longer covers the row's lowest stake: a short line says so and
// the game ends as if played, so that the career goes on to the next day and the shop.
// Ending it through the quit request instead would bring the player back to this same
// game, with this same money, at every "Continue".
void ShowNotEnoughMoney(TThreeCups& cups) {
  int frames = 0;
  pf::flush_mouse();
  RunPhase(
      [&] {
        DrawScene(cups);
        DrawLine(u"Not enough money to play", 400, 200, ALIGN_CENTRE);
        cups.DrawCursor();
      },
      [&] { return ++frames >= kNoMoneyFrames || pf::mouse_hit(1) > 0; });
}

// The phases of a round that both games share, each a screen loop of its own, played by
// the game's rules. The career reads Escape only while staking and picking, as the quit
// request, and lets the show, the shuffle and the reveal run to their end. The free game
// reads Escape in every phase but the shuffle, as its own leave, cuts any phase short
// once leaving or the menu button was pressed, and shows its speed. Each phase returns
// whether the game goes on.
class CupsRound {
 public:
  CupsRound(TThreeCups& cups, bool free) : cups_(cups), free_(free) {}

  // The menu button's quit request, or the free game's Escape.
  bool Ends() const { return menuButton->clicked != 0 || leave_ != 0; }

  // Sets stake: the chosen box's (in the career taken from the money).
  bool Stake() {
    RunPhase(
        [&] {
          DrawScene(cups_);
          stake = cups_.StakeDialog(free_ ? 1 : 0);
          UpdateAndDrawMenuButton();
          cups_.DrawCursor();
        },
        [&] {
          ReadEscape();
          return cups_.answer != -1 || Ends();
        });
    return !Ends();
  }

  // The egg's cup goes up and back down.
  bool Show() {
    RunPhase(
        [&] {
          DrawScene(cups_);
          cups_.LiftCup(-1);
          DrawSpeed();
          UpdateAndDrawMenuButton();
        },
        [&] {
          const bool cut = CutShort();
          return cups_.liftDone != 0 || cut;
        });
    return !Ends();
  }

  // Escape is not read while the cups move; the flush before the pick drops it.
  bool Shuffle() {
    cups_.PlayShuffleSound();
    RunPhase(
        [&] {
          cups_.DrawTable();
          cups_.DrawScoreAndMoney();
          cups_.SwapStep();
          cups_.DrawCups();
          cups_.NextSwap();
          DrawSpeed();
          UpdateAndDrawMenuButton();
        },
        [&] { return cups_.swapsLeft < 0 || (free_ && Ends()); });
    return !Ends();
  }

  bool Pick() {
    // The cups sit at rest in their new places, the egg's cup back on the table.
    for (TKubek& cup : cups_.cups) cup.lift = 0;
    cups_.ResetPick();
    pf::mouse_hit(1);
    pf::flush_keys();
    RunPhase(
        [&] {
          cups_.DrawTable();
          cups_.DrawScoreAndMoney();
          cups_.DrawCups();
          cups_.DrawPickHint();
          cups_.PickInput();
          DrawSpeed();
          UpdateAndDrawMenuButton();
          cups_.DrawCursor();
        },
        [&] {
          ReadEscape();
          return cups_.picked != 0 || Ends();
        });
    return !Ends();
  }

  // Under the result banner the picked cup goes up, then all three do.
  bool Reveal() {
    cups_.liftDone = 0;
    cups_.ResetBanner();
    RunPhase([&] { RevealFrame(false); },
             [&] {
               const bool cut = CutShort();
               return cups_.liftDone != 0 || cut;
             });
    if (Ends()) return false;
    RunPhase([&] { RevealFrame(true); },
             [&] {
               const bool cut = CutShort();
               return cups_.AllLifted() != 0 || cut;
             });
    return !Ends();
  }

  // Escape: the career's quit request, the free game's leave.
  void ReadEscape() {
    if (pf::key_hit(kKeyEscape) == 0) return;
    if (free_) leave_ = 1;
    else menuButton->clicked = 1;
  }

  int stake = 0;

 private:
  // After a frame of a phase that the career lets run to its end.
  bool CutShort() {
    if (!free_) return false;
    ReadEscape();
    return Ends();
  }
  void DrawSpeed() {
    if (free_) DrawLine(u"Speed: " + pf::int_to_text(cups_.speed - 5), 20, 10, ALIGN_LEFT);
  }
  void RevealFrame(bool openAll) {
    DrawScene(cups_);
    if (openAll) {
      for (int c = 0; c < TThreeCups::kCups; ++c) cups_.LiftCup(c);
    } else {
      cups_.LiftCup(cups_.hoveredCup);
    }
    cups_.DrawBanner();
    UpdateAndDrawMenuButton();
    cups_.DrawCursor();
  }

  TThreeCups& cups_;
  bool free_;
  int leave_ = 0;
};

}  // namespace

int CareerCupsRow(int day) { return std::clamp(day / 2 - 2, 0, TThreeCups::kRows - 1); }

int RunCareerCups() {
  TThreeCups& cups = *threeCups;
  cups.PlayMusic();
  cups.LoadImages();
  pf::mouse_hit(1);
  cups.currentRow = CareerCupsRow(careerProgress->day);
  int roundsLeft = cups.Row().rounds;
  CupsRound round(cups, false);

  for (;;) {
    StartRound(cups, 0);
    if (score->money < cups.stakes[cups.StakeBase()]) {
      ShowNotEnoughMoney(cups);
      break;
    }
    if (!round.Stake() || !round.Show() || !round.Shuffle() || !round.Pick()) break;
    cups.Resolve();   // the payout and its sound come with the reveal's first frame
    if (!round.Reveal()) break;

    // The question answers to keys: one pressed while the cups were still rising (a
    // second "1" or "2" after the pick) must not answer it before it is seen.
    pf::mouse_hit(1);
    pf::flush_keys();
    if (roundsLeft > 1) {
      RunPhase(
          [&] {
            DrawScene(cups);
            cups.AskPlayMore();
            UpdateAndDrawMenuButton();
            cups.DrawCursor();
          },
          [&] { return cups.answer != -1; });
      if (round.Ends()) break;
    }
    roundsLeft -= 1;
    // Without the question (last round) the answer may still be the stake box's; the
    // rounds are over then anyway.
    if (cups.answer == 1 || roundsLeft == 0) break;
  }

  cups.UnloadImages();
  cups.StopSounds();
  pf::flush_keys();
  pf::flush_mouse();
  return 0;
}

int RunFreeCups() {
  TThreeCups& cups = *threeCups;
  menuButton->clicked = 0;
  cups.PlayMusic();
  cups.LoadImages();
  score->ResetAll();
  score->total = kFreeStartPoints;
  pf::mouse_hit(1);
  CupsRound round(cups, true);

  for (;;) {
    StartRound(cups, 1);   // speed and swaps come from the box chosen below
    pf::flush_mouse();
    if (!round.Stake()) break;

    // Points are not checked: the total may fall below 0 and every box stays offered.
    score->total -= round.stake;
    const FreeSpeed& box = kFreeSpeeds[std::clamp(cups.answer - 1, 0, TThreeCups::kBoxes - 1)];
    cups.speed = pf::random_int(box.minSpeed, box.maxSpeed);
    cups.swapsLeft = pf::random_int(box.minSwaps, box.maxSwaps);

    if (!round.Show() || !round.Shuffle() || !round.Pick()) break;
    cups.ResolveFree(round.stake);
    if (!round.Reveal()) break;

    pf::flush_keys();
    pf::flush_mouse();
    RunPhase(
        [&] {
          DrawScene(cups);
          UpdateAndDrawMenuButton();
          DrawLine(u"Click mouse to continue", 400, 550, ALIGN_CENTRE);
          cups.DrawCursor();
        },
        [&] {
          round.ReadEscape();
          // A click on the menu button is the button's: it must leave the game, not
          // start another round whose first flush would lose the press.
          const bool clicked = pf::mouse_hit(1) > 0 && menuButton->hovered == 0;
          return clicked || round.Ends();
        });
    if (round.Ends()) break;
  }

  pf::flush_keys();
  cups.UnloadImages();
  cups.StopSounds();
  return 0;
}

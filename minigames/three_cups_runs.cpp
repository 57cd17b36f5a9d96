#include "minigames/three_cups_runs.h"

#include <algorithm>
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
    if (pf::close_requested()) pf::end_program();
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

void ShowFrame(TThreeCups& cups) {
  DrawScene(cups);
  cups.LiftCup(-1);
}

void ShuffleFrame(TThreeCups& cups) {
  cups.DrawTable();
  cups.DrawScoreAndMoney();
  cups.SwapStep();
  cups.DrawCups();
  cups.NextSwap();
}

void PickFrame(TThreeCups& cups) {
  cups.DrawTable();
  cups.DrawScoreAndMoney();
  cups.DrawCups();
  cups.DrawPickHint();
  cups.PickInput();
}

// The picked cup goes up (the reveal), or all three do (open all), under the banner.
void RevealFrame(TThreeCups& cups, bool openAll) {
  DrawScene(cups);
  if (openAll) {
    for (int c = 0; c < TThreeCups::kCups; ++c) cups.LiftCup(c);
  } else {
    cups.LiftCup(cups.hoveredCup);
  }
  cups.DrawBanner();
  UpdateAndDrawMenuButton();
  cups.DrawCursor();
}

// Before the pick, the cups sit as they were left at rest: the shuffle has put them in
// their new places, and the egg's cup is back on the table.
void PrepareThePick(TThreeCups& cups) {
  for (TKubek& cup : cups.cups) cup.lift = 0;
  cups.ResetPick();
  pf::mouse_hit(1);
  pf::flush_keys();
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

void DrawSpeed(const TThreeCups& cups) { DrawLine(u"Speed: " + pf::int_to_text(cups.speed - 5), 20, 10, ALIGN_LEFT); }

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

}  // namespace

int CareerCupsRow(int day) { return std::clamp(day / 2 - 2, 0, TThreeCups::kRows - 1); }

int RunCareerCups() {
  TThreeCups& cups = *threeCups;
  cups.PlayMusic();
  cups.LoadImages();
  pf::mouse_hit(1);
  cups.currentRow = CareerCupsRow(careerProgress->day);
  int roundsLeft = cups.Row().rounds;
  auto quit = [] { return menuButton->clicked != 0; };
  auto escapeQuits = [] {
    if (pf::key_hit(kKeyEscape)) menuButton->clicked = 1;
  };

  for (;;) {
    StartRound(cups, 0);
    if (score->money < cups.stakes[cups.StakeBase()]) {
      ShowNotEnoughMoney(cups);
      break;
    }

    RunPhase(
        [&] {
          DrawScene(cups);
          cups.StakeDialog(0);
          UpdateAndDrawMenuButton();
          cups.DrawCursor();
        },
        [&] {
          escapeQuits();
          return cups.answer != -1 || quit();
        });
    if (quit()) break;

    RunPhase(
        [&] {
          ShowFrame(cups);
          UpdateAndDrawMenuButton();
        },
        [&] { return cups.liftDone != 0; });
    if (quit()) break;

    cups.PlayShuffleSound();
    RunPhase(
        [&] {
          ShuffleFrame(cups);
          UpdateAndDrawMenuButton();
        },
        [&] { return cups.swapsLeft < 0; });
    if (quit()) break;

    PrepareThePick(cups);
    RunPhase(
        [&] {
          PickFrame(cups);
          UpdateAndDrawMenuButton();
          cups.DrawCursor();
        },
        [&] {
          escapeQuits();
          return cups.picked != 0 || quit();
        });
    if (quit()) break;

    cups.liftDone = 0;
    cups.ResetBanner();
    cups.Resolve();
    RunPhase([&] { RevealFrame(cups, false); }, [&] { return cups.liftDone != 0; });
    if (quit()) break;
    RunPhase([&] { RevealFrame(cups, true); }, [&] { return cups.AllLifted() != 0; });
    if (quit()) break;

    pf::mouse_hit(1);
    if (roundsLeft > 1) {
      RunPhase(
          [&] {
            DrawScene(cups);
            cups.AskPlayMore();
            UpdateAndDrawMenuButton();
            cups.DrawCursor();
          },
          [&] { return cups.answer != -1; });
      if (quit()) break;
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
  int leave = 0;
  menuButton->clicked = 0;
  cups.PlayMusic();
  cups.LoadImages();
  score->ResetAll();
  score->total = kFreeStartPoints;
  pf::mouse_hit(1);
  auto ends = [&] { return leave != 0 || menuButton->clicked != 0; };
  auto escapeLeaves = [&] {
    if (pf::key_hit(kKeyEscape)) leave = 1;
  };

  for (;;) {
    StartRound(cups, 1);   // speed and swaps come from the box chosen below
    pf::flush_mouse();

    int cost = 0;
    RunPhase(
        [&] {
          DrawScene(cups);
          cost = cups.StakeDialog(1);
          UpdateAndDrawMenuButton();
          cups.DrawCursor();
        },
        [&] {
          escapeLeaves();
          return cups.answer != -1 || ends();
        });
    if (ends()) break;

    // Points are not checked: the total may fall below 0 and every box stays offered.
    score->total -= cost;
    const FreeSpeed& box = kFreeSpeeds[std::clamp(cups.answer - 1, 0, TThreeCups::kBoxes - 1)];
    cups.speed = pf::random_int(box.minSpeed, box.maxSpeed);
    cups.swapsLeft = pf::random_int(box.minSwaps, box.maxSwaps);

    RunPhase(
        [&] {
          ShowFrame(cups);
          DrawSpeed(cups);
          UpdateAndDrawMenuButton();
        },
        [&] {
          escapeLeaves();
          return cups.liftDone != 0 || ends();
        });
    if (ends()) break;

    // Esc is not read while the cups move; the flush before the pick drops it.
    cups.PlayShuffleSound();
    RunPhase(
        [&] {
          ShuffleFrame(cups);
          DrawSpeed(cups);
          UpdateAndDrawMenuButton();
        },
        [&] { return cups.swapsLeft < 0 || ends(); });
    if (ends()) break;

    PrepareThePick(cups);
    RunPhase(
        [&] {
          PickFrame(cups);
          DrawSpeed(cups);
          UpdateAndDrawMenuButton();
          cups.DrawCursor();
        },
        [&] {
          escapeLeaves();
          return cups.picked != 0 || ends();
        });
    if (ends()) break;

    cups.liftDone = 0;
    cups.ResetBanner();
    cups.ResolveFree(cost);
    RunPhase([&] { RevealFrame(cups, false); },
             [&] {
               escapeLeaves();
               return cups.liftDone != 0 || ends();
             });
    if (ends()) break;
    RunPhase([&] { RevealFrame(cups, true); },
             [&] {
               escapeLeaves();
               return cups.AllLifted() != 0 || ends();
             });
    if (ends()) break;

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
          escapeLeaves();
          // A click on the menu button is the button's: it must leave the game, not
          // start another round whose first flush would lose the press.
          const bool clicked = pf::mouse_hit(1) > 0 && menuButton->hovered == 0;
          return clicked || ends();
        });
    if (ends()) break;
  }

  pf::flush_keys();
  cups.UnloadImages();
  cups.StopSounds();
  return 0;
}

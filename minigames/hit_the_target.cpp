/*
 * Runs the career and free target games and the steps they share. Each frame reads one click and
 * hands it to TakeThrowClick, which moves phase from aim to strength to scattering and throws on
 * the third click. FlyEggs then lands and moves the eggs in the air, adds ten times each landing's
 * result to the shared score and to gameTotal, and sets clickBlocked so the next frame's click is
 * refused. A game calls LoadGameImages and AddEggs before its loop and EndGame after it; EndGame
 * clears the eggs and drops the pictures. The career game adds the buy-eggs question, the
 * great-shot banner that can push the board back, a summary with badges, and a pause menu whose
 * quit takes the game's points back.
 */
#include "minigames/hit_the_target.h"

#include "common/close_request.h"
#include "common/cloud_layer.h"
#include "common/cursor.h"
#include "common/fonts.h"
#include "common/text_drawing.h"
#include "game/career_progress.h"
#include "game/score.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "platform/runtime.h"
#include "platform/timebase.h"

THitTheTarget* hitTheTarget = nullptr;

namespace {

// How long the great-shot banner spins over the frozen game.
constexpr int kGreatShotMillis = 1000;
// How long the new-distance banner spins before the board moves back.
constexpr int kNewDistanceMillis = 2000;
constexpr int kBadgeAverage = 90;   // a badge needs more than this per egg thrown
// Badges stand 55 px apart while there are six or fewer. More than six share a 330 px row: ten
// badges stand 33 px apart.
constexpr int kPlainBadgeSpacing = 55;
constexpr int kBadgeRowWidth = 330;
constexpr int kBadgesInAPlainRow = 6;
// Centres of the "no" and "yes" pictures of the buy-eggs question; drawing and hit tests both use
// them.
constexpr int kNoX = 318, kYesX = 478, kAnswerY = 322;

// Each frame of these games is shown through here, so a close request is checked after every flip.
void FlipFrame() {
  pf::flip_frame(-1);
  EndOnCloseRequest();
}

// Board and texts of the summary and the pause menu are drawn at the board's alpha.
float RaiseAlpha(float alpha) {
  // Called once per frame, so the alpha goes from 0 to full in ten frames and then stays at 1.
  alpha += 0.1f;
  return alpha > 1 ? 1 : alpha;
}

// Loads into the slot only while it is empty and sets the handle to the middle; later calls return
// the same picture.
const pf::ImageRef& CentredPicture(pf::ImageRef& slot, const char16_t* path, int flags) {
  if (!slot) {
    slot = pf::load_image(path, flags);
    pf::mid_handle_image(slot);
  }
  return slot;
}

// A word of a menu is hit strictly inside its box, in the current font.
bool OverWord(const pf::Text& word, int x, int y, int px, int py) {
  return px > x && px < x + pf::text_width(word) && py > y && py < y + pf::text_height();
}

// A hovered word is drawn light green, the others white.
void DrawMenuWord(const pf::Text& word, int x, int y, bool hovered) {
  if (hovered) DrawShadowText(word, x, y, font24, ALIGN_LEFT, 150, 255, 150);
  else DrawShadowText(word, x, y, font24, ALIGN_LEFT, 255, 255, 255);
}

}  // namespace

// --- the corner button ---

TTargetMenuButton::TTargetMenuButton() {
  x = 10;
  y = 550;
}

void TTargetMenuButton::Update(int dx, int dy) { UpdateAt(pf::mouse_x() + dx, pf::mouse_y() + dy); }

// --- the object and its games' common steps ---

THitTheTarget::THitTheTarget()
    : eggTray(325, 520),
      board(428, 284, kNearestDistance, 297, 185),
      sliderImage(pf::load_anim_image(u"gfx/tarcza/cursors/suwaki.png", 256, 64, 0, 2, 3)),
      markerImage(pf::load_image(u"gfx/tarcza/cursors/wskaznik.png", 3)),
      scatterSlider(440, 420, sliderImage, markerImage, 1),
      strengthSlider(610, 265, sliderImage, markerImage, 0),
      heatBar(440, 420, sliderImage) {}

void THitTheTarget::LoadGameImages() {
  board.LoadImage();
  // The handle is set to the middle, so each of these pictures is drawn centred on the point it is
  // given. The badge is loaded without this and is placed by its top-left corner.
  auto centred = [](const char16_t* path, int flags) {
    pf::ImageRef image = pf::load_image(path, flags);
    pf::mid_handle_image(image);
    return image;
  };
  aimPromptImage = centred(u"gfx/tarcza/fonts/aim.png", pf::IMG_AUTO);
  strengthPromptImage = centred(u"gfx/tarcza/fonts/set strength.png", pf::IMG_AUTO);
  scatterPromptImage = centred(u"gfx/tarcza/fonts/set scattering.png", pf::IMG_AUTO);
  dialogFrameImage = centred(u"gfx/3kubki/ramka.png", pf::IMG_AUTO);
  yesImage = centred(u"gfx/3kubki/yes big.png", pf::IMG_FILTERED);
  noImage = centred(u"gfx/3kubki/no big.png", pf::IMG_FILTERED);
  greatShotImage = centred(u"gfx/tarcza/fonts/great_shot.png", pf::IMG_FILTERED);
  newDistanceImage = centred(u"gfx/tarcza/fonts/new_distance.png", pf::IMG_FILTERED);
  badgeImage = pf::load_image(u"gfx/tarcza/order.png", pf::IMG_FILTERED);
}

// Each slot is set to null, so the next game's LoadGameImages loads them again.
void THitTheTarget::ReleaseGameImages() {
  board.image = nullptr;
  for (pf::ImageRef* image : {&aimPromptImage, &strengthPromptImage, &scatterPromptImage, &dialogFrameImage, &yesImage,
                              &noImage, &greatShotImage, &newDistanceImage, &badgeImage}) {
    *image = nullptr;
  }
}

// Appends to the existing eggs: after one purchase the career game holds ten eggs, and thrown
// still indexes the next unthrown one. Each egg points at this object's board.
void THitTheTarget::AddEggs(int count, int withSounds) {
  for (int i = 0; i < count; ++i) eggs.push_back(std::make_unique<TThrownEgg>(&board, withSounds));
}

void THitTheTarget::CentreCrossHairOnPointer() {
  aimCursor.lockedX = pf::mouse_x();
  aimCursor.lockedY = pf::mouse_y();
  aimCursor.Unlock();
}

// The sliders go back to stopped at 0, and the eggs are cleared so the next game's AddEggs starts
// from none; the caller resets thrown and phase.
void THitTheTarget::EndGame() {
  scatterSlider.Reset();
  strengthSlider.Reset();
  eggs.clear();
  ReleaseGameImages();
}

int THitTheTarget::TakeThrowClick(int click) {
  if (click == 0) return 0;
  // With every egg thrown the click is not a throw click, so it goes back to the caller for the
  // buy question or the next set.
  if (thrown >= static_cast<int>(eggs.size())) return click;
  if (clickBlocked || targetMenuButton.clicked) return 0;
  switch (phase) {
    // The aim is locked where the cross-hair's centre stands now, and the strength slider starts
    // from 0.
    case 1:
      aimCursor.Lock();
      strengthSlider.Start();
      phase = 2;
      break;
    case 2:
      strengthSlider.Stop();
      scatterSlider.Start();
      phase = 3;
      break;
    // Phase 3, or any other value, throws and starts the next aim.
    default:
      ThrowNextEgg();
      phase = 1;
      break;
  }
  return 0;
}

void THitTheTarget::ThrowNextEgg() {
  // Unlock puts the pointer back on the locked aim; lockedX and lockedY keep their values, so the
  // angles below still use the aim.
  aimCursor.Unlock();
  scatterSlider.Stop();
  eggTray.TakeEgg();
  const float elevation = static_cast<float>(ElevationToCursor(kThrowOriginY, board.distance, aimCursor));
  // The scattering turns the throw by up to 2 degrees either way.
  const float bearing = static_cast<float>(BearingToCursor(kThrowOriginX, board.distance, aimCursor) +
                                           scatterSlider.ScaledValue(2, 0));
  // The strength slider's -100 to 100 maps to 0 to 300: stopped at 0 it gives 150.
  const int strength = pf::float_to_int(strengthSlider.ScaledValue(300, 1));
  // thrown indexes the next egg and counts up only when an egg is launched.
  if (thrown < static_cast<int>(eggs.size())) {
    eggs[thrown]->Throw(elevation, bearing, static_cast<float>(strength));
    thrown += 1;
  }
}

// Only a running slider moves, because Update returns at once on a stopped one.
void THitTheTarget::UpdateSliders() {
  // The scattering swings faster the stronger the throw. Only the running slider moves.
  scatterSlider.Update(static_cast<float>(50 + strengthSlider.ScaledValue(300, 1)));
  // The strength slider moves 250 units per second, so one sweep takes 0.8 s.
  strengthSlider.Update(250);
}

int THitTheTarget::FlyEggs(int career) {
  int inTheAir = 0;
  for (const std::unique_ptr<TThrownEgg>& egg : eggs) {
    if (!egg->flying) continue;
    inTheAir += 1;
    // The landing is checked before the move, so an egg that crossed the board's depth or the
    // ground last frame lands at the place it reached.
    const int result = egg->CheckLanding();
    // Each egg in the air writes its result, so while an egg flies the value is 0 and no ring
    // label shows. After the landing frame the egg no longer flies, so the landing's points stay.
    lastResult = result;
    // The banner blocks until it ends. The egg has already landed, so the pause costs it no
    // flight.
    if (career && result == 10) ShowGreatShot();
    egg->Fly();
    // Read by the next frame's TakeThrowClick, which refuses the click. The landing frame sets it
    // too, so the frame after a landing is refused as well.
    clickBlocked = 1;
    // Not zero only in the frame of a board landing, so each landing counts once.
    score->total += 10 * result;
    if (career) score->money += 10 * result;
    gameTotal += 10 * result;
  }
  return inTheAir;
}

// --- drawing ---

void THitTheTarget::DrawEggs(int behindBoard) {
  for (const std::unique_ptr<TThrownEgg>& egg : eggs) {
    const bool seen = egg->flying || egg->landed;
    const bool behind = egg->missed != 0;
    if (seen && behind == (behindBoard != 0)) egg->Draw();
  }
}

void THitTheTarget::DrawPrompt() {
  pf::set_image_font(font16);
  if (phase == 1) {
    const int count = static_cast<int>(eggs.size());
    // The aim prompt shows before the first throw, or once the last thrown egg is down and eggs
    // are left. The thrown == 0 test comes first, so eggs[-1] is never read.
    if (thrown == 0 || (thrown < count && eggs[thrown - 1]->landed)) pf::draw_image(aimPromptImage, 440, 475, 0);
  } else if (phase == 2) {
    pf::draw_image(strengthPromptImage, 440, 480, 0);
  } else if (phase == 3) {
    pf::draw_image(scatterPromptImage, 440, 480, 0);
  }
}

void THitTheTarget::DrawField() {
  // Back to front: sky and ground, the eggs that missed, the board, then the eggs on or before the
  // board, so the board hides the misses.
  scene.Draw();
  DrawEggs(1);
  board.Draw();
  DrawEggs(0);
  scatterSlider.Draw();
  strengthSlider.Draw();
  scene.DrawStool();
  eggTray.Draw();
  scene.DrawRingLabel(lastResult);
  score->DrawScore(1);
}

void THitTheTarget::DrawTargetRound(int keyHelp) {
  DrawField();
  score->DrawMoney();
  DrawPrompt();
  if (buyQuestionOpen) DrawBuyEggsQuestion();
  if (keyHelp) {
    DrawShadowText(u"Key Up: increase distance", 450, 530, nullptr, ALIGN_LEFT, 255, 255, 255);
    DrawShadowText(u"Key Down: decrease distance", 450, 550, nullptr, ALIGN_LEFT, 255, 255, 255);
  }
  if (showMenuButton) targetMenuButton.Draw();
  // Drawn last, so the cross-hair lies over everything, the question included.
  aimCursor.Draw();
}

// --- the career game ---

void THitTheTarget::PlayCareerTarget() {
  // Input from before the game is dropped, so it cannot become the first throw click.
  pf::flush_keys();
  pf::flush_mouse();
  showMenuButton = 1;
  targetMenuButton.clicked = 0;
  int quit = 0;
  int declined = 0;
  LoadGameImages();
  AddEggs(kEggsPerSet, 1);
  CentreCrossHairOnPointer();
  eggTray.Refill();
  // The starting distance comes from the career's step table for this row and day.
  board.NewDistance();
  thrown = 0;
  phase = 1;
  eggPrice = kFirstEggPrice;
  buyQuestionOpen = 0;
  yesHovered = 0;
  noHovered = 0;
  gameTotal = 0;
  // The last result stays: the previous game's ring label shows until the first throw.

  while (quit == 0) {
    // One read of the click per frame, handed on to whichever part has a use for it.
    int click = TakeThrowClick(pf::mouse_hit(1));
    // Cleared only after TakeThrowClick has read it, so it tells the next frame whether an egg was
    // in the air in this one.
    clickBlocked = 0;

    if (targetMenuButton.clicked) {
      targetMenuButton.clicked = 0;
      if (ShowTargetPauseMenu() == 1) {
        // The game's points and money go back; money paid for eggs stays spent.
        score->total -= gameTotal;
        score->money -= gameTotal;
        quit = 1;
        // The global menu button's flag carries the quit on to the career; a resume clears it
        // below.
        menuButton->clicked = 1;
      } else {
        menuButton->clicked = 0;
      }
      // The press that chose is dropped, so it cannot turn into a throw click.
      pf::flush_mouse();
      pf::flush_keys();
    }

    cloudLayer->UpdateAll();
    UpdateSliders();
    // FlyEggs must run every frame, even while no egg flies, because it returns the count of eggs
    // in the air.
    const int allIdle = FlyEggs(1) == 0;

    pf::clear_screen();
    DrawTargetRound(0);
    FlipFrame();

    // eggs.back() is safe because AddEggs ran before the loop. The click that opens the question
    // is zeroed, so it cannot answer it in the same frame.
    if (!buyQuestionOpen && eggs.back()->landed && click) {
      buyQuestionOpen = 1;
      click = 0;
    }
    if (buyQuestionOpen) declined = UpdateBuyEggsQuestion(click);
    // ShowTargetSummary returns 1 only when the player leaves it, so refusing more eggs always
    // ends the game.
    if (declined) quit = ShowTargetSummary();
    // The corner button reacts to hover only while no egg is in the air.
    if (allIdle) targetMenuButton.Update(aimCursor.halfWidth, aimCursor.halfHeight);
    // Escape asks for the pause only between throws.
    if (pf::key_hit(pf::VK_ESCAPE) && allIdle && phase == 1) targetMenuButton.clicked = 1;
  }
  EndGame();
}

int THitTheTarget::UpdateBuyEggsQuestion(int click) {
  // Each answer clears only its own case: a flag is reset when the pointer is over neither answer.
  if (PointerTouches(aimCursor.image, noImage, kNoX, kAnswerY)) {
    noHovered = 1;
    if (click) {
      buyQuestionOpen = 0;
      return 1;
    }
    return 0;
  }
  if (PointerTouches(aimCursor.image, yesImage, kYesX, kAnswerY)) {
    yesHovered = 1;
    if (click) {
      // Taken even when it leaves the money below zero.
      buyQuestionOpen = 0;
      // The new eggs are appended, so eggs[thrown] becomes the first of them.
      AddEggs(kEggsPerSet, 1);
      eggTray.Refill();
      score->money -= eggPrice;
      // The first purchase costs 200 and the next 300, then 400, and so on.
      eggPrice += kEggPriceRise;
    }
    return 0;
  }
  yesHovered = 0;
  noHovered = 0;
  return 0;
}

void THitTheTarget::DrawBuyEggsQuestion() {
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(1);
  pf::draw_image(dialogFrameImage, 400, 300, 0);
  DrawShadowText(pf::concat_text(pf::concat_text(u"Do you want to buy more eggs for $", pf::int_to_text(eggPrice)), u"?"), 400, 240, font24,
                 ALIGN_CENTRE, 255, 255, 255);
  // The transform is reset before each answer, so only the hovered answer is drawn 1.2 times its
  // size: "no" tinted red, "yes" green.
  pf::set_transform(0, 1, 1);
  if (noHovered) {
    pf::set_color(255, 50, 50);
    pf::set_scale(1.2, 1.2);
  }
  pf::draw_image(noImage, kNoX, kAnswerY, 0);
  pf::set_transform(0, 1, 1);
  pf::set_color(255, 255, 255);
  if (yesHovered) {
    pf::set_color(150, 255, 150);
    pf::set_scale(1.2, 1.2);
  }
  pf::draw_image(yesImage, kYesX, kAnswerY, 0);
  pf::set_transform(0, 1, 1);
  pf::set_color(255, 255, 255);
}

void THitTheTarget::SpinBanner(const pf::ImageRef& banner, int millis) {
  const int start = pf::elapsed_millis();
  // The round is redrawn but no egg, slider or cloud is updated, so the game stands still until
  // millis have passed.
  for (int t = 0; t < millis; t = MillisSince(start)) {
    pf::clear_screen();
    pf::set_alpha(1);
    DrawTargetRound(0);
    // Half a second of spinning in while it grows, then it stands at 1.5 times its size.
    if (t < 500) {
      // t / 333 reaches about 1.5 at t = 499, matching the standing size. The rotation makes one
      // full turn in 500 ms.
      const float grown = static_cast<float>(t) / 333;
      pf::set_scale(grown, grown);
      pf::set_rotation(static_cast<float>(t) / 500 * 360);
    } else {
      pf::set_scale(1.5, 1.5);
    }
    pf::draw_image(banner, 450, 150, 0);
    pf::set_rotation(0);
    pf::set_scale(1, 1);
    FlipFrame();
  }
}

void THitTheTarget::ShowGreatShot() {
  SpinBanner(greatShotImage, kGreatShotMillis);
  // Only one of the first four eggs moves the board, and never past the day's farthest.
  const int most = board.CareerMaxSteps();
  // The board moves only while it stands no farther than most steps back, and thrown counts the
  // landed egg. For example, with most 8 and the board 3 steps back, the fourth egg can still move
  // it; the fifth cannot.
  if (board.distance > kNearestDistance + 100 * most || thrown >= kEggsPerSet) return;
  SpinBanner(newDistanceImage, kNewDistanceMillis);
  // With most 8 and the board 3 steps back, random_int is given 1 and 6.
  const int k = pf::random_int(1, most - (board.distance - kNearestDistance) / 100 + 1);
  for (int i = 0; i < k; ++i) board.MoveFarther();
  // The splashes stand on the board and go back with it.
  for (const std::unique_ptr<TThrownEgg>& egg : eggs) {
    // Each MoveFarther adds 100 to the board's distance, so the splashes on the board get the same
    // depth. Eggs on the ground stay where they are.
    if (egg->landed && !egg->onGround) egg->z += 100 * k;
  }
}

const pf::ImageRef& THitTheTarget::SummaryBoard() {
  return CentredPicture(summaryBoardImage, u"gfx/inne/tablica.png", pf::IMG_FILTERED);
}

void THitTheTarget::DrawSummaryHeading(float alpha, int titleY) {
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(alpha);
  pf::set_transform(0, 1, 1);
  pf::draw_image(SummaryBoard(), 400, 310, 0);
  DrawShadowText(u"Hit the target", 400, titleY, font24, ALIGN_CENTRE, 255, 255, 255);
  DrawShadowText(u"summary", 400, titleY + 30, font24, ALIGN_CENTRE, 255, 255, 255);
  pf::set_image_font(font16);
}

int THitTheTarget::ShowTargetSummary() {
  // Never more badges than the career has target games, the most a player's file keeps.
  int newBadge = gameTotal > thrown * kBadgeAverage && zezezUruBadges < kCareerTargetGames ? 1 : 0;
  if (newBadge) zezezUruBadges += 1;
  const int n = zezezUruBadges;
  const int spacing = n > kBadgesInAPlainRow ? kBadgeRowWidth / n : kPlainBadgeSpacing;
  float boardAlpha = 0;
  float badgeAlpha = 1;
  const int start = pf::elapsed_millis();
  pf::flush_keys();
  // Reading the click here uses up one made before the board appeared.
  pf::mouse_hit(1);   // clicks made before the board showed do not end it

  for (;;) {
    pf::clear_screen();
    DrawTargetRound(0);
    boardAlpha = RaiseAlpha(boardAlpha);
    DrawSummaryHeading(boardAlpha, 200);
    DrawShadowText(pf::concat_text(u"Maximum possible score: ", pf::int_to_text(thrown * 100)), 225, 270, nullptr,
                   ALIGN_LEFT, 255, 255, 255);
    DrawShadowText(pf::concat_text(u"You scored: ", pf::int_to_text(gameTotal)), 225, 290, nullptr, ALIGN_LEFT, 255,
                   255, 255);
    DrawShadowText(pf::concat_text(pf::concat_text(u"You used ", pf::int_to_text(thrown)), u" eggs"), 225, 310,
                   nullptr, ALIGN_LEFT, 255, 255, 255);
    if (newBadge) {
      // The badge's fading alpha applies only once the board is fully in; until then everything
      // shares the board's alpha.
      if (boardAlpha >= 1) pf::set_alpha(badgeAlpha);
      DrawShadowText(u"You got ZezezUru badge", 225, 350, nullptr, ALIGN_LEFT, 255, 255, 255);
      pf::draw_image(badgeImage, 430, 340, 0);
      pf::set_alpha(1);
      // After three seconds the message fades by 0.05 per frame and is gone in 20 frames. The else
      // branch then brings the newest badge back in from that alpha.
      if (MillisSince(start) > 3000) {
        badgeAlpha -= 0.05f;
        if (badgeAlpha <= 0) newBadge = 0;
      }
    } else {
      // The older badges at the board's alpha; the newest fades in once the message is gone.
      for (int i = 1; i < n; ++i) pf::draw_image(badgeImage, 220 + (i - 1) * spacing, 350, 0);
      badgeAlpha += 0.05f;
      if (n > 0) {
        pf::set_alpha(badgeAlpha);
        pf::draw_image(badgeImage, 220 + (n - 1) * spacing, 350, 0);
      }
    }
    FlipFrame();
    const bool typed = pf::get_char() != 0;
    const bool clicked = pf::mouse_hit(1) != 0;
    // Any typed key or click leaves the summary, always with 1.
    if (typed || clicked) return 1;
  }
}

int THitTheTarget::ShowTargetPauseMenu() {
  // A slot of its own, separate from the summary board, because it is loaded with other flags.
  const pf::ImageRef& boardImage = CentredPicture(pauseBoardImage, u"gfx/inne/tablica.png", pf::IMG_AUTO);
  float alpha = 0;
  pf::flush_keys();
  pf::flush_mouse();
  for (;;) {
    pf::set_image_font(font24);
    // The cross-hair's centre points.
    const int px = pf::mouse_x() + aimCursor.halfWidth, py = pf::mouse_y() + aimCursor.halfHeight;
    const bool overResume = OverWord(u"Resume", 250, 260, px, py);
    const bool overQuit = OverWord(u"Quit to menu", 390, 260, px, py);

    // The game stands still behind the board.
    pf::clear_screen();
    DrawField();

    alpha = RaiseAlpha(alpha);
    pf::set_blend(pf::BLEND_ALPHA);
    pf::set_alpha(alpha);
    pf::set_transform(0, 1, 1);
    pf::draw_image(boardImage, 400, 310, 0);
    DrawMenuWord(u"Resume", 250, 260, overResume);
    DrawMenuWord(u"Quit to menu", 390, 260, overQuit);
    pf::set_image_font(font16);
    DrawShadowText(u"If you quit, you may resume later,", 270, 320, nullptr, ALIGN_LEFT, 255, 255, 255);
    DrawShadowText(u"but you'll lose progress in Hit The Target.", 245, 345, nullptr, ALIGN_LEFT, 255, 255, 255);
    aimCursor.Draw();
    FlipFrame();

    // A button held down, not a fresh click, chooses.
    if (pf::mouse_down(1)) {
      if (overQuit) return 1;
      if (overResume) return 0;
      pf::flush_mouse();   // a press beside the words counts for nothing, even dragged onto one
    }
  }
}

// --- the free game ---

void THitTheTarget::PlayFreeHit() {
  // The free game has no buy question, money or badges, and its score starts from zero below.
  showMenuButton = 1;
  LoadGameImages();
  AddEggs(kEggsPerSet, 1);
  CentreCrossHairOnPointer();
  eggTray.Refill();
  board.Reset();
  thrown = 0;
  phase = 1;
  gameTotal = 0;
  buyQuestionOpen = 0;
  score->ResetAll();

  do {
    const int click = TakeThrowClick(pf::mouse_hit(1));
    clickBlocked = 0;
    // The board moves only before the first throw of a set.
    if (pf::key_hit(pf::VK_UP) && thrown == 0 && board.scale > 0.15f) board.MoveFarther();
    // MoveNearer stops by itself at full size.
    if (pf::key_hit(pf::VK_DOWN) && thrown == 0) board.MoveNearer();
    cloudLayer->UpdateAll();
    UpdateSliders();
    targetMenuButton.Update(aimCursor.halfWidth, aimCursor.halfHeight);
    FlyEggs(0);
    // The ring label of the previous set is cleared while no egg of the new set is thrown.
    if (thrown == 0) lastResult = 0;

    pf::clear_screen();
    DrawTargetRound(thrown == 0 ? 1 : 0);
    FlipFrame();

    // Once the set's last egg is down, a click starts the next set.
    if (eggs.back()->landed && click) {
      // The same eggs are put back at the origin instead of new ones being made.
      for (const std::unique_ptr<TThrownEgg>& egg : eggs) egg->Reset();
      eggTray.Refill();
      thrown = 0;
    }
  } while (pf::key_hit(pf::VK_ESCAPE) == 0 && targetMenuButton.clicked == 0);

  // Cleared so the next game does not end at once.
  targetMenuButton.clicked = 0;
  EndGame();
}

/*
 * Shows the overlays that halt play over a frozen henhouse scene. Each public function runs its
 * own loop: it draws a scene through one of the Draw…Scene helpers, puts its picture, board or
 * text on top, flips the frame and checks for the input that ends it. Pictures and jingles go into
 * the shared overlayMedia record through Picture and Jingle the first time they are needed and
 * stay there for later overlays. FlipFrame checks for a close request after every flip, so closing
 * the window ends the program from inside any of these loops.
 */
#include "screens/play_overlays.h"

#include "common/close_request.h"
#include "common/cursor.h"
#include "common/effect_sound.h"
#include "common/fonts.h"
#include "common/menu_button.h"
#include "common/text_drawing.h"
#include "game/career_progress.h"
#include "game/catcher.h"
#include "game/classic_levels.h"
#include "game/egg.h"
#include "game/egg_spawner.h"
#include "game/gutters.h"
#include "game/hen_house_anims.h"
#include "game/hen_house_background.h"
#include "game/level_goals.h"
#include "game/level_timer.h"
#include "game/lives.h"
#include "game/score.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/timebase.h"

TOverlayMedia overlayMedia;

namespace {

// The overlays' pictures and jingles, loaded at first use and kept for the whole run:
// a jingle freed when its overlay returns would be cut off.

const pf::ImageRef& Picture(pf::ImageRef& slot, const char16_t* path, bool centred) {
  // The slot is tested, not the path, so only the first call's centred flag ever takes effect.
  // That is why the statistics board keeps its own cornerBoard slot for the same file: it needs a
  // top-left handle beside the board's centred one.
  if (!slot) {
    slot = pf::load_image(path, pf::IMG_AUTO);
    // With the handle centred, the coordinates later given to draw_image name the picture's
    // centre, as with ready and go drawn at 400, 300.
    if (centred) pf::mid_handle_image(slot);
  }
  return slot;
}

const pf::SoundRef& Jingle(pf::SoundRef& slot, const char16_t* path) {
  if (!slot) slot = pf::load_sound(path, false);
  return slot;
}

// Jingles are effects, at the effects volume.
void PlayJingle(const pf::SoundRef& sound) {
  pf::ChannelRef ch;
  PlayEffect(ch, sound);
}

void FlipFrame() {
  pf::flip_frame(-1);
  EndOnCloseRequest();
}

// A typed character or a click ends the overlays that wait for "any key".
bool AnyKeyOrClick() {
  // Both are read before they are combined. With a short-circuit || a click in the same frame as a
  // typed key would stay pending and could end the next overlay or screen.
  const bool typed = pf::get_char() != 0;
  const bool clicked = pf::mouse_hit(1) != 0;
  return typed || clicked;
}

float RaiseAlpha(float alpha) {
  alpha += 0.1f;
  // From 0, ten calls give 0.1, 0.2 … 1.0, so a fading picture is opaque after ten frames; the
  // clamp keeps float rounding from passing 1.
  return alpha > 1 ? 1 : alpha;
}

void DrawEggs() {
  for (const TEggRef& egg : *eggList) egg->Draw();
}

// Classic play shows its level display and the run's total; a career day its clock and
// the day's score.
void DrawLevelDisplay(bool classic) {
  if (classic) {
    classicLevels->DrawHud();
    score->DrawScore(1);
  } else {
    levelTimer->Draw();
    score->DrawScore(0);
  }
}

// The frozen play scenes behind each overlay, in drawing order.

void DrawPauseScene() {
  henHouseBackground->Draw(1);
  score->Pulse();
  score->DrawScore(0);
  UpdateHenHouseAnimations();
  DrawEggs();
  gutters->Draw();
  catcher->DrawFigure();
  lives->Draw();
  menuButton->Update();
  menuButton->Draw();
}

void DrawPauseMenuScene(PauseMenuKind kind) {
  henHouseBackground->Draw(1);
  catcher->DrawFigure();
  catcher->DrawBasket();
  DrawLevelDisplay(kind == PauseMenuKind::kClassic);
  gutters->Draw();
  lives->Draw();
}

void DrawReadyGoScene(PlayMode hud) {
  henHouseBackground->Draw(1);
  catcher->DrawFigure();
  UpdateHenHouseAnimations();
  catcher->DrawBasket();
  DrawLevelDisplay(hud == PlayMode::kClassic);
  lives->Draw();
}

void DrawEndScene(PlayMode mode) {
  henHouseBackground->Draw(1);
  UpdateHenHouseAnimations();
  DrawEggs();
  catcher->DrawBasket();
  if (mode == PlayMode::kClassic) classicLevels->DrawHud();
  gutters->Draw();
  catcher->DrawFigure();
  score->DrawScore(0);
}

void DrawStatisticsScene(PlayMode mode) {
  henHouseBackground->Draw(1);
  catcher->DrawFigure();
  score->DrawScore(0);
  catcher->DrawBasket();
  if (mode == PlayMode::kClassic) classicLevels->DrawHud();
  gutters->Draw();
  lives->Draw();
}

// A picture fading in over the end scene with its jingle, until any key or click.
void ShowEndPicture(PlayMode mode, const pf::ImageRef& picture, double x, double y) {
  // The loop has no frame limit: the picture stays, opaque after ten frames, until AnyKeyOrClick
  // reports a key or a click.
  float alpha = 0;
  for (;;) {
    DrawEndScene(mode);
    alpha = RaiseAlpha(alpha);
    pf::set_blend(pf::BLEND_ALPHA);
    pf::set_rotation(0);
    pf::set_scale(1, 1);
    pf::set_alpha(alpha);
    pf::draw_image(picture, x, y, 0);
    FlipFrame();
    if (AnyKeyOrClick()) return;
  }
}

struct MenuItem {
  const char16_t* text;
  int y;
};
const MenuItem kResume = {u"Resume", 200};
const MenuItem kBackToShop = {u"Back to the shop", 235};
const MenuItem kQuitToMenu = {u"Quit to menu", 275};

// Strictly inside the item's text box, centred on x 400, in the current font.
bool Hovered(const MenuItem& item, int mx, int my) {
  // Half the text width gives a box around the centre line. For text 120 px wide at y 200 with a
  // 24 px font height, the box is 340 < mx < 460 and 200 < my < 224. Width and height come from
  // the current font, which ShowPauseMenu sets before calling.
  const int w = pf::text_width(item.text) / 2;
  return mx > 400 - w && mx < 400 + w && my > item.y && my < item.y + pf::text_height();
}

void DrawMenuItem(const MenuItem& item, bool hovered) {
  if (hovered) DrawShadowText(item.text, 400, item.y, font24, ALIGN_CENTRE, 150, 255, 150);
  else DrawShadowText(item.text, 400, item.y, font24, ALIGN_CENTRE, 255, 255, 255);
}

}  // namespace

void PauseGame(PlayMode) {
  // Both spans are measured now, before the loop, so they can be laid on the clock again once the
  // pause ends.
  const int start = pf::elapsed_millis();
  const int sinceLastEgg = start - eggSpawner->lastEggTime;
  const int sinceStepStart = start - careerProgress->stepStart;
  for (;;) {
    DrawPauseScene();
    pf::set_blend(pf::BLEND_ALPHA);
    pf::set_alpha(1);
    DrawShadowText(u"Paused! Press P or click mouse to resume.", 400, 300, font16, ALIGN_CENTRE, 255, 255, 255);
    cursor->Draw(1, 1);
    if (pf::key_hit(pf::VK_Q)) SkipToDayGoal();
    FlipFrame();
    const bool p = pf::key_hit(pf::VK_P) != 0;
    const bool clicked = pf::mouse_hit(1) != 0;
    if (p || clicked) break;
  }
  // Neither the next egg nor the next speed step counts the paused time.
  const int now = pf::elapsed_millis();
  // For example, with an egg 1200 ms before a 5000 ms pause, lastEggTime becomes now minus 1200
  // afterwards, so the spawner sees the same 1200 ms as before the pause.
  eggSpawner->lastEggTime = now - sinceLastEgg;
  careerProgress->stepStart = now - sinceStepStart;
  // The click that ends a pause over the menu button thus also counts as a click on that button.
  if (menuButton->hovered) menuButton->clicked = 1;
  else pf::move_mouse(400, 300);
}

PauseMenuAnswer ShowPauseMenu(PauseMenuKind kind) {
  const pf::ImageRef& board = Picture(overlayMedia.board, u"gfx/inne/tablica.png", true);
  // Only kLostDay offers the shop item; both lost-day kinds show the lost-day lines in place of
  // the quit note.
  const bool offersShop = kind == PauseMenuKind::kLostDay;
  const bool lostDay = offersShop || kind == PauseMenuKind::kLostDayNoShop;
  float boardAlpha = 0;
  pf::flush_keys();
  pf::flush_mouse();
  for (;;) {
    pf::set_image_font(font24);
    const int mx = pf::mouse_x(), my = pf::mouse_y();
    const bool overResume = Hovered(kResume, mx, my);
    const bool overShop = offersShop && Hovered(kBackToShop, mx, my);
    const bool overQuit = Hovered(kQuitToMenu, mx, my);
    DrawPauseMenuScene(kind);
    boardAlpha = RaiseAlpha(boardAlpha);
    pf::set_blend(pf::BLEND_ALPHA);
    pf::set_alpha(boardAlpha);
    pf::set_rotation(0);
    pf::set_scale(1, 1);
    pf::draw_image(board, 400, 310, 0);
    DrawMenuItem(kResume, overResume);
    if (offersShop) DrawMenuItem(kBackToShop, overShop);
    DrawMenuItem(kQuitToMenu, overQuit);
    if (lostDay) {
      DrawShadowText(u"You lost! You can resume from", 270, 320, font16, ALIGN_LEFT, 255, 255, 255);
      DrawShadowText(u"the start of this level.", 265, 345, font16, ALIGN_LEFT, 255, 255, 255);
    } else {
      DrawShadowText(u"If you quit, you can come", 400, 320, font16, ALIGN_CENTRE, 255, 255, 255);
      DrawShadowText(u"back to the same level.", 400, 345, font16, ALIGN_CENTRE, 255, 255, 255);
    }
    cursor->Draw(1, 1);
    FlipFrame();
    // If item boxes overlap, Quit wins over the shop item and the shop item over Resume. A press
    // on none of them is flushed and the menu goes on.
    if (pf::mouse_down(1)) {
      if (overQuit) return PauseMenuAnswer::kQuitToMenu;
      if (overShop) return PauseMenuAnswer::kBackToShop;
      if (overResume) {
        // The pointer rests where the catcher's mouse control expects it, so the boy
        // does not jump when play goes on.
        pf::move_mouse(400, 300);
        return PauseMenuAnswer::kResume;
      }
      pf::flush_mouse();
    }
  }
}

int ShowReadyGo(PlayMode hud, int showGoals) {
  const pf::ImageRef& ready = Picture(overlayMedia.ready, u"gfx/inne/ready.png", true);
  const pf::ImageRef& go = Picture(overlayMedia.go, u"gfx/inne/go.png", true);
  levelGoals->boardImage = Picture(overlayMedia.board, u"gfx/inne/tablica.png", true);
  levelGoals->boardAlpha = 0;
  pf::flush_keys();
  pf::flush_mouse();
  catcher->Animate();
  if (showGoals > 0) {
    for (;;) {
      DrawReadyGoScene(hud);
      pf::set_blend(pf::BLEND_ALPHA);
      levelGoals->DrawBoard();
      FlipFrame();
      if (AnyKeyOrClick()) break;
    }
    pf::flush_keys();
    // Keys and any pending click are cleared again, so the press that closed the goals board does
    // not also cut the Ready/Go sequence short.
    pf::mouse_hit(1);
  }
  int phase = 0, counter = 0;
  // Scales start at 3.125 and shrink by 0.1 a frame, reaching the clamp at 1 on the 22nd frame,
  // while alpha grows by 0.034 and reaches 1 on the 30th. Ready lands in 22 frames and holds for
  // 31, Go does the same, and then Go fades by 1/15 a frame for about 15 frames: about 120 frames
  // in all.
  float readyAlpha = 0, goAlpha = 0, readyScale = 3.125f, goScale = 3.125f;
  for (;;) {
    DrawReadyGoScene(hud);
    bool last = false;
    if (phase == 0) {
      readyAlpha += 0.034f;
      if (readyAlpha > 1) readyAlpha = 1;
      readyScale -= 0.1f;
      if (readyScale < 1) readyScale = 1;
    } else if (phase == 1) {
      goAlpha += 0.034f;
      if (goAlpha > 1) goAlpha = 1;
      readyAlpha -= 0.05f;
      goScale -= 0.1f;
      if (goScale < 1) goScale = 1;
    } else {
      goAlpha -= 1.0 / 15;
      last = goAlpha <= 0;
    }
    pf::set_blend(pf::BLEND_ALPHA);
    pf::set_rotation(0);
    if (readyAlpha > 0) {
      pf::set_alpha(readyAlpha);
      pf::set_scale(readyScale, readyScale);
      pf::draw_image(ready, 400, 300, 0);
    }
    if (phase > 0) {
      pf::set_alpha(goAlpha);
      pf::set_scale(goScale, goScale);
      pf::draw_image(go, 400, 300, 0);
    }
    // Each picture holds at its own size for 31 frames before the next phase.
    if (readyScale == 1 && phase < 1) {
      counter += 1;
      if (counter > 30) {
        phase = 1;
        counter = 0;
      }
    }
    if (goScale == 1 && phase < 2) {
      counter += 1;
      if (counter > 30) phase = 2;
    }
    FlipFrame();
    if (AnyKeyOrClick() || last) return 0;
  }
}

int ShowGameOver(PlayMode mode) {
  const pf::ImageRef& picture = Picture(overlayMedia.gameOver, u"gfx/inne/game-over.png", false);
  const pf::SoundRef& jingle = Jingle(overlayMedia.gameOverJingle, u"sfx/inne/gameover1.ogg");
  pf::flush_keys();
  pf::flush_mouse();
  // The boy stands in the centre and takes no more eggs.
  catcher->corner = 5;
  catcher->target = 5;
  catcher->progress = 0;
  catcher->moving = 0;
  // The level music stops before the jingle starts, so the two never play together.
  classicLevels->StopMusic();
  PlayJingle(jingle);
  // The game-over picture keeps its top-left handle, so 272, 330 is its corner, unlike the centred
  // high-score picture at 400, 300.
  ShowEndPicture(mode, picture, 272, 330);
  return 0;
}

int ShowNewHiscore(PlayMode mode, int) {
  const pf::SoundRef& jingle = Jingle(overlayMedia.hiscoreJingle, u"sfx/inne/hiscore1.ogg");
  const pf::ImageRef& picture = Picture(overlayMedia.newHiscore, u"gfx/inne/new-hiscore.png", true);
  pf::flush_keys();
  pf::flush_mouse();
  PlayJingle(jingle);
  ShowEndPicture(mode, picture, 400, 300);
  return 0;
}

int ShowGameStatistics(PlayMode mode) {
  // Its own slot keeps a top-left handle, so at scale 1.4 the board grows right and down from 40,
  // 50 rather than around a centre.
  const pf::ImageRef& board = Picture(overlayMedia.cornerBoard, u"gfx/inne/tablica.png", false);
  // The timer goes to DrawStatistics every frame and is stopped on the way out.
  pf::TimerRef fade = pf::create_timer(100);
  float boardAlpha = 0;
  pf::flush_keys();
  pf::mouse_hit(1);   // a click made before the board opened does not close it
  for (;;) {
    DrawStatisticsScene(mode);
    boardAlpha = RaiseAlpha(boardAlpha);
    pf::set_blend(pf::BLEND_ALPHA);
    pf::set_alpha(boardAlpha);
    pf::set_rotation(0);
    pf::set_scale(1.4, 1.4);
    pf::draw_image(board, 40, 50, 0);
    score->DrawStatistics(fade);
    FlipFrame();
    if (AnyKeyOrClick()) {
      pf::stop_timer(fade);
      return 0;
    }
  }
}

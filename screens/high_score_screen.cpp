/*
 * Runs the high-score screen: ShowHighScoresAt slides the board in, then each frame moves the
 * title fade, switches tables, reads arrows and keys, and draws through DrawScoreTable and
 * DrawButtons until Escape or the menu button. fadeDirection and titleAlpha form a small state
 * machine: -1 fades out, dropping below 0 steps the table and turns to 1, rising above 1 stops at
 * 0. The table changes forward every five seconds on its own, or at once on an arrow.
 * DrawScoreTable sorts a table when it first shows it and unfolds its rows over time.
 */
#include "screens/high_score_screen.h"

#include "common/close_request.h"
#include "common/cursor.h"
#include "common/fonts.h"
#include "common/menu_button.h"
#include "common/text_drawing.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "platform/runtime.h"
#include "platform/timebase.h"
#include "screens/start_menu.h"

THighScoreScreen* highScoreScreen = nullptr;

namespace {

constexpr int kShownRows = 10;

// The arrow buttons' hover boxes.
bool InButton(int left, int mx, int my) { return mx >= left && mx <= left + 100 && my > 550 && my < 582; }

// The tables in the order the screen shows them forward.
struct ShownTable {
  ScoreTableKind kind;
  Difficulty difficulty;
};
constexpr ShownTable kTableOrder[] = {
    {ScoreTableKind::kClassic, Difficulty::kEasy}, {ScoreTableKind::kClassic, Difficulty::kMedium},
    {ScoreTableKind::kClassic, Difficulty::kHard}, {ScoreTableKind::kCareer, Difficulty::kEasy},
    {ScoreTableKind::kCareer, Difficulty::kMedium}, {ScoreTableKind::kCareer, Difficulty::kHard},
};
constexpr int kTables = sizeof(kTableOrder) / sizeof(kTableOrder[0]);

const char16_t* DifficultyName(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::kEasy: return u"easy";
    case Difficulty::kMedium: return u"medium";
    case Difficulty::kHard: return u"hard";
  }
  // Reached only for a value outside the three named cases.
  return u"";
}

}  // namespace

void StepScoreTable(ScoreTableKind& kind, Difficulty& difficulty, int forward) {
  // A pair not in the list steps as if from classic easy.
  int place = 0;
  for (int i = 0; i < kTables; ++i) {
    if (kTableOrder[i].kind == kind && kTableOrder[i].difficulty == difficulty) place = i;
  }
  // Going back adds kTables - 1 instead of subtracting, keeping the sum non-negative: back from
  // place 0 gives (0 + 5) % 6 = 5, career hard. Any forward other than 1 steps back.
  place = (place + (forward == 1 ? 1 : kTables - 1)) % kTables;
  kind = kTableOrder[place].kind;
  difficulty = kTableOrder[place].difficulty;
}

void THighScoreScreen::LoadBackground() {
  board = LoadTiledBackground(u"gfx/backgrounds/", u"tablica", u"png", 0);
}

void THighScoreScreen::SlideIn() {
  // 46 frames: the board's top goes from 600 × cos 0 = 600, below the screen, to 0, while alpha
  // rises from 0.2 to 1. A click cuts the slide short.
  for (int a = 0; a <= 90; a += 2) {
    startMenu->Draw(1.0f);
    pf::set_blend(pf::BLEND_ALPHA);
    pf::set_alpha(0.2 + 0.8 * pf::sin_deg(a));
    pf::set_transform(0, 1, 1);
    DrawTiledBackground(board, 0, pf::float_to_int(600.0 * pf::cos_deg(a)));
    cursor->Draw(1, 1);
    EndOnCloseRequest();
    pf::flip_frame(-1);
    if (pf::mouse_hit(1)) break;
  }
  // The title then fades in over the first frames of the loop.
  titleAlpha = 0;
  fadeDirection = 1;
}

void THighScoreScreen::ShowHighScores() {
  ShowHighScoresAt(ScoreTableOf(CurrentMode()), CurrentDifficulty());
}

void THighScoreScreen::ShowHighScoresAt(ScoreTableKind kind, Difficulty difficulty) {
  prevHover = 0;
  nextHover = 0;
  // Loaded only at the first visit, then kept.
  if (!nextImage) nextImage = pf::load_image(u"gfx/story/next.png", pf::IMG_AUTO);
  if (!prevImage) prevImage = pf::load_image(u"gfx/story/prev.png", pf::IMG_AUTO);
  menuButton->clicked = 0;
  menuButton->Place(0);
  SlideIn();

  int switchTime = pf::elapsed_millis();
  int forward = 1;
  pf::flush_keys();
  pf::mouse_hit(1);
  for (;;) {
    if (fadeDirection == -1) titleAlpha -= 0.1f;
    if (fadeDirection == 1) titleAlpha += 0.1f;
    // The timed switch always goes forward, whichever arrow was used last.
    if (pf::elapsed_millis() > switchTime + 5000) {
      switchTime = pf::elapsed_millis();
      fadeDirection = -1;
      forward = 1;
    }
    // At 0.1 a frame a title at full strength fades out in about ten frames; only then does the
    // table change.
    if (titleAlpha < 0) {
      fadeDirection = 1;
      StepScoreTable(kind, difficulty, forward);
    }
    if (titleAlpha > 1) {
      titleAlpha = 1;
      fadeDirection = 0;
    }
    const int b = UpdateButtons();
    const int right = pf::key_hit(pf::VK_RIGHT);
    // Restarting switchTime gives the chosen table its full five seconds.
    if (right > 0 || b == 1) {
      switchTime = pf::elapsed_millis();
      fadeDirection = -1;
      forward = 1;
    }
    const int left = pf::key_hit(pf::VK_LEFT);
    if (left > 0 || b == -1) {
      switchTime = pf::elapsed_millis();
      fadeDirection = -1;
      // The table still changes only when titleAlpha drops below zero, so forward decides the
      // direction of that coming step.
      forward = 0;
    }
    DrawScoreTable(kind, difficulty);
    DrawButtons(prevImage, nextImage);
    cursor->Draw(1, 1);
    EndOnCloseRequest();
    pf::flip_frame(-1);
    const int escape = pf::key_hit(pf::VK_ESCAPE);
    // Cleared so that the next visit does not end at once.
    if (escape > 0 || menuButton->clicked) {
      menuButton->clicked = 0;
      return;
    }
  }
}

int THighScoreScreen::UpdateButtons() {
  const int mx = pf::mouse_x();
  const int my = pf::mouse_y();
  prevHover = InButton(286, mx, my) ? 1 : 0;
  nextHover = InButton(426, mx, my) ? 1 : 0;
  menuButton->Update();
  // Hovers are refreshed every frame whether or not the button is down; a press over neither box
  // returns 0.
  if (pf::mouse_down(1) == 0) return 0;
  pf::flush_mouse();
  if (prevHover) return -1;
  return nextHover ? 1 : 0;
}

void THighScoreScreen::DrawButtons(const pf::ImageRef& prev, const pf::ImageRef& next) {
  pf::set_alpha(1);
  // Darker while hovered.
  const int prevShade = prevHover ? 200 : 255;
  pf::set_color(prevShade, prevShade, prevShade);
  pf::draw_image(prev, 285, 550, 0);
  const int nextShade = nextHover ? 200 : 255;
  pf::set_color(nextShade, nextShade, nextShade);
  pf::draw_image(next, 425, 550, 0);
  pf::set_color(255, 255, 255);
  menuButton->Draw();
}

void THighScoreScreen::DrawScoreTable(ScoreTableKind kind, Difficulty difficulty) {
  ScoreTable table = highScores->Table(kind, difficulty);
  // No table draws nothing, not even the board.
  if (!table) return;
  // shownKind starts empty, so the first drawing always sorts; after that only a new table is
  // sorted and its unfolding restarts.
  if (kind != shownKind || difficulty != shownDifficulty) {
    table->sort(TScoreEntry::Before);
    revealStep = 0;
    shownKind = kind;
    shownDifficulty = difficulty;
  }
  const int now = pf::elapsed_millis();
  // At most one step a frame and no more than one per 10 ms, stopping at 100: ten rows of ten
  // steps each.
  if (now - lastRevealTime > 10 && revealStep < 100) {
    revealStep += 1;
    lastRevealTime = now;
  }
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_transform(0, 1, 1);
  pf::set_alpha(1);
  DrawTiledBackground(board, 0, 0);

  const pf::Text title =
      pf::Text(kind == ScoreTableKind::kClassic ? u"Classic mode - " : u"Career mode - ") + DifficultyName(difficulty);
  pf::set_alpha(titleAlpha);
  pf::set_image_font(font24);
  DrawShadowText(title, 400, 80, nullptr, ALIGN_CENTRE, 255, 255, 255);

  // The rows fade in with the title but stay at full strength while it fades out.
  pf::set_alpha(fadeDirection == 1 ? titleAlpha : 1.0f);
  const int rowStep = pf::text_height() + 3;
  // Rows unfold one after another from the top, each over ten reveal steps.
  const double unfolding = pf::mod_double(revealStep, 10);
  const int fullRows = pf::float_to_int((revealStep - unfolding) / 10);
  int i = 0;
  for (const TScoreEntry* e : *table) {
    if (i >= kShownRows || i > fullRows) break;
    pf::set_scale(1, i == fullRows ? unfolding / 10 : 1);
    const int y = rowStep * i + 130;
    DrawShadowText(pf::int_to_text(i + 1) + u".", 220, y, nullptr, ALIGN_LEFT, 255, 255, 255);
    DrawShadowText(e->name, 260, y, nullptr, ALIGN_LEFT, 255, 255, 255);
    DrawShadowText(pf::int_to_text(e->score), 500, y, nullptr, ALIGN_LEFT, 255, 255, 255);
    ++i;
  }
  pf::set_scale(1, 1);
}

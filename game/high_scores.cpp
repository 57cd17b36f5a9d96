#include "game/high_scores.h"

#include <cstdio>
#include <vector>

#include "game/line_scrambler.h"
#include "game/roles.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "platform/runtime.h"
#include "platform/timebase.h"

THighScores* highScores = nullptr;

namespace {

// The tables in file order with their keys.
struct TableKey {
  const char16_t* key;
  int kind;
  int difficulty;
};
const TableKey kTableKeys[] = {
    {u"klasyczny1", 1, 1}, {u"klasyczny2", 1, 2}, {u"klasyczny3", 1, 3},
    {u"kariera1",   2, 1}, {u"kariera2",   2, 2}, {u"kariera3",   2, 3},
};
constexpr int kShownRows = 10;

void SortTable(const ScoreTable& table) { table->sort(TScoreEntry::Before); }

// The arrow buttons' hover boxes.
bool InButton(int left, int mx, int my) { return mx >= left && mx <= left + 100 && my > 550 && my < 582; }

}  // namespace

void StepScoreTable(int& kind, int& difficulty, int forward) {
  difficulty += forward == 1 ? 1 : -1;
  if (difficulty < 1 || difficulty > 3) {
    difficulty = difficulty < 1 ? 3 : 1;
    kind = kind == 1 ? 2 : 1;
  }
}

THighScores::THighScores()
    : klasyczny1(pf::create_list<TScoreEntry*>()), klasyczny2(pf::create_list<TScoreEntry*>()),
      klasyczny3(pf::create_list<TScoreEntry*>()), kariera1(pf::create_list<TScoreEntry*>()),
      kariera2(pf::create_list<TScoreEntry*>()), kariera3(pf::create_list<TScoreEntry*>()) {}

THighScores::~THighScores() {
  for (const TableKey& t : kTableKeys) {
    for (TScoreEntry* e : *Table(t.kind, t.difficulty)) delete e;
  }
}

ScoreTable THighScores::Table(int kind, int difficulty) const {
  static const ScoreTable THighScores::*const kTables[2][3] = {
      {&THighScores::klasyczny1, &THighScores::klasyczny2, &THighScores::klasyczny3},
      {&THighScores::kariera1, &THighScores::kariera2, &THighScores::kariera3},
  };
  if (kind < 1 || kind > 2 || difficulty < 1 || difficulty > 3) return nullptr;
  return this->*kTables[kind - 1][difficulty - 1];
}

void THighScores::LoadBackground() {
  board = LoadTiledBackground(u"gfx/backgrounds/", u"tablica", u"png", 0);
}

int THighScores::LoadHighScores(const pf::Text& path) {
  pf::StreamRef in = pf::read_file(path);
  if (!in) return 0;
  while (!pf::stream_eof(in)) {
    pf::Text line = UnscrambleLine(pf::read_line(in));
    pf::Text key = TextBefore(line, u"=");
    pf::Text rest = TextAfter(line, u"=");
    pf::Text name = TextBefore(rest, u":");
    int value = pf::text_to_int(TextAfter(rest, u":"));
    if (key == u"mg") {
      mgBestScore = value;
      mgBestName = name;
      continue;
    }
    for (const TableKey& t : kTableKeys) {
      if (key == t.key) {
        Table(t.kind, t.difficulty)->add_last(new TScoreEntry(name, value));
        break;
      }
    }
  }
  pf::close_file(in);
  return 1;
}

void THighScores::SaveHighScores(const pf::Text& path) {
  std::vector<pf::Text> lines;
  for (const TableKey& t : kTableKeys) {
    ScoreTable table = Table(t.kind, t.difficulty);
    SortTable(table);
    int written = 0;
    for (const TScoreEntry* e : *table) {
      if (written++ == kShownRows) break;
      lines.push_back(ScrambleLine(pf::Text(t.key) + u"=" + e->name + u":" + pf::int_to_text(e->score)));
    }
  }
  lines.push_back(ScrambleLine(u"mg=" + mgBestName + u":" + pf::int_to_text(mgBestScore)));
  if (!pf::replace_file_lines(path, lines)) {
    std::fprintf(stderr, "Zelvora: could not write %s; the previous high scores are kept\n",
                 pf::text_to_utf8(path).c_str());
  }
}

int THighScores::InsertScore(const pf::Text& name, int value, int mode, int difficulty) {
  ScoreTable table = Table(mode, difficulty);
  if (!table) return -1;
  TScoreEntry* entry = new TScoreEntry(name, value);
  table->add_last(entry);
  SortTable(table);
  int place = 1;
  for (const TScoreEntry* e : *table) {
    if (place > kShownRows) break;
    if (e == entry) return place;
    ++place;
  }
  return -1;
}

void THighScores::SlideIn() {
  for (int a = 0; a <= 90; a += 2) {
    startMenu->Draw(1.0f);
    pf::set_blend(pf::BLEND_ALPHA);
    pf::set_alpha(0.2 + 0.8 * pf::sin_deg(a));
    pf::set_transform(0, 1, 1);
    DrawTiledBackground(board, 0, pf::float_to_int(600.0 * pf::cos_deg(a)));
    cursor->Draw(1, 1);
    if (pf::close_requested()) pf::end_program();
    pf::flip_frame(-1);
    if (pf::mouse_hit(1)) break;
  }
  titleAlpha = 0;
  fadeDirection = 1;
}

void THighScores::ShowHighScores() {
  prevHover = 0;
  nextHover = 0;
  if (!nextImage) nextImage = pf::load_image(u"gfx/story/next.png", pf::IMG_AUTO);
  if (!prevImage) prevImage = pf::load_image(u"gfx/story/prev.png", pf::IMG_AUTO);
  menuButton->clicked = 0;
  menuButton->Place(0);
  SlideIn();

  int kind = startMenu->buttons[1]->mode == 1 ? 2 : 1;
  int difficulty = startMenu->buttons[2]->difficulty;
  int switchTime = pf::elapsed_millis();
  int forward = 1;
  pf::flush_keys();
  pf::mouse_hit(1);
  for (;;) {
    if (fadeDirection == -1) titleAlpha -= 0.1f;
    if (fadeDirection == 1) titleAlpha += 0.1f;
    if (pf::elapsed_millis() > switchTime + 5000) {
      switchTime = pf::elapsed_millis();
      fadeDirection = -1;
      forward = 1;
    }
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
    if (right > 0 || b == 1) {
      switchTime = pf::elapsed_millis();
      fadeDirection = -1;
      forward = 1;
    }
    const int left = pf::key_hit(pf::VK_LEFT);
    if (left > 0 || b == -1) {
      switchTime = pf::elapsed_millis();
      fadeDirection = -1;
      forward = 0;
    }
    DrawScoreTable(kind, difficulty);
    DrawButtons(prevImage, nextImage);
    cursor->Draw(1, 1);
    if (pf::close_requested()) pf::end_program();
    pf::flip_frame(-1);
    const int escape = pf::key_hit(pf::VK_ESCAPE);
    if (escape > 0 || menuButton->clicked) {
      menuButton->clicked = 0;
      return;
    }
  }
}

int THighScores::UpdateButtons() {
  const int mx = pf::mouse_x();
  const int my = pf::mouse_y();
  prevHover = InButton(286, mx, my) ? 1 : 0;
  nextHover = InButton(426, mx, my) ? 1 : 0;
  menuButton->Update();
  if (pf::mouse_down(1) == 0) return 0;
  pf::flush_mouse();
  if (prevHover) return -1;
  return nextHover ? 1 : 0;
}

void THighScores::DrawButtons(const pf::ImageRef& prev, const pf::ImageRef& next) {
  pf::set_alpha(1);
  const int prevShade = prevHover ? 200 : 255;
  pf::set_color(prevShade, prevShade, prevShade);
  pf::draw_image(prev, 285, 550, 0);
  const int nextShade = nextHover ? 200 : 255;
  pf::set_color(nextShade, nextShade, nextShade);
  pf::draw_image(next, 425, 550, 0);
  pf::set_color(255, 255, 255);
  menuButton->Draw();
}

void THighScores::DrawScoreTable(int kind, int difficulty) {
  ScoreTable table = Table(kind, difficulty);
  if (!table) return;
  if (kind != shownKind || difficulty != shownDifficulty) {
    SortTable(table);
    revealStep = 0;
    shownKind = kind;
    shownDifficulty = difficulty;
  }
  const int now = pf::elapsed_millis();
  if (now - lastRevealTime > 10 && revealStep < 100) {
    revealStep += 1;
    lastRevealTime = now;
  }
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_transform(0, 1, 1);
  pf::set_alpha(1);
  DrawTiledBackground(board, 0, 0);

  static const char16_t* const kDifficultyNames[3] = {u"easy", u"medium", u"hard"};
  const pf::Text title = pf::Text(kind == 1 ? u"Classic mode - " : u"Career mode - ") + kDifficultyNames[difficulty - 1];
  pf::set_alpha(titleAlpha);
  pf::set_image_font(font24);
  DrawShadowText(title, 400, 80, nullptr, ALIGN_CENTRE, 255, 255, 255);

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

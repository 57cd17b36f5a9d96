#include "screens/continue_dialog.h"

#include "common/fonts.h"
#include "common/press_guard.h"
#include "common/text_drawing.h"
#include "platform/font.h"
#include "platform/input.h"
#include "screens/players_panel.h"

namespace {

// By row.
const char16_t* const kDifficultyTexts[kDifficultyRows] = {
    u"on easy difficulty",
    u"on medium difficulty",
    u"on hard difficulty",
};

void SetDifficultyText(pf::Text& text, DifficultyRow row) {
  if (IsTableRow(row)) text = kDifficultyTexts[RowNumber(row)];
}

void DrawLine(const pf::Text& text, int x, int y) {
  DrawShadowText(text, x, y, nullptr, ALIGN_LEFT, 255, 255, 255);
}

// Centred on x 410 by a whole-number half width.
void DrawCentredLine(const pf::Text& text, int y) { DrawLine(text, 410 - pf::text_width(text) / 2, y); }

}  // namespace

TContinueDialog::TContinueDialog() {
  const pf::ImageRef& image = playersPanel->wideButtonImage;
  const pf::ImageRef& hoverImage = playersPanel->wideButtonHoverImage;
  continueButton = new LabelButton(image, hoverImage, u"Continue", 340, 260, 35, 7);
  newGameButton = new LabelButton(image, hoverImage, u"New game", 340, 370, 30, 7);
}

TContinueDialog::~TContinueDialog() {
  delete continueButton;
  delete newGameButton;
}

void TContinueDialog::SetDifficulties(DifficultyRow saved, DifficultyRow chosen) {
  SetDifficultyText(savedDifficultyText, saved);
  SetDifficultyText(newDifficultyText, chosen);
}

int TContinueDialog::Update() {
  const int overContinue = continueButton->IsMouseOver();
  const int overNewGame = newGameButton->IsMouseOver();
  // A press dragged onto "New game" from elsewhere must not start a new game over the
  // saved one.
  LetGoPressBegunElsewhere(overContinue || overNewGame);
  if (overContinue && pf::mouse_down(1)) return 1;
  if (overNewGame && pf::mouse_down(1)) return 2;
  return 0;
}

void TContinueDialog::Draw() {
  pf::set_image_font(font16);
  // With the same difficulty for both games the difficulty lines say nothing, and the
  // warning moves up into the freed line.
  const int differ = pf::compare_text(savedDifficultyText, newDifficultyText) != 0 ? 1 : 0;
  DrawLine(u"You can", 375, 230);
  continueButton->Draw();
  if (differ) DrawCentredLine(savedDifficultyText, 305);
  DrawLine(u"Or start", 375, 340);
  newGameButton->Draw();
  if (differ) DrawCentredLine(newDifficultyText, 415);
  DrawLine(u"(progress will be lost)", 330, differ ? 435 : 415);
}

/*
 * Loads and drops the start screen's pictures through one table, and runs the start board built
 * from them. The constructor copies the button pictures into six buttons, so LoadStartScreenImages
 * must run before a TStartMenu is made. Each frame Draw paints sky, clouds, the start picture and
 * the board, and Update turns pointer and keys into a choice. The `current` index is shared by the
 * pointer, the arrow keys and Enter, while `hidden` and `shown` decide whether Update works and
 * the buttons are drawn. CurrentMode and CurrentDifficulty go through the global startMenu, so it
 * must exist when they are called.
 */
#include "screens/start_menu.h"

#include "common/cloud_layer.h"
#include "common/cursor.h"
#include "platform/input.h"

pf::ImageRef startButtonImage;
pf::ImageRef careerImage;
pf::ImageRef classicImage;
pf::ImageRef relaxedImage;
pf::ImageRef optionsImage;
pf::ImageRef highScoresImage;
pf::ImageRef exitImage;
pf::ImageRef startFrameImage;
pf::ImageRef easyImage;
pf::ImageRef mediumImage;
pf::ImageRef hardImage;
TiledBackground startBackground;
TStartMenu* startMenu = nullptr;

namespace {

// The start screen's pictures in the order they load.
struct StartImageFile {
  pf::ImageRef* image;
  const char16_t* path;
  int flags;
};
// Each entry writes into the global it points at; the sky is mipmapped and Draw stretches it by
// 1.5625 by 1.171875.
const StartImageFile kStartImages[] = {
    {&startButtonImage, u"gfx/start/start.png", pf::IMG_FILTERED},
    {&careerImage, u"gfx/start/career.png", pf::IMG_FILTERED},
    {&classicImage, u"gfx/start/classic.png", pf::IMG_FILTERED},
    {&relaxedImage, u"gfx/start/relaxed.png", pf::IMG_FILTERED},
    {&optionsImage, u"gfx/start/options.png", pf::IMG_FILTERED},
    {&highScoresImage, u"gfx/start/high_scores.png", pf::IMG_FILTERED},
    {&exitImage, u"gfx/start/exit.png", pf::IMG_FILTERED},
    {&skyImage, u"gfx/start/niebo.jpg", pf::IMG_MIPMAPPED},
    {&startFrameImage, u"gfx/start/ramka.png", pf::IMG_FILTERED},
    {&easyImage, u"gfx/start/easy.png", pf::IMG_FILTERED},
    {&mediumImage, u"gfx/start/medium.png", pf::IMG_FILTERED},
    {&hardImage, u"gfx/start/hard.png", pf::IMG_FILTERED},
};

}  // namespace

void LoadStartScreenImages() {
  for (const StartImageFile& file : kStartImages) *file.image = pf::load_image(file.path, file.flags);
  // Masked: the picture's sky area is clear so the sky and clouds drawn first show
  // through; any pure black in it would be clear as well.
  startBackground = LoadTiledBackground(u"gfx/start/", u"start_screen", u"png", pf::IMG_MASKED);
}

void ForgetStartScreenImages() {
  // Walks the same table as the loader, so an entry added there is both loaded and forgotten.
  for (const StartImageFile& file : kStartImages) *file.image = nullptr;
  startBackground = nullptr;
}

TStartMenu::TStartMenu(const TiledBackground& background, const pf::ImageRef& sky, const pf::ImageRef& frame)
    : background(background), sky(sky), frame(frame) {
  pf::set_image_handle(frame, 147, 423);   // bottom centre of the board
  buttons[kChoiceStart] = new TPrzycisk(startButtonImage, 400, 220);
  // Group 1 starting in state 1, which matches the mode field's default of career, because the
  // constructor sets the picture and height but not the value; the classic and relaxed pictures
  // are drawn 7 higher.
  buttons[kModeSelector] = new TCycleButton(careerImage, classicImage, relaxedImage, 400, 280, 1, 1, 0, 7, 7);
  // Group 2 starting in state 2, which matches the difficulty field's default of medium; the
  // medium and hard pictures are drawn 10 higher.
  buttons[kDifficultySelector] = new TCycleButton(easyImage, mediumImage, hardImage, 400, 343, 2, 2, 0, 10, 10);
  buttons[kChoiceOptions] = new TPrzycisk(optionsImage, 400, 400);
  buttons[kChoiceHighScores] = new TPrzycisk(highScoresImage, 400, 460);
  buttons[kChoiceExit] = new TPrzycisk(exitImage, 400, 520);
}

TStartMenu::~TStartMenu() {
  // The menu owns its buttons, which is why copying it is deleted.
  for (TPrzycisk* button : buttons) delete button;
}

void TStartMenu::Hide() {
  // Nothing stays selected, so after Show, Enter and Space do nothing until the pointer or an
  // arrow key selects a button again.
  DeselectAll();
  hidden = 1;
  shown = 0;
}

void TStartMenu::Show() {
  hidden = 0;
  shown = 1;
  // Clearing `squeezed` means that a later Hide draws the stretched board unless the caller sets
  // it again.
  squeezed = 0;
}

void TStartMenu::DeselectAll() {
  for (TPrzycisk* button : buttons) button->Deselect();
}

// A selector is told apart from a plain button only by its dynamic type.
int TStartMenu::IsSelector(int index) const { return dynamic_cast<TCycleButton*>(buttons[index]) ? 1 : 0; }

void TStartMenu::SelectCurrent() {
  DeselectAll();
  buttons[current]->Select();
  cursor->Hover(current, 0);
}

void TStartMenu::Draw(float alpha) {
  pf::set_color(255, 255, 255);
  pf::set_blend(pf::BLEND_ALPHA);
  // This stretch stays in force while the clouds draw and is undone only before the start picture.
  pf::set_transform(0, 1.5625, 1.171875);
  pf::draw_image(sky, 0, 0, 0);
  cloudLayer->UpdateAll();
  cloudLayer->DrawAll();
  // Blend and alpha are set again after the clouds, so the start picture is drawn opaque and only
  // the board and buttons take `alpha`.
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(1);
  pf::set_transform(0, 1, 1);
  DrawTiledBackground(background, 0, 0);
  pf::set_alpha(alpha);
  if (shown) {
    pf::draw_image(frame, 400, 592, 0);
  } else if (squeezed) {
    pf::set_scale(1, 0.7);   // behind the continue dialog
    pf::draw_image(frame, 400, 500, 0);
  } else {
    pf::set_scale(1, 1.2);   // behind the players list and the relaxed menu
    pf::draw_image(frame, 400, 600, 0);
  }
  pf::set_scale(1, 1);
  if (shown) {
    for (TPrzycisk* button : buttons) button->Draw();
  }
}

int TStartMenu::Update() {
  if (hidden) return kChoiceNone;

  for (int i = 0; i < kStartMenuButtons; ++i) {
    // Hover returns 0 for a button that is already selected, so resting on one does not restart
    // its wobble each frame; the first button newly under the pointer wins.
    if (buttons[i]->Hover()) {
      cursor->Hover(i, 0);
      DeselectAll();
      buttons[i]->Select();
      current = i;
      break;
    }
  }

  if (pf::key_hit(pf::VK_DOWN)) {
    // The arrows wrap: down from exit (5) goes to start (0), and up from start goes to exit.
    current = current == kStartMenuButtons - 1 ? 0 : current + 1;
    SelectCurrent();
  }
  if (pf::key_hit(pf::VK_UP)) {
    current = current == 0 ? kStartMenuButtons - 1 : current - 1;
    SelectCurrent();
  }

  // A click steps every selector under the pointer; the first plain button under it wins.
  if (pf::mouse_hit(1)) {
    for (int i = 0; i < kStartMenuButtons; ++i) {
      if (!buttons[i]->MouseOver()) continue;
      if (IsSelector(i)) buttons[i]->Next();
      else return i;
    }
  }

  // Enter and Space act only on a selected plain button, so right after start-up
  // (nothing selected) they wait for the pointer or an arrow key.
  int pressed = pf::key_hit(pf::VK_RETURN);
  if (!pressed) pressed = pf::key_hit(pf::VK_SPACE);
  if (pressed && buttons[current]->selected) {
    cursor->Hover(current, 0);
    // On a selector, Enter only hovers it; its value changes with a click or with left and right.
    if (!IsSelector(current)) return current;
  }

  if (pf::key_hit(pf::VK_RIGHT) && IsSelector(current)) buttons[current]->Next();
  if (pf::key_hit(pf::VK_LEFT) && IsSelector(current)) buttons[current]->Prev();
  return kChoiceNone;
}

// Only the two selector buttons ever change these fields; the plain buttons keep the defaults.
GameMode CurrentMode() { return startMenu->buttons[kModeSelector]->mode; }

Difficulty CurrentDifficulty() { return startMenu->buttons[kDifficultySelector]->difficulty; }

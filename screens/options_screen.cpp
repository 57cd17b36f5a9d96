/*
 * Runs the options screen. RunOptionsScreen seeds the sliders and the switch from the current
 * volumes and full-screen flag, then loops Update, Draw and the cursor until done is set or Escape
 * is hit. Afterwards it writes the values back, reopens the graphics only if the full-screen
 * choice changed, and saves. Update picks a page by controlsPage: the main page mixes mouse hover,
 * held buttons and a keyboard item, all meeting in the highlight array that Draw also reads. The
 * controls page captures four corner keys in row order, writing them into the globals that
 * kControlRows points at.
 */
#include "screens/options_screen.h"

#include "common/close_request.h"
#include "common/cursor.h"
#include "common/fonts.h"
#include "common/title_music.h"
#include "platform/audio.h"
#include "platform/collision.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "platform/runtime.h"
#include "screens/options_backdrop.h"
#include "common/options_file.h"

namespace {

// The main page's items as the highlight array counts them.
enum Item { kItemEffects = 0, kItemMusic = 1, kItemFullScreen = 2, kItemOk = 3, kItemControls = 4 };

constexpr int kOkX = 560, kOkY = 360;
constexpr int kControlsX = 341, kControlsY = 320;
// The controls button is tested two pixels right of where it is drawn.
constexpr int kControlsHitX = 343;
constexpr int kHeadingX = 395, kHeadingY = 150;
// Same order as kControlRows: Home for the left upper corner, End for the left lower, Page Up for
// the right upper and Page Down for the right lower.
constexpr int kDefaultKeys[4] = {pf::VK_HOME, pf::VK_END, pf::VK_PRIOR, pf::VK_NEXT};

// Once mid-handled, every position passed to draw_image or to the hit tests is the picture's
// centre.
pf::ImageRef LoadCentred(const char16_t* path, int flags) {
  pf::ImageRef image = pf::load_image(path, flags);
  pf::mid_handle_image(image);
  return image;
}

// 1 when the picture, placed as draw_image places it, covers any pixel of the square
// whose top-left corner is the pointer.
int PictureUnderPointer(const pf::ImageRef& image, int x, int y, int square) {
  pf::set_transform(0, 1, 1);
  pf::reset_collision_layers(0);
  pf::collide_image(image, x, y, 0, 0, 1);
  return pf::collide_rect(pf::mouse_x(), pf::mouse_y(), square, square, 1, 0) > 0 ? 1 : 0;
}

void DrawAtScale(const pf::ImageRef& image, int x, int y, int large, double largeScale) {
  pf::set_scale(large ? largeScale : 1, large ? largeScale : 1);
  pf::draw_image(image, x, y, 0);
  pf::set_scale(1, 1);
}

void SetGreyWhen(int grey) {
  if (grey) pf::set_color(200, 200, 200);
  else pf::set_color(255, 255, 255);
}

// The nearest whole percent, so a volume shows and saves as the player set it.
int WholePercent(float volume) { return pf::float_to_int(pf::floor_double(static_cast<double>(volume) * 100 + 0.5)); }

// A full screen the display refuses falls back to a window, as at start-up.
void ReopenGraphics(int depth) {
  pf::close_graphics();
  // Depth 0 is the windowed request, so only a refused full screen gets a second try.
  if (!pf::open_graphics(800, 600, depth, 60, 0) && depth != 0) pf::open_graphics(800, 600, 0, 60, 0);
  if (!pf::graphics_open()) pf::raise_runtime_error(u"cannot open the 800 x 600 graphics mode");
}

struct NamedKey {
  int code;
  const char16_t* name;
};
// Virtual-key codes without a plain character; KeyName searches them in order and returns the
// first match.
const NamedKey kKeyNames[] = {
    {37, u"Left arrow"},
    {39, u"Right arrow"},
    {40, u"Down arrow"},
    {38, u"Up arrow"},
    {192, u"Tilde"},
    {189, u"Minus"},
    {187, u"Equals"},
    {219, u"Bracket (Open)"},
    {221, u"Bracket (Close)"},
    {226, u"Backslash "},   // the key beside the left Shift on European keyboards
    {186, u"Semi-colon"},
    {222, u"Quote"},
    {188, u"Comma"},
    {190, u"Period"},
    {191, u"Slash"},
    {160, u"Shift (Left)"},
    {161, u"Shift (Right)"},
    {162, u"Control (Left)"},
    {163, u"Control (Right)"},
    {164, u"Alt key (Left)"},
    {165, u"Alt key (Right)"},
    {33, u"Page Up"},
    {34, u"Page Down"},
    {45, u"Insert"},
    {46, u"Delete"},
    {35, u"End"},
    {36, u"Home"},
};

// The controls page's rows in capture order: label, the key it names, and its y.
struct ControlRow {
  const char16_t* label;
  int* key;
  int y;
};
// Capture writes through these pointers, so the corner keys change at once, not when the screen
// closes.
const ControlRow kControlRows[4] = {
    {u"Left upper corner:", &moveLUC, 220},
    {u"Left lower corner:", &moveLLC, 235},
    {u"Right upper corner:", &moveRUC, 250},
    {u"Right lower corner:", &moveRLC, 265},
};

}  // namespace

// --- TSlider ---

TSlider::TSlider(int x, int y)
    : plusImage(LoadCentred(u"gfx/opcje/plus.png", 3)),
      minusImage(LoadCentred(u"gfx/opcje/minus.png", 3)),
      rangeImage(LoadCentred(u"gfx/opcje/zakres.png", 3)),
      knobImage(LoadCentred(u"gfx/opcje/wskaznik.png", 3)),
      x(x),
      y(y) {}

void TSlider::Draw() {
  pf::draw_image(rangeImage, x, y + 5, 0);
  DrawAtScale(plusImage, x + 64, y, plusHover, 1.2);
  DrawAtScale(minusImage, x - 64, y, minusHover, 1.2);
  // The knob sits at x - 50 for value 0 and at x + 50 for value 100; Drag inverts this.
  pf::draw_image(knobImage, x + value - 50, y - 7, 0);
}

int TSlider::KnobHit() { return PictureUnderPointer(knobImage, x + value - 50, y - 7, 10); }

int TSlider::PlusHit() {
  return PictureUnderPointer(plusImage, x + 64 + pf::image_width(plusImage) / 2, y + pf::image_height(plusImage) / 2, 20);
}

int TSlider::MinusHit() {
  return PictureUnderPointer(minusImage, x - 64 + pf::image_width(minusImage) / 2,
                             y + pf::image_height(minusImage) / 2, 20);
}

void TSlider::Step(int up) {
  // Any argument other than 1 or 0 leaves the value as it is.
  if (up == 1 && value < 100) value = value + 1;
  if (up == 0 && value >= 1) value = value - 1;
}

void TSlider::Drag() {
  // Example: with the pointer at x + 20 the value becomes 70; a pointer left of x - 50 clamps to
  // 0.
  value = pf::mouse_x() - x + 50;
  if (value < 0) value = 0;
  if (value > 100) value = 100;
}

void TSlider::ResetHover() {
  plusHover = 0;
  minusHover = 0;
}

// --- TOnOffSwitch ---

TOnOffSwitch::TOnOffSwitch(int x, int y)
    : onImage(LoadCentred(u"gfx/opcje/on.png", 3)),
      offImage(LoadCentred(u"gfx/opcje/off.png", 3)),
      slashImage(LoadCentred(u"gfx/opcje/slash.png", 3)),
      x(x),
      y(y) {}

void TOnOffSwitch::Draw() {
  pf::draw_image(slashImage, x, y, 0);
  DrawAtScale(onImage, x - 40, y, on == 1, 1.3);
  DrawAtScale(offImage, x + 45, y + 5, on == 0, 1.3);
}

int TOnOffSwitch::OnHit() { return PictureUnderPointer(onImage, x - 40, y, 10); }

int TOnOffSwitch::OffHit() { return PictureUnderPointer(offImage, x + 45, y + 5, 10); }

// --- TOptionsScreen ---

TOptionsScreen::TOptionsScreen() : background(LoadOptionsBackdrop()) {
  static const char16_t* const kLabelFiles[5] = {
      u"gfx/opcje/sfx-volume.png", u"gfx/opcje/music-volume.png", u"gfx/opcje/full-screen.png",
      u"gfx/opcje/ok.png",         u"gfx/opcje/change-controls.png",
  };
  for (int i = 0; i < 5; ++i) labelImages[i] = LoadCentred(kLabelFiles[i], pf::IMG_FILTERED);
  frameImage = pf::load_image(u"gfx/opcje/ramka.png", pf::IMG_FILTERED);
}

void TOptionsScreen::Update() {
  if (controlsPage == 0) UpdateMainPage();
  else UpdateControlsPage();
}

void TOptionsScreen::UpdateMainPage() {
  // Clicks act on the highlights of the previous frame.
  if (pf::mouse_hit(1)) {
    if (highlight[kItemOk]) done = 1;
    if (highlight[kItemControls]) {
      controlsPage = 1;
      // This page takes only Up and Down as presses; every other key pressed here stays
      // pending, and a capture left pending on the controls page must not take it.
      pf::flush_keys();
    }
  }
  // A button held over a hovered plus or minus steps the slider by one every frame, using the
  // hovers left from the previous frame.
  if (pf::mouse_down(1)) {
    if (soundSlider.plusHover) soundSlider.Step(1);
    if (soundSlider.minusHover) soundSlider.Step(0);
    if (musicSlider.plusHover) {
      musicSlider.Step(1);
      PreviewMusic();
    }
    if (musicSlider.minusHover) {
      musicSlider.Step(0);
      PreviewMusic();
    }
    if (fullScreenSwitch.OnHit()) fullScreenSwitch.on = 1;
    if (fullScreenSwitch.OffHit()) fullScreenSwitch.on = 0;
    // Dragging starts only on the knob but lasts until the button is released, even after the
    // pointer has left the knob.
    if (soundSlider.KnobHit()) soundSlider.dragging = 1;
    if (musicSlider.KnobHit()) musicSlider.dragging = 1;
  } else {
    soundSlider.dragging = 0;
    musicSlider.dragging = 0;
  }
  if (pf::key_hit(pf::VK_DOWN)) MoveItem(1);
  if (pf::key_hit(pf::VK_UP)) MoveItem(0);

  // Only the first three items are cleared here; OK and the controls button are reassigned from
  // their hit tests every frame.
  ClearHighlights();
  if (soundSlider.dragging) {
    soundSlider.Drag();
    highlight[kItemEffects] = 1;
    keyboardMode = 0;
  }
  if (musicSlider.dragging) {
    musicSlider.Drag();
    highlight[kItemMusic] = 1;
    keyboardMode = 0;
    PreviewMusic();
  }
  if (soundSlider.PlusHit()) Highlight(kItemEffects, &soundSlider, 1, 1);
  if (soundSlider.MinusHit()) Highlight(kItemEffects, &soundSlider, 0, 1);
  if (musicSlider.PlusHit()) Highlight(kItemMusic, &musicSlider, 1, 1);
  if (musicSlider.MinusHit()) Highlight(kItemMusic, &musicSlider, 0, 1);
  if (fullScreenSwitch.OnHit() || fullScreenSwitch.OffHit()) Highlight(kItemFullScreen, nullptr, 0, 1);
  highlight[kItemOk] = PictureUnderPointer(labelImages[kItemOk], kOkX, kOkY, 10);
  if (highlight[kItemOk]) keyboardMode = 0;
  highlight[kItemControls] = PictureUnderPointer(labelImages[kItemControls], kControlsHitX, kControlsY, 10);
  if (highlight[kItemControls]) keyboardMode = 0;

  // item starts at 0, so keyboard control begins only after Up or Down. It maps to highlight[item
  // - 1]; item 4 is OK, so the controls button cannot be reached by keyboard.
  if (keyboardMode == 0 || item < 1) return;
  highlight[item - 1] = 1;
  // The arrows are read as held, so a slider moves one unit each frame an arrow is down.
  const int right = pf::key_down(pf::VK_RIGHT);
  const int left = pf::key_down(pf::VK_LEFT);
  if (item == 1 || item == 2) {
    TSlider& slider = item == 1 ? soundSlider : musicSlider;
    if (right) {
      // fromMouse 0 keeps keyboard mode on while the hover shows which button the arrow acts on.
      Highlight(item - 1, &slider, 1, 0);
      slider.Step(1);
    }
    if (left) {
      Highlight(item - 1, &slider, 0, 0);
      slider.Step(0);
    }
  } else if (item == 3) {
    // ON is the left word, OFF the right one.
    if (right) fullScreenSwitch.on = 0;
    if (left) fullScreenSwitch.on = 1;
  } else if (pf::key_down(pf::VK_RETURN) || pf::key_down(pf::VK_SPACE)) {
    done = 1;
  }
}

void TOptionsScreen::UpdateControlsPage() {
  const int mx = pf::mouse_x();
  const int my = pf::mouse_y();
  // This page tests fixed boxes, not pictures: OK's box spans 25 pixels around its centre (560,
  // 360) both ways.
  highlight[kItemOk] = 535 < mx && mx < 585 && 335 < my && my < 385 ? 1 : 0;
  // Each text row is tested 15 pixels tall from where it is drawn, y 300 and 315.
  changeSettingsHover = 250 < mx && mx < 420 && 300 < my && my < 315 ? 1 : 0;
  restoreDefaultsHover = 250 < mx && mx < 420 && 315 < my && my < 330 ? 1 : 0;
  if (pf::mouse_hit(1)) {
    if (highlight[kItemOk]) {
      // Cleared so that the main page's first frame, which acts on the previous highlights, cannot
      // close the screen or reopen this page.
      highlight[kItemOk] = 0;
      highlight[kItemControls] = 0;
      controlsPage = 0;
    }
    if (changeSettingsHover) {
      // Row 4 - keysToCapture takes each key, so 4 fills row 0 and 1 fills row 3.
      keysToCapture = 4;
      // A key pressed before the capture began (the arrows of the main page, read
      // there only as held) must not become the first corner key.
      pf::flush_keys();
    }
    if (restoreDefaultsHover) {
      // Also works mid-capture; the capture then goes on to overwrite the remaining rows.
      for (int i = 0; i < 4; ++i) *kControlRows[i].key = kDefaultKeys[i];
    }
  }
  if (keysToCapture > 0) {
    // At most one key is taken per frame.
    const int k = FirstKeyHit();
    if (k > 0) {
      *kControlRows[4 - keysToCapture].key = k;
      keysToCapture = keysToCapture - 1;
    }
  }
}

void TOptionsScreen::MoveItem(int down) {
  // Up from the starting 0 gives -1, which wraps to 4.
  item = down == 1 ? item + 1 : item - 1;
  if (item > 4) item = 1;
  if (item < 1) item = 4;
  keyboardMode = 1;
}

void TOptionsScreen::Highlight(int index, TSlider* slider, int plus, int fromMouse) {
  highlight[index] = 1;
  if (fromMouse == 1) keyboardMode = 0;
  if (!slider) return;
  if (plus == 1) slider->plusHover = 1;
  else slider->minusHover = 1;
}

void TOptionsScreen::ClearHighlights() {
  soundSlider.ResetHover();
  musicSlider.ResetHover();
  highlight[kItemEffects] = 0;
  highlight[kItemMusic] = 0;
  highlight[kItemFullScreen] = 0;
}

void TOptionsScreen::PreviewMusic() {
  // musicVol still holds the volume from when the screen opened. The channel is started once and
  // kept; the preview runs at a fifth of the slider, e.g. value 50 gives 0.1.
  if (musicVol <= 0) return;
  if (!musicChannel) musicChannel = pf::play_sound(titleMusic);
  pf::set_channel_volume(musicChannel, 0.2f * musicSlider.value / 100);
}

void TOptionsScreen::Draw() {
  pf::set_color(255, 255, 255);
  DrawOptionsBackdrop(background);
  // The frame picture is stretched 1.15 times vertically.
  pf::set_scale(1, 1.15);
  pf::draw_image(frameImage, 155, 85, 0);
  pf::set_scale(1, 1);
  pf::set_color(255, 255, 255);
  if (controlsPage == 0) DrawMainPage();
  else DrawControlsPage();
}

void TOptionsScreen::DrawMainPage() {
  pf::draw_image(labelImages[0], 300, 145, 0);
  pf::draw_image(labelImages[1], 318, 200, 0);
  pf::draw_image(labelImages[2], 300, 260, 0);
  SetGreyWhen(highlight[kItemOk]);
  pf::draw_image(labelImages[kItemOk], kOkX, kOkY, 0);
  SetGreyWhen(highlight[kItemControls]);
  pf::draw_image(labelImages[kItemControls], kControlsX, kControlsY, 0);
  pf::set_color(255, 255, 255);
  soundSlider.Draw();
  musicSlider.Draw();
  fullScreenSwitch.Draw();
}

void TOptionsScreen::DrawControlsPage() {
  pf::draw_image(labelImages[kItemControls], kHeadingX, kHeadingY, 0);
  pf::set_image_font(defaultFont);
  pf::draw_text(u"You can use mouse or/and keyboard.", 210, 190);
  // While keys are captured, only the rows up to the one being asked show, its key
  // name still missing.
  for (int i = 0; i < 4; ++i) {
    if (i > 0 && keysToCapture >= 5 - i) continue;
    pf::draw_text(kControlRows[i].label, 210, kControlRows[i].y);
    // Example: with 3 keys left, row 0 shows its name, row 1 its label only, and rows 2 and 3 are
    // hidden; at 0 every row shows its name.
    if (keysToCapture < 4 - i) pf::draw_text(KeyName(*kControlRows[i].key), 460, kControlRows[i].y);
  }
  if (changeSettingsHover) pf::set_color(75, 25, 100);
  pf::draw_text(u"change settings", 275, 300);
  pf::set_color(255, 255, 255);
  if (restoreDefaultsHover) pf::set_color(75, 25, 100);
  pf::draw_text(u"restore defaults", 275, 315);
  SetGreyWhen(highlight[kItemOk]);
  pf::draw_image(labelImages[kItemOk], kOkX, kOkY, 0);
  pf::set_color(255, 255, 255);
}

void RunOptionsScreen() {
  TOptionsScreen screen;
  // Rounded so that, e.g., a stored 0.295 shows as 30, not 29.
  screen.soundSlider.value = WholePercent(soundVol);
  screen.musicSlider.value = WholePercent(musicVol);
  screen.fullScreenSwitch.on = fullScreen;
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(1);
  pf::set_clear_color(0, 0, 0);
  // Escape also ends the loop, and its values are applied just as OK's are.
  while (screen.done == 0 && pf::key_hit(pf::VK_ESCAPE) == 0) {
    pf::clear_screen();
    screen.Update();
    screen.Draw();
    cursor->Draw(1, 1);
    EndOnCloseRequest();
    pf::flip_frame(-1);
  }
  // Presses still pending here are dropped before the next screen reads keys.
  pf::flush_keys();
  // No cancel: whatever the screen shows when it closes takes effect and is saved.
  soundVol = screen.soundSlider.value / 100.0f;
  musicVol = screen.musicSlider.value / 100.0f;
  // The graphics are reopened only on a change: on requests fullScreenDepth and off requests depth
  // 0.
  if (screen.fullScreenSwitch.on != fullScreen) ReopenGraphics(screen.fullScreenSwitch.on ? fullScreenDepth : 0);
  fullScreen = screen.fullScreenSwitch.on;
  SaveOptions();
}

pf::Text KeyName(int code) {
  // For digits and letters the code is the character itself, e.g. 65 gives "A".
  if (code >= 48 && code <= 57) return pf::Text(1, static_cast<char16_t>(code));
  if (code >= 65 && code <= 90) return pf::Text(1, static_cast<char16_t>(code));
  // Codes 96 to 105 give "numpad 0" to "numpad 9".
  if (code >= 96 && code <= 105) return u"numpad " + pf::Text(1, static_cast<char16_t>(u'0' + code - 96));
  for (const NamedKey& k : kKeyNames) {
    if (k.code == code) return k.name;
  }
  return u"";
}

int FirstKeyHit() {
  for (int k = 1; k <= 255; ++k) {
    // Returning at the first hit leaves the higher codes unpolled this time.
    if (pf::key_hit(k)) return k;
  }
  return 0;
}

// The options screen, opened from the start menu. The main page has a slider for each
// volume, the full-screen switch, OK and the button to the controls page; the controls
// page names the four corner keys and captures new ones. Closing it (OK, Enter or Space
// on the OK item, or Escape; there is no cancel) applies and saves everything.
#pragma once
#include "common/tiled_background.h"
#include "platform/draw.h"
#include "platform/text.h"

// A value from 0 to 100 with a minus button left, a plus button right and a knob on a bar.
class TSlider {
 public:
  TSlider(int x, int y);   // value 0; the four pictures centred on their handles
  virtual ~TSlider() = default;
  virtual void Draw();
  // Pixel-accurate hits of the pointer's square on the pictures. The plus and minus
  // buttons are tested half a picture right of and below where they are drawn.
  virtual int KnobHit();
  virtual int PlusHit();
  virtual int MinusHit();
  virtual void Step(int up);   // one up or down, within 0..100
  virtual void Drag();         // the knob under the pointer, within 0..100
  virtual void ResetHover();

  pf::ImageRef plusImage;
  pf::ImageRef minusImage;
  pf::ImageRef rangeImage;
  pf::ImageRef knobImage;
  int x, y;   // the slider's centre
  int value = 0;
  int plusHover = 0;    // drawn at 1.2; a held button steps it
  int minusHover = 0;
  int dragging = 0;
};

// "ON / OFF", the active word drawn larger.
class TOnOffSwitch {
 public:
  TOnOffSwitch(int x, int y);   // off
  virtual ~TOnOffSwitch() = default;
  virtual void Draw();
  virtual int OnHit();
  virtual int OffHit();

  pf::ImageRef onImage;
  pf::ImageRef offImage;
  pf::ImageRef slashImage;
  int x, y;
  int on = 0;
};

class TOptionsScreen {
 public:
  TOptionsScreen();   // loads the pictures and the backdrop
  virtual ~TOptionsScreen() = default;
  TOptionsScreen(const TOptionsScreen&) = delete;
  TOptionsScreen& operator=(const TOptionsScreen&) = delete;

  virtual void Draw();
  virtual void Update();
  virtual void MoveItem(int down);   // the keyboard item, wrapping 4 to 1 and 1 to 4
  // Highlights an item; a slider also gets its plus or minus hover; a mouse highlight
  // ends keyboard mode.
  virtual void Highlight(int index, TSlider* slider, int plus, int fromMouse);
  virtual void ClearHighlights();   // the sliders' hovers and the first three items

  TiledBackground background;
  // Effects, music and full-screen labels, OK, the controls button (also the controls
  // page's heading).
  pf::ImageRef labelImages[5];
  pf::ImageRef frameImage;
  TSlider soundSlider{530, 140};
  TSlider musicSlider{530, 200};
  TOnOffSwitch fullScreenSwitch{520, 260};
  int item = 0;           // keyboard item: 1 effects, 2 music, 3 full screen, 4 OK
  int keyboardMode = 0;
  int highlight[5] = {};  // effects, music, full screen, OK, controls button
  int done = 0;
  int changeSettingsHover = 0;
  int restoreDefaultsHover = 0;
  int keysToCapture = 0;  // 4 down to 0 after "change settings"
  int controlsPage = 0;

 private:
  void UpdateMainPage();
  void UpdateControlsPage();
  void DrawMainPage();
  void DrawControlsPage();
  // The music slider's value heard on the title music, while music is on.
  void PreviewMusic();
};

// Runs the screen until it closes, then applies and saves the options.
void RunOptionsScreen();
// The display name of a virtual-key code; "" for a key without one.
pf::Text KeyName(int code);
// The lowest key code 1..255 pressed since last asked (higher ones stay pending), else 0.
int FirstKeyHit();

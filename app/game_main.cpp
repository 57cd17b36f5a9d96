#include "app/game_main.h"

#include <functional>
#include "app/roles.h"
#include "app/world.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "platform/runtime.h"
#include "platform/timebase.h"

// The maker's logo, compiled into the program by the assets build.
extern const unsigned char kMakerLogoPng[];
extern const unsigned int kMakerLogoPng_size;

namespace {

// True when the driver lists an 800 x 600 mode of exactly this depth (any refresh rate).
bool DepthOffers800x600(int depth) {
  int count = pf::count_graphics_modes();
  for (int i = 0; i < count; ++i) {
    int w = 0, h = 0, d = 0, hz = 0;
    if (pf::get_graphics_mode(i, w, h, d, hz) && w == 800 && h == 600 && d == depth) return true;
  }
  return false;
}

}  // namespace

void StartPlatform() {
  pf::register_embedded_file(u"gfx/inne/vorlund.png", kMakerLogoPng, kMakerLogoPng_size);
  // Every built-in table reader points the shared data cursor at its own table, so
  // there is no cursor to set here. The loader registered last (JPEG) is asked first.
  pf::start_game_services();
  pf::set_app_title(u"Zelvora");
  pf::seed_random(pf::elapsed_millis());
  // Saves interrupted by a kill leave their temporary files beside the data files.
  pf::remove_stale_temp_files(u"data");
}

void OpenGameGraphics() {
  if (fullScreen == 0) {
    pf::open_graphics(800, 600, 0, 60, 0);
  } else {
    bool found = false;
    for (int tries = 0; tries < 3 && !found; ++tries) {
      found = DepthOffers800x600(fullScreenDepth);
      if (!found) fullScreenDepth -= 8;
    }
    if (!found) fullScreenDepth = 0;
    // A full screen the display refuses after all falls back to a window.
    if (!pf::open_graphics(800, 600, fullScreenDepth, 60, 0) && fullScreenDepth != 0) {
      pf::open_graphics(800, 600, 0, 60, 0);
    }
  }
  if (!pf::graphics_open()) pf::raise_runtime_error(u"cannot open the 800 x 600 graphics mode");
  pf::hide_mouse();
}

void CreateMainLoop() { World().mainLoop.Make(); }

void RunLoadingSteps() {
  World().loadingScreen.Make();
  // Each step's work; the bar advances once after each, so step 11 only advances it.
  static const std::function<void()> kSteps[25] = {
      [] {
        font14 = pf::load_image_font(u"gfx/comic.ttf", 14, pf::FONT_SMOOTH);
        font16 = pf::load_image_font(u"gfx/comic.ttf", 16, pf::FONT_SMOOTH);
        font24 = pf::load_image_font(u"gfx/comic.ttf", 24, pf::FONT_SMOOTH);
      },
      [] { defaultFont = pf::get_image_font(); },
      [] { LoadDayLengths(); },
      [] { cloudLayer->Load(); },
      [] {
        World().playersPanel.Make(profile);
        World().hitTheTarget.Make();
      },
      [] {
        speedBanner = new TSpeedBanner();
        henHouseBackground->Load();
      },
      [] {
        score->ResetAll();
        score->LoadDigits();
      },
      [] { henHouseAnims->Load(); },
      [] { villageMap->LoadImages(); },
      [] { villageMap->LoadSounds(); },
      [] {},
      [] { threeCups->LoadSounds(); },
      [] { catcher->LoadPaths(); },
      [] {
        catcher->LoadImages();
        catcher->HensAllBig();
      },
      [] {
        lives->LoadImage();
        lives->SetLives(0);
      },
      [] { shop->LoadImages(); },
      [] { cursor->Load(); },
      [] { henHouseSounds->Load(); },
      [] { eggKinds->Load(); },
      [] { classicLevels->LoadImages(); },
      [] { classicLevels->LoadMusic(0); },
      [] { effectImages->Load(); },
      [] { highScoreScreen->LoadBackground(); },
      [] {
        highScores->LoadHighScores(u"data/hiscores.dat");
        profile->LoadProfile(LoadLastPlayerName());
      },
      [] {
        LoadStartScreenImages();
        mainLoop->relaxedMenu = new TRelaxedMenu();
        mainLoop->blinkingEyes = new TBlinkingEyes();
      },
  };
  for (const auto& step : kSteps) {
    step();
    loadingScreen->Advance();
  }
}

void CreateStartScreen() {
  World().startMenu.Make(startBackground, skyImage, startFrameImage);
  mainLoop->continueDialog = new TContinueDialog();
  mainLoop->makerLogo = pf::load_image(u"incbin::gfx/inne/vorlund.png", pf::IMG_AUTO);
  LoadTitleMusic();
}

void GameMain() {
  StartPlatform();
  CreateWorld();
  OpenGameGraphics();
  CreateMainLoop();
  RunLoadingSteps();
  CreateStartScreen();
  loadingScreen->FadeOut();
  PlayTitleMusic();
  FadeInTiledBackground(startBackground, 0, 0, 30, 0, 0, 0);
  while (mainLoop->Frame()) {
  }
  SaveLastPlayerName(profile->nazwaGracza);
  pf::end_program();
}

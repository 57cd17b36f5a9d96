#include "app/game_main.h"

#include <functional>
#include "app/roles.h"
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

template <class T>
void DeleteAndClear(T*& object) {
  delete object;
  object = nullptr;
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

void CreateGameObjects() {
  // The target game's media, with explicit flags: no graphics mode is open yet.
  LoadTargetMedia();

  // The lists of live objects and the tables; the 72-entry offset tables start empty
  // and the day records are made by LoadDayLengths.
  eggList = pf::create_list<TEggRef>();
  eggKinds = new TEggKinds();
  breakEffectList = pf::create_list<TBreakEffectRef>();
  henAnimList = pf::create_list<THenAnimInstanceRef>();

  LoadOptions();

  // The game-role objects, in this order; a constructor that loads an image gets flags 0.
  cloudLayer = new TCloudLayer();
  highScores = new THighScores();
  highScoreScreen = new THighScoreScreen();
  villageMap = new TVillageMap();
  score = new TScore();
  henHouseBackground = new THenHouseBackground();
  catcher = new TCatcher();
  gutters = new TGutters();
  gutters->ResetGutterCounts();
  levelTimer = new TLevelTimer();
  lives = new TLives();
  eggSpawner = new TEggSpawner();
  henHouseAnims = new THenHouseAnims();
  shop = new TShop();
  basketCounter = new TBasketCounter();
  menuButton = new TMenuButton();
  cursor = new TCursor();
  levelGoals = new TLevelGoals();
  credits = new TCredits();
  storyBook = new TStoryBook();
  henHouseSounds = new THenHouseSounds();
  pointsPopup = new TPointsPopup();
  breakEffects = new TBreakEffect();
  standings = new TStandings();
  effectImages = new TEffectImages();
  careerProgress = new TCareerProgress();
  profile = new TPlayerProfile(u"data");
  classicLevels = new TClassicLevels();
  threeCups = new TThreeCups();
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

void RunLoadingSteps() {
  loadingScreen = new TLoadingScreen();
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
        playersPanel = new TPlayersPanel(profile);
        hitTheTarget = new THitTheTarget();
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
  startMenu = new TStartMenu(startBackground, skyImage, startFrameImage);
  mainLoop->continueDialog = new TContinueDialog();
  mainLoop->makerLogo = pf::load_image(u"incbin::gfx/inne/vorlund.png", pf::IMG_AUTO);
  LoadTitleMusic();
}

void GameMain() {
  StartPlatform();
  CreateGameObjects();
  OpenGameGraphics();
  mainLoop = new TMainLoop();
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

void DestroyGameObjects() {
  DeleteAndClear(mainLoop);
  DeleteAndClear(startMenu);
  DeleteAndClear(loadingScreen);
  DeleteAndClear(playersPanel);
  DeleteAndClear(hitTheTarget);
  DeleteAndClear(speedBanner);
  DeleteAndClear(cloudLayer);
  DeleteAndClear(highScores);
  DeleteAndClear(highScoreScreen);
  DeleteAndClear(villageMap);
  DeleteAndClear(score);
  DeleteAndClear(henHouseBackground);
  DeleteAndClear(catcher);
  DeleteAndClear(gutters);
  DeleteAndClear(levelTimer);
  DeleteAndClear(lives);
  DeleteAndClear(eggSpawner);
  DeleteAndClear(henHouseAnims);
  DeleteAndClear(shop);
  DeleteAndClear(basketCounter);
  DeleteAndClear(menuButton);
  DeleteAndClear(cursor);
  DeleteAndClear(levelGoals);
  DeleteAndClear(credits);
  DeleteAndClear(storyBook);
  DeleteAndClear(henHouseSounds);
  DeleteAndClear(pointsPopup);
  DeleteAndClear(breakEffects);
  DeleteAndClear(standings);
  DeleteAndClear(effectImages);
  DeleteAndClear(careerProgress);
  DeleteAndClear(profile);
  DeleteAndClear(classicLevels);
  DeleteAndClear(threeCups);
  DeleteAndClear(eggKinds);
  eggList = nullptr;
  breakEffectList = nullptr;
  henAnimList = nullptr;
  font14 = font16 = font24 = defaultFont = nullptr;
  titleMusic = nullptr;
  // A looping track left on the music channel could never be stopped once the channel
  // is let go, and would play on under whatever runs next in the process.
  StopTitleMusic();
  musicChannel = nullptr;
  fullScreenDepth = 32;
  firstRunFlag = kFirstRunNone;
  showHighScoresFlag = 0;
}

// The start screen's main loop: the idle count and the attract mode, the start
// button's dispatch, the relaxed menu and the continue dialog, and the ways out.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>
#include "app/roles.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "support/headless_game.h"

namespace {

// A game at its start screen whose loop records what it would run instead of running it.
struct LoopFixture {
  // The recorders capture this, so each fixture must outlive every Frame or DispatchChoice call
  // that can reach them. A mode that runs records its number as well, so "career 1" is a new
  // career and "career 0" is a continued one.
  explicit LoopFixture(test::GameAssets assets = test::kNoAssets) : game(test::kStartScreen, assets) {
    TMainLoopCalls& c = mainLoop->calls;
    c.RunCareer = [this](int isNew) { ran.push_back("career " + std::to_string(isNew)); };
    c.RunClassic = [this](int isNew) { ran.push_back("classic " + std::to_string(isNew)); };
    c.PlayFreeEggs = [this] { ran.push_back("free eggs"); };
    c.RunFreeCups = [this] { ran.push_back("free cups"); };
    c.PlayFreeHit = [this] { ran.push_back("free hit"); };
    c.PlayZivodudGun = [this] { ran.push_back("gun"); };
    c.RunOptionsScreen = [this] { ran.push_back("options"); };
    c.ShowHighScores = [this] { ran.push_back("high scores"); };
    c.RunCredits = [this] { ran.push_back("credits"); };
  }
  // Events for the frame about to be drawn.
  pf::headless::FrameEvents& now() { return pf::headless::script().at(pf::headless::frame()); }
  // Counts every play of the title music in the headless sound log. The bool adds 0 or 1.
  // StartButtonDispatch clears the log first, so the count covers one dispatch only.
  int TitlePlays() const {
    int n = 0;
    for (const auto& e : pf::headless::sound_log()) n += e.what == "play" && e.path == "sfx/inne/title.ogg";
    return n;
  }
  test::HeadlessGame game;
  std::vector<std::string> ran;
};

// An empty vector gives "", which is what the cases expect when nothing ran.
std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& e : v) s += (s.empty() ? "" : ", ") + e;
  return s;
}

}  // namespace

// The first Frame sets the count to 0 because the mouse left its last sample. The attract mode
// fires only once the count passes 900, on the 901st frame. It then takes turns between credits
// and high scores, and each run starts the count from 0 again. Three runs leave the toggle at 1.
TEST(MainLoop, IdleMouseBringsCreditsAndHighScoresInTurn) {
  LoopFixture f;
  pf::move_mouse(400, 300);
  mainLoop->Frame();   // the mouse moved from the last sample: the count drops to 0
  ASSERT_EQ(mainLoop->idleCount, 0);
  f.now().tap(pf::VK_SPACE).tap('A');   // keys are no activity
  int frames = 0;
  // The 3000-frame cap makes a broken attract mode fail the test instead of hanging it.
  while (f.ran.size() < 3 && frames < 3000) {
    mainLoop->Frame();
    ++frames;
    if (frames == 900) {
      EXPECT_TRUE(f.ran.empty()) << "idle count 900 is not yet above 900";
    }
    if (frames == 901) {
      EXPECT_EQ(Joined(f.ran), "credits");
    }
  }
  EXPECT_EQ(Joined(f.ran), "credits, high scores, credits");
  // Each run needs 901 frames counted up from 0, so three runs take 2703 frames.
  EXPECT_EQ(frames, 3 * 901);
  EXPECT_EQ(mainLoop->attractToggle, 1);
}

TEST(MainLoop, NoAttractModeWhileThePlayersPanelIsOpen) {
  LoopFixture f;
  playersPanel->state = 2;
  mainLoop->idleCount = 950;
  // The sample matches the current mouse, so UpdateIdleCount sees no movement and only adds one.
  mainLoop->sampledMouseX = pf::mouse_x();
  mainLoop->sampledMouseY = pf::mouse_y();
  mainLoop->UpdateIdleCount();
  // Panel state 2 blocks the attract mode even above 900, but the count still rises from 950 to
  // 951.
  mainLoop->RunAttractModeWhenIdle();
  EXPECT_TRUE(f.ran.empty());
  EXPECT_EQ(mainLoop->idleCount, 951);
}

TEST(MainLoop, AMovedMouseTakes180OffEveryFrameUntilTheNextSample) {
  struct Case {
    int idleBefore;
    std::vector<int> counts;   // after each frame, the mouse moved once before the first
  };
  // These expected counts show the rule. Each frame the count gains one and loses 180 while the
  // mouse differs from the sample, and it stops at 0. The sample is taken only on a multiple of 3.
  // Trace 501: 502 - 180 = 322, which is not a multiple, so there is no sample. Then 323 - 180 =
  // 143. Then 144 drops to 0, which is a multiple, so the sample is taken. Then 1.
  const Case cases[] = {
      {500, {321, 322, 323}},   // 321 is a multiple of 3: sampled at once
      {501, {322, 143, 0, 1}},  // sampled only when the count comes to 0
      {100, {0, 1, 2}},         // never below 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idleBefore);
    LoopFixture f;
    mainLoop->idleCount = c.idleBefore;
    mainLoop->sampledMouseX = 10;
    mainLoop->sampledMouseY = 10;
    pf::move_mouse(50, 60);
    std::vector<int> counts;
    for (size_t i = 0; i < c.counts.size(); ++i) {
      mainLoop->Frame();
      counts.push_back(mainLoop->idleCount);
    }
    EXPECT_EQ(counts, c.counts);
  }
}

TEST(MainLoop, StartButtonDispatch) {
  struct Case {
    const char* name;
    int playerLoaded;
    GameMode mode;
    int careerLives, classicLives;
    std::string ran;
    int dialogMode;
    int relaxedOpen;
    int panelState;
    int busy;
    int firstRun;
    int squeezed;
    int hidden;
    int titlePlays;
  };
  // Lives of -1 mark no saved game. Classic lives of 0 still count as saved, so that row opens the
  // dialog in mode 1. A saved career opens it in mode 2. With no player loaded, the panel goes to
  // state 3, the first-run flag is set and the selected name is cleared.
  const Case cases[] = {
      {"no player: name entry", 0, GameMode::kCareer, -1, -1, "", 0, 0, 3, 0, 1, 0, 1, 0},
      {"saved career: dialog", 1, GameMode::kCareer, 2, -1, "", 2, 0, 1, 1, 0, 1, 1, 0},
      {"new career, then the title music", 1, GameMode::kCareer, -1, 3, "career 1", 0, 0, 1, 0, 0, 0, 0, 1},
      {"saved classic: dialog", 1, GameMode::kClassic, -1, 0, "", 1, 0, 1, 1, 0, 1, 1, 0},
      {"new classic restarts the music itself", 1, GameMode::kClassic, 5, -1, "classic 1", 0, 0, 1, 0, 0, 0, 0, 0},
      {"relaxed menu", 1, GameMode::kRelaxed, 1, 1, "", 0, 1, 1, 1, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh fixture. The title-music count is checked only when the built assets
    // exist.
    LoopFixture f(test::kRealAssets);
    profile->playerLoaded = c.playerLoaded;
    test::SetSavedCareer(c.careerLives);
    profile->klasycznyIloscZyc = c.classicLives;
    profile->karieraPoziom = DifficultyRow::kHard;
    startMenu->buttons[1]->mode = c.mode;
    startMenu->buttons[2]->difficulty = Difficulty::kHard;
    playersPanel->selectedName = u"someone";
    // This keeps music from earlier cases out of TitlePlays.
    pf::headless::clear_sound_log();
    mainLoop->choice = 0;
    mainLoop->DispatchChoice();
    EXPECT_EQ(Joined(f.ran), c.ran);
    EXPECT_EQ(mainLoop->dialogMode, c.dialogMode);
    EXPECT_EQ(mainLoop->relaxedMenuOpen, c.relaxedOpen);
    EXPECT_EQ(playersPanel->state, c.panelState);
    EXPECT_EQ(playersPanel->busy, c.busy);
    EXPECT_EQ(firstRunFlag, c.firstRun);
    EXPECT_EQ(startMenu->squeezed, c.squeezed);
    if (f.game.has_assets()) {
      EXPECT_EQ(f.TitlePlays(), c.titlePlays);
    }
    EXPECT_EQ(startMenu->hidden, c.hidden);
    if (c.playerLoaded == 0) {
      EXPECT_EQ(playersPanel->selectedName, u"");
    }
  }
}

TEST(MainLoop, OtherChoicesAndTheFirstNameConfirmed) {
  LoopFixture f;
  mainLoop->choice = 3;
  // Choice 3 runs options, 4 runs high scores, and -1 runs nothing.
  mainLoop->DispatchChoice();
  mainLoop->choice = 4;
  mainLoop->DispatchChoice();
  mainLoop->choice = -1;
  mainLoop->DispatchChoice();
  EXPECT_EQ(Joined(f.ran), "options, high scores");
  mainLoop->choice = 5;
  EXPECT_EQ(mainLoop->LoopEnds(1), 1);

  // Once the panel confirms the first name, the next frame starts the chosen mode.
  profile->playerLoaded = 1;
  // With no saved classic game, the confirmed name leads straight to a new classic game. Frame
  // still returns 1 and clears the first-run flag.
  profile->klasycznyIloscZyc = -1;
  startMenu->buttons[1]->mode = GameMode::kClassic;
  firstRunFlag = 2;
  EXPECT_EQ(mainLoop->Frame(), 1);
  EXPECT_EQ(firstRunFlag, 0);
  EXPECT_EQ(Joined(f.ran), "options, high scores, classic 1");
}

TEST(MainLoop, RelaxedMenuChoices) {
  struct Case {
    int r;
    int escape;
    std::string ran;
    int staysOpen;
  };
  // Row 0 with no Escape keeps the menu open, and with an Escape it closes it. Rows 1 to 3 start
  // the free games. Row 4 starts the gun even with an Escape pending, and that Escape is still
  // used up. Closing frees the panel and shows the start menu.
  const Case cases[] = {
      {0, 0, "", 1}, {0, 1, "", 0}, {1, 0, "free eggs", 0}, {2, 0, "free cups", 0}, {3, 0, "free hit", 0}, {4, 1, "gun", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    LoopFixture f;
    startMenu->buttons[2]->difficulty = Difficulty::kEasy;
    // The row is set to differ from the menu's easy difficulty, so the check on r == 1 proves that
    // free eggs copies the menu's choice.
    classicLevels->row = DifficultyRow::kHard;
    mainLoop->relaxedMenuOpen = 1;
    startMenu->Hide();
    playersPanel->busy = 1;
    mainLoop->escapeHits = c.escape;
    mainLoop->HandleRelaxedMenu(c.r);
    EXPECT_EQ(Joined(f.ran), c.ran);
    EXPECT_EQ(mainLoop->relaxedMenuOpen, c.staysOpen);
    EXPECT_EQ(playersPanel->busy, c.staysOpen);
    EXPECT_EQ(startMenu->shown, 1 - c.staysOpen);
    EXPECT_EQ(mainLoop->escapeHits, 0) << "an Escape that closes the menu is used up";
    if (c.r == 1) {
      EXPECT_EQ(classicLevels->row, DifficultyRow::kEasy) << "free eggs at the chosen difficulty";
    }
  }
}

TEST(MainLoop, ContinueDialogChoices) {
  struct Case {
    int dialogMode;
    int d;
    int escape;
    std::string ran;
    int open;
  };
  // Dialog mode 2 is a career and 1 is classic. Answer 1 continues (isNew 0) and answer 2 starts
  // anew (isNew 1). Answer 0 keeps the dialog open, unless an Escape is pending, which closes it
  // without running anything.
  const Case cases[] = {
      {2, 0, 0, "", 2}, {2, 1, 0, "career 0", 0}, {2, 2, 0, "career 1", 0},
      {1, 1, 0, "classic 0", 0}, {1, 2, 0, "classic 1", 0}, {1, 0, 1, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dialogMode << " " << c.d << " " << c.escape);
    LoopFixture f;
    mainLoop->dialogMode = c.dialogMode;
    startMenu->Hide();
    playersPanel->busy = 1;
    mainLoop->escapeHits = c.escape;
    mainLoop->HandleContinueDialog(c.d);
    EXPECT_EQ(Joined(f.ran), c.ran);
    EXPECT_EQ(mainLoop->dialogMode, c.open);
    EXPECT_EQ(playersPanel->busy, c.open ? 1 : 0);
    EXPECT_EQ(startMenu->shown, c.open ? 0 : 1);
  }
}

// A finished career's total goes into the table of the career's own difficulty, and the
// high-score screen that follows opens on that table, whatever the start menu shows. The
// career is continued at its last day from the dialog; its screens are fakes that pass the
// day at once.
TEST(MainLoop, HighScoresAfterACareerOpenOnTheTableThatTookItsTotal) {
  struct Case {
    const char* name;
    DifficultyRow careerRow;
    Difficulty menuDifficulty;
    Difficulty table;   // the career table that takes the total and opens the screen
  };
  const Case cases[] = {
      {"a hard career, the menu on medium", DifficultyRow::kHard, Difficulty::kMedium, Difficulty::kHard},
      {"an easy career, the menu on hard", DifficultyRow::kEasy, Difficulty::kHard, Difficulty::kEasy},
  };
  // This restores the real screens when the test leaves, including through a failed ASSERT or
  // through the GTEST_SKIP inside the loop.
  struct KeepRealScreens {
    TCareerScreens saved = careerScreens;
    ~KeepRealScreens() { careerScreens = saved; }
  } keep;
  careerScreens.ShowCareerMap = [] {};
  careerScreens.PlayCareerDay = [](int, int, int) { levelTimer->Start(0); };
  careerScreens.ShowCongratulations = [](int) {};
  std::vector<std::pair<ScoreTableKind, Difficulty>> shown;   // the table on screen at each flip
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopFixture f(test::kRealAssets);
    if (!f.game.has_assets()) GTEST_SKIP() << "the built pictures are missing";
    // The real career and the real high-score screen replace the fixture's recorders for this
    // test.
    mainLoop->calls.RunCareer = [](int isNew) { RunCareer(isNew); };
    mainLoop->calls.ShowHighScores = [] { highScoreScreen->ShowHighScores(); };
    test::EmptyScoreTable(ScoreTableKind::kCareer, c.table);
    ASSERT_EQ(profile->NewPlayer(u"Tess"), 1);
    // Two saved lives make the start button open the continue dialog.
    test::SetSavedCareer(2);
    profile->karieraEtap = 41;
    profile->karieraPoziom = c.careerRow;
    profile->karieraIloscPunktow = 30000;
    startMenu->buttons[1]->mode = GameMode::kCareer;
    // In each case the menu shows a different difficulty from the career's, so the expected table
    // can only follow the career.
    startMenu->buttons[2]->difficulty = c.menuDifficulty;
    // Resetting shownKind keeps earlier screens out of the flip record.
    highScoreScreen->shownKind.reset();
    shown.clear();
    pf::headless::on_flip([&shown](int) {
      if (highScoreScreen->shownKind) shown.push_back({*highScoreScreen->shownKind, *highScoreScreen->shownDifficulty});
    });
    // The events are placed relative to the headless frame reached so far: the start button one
    // frame ahead and the dialog's Continue four frames ahead.
    pf::headless::script().at(pf::headless::frame() + 1).move(400, 220).click(1);   // start
    pf::headless::script().at(pf::headless::frame() + 4).move(380, 275).click(1);   // Continue
    for (int i = 0; i < 3; ++i) mainLoop->Frame();
    // The career's fade-out, then the high-score screen's slide-in and a few frames of it.
    pf::headless::script().at(pf::headless::frame() + 120).tap(pf::VK_ESCAPE);
    for (int i = 0; i < 3; ++i) mainLoop->Frame();
    // Removing the hook stops it from writing into shown once this case's vector is reused or
    // gone.
    pf::headless::on_flip(nullptr);
    EXPECT_EQ(profile->karieraIloscZyc, -1) << "the career was finished";
    ASSERT_FALSE(shown.empty()) << "the high-score screen ran";
    // The screen both opens and stays on the career table for the career's own difficulty.
    EXPECT_EQ(shown.front(), std::make_pair(ScoreTableKind::kCareer, c.table));
    EXPECT_EQ(shown.back(), std::make_pair(ScoreTableKind::kCareer, c.table));
    EXPECT_FALSE(showHighScoresFlag.has_value());
  }
}

TEST(MainLoop, EscapeEndsTheLoopOnlyOnThePlainStartMenu) {
  struct Case {
    const char* name;
    int panelState;
    int relaxedOpen;
    int dialogMode;
    int continues;
  };
  // Only panel state 1 with no menu or dialog open lets Escape end the loop (Frame returns 0). In
  // the other states the Escape only closes what is open. The second Frame returning 1 proves that
  // Escape was used up.
  const Case cases[] = {
      {"plain start menu", 1, 0, 0, 0},
      {"players panel open", 2, 0, 0, 1},
      {"relaxed menu open", 1, 1, 0, 1},
      {"continue dialog open", 1, 0, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopFixture f;
    playersPanel->state = c.panelState;
    mainLoop->relaxedMenuOpen = c.relaxedOpen;
    mainLoop->dialogMode = c.dialogMode;
    f.now().tap(pf::VK_ESCAPE);
    EXPECT_EQ(mainLoop->Frame(), c.continues);
    EXPECT_EQ(mainLoop->relaxedMenuOpen, 0);
    EXPECT_EQ(mainLoop->dialogMode, 0);
    EXPECT_EQ(mainLoop->Frame(), 1) << "the Escape was used up";
  }
}

TEST(MainLoop, CloseRequestEndsAtOnceAndWritesNothing) {
  LoopFixture f;
  // Removing the file first means an empty read afterwards shows that the close wrote nothing.
  std::remove((f.game.folder() + "/data/profiles.ini").c_str());
  f.now().close();
  // The code starts at -1, so a Frame that does not throw fails the check on 0.
  int code = -1;
  try {
    mainLoop->Frame();
  } catch (const pf::ProgramEnded& e) {
    code = e.code;
  }
  EXPECT_EQ(code, 0);
  EXPECT_EQ(f.game.read_file("data/profiles.ini"), "");
}

// EXPECT_EQ on a float requires exactly 1.0, so the alpha must land on 1 by the tenth frame and
// stay there on later frames.
TEST(MainLoop, MenuAlphaReachesOneOnTheTenthFrame) {
  LoopFixture f;
  for (int i = 1; i <= 9; ++i) mainLoop->Frame();
  EXPECT_LT(mainLoop->menuAlpha, 1.0f);
  mainLoop->Frame();
  EXPECT_EQ(mainLoop->menuAlpha, 1.0f);
  mainLoop->Frame();
  EXPECT_EQ(mainLoop->menuAlpha, 1.0f);
}

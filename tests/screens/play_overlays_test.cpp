// The overlays over the frozen henhouse, driven frame by frame on the headless backend:
// the ready/go timeline and its skips, the pause and the time bases it shifts, the pause
// menu's hit boxes and answers, game over and the new high score with their jingles, the
// statistics board, and a screenshot of a play frame and of every overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/roles.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "platform/timebase.h"
#include "support/headless_game.h"

namespace {

constexpr int kP = 80, kQ = 81;

pf::headless::Config Limited() {
  pf::headless::Config cfg;
  cfg.max_frames = 20000;   // an overlay that never ends fails the test instead of hanging it
  return cfg;
}

// Where the pixels of a canvas differ from a reference by more than `tolerance`.
struct Box {
  int left = 800, top = 600, right = -1, bottom = -1, count = 0;
  int width() const { return right < left ? 0 : right - left + 1; }
};
Box Difference(const pf::PixmapRef& a, const pf::PixmapRef& b, int tolerance, int x0 = 0, int y0 = 0, int x1 = 800,
               int y1 = 600) {
  Box box;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const test::Rgba p = test::pixel_at(a, x, y), q = test::pixel_at(b, x, y);
      if (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance || std::abs(p.b - q.b) > tolerance) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
        ++box.count;
      }
    }
  }
  return box;
}

class PlayOverlaysTest : public testing::Test {
 protected:
  PlayOverlaysTest() : game(test::kLoaded, test::kRealAssets, Limited()) {
    pf::headless::on_flip([this](int frame) {
      if (onFlip) onFlip(frame - start);
    });
    soundVol = 0.5f;
    musicVol = 0.5f;
    henCluck = THenCluck{};
    ClearPlayLists();
    catcher->HensAllBig();
    catcher->Reset();
    catcher->Recentre();
    catcher->Animate();
    levelTimer->Start(125);
    score->ResetAll();
    score->levelScore = 340;
    score->total = 1340;
    score->money = 700;
    lives->icons->clear();
    lives->SetLives(3);
    menuButton->Place(0);
    menuButton->clicked = 0;
    classicLevels->SetLevel(3);
    // The nests' average hens and two other animations, all playing.
    for (int id : {2, 5, 8, 11, 13, 16}) henHouseAnims->StartAnimation(id, 0);
    for (const THenAnimInstanceRef& a : *henAnimList) a->wait = 0;
    shots = std::string(ZELVORA_BINARY_DIR) + "/overlay-shots/";
    std::filesystem::create_directories(shots);
  }
  ~PlayOverlaysTest() override {
    onFlip = nullptr;
    ClearPlayLists();
  }
  // Frame numbers from here on count from the overlay's first frame (0). Events that an
  // earlier overlay, ended sooner, left in the script are dropped.
  void Begin() {
    start = pf::headless::frame();
    auto& frames = pf::headless::script().frames;
    frames.erase(frames.upper_bound(start), frames.end());
  }
  pf::headless::FrameEvents& At(int frame) { return pf::headless::script().at(start + frame); }
  int Frames() const { return pf::headless::frame() - start; }
  // Screenshots of the given overlay frames into the build folder.
  void ShotsAt(std::map<int, std::string> named) {
    onFlip = [this, named](int frame) {
      auto it = named.find(frame);
      if (it != named.end()) pf::headless::save_screenshot(shots + it->second);
    };
  }

  test::HeadlessGame game;
  int start = 0;
  std::function<void(int)> onFlip;
  std::string shots;
};

#define NEED_ASSETS() \
  if (!game.has_assets()) GTEST_SKIP() << "the generated pictures and sounds are needed"

// The ready/go scene of a career day (hud 2) with nothing moving, as the overlay draws it.
pf::PixmapRef ReadyGoScene() {
  henHouseBackground->Draw(1);
  catcher->DrawFigure();
  catcher->DrawBasket();
  levelTimer->Draw();
  score->DrawScore(0);
  lives->Draw();
  return pf::headless::canvas();
}

TEST_F(PlayOverlaysTest, ReadyGoTimeline) {
  NEED_ASSETS();
  henAnimList->clear();   // a still scene, to tell the pictures from it
  const pf::PixmapRef scene = ReadyGoScene();
  std::map<int, Box> boxes;   // what differs from the plain scene, by overlay frame
  std::map<int, Box> faint;
  Begin();
  onFlip = [&](int frame) {
    const pf::PixmapRef now = pf::headless::canvas();
    boxes[frame] = Difference(now, scene, 40);
    if (frame >= 50 && frame <= 54) faint[frame] = Difference(now, scene, 2);
    if (frame == 30) pf::headless::save_screenshot(shots + "ready.png");
    if (frame == 90) pf::headless::save_screenshot(shots + "go.png");
  };
  EXPECT_EQ(ShowReadyGo(PlayMode::kCareer, 0), 0);
  const int frames = Frames();
  // About two seconds: 22 + 31 frames of "ready", 22 + 31 of "go", 15 of its fade-out.
  EXPECT_GE(frames, 119);
  EXPECT_LE(frames, 120);
  // "Ready" shrinks to its own size at the 22nd frame (index 21) and holds it.
  const int own = boxes[30].width();
  ASSERT_GT(own, 50);
  EXPECT_NEAR(boxes[21].width(), own, 1);
  EXPECT_NEAR(boxes[51].width(), own, 1);
  EXPECT_GT(boxes[20].width(), own + 2) << "still a little larger one frame before";
  EXPECT_NEAR(boxes[11].width(), std::min(800.0, own * (3.125 - 1.2)), 8) << "scale 1.925 at the 12th frame";
  EXPECT_NEAR((boxes[30].left + boxes[30].right) / 2.0, 400, 2) << "centred";
  // 31 frames later "go" starts: nothing but "ready" until then, then the faint "go".
  EXPECT_NEAR(faint[51].count, faint[50].count, 10) << "only ready, unchanged";
  EXPECT_GT(faint[52].count, faint[51].count + 1000) << "the large, faint go picture appears";
  // "Go" reaches its own size 22 frames after it started, when "ready" has faded away.
  const int go = boxes[90].width();
  ASSERT_GT(go, 30);
  EXPECT_NEAR(boxes[73].width(), go, 1);
  EXPECT_GT(boxes[72].width(), go + 1);
  // It holds 31 frames, then fades out over about 15.
  EXPECT_NEAR(boxes[103].width(), go, 1);
  EXPECT_GT(boxes[104].count, boxes[110].count);
  EXPECT_LT(boxes[frames - 1].count, boxes[103].count / 10);
}

TEST_F(PlayOverlaysTest, ReadyGoSkipsAndTheGoalsBoard) {
  NEED_ASSETS();
  struct Case {
    const char* name;
    int showGoals;
    bool typeToEnd;   // else click
    int endAt;        // frame of the event that ends the board or the overlay
    int minFrames, maxFrames;
  };
  const Case cases[] = {
      {"a typed character skips", 0, true, 5, 5, 7},
      {"a click skips", 0, false, 8, 8, 10},
      {"the board waits for a key; the click that leaves it is taken", 1, false, 10, 10 + 119, 12 + 120},
      {"the board then ready/go, skipped by a key", 1, true, 10, 10, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    levelGoals->boardAlpha = 5;   // left over from an earlier showing
    Begin();
    float alphaAtFirstFrame = -1;
    onFlip = [&](int frame) {
      if (frame == 0) alphaAtFirstFrame = levelGoals->boardAlpha;
      if (c.showGoals && frame == 8) pf::headless::save_screenshot(shots + "goals-board.png");
    };
    if (c.typeToEnd) At(c.endAt).type(u"x");
    else At(c.endAt).click(1);
    if (c.showGoals && c.typeToEnd) At(c.endAt + 20).type(u" ");
    EXPECT_EQ(ShowReadyGo(PlayMode::kCareer, c.showGoals), 0);
    const int frames = Frames();
    EXPECT_GE(frames, c.minFrames + (c.showGoals && c.typeToEnd ? 20 : 0));
    EXPECT_LE(frames, c.maxFrames + (c.showGoals && c.typeToEnd ? 20 : 0));
    EXPECT_EQ(levelGoals->boardImage != nullptr, true);
    if (c.showGoals) {
      EXPECT_NEAR(alphaAtFirstFrame, 0.1f, 1e-6) << "the board fades in from 0";
    }
    onFlip = nullptr;
    pf::flush_keys();
    pf::flush_mouse();
  }
}

TEST_F(PlayOverlaysTest, PauseShiftsTheTimeBasesAndStopsTheClock) {
  NEED_ASSETS();
  // In the middle of a burst: the last egg 300 ms ago, the next due 700 ms from now.
  eggSpawner->mode = PlayMode::kClassic;
  eggSpawner->interval = 1000;
  eggSpawner->pause = 1500;
  eggSpawner->burstLeft = 2;
  eggSpawner->burstMin = eggSpawner->burstMax = 2;
  eggSpawner->gutter = 1;
  eggSpawner->speed = 0.5f;
  eggSpawner->lastEggTime = pf::elapsed_millis() - 300;
  careerProgress->stepStart = pf::elapsed_millis() - 5000;
  levelTimer->Start(100);
  pf::move_mouse(300, 200);
  Begin();
  ShotsAt({{30, "pause.png"}});
  At(600).click(1);   // ten seconds later
  const int entered = pf::elapsed_millis();
  PauseGame(PlayMode::kCareer);
  const int left = pf::elapsed_millis();
  EXPECT_GE(left - entered, 9900);
  EXPECT_EQ(left - eggSpawner->lastEggTime, 300) << "the paused time does not count";
  EXPECT_EQ(left - careerProgress->stepStart, 5000);
  EXPECT_EQ(levelTimer->seconds, 100) << "the clock stood still";
  EXPECT_EQ(eggList->count(), 0);
  // Play goes on: the next egg comes 700 ms after the pause, the clock loses one second.
  int eggAt = -1;
  for (int frame = 0; frame < 120 && eggAt < 0; ++frame) {
    eggSpawner->Tick();
    levelTimer->Tick();
    if (eggList->count() > 0) eggAt = pf::elapsed_millis() - left;
    pf::flip_frame(-1);
  }
  EXPECT_GT(eggAt, 700);
  EXPECT_LE(eggAt, 717);
  EXPECT_EQ(levelTimer->seconds, 99) << "at most one second of clock lost";
}

TEST_F(PlayOverlaysTest, LeavingThePause) {
  NEED_ASSETS();
  struct Case {
    const char* name;
    int x, y;
    bool click;   // else P
    int clicked;
    int mouseX, mouseY;
  };
  const Case cases[] = {
      {"click on the menu button", 50, 566, true, 1, 50, 566},
      {"P over the menu button", 50, 566, false, 1, 50, 566},
      {"click elsewhere", 300, 200, true, 0, 400, 300},
      {"P elsewhere", 600, 100, false, 0, 400, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No button held from the case before, and the pointer in place from the first frame.
    pf::headless::script().at(pf::headless::frame()).release(1).move(c.x, c.y);
    pf::pump_messages();
    menuButton->clicked = 0;
    Begin();
    if (c.click) At(5).click(1);
    else At(5).tap(kP);
    PauseGame(PlayMode::kClassic);
    EXPECT_LE(Frames(), 7);
    EXPECT_EQ(menuButton->clicked, c.clicked);
    EXPECT_EQ(pf::mouse_x(), c.mouseX);
    EXPECT_EQ(pf::mouse_y(), c.mouseY);
  }
  menuButton->clicked = 0;
}

// Q pays what is still missing to the current career day's goal, in classic play as in
// the career, and never takes anything away.
TEST_F(PlayOverlaysTest, TheSkipKeyPaysWhatIsMissingToTheDaysGoal) {
  NEED_ASSETS();
  careerProgress->row = DifficultyRow::kMedium;
  careerProgress->day = 5;   // medium day 5: 2000 points
  struct Case {
    const char* name;
    PlayMode mode;
    int levelScore;
    int paid;   // into the level score, the money and the total
  };
  const Case cases[] = {
      {"classic, below the goal", PlayMode::kClassic, 300, 1700},
      {"career, below the goal", PlayMode::kCareer, 300, 1700},
      {"career, nothing caught", PlayMode::kCareer, 0, 2000},
      {"career, at the goal", PlayMode::kCareer, 2000, 0},
      {"classic, past the goal", PlayMode::kClassic, 2600, 0},
      {"career, past the goal", PlayMode::kCareer, 2600, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    levelTimer->Start(100);
    score->levelScore = c.levelScore;
    score->money = 1000;
    score->total = 5000;
    Begin();
    At(3).tap(kQ);
    At(6).tap(kP);
    PauseGame(c.mode);
    EXPECT_EQ(levelTimer->seconds, 0);
    EXPECT_EQ(score->levelScore, c.levelScore + c.paid);
    EXPECT_EQ(score->money, 1000 + c.paid);
    EXPECT_EQ(score->total, 5000 + c.paid);
  }
}

TEST_F(PlayOverlaysTest, PauseMenuItemsAndAnswers) {
  NEED_ASSETS();
  pf::set_image_font(font24);
  const int quitHalf = pf::text_width(u"Quit to menu") / 2;
  const int h = pf::text_height();
  constexpr PauseMenuKind kClassic = PauseMenuKind::kClassic;
  constexpr PauseMenuKind kCareer = PauseMenuKind::kCareer;
  constexpr PauseMenuKind kLostDay = PauseMenuKind::kLostDay;
  constexpr PauseMenuKind kNoShop = PauseMenuKind::kLostDayNoShop;
  constexpr PauseMenuAnswer kResume = PauseMenuAnswer::kResume;
  constexpr PauseMenuAnswer kQuit = PauseMenuAnswer::kQuitToMenu;
  constexpr PauseMenuAnswer kShop = PauseMenuAnswer::kBackToShop;
  const std::optional<PauseMenuAnswer> kNone;   // nothing chosen: the fallback click on Resume answers
  struct Case {
    const char* name;
    PauseMenuKind kind;
    int x, y;
    std::optional<PauseMenuAnswer> answer;
  };
  const Case cases[] = {
      {"quit, classic", kClassic, 400, 285, kQuit},
      {"quit, career", kCareer, 400, 285, kQuit},
      {"quit, lost day", kLostDay, 400, 285, kQuit},
      {"back to the shop, lost day", kLostDay, 400, 245, kShop},
      {"no shop in classic play", kClassic, 400, 245, kNone},
      {"no shop in a career pause", kCareer, 400, 245, kNone},
      {"resume, classic", kClassic, 400, 210, kResume},
      {"resume, lost day", kLostDay, 400, 210, kResume},
      {"quit, lost day without a shop", kNoShop, 400, 285, kQuit},
      {"no shop after a lost day without one", kNoShop, 400, 245, kNone},
      {"resume, lost day without a shop", kNoShop, 400, 210, kResume},
      {"quit: left edge is outside", kCareer, 400 - quitHalf, 285, kNone},
      {"quit: one pixel in", kCareer, 400 - quitHalf + 1, 285, kQuit},
      {"quit: right edge is outside", kCareer, 400 + quitHalf, 285, kNone},
      {"quit: top edge is outside", kCareer, 400, 275, kNone},
      {"quit: just below the top", kCareer, 400, 276, kQuit},
      {"quit: bottom row", kCareer, 400, 275 + h - 1, kQuit},
      {"quit: below it", kCareer, 400, 275 + h, kNone},
      {"between the items", kCareer, 400, 320, kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Begin();
    // A press is seen after the frame's flip, against the item under the pointer when the
    // frame began; so the pointer moves a frame ahead of each press.
    At(1).release(1).move(c.x, c.y);
    At(3).press(1);
    At(5).release(1);
    // Unless answered, a click on Resume.
    At(7).move(380, 212);
    At(9).press(1);
    At(10).release(1);
    const PauseMenuAnswer answer = ShowPauseMenu(c.kind);
    EXPECT_EQ(answer, c.answer.value_or(kResume));
    EXPECT_EQ(Frames() >= 9, c.answer == kNone) << Frames() << " frames";
    if (answer == kResume) {
      // Resume puts the pointer back where the catcher's mouse control rests, in every mode.
      EXPECT_EQ(pf::mouse_x(), 400);
      EXPECT_EQ(pf::mouse_y(), 300);
    }
  }
}

TEST_F(PlayOverlaysTest, PauseMenuIgnoresHeldButtons) {
  NEED_ASSETS();
  // The click that opened the menu, still held over "Quit to menu", chooses nothing; nor
  // does a button pressed outside the items and then moved onto one while held.
  pf::move_mouse(400, 285);
  pf::headless::script().at(pf::headless::frame()).press(1);
  pf::mouse_down(1);
  Begin();
  At(4).move(600, 100);
  At(6).release(1);
  At(7).press(1);
  At(10).move(400, 285);
  At(14).release(1);
  At(16).press(1);
  ShotsAt({{12, "pause-menu.png"}});
  EXPECT_EQ(ShowPauseMenu(PauseMenuKind::kCareer), PauseMenuAnswer::kQuitToMenu);
  EXPECT_GE(Frames(), 16);
  // And the lost day's menu, for the eye.
  Begin();
  At(2).release(1);
  ShotsAt({{12, "pause-menu-lost-day.png"}});
  At(13).move(400, 245);
  At(15).press(1);
  EXPECT_EQ(ShowPauseMenu(PauseMenuKind::kLostDay), PauseMenuAnswer::kBackToShop);
  // And a lost day that no shop came before: no "Back to the shop" in its place.
  Begin();
  At(2).release(1).move(600, 450);
  bool shopLineEmpty = false;
  onFlip = [&](int frame) {
    if (frame != 12) return;
    pf::headless::save_screenshot(shots + "pause-menu-lost-day-no-shop.png");
    // The shop's line would be white text across the board's green here.
    int white = 0;
    for (int x = 330; x < 470; ++x) {
      const test::Rgba c = test::canvas_pixel(x, 252);
      white += c.r > 200 && c.g > 200 && c.b > 200;
    }
    shopLineEmpty = white == 0;
  };
  At(13).move(400, 285);
  At(15).press(1);
  EXPECT_EQ(ShowPauseMenu(PauseMenuKind::kLostDayNoShop), PauseMenuAnswer::kQuitToMenu);
  EXPECT_TRUE(shopLineEmpty);
}

TEST_F(PlayOverlaysTest, GameOverStopsTheMusicAndCentresTheBoy) {
  NEED_ASSETS();
  struct Case {
    float soundVol;
    bool heard;
  };
  for (const Case c : {Case{0.5f, true}, Case{0.1f, true}, Case{0.09f, false}}) {
    SCOPED_TRACE(testing::Message() << "effects at " << c.soundVol);
    soundVol = c.soundVol;
    classicLevels->PlayMusic();
    const pf::ChannelRef music = musicChannel;
    catcher->corner = 2;
    catcher->target = 4;
    catcher->progress = 6;
    catcher->moving = 1;
    pf::headless::clear_sound_log();
    Begin();
    ShotsAt({{15, "game-over.png"}});
    At(20).type(u"\r");
    EXPECT_EQ(ShowGameOver(PlayMode::kCareer), 0);
    EXPECT_GE(Frames(), 20);
    EXPECT_LE(Frames(), 22);
    EXPECT_EQ(catcher->corner, 5);
    EXPECT_EQ(catcher->target, 5);
    EXPECT_EQ(catcher->progress, 0);
    EXPECT_EQ(catcher->moving, 0);
    EXPECT_EQ(pf::channel_playing(music), 0) << "the level music stopped";
    int jingles = 0;
    for (const pf::headless::SoundEvent& e : pf::headless::sound_log()) {
      if (e.what == "play" && e.path == "sfx/inne/gameover1.ogg") ++jingles;
      if (e.what == "volume" && e.path == "sfx/inne/gameover1.ogg") {
        EXPECT_NEAR(e.volume, c.soundVol, 1e-6);
      }
    }
    EXPECT_EQ(jingles, c.heard ? 1 : 0);
  }
}

TEST_F(PlayOverlaysTest, NewHighScoreAfterTheCareersEntry) {
  NEED_ASSETS();
  // As a lost career day ends: the total goes into the career table of the difficulty,
  // then the board shows; the jingle goes on after the overlay returns.
  score->total = 987654;
  const ScoreTableKind kinds[] = {ScoreTableKind::kClassic, ScoreTableKind::kCareer};
  const Difficulty difficulties[] = {Difficulty::kEasy, Difficulty::kMedium, Difficulty::kHard};
  std::map<std::pair<ScoreTableKind, Difficulty>, int> counts;
  for (ScoreTableKind kind : kinds)
    for (Difficulty d : difficulties) counts[{kind, d}] = highScores->Table(kind, d)->count();
  const int entry = highScores->InsertScore(u"Ola", score->total, ScoreTableKind::kCareer, Difficulty::kHard);
  EXPECT_EQ(entry, 1);
  pf::headless::clear_sound_log();
  Begin();
  ShotsAt({{15, "new-hiscore.png"}});
  At(20).click(1);
  EXPECT_EQ(ShowNewHiscore(PlayMode::kCareer, entry), 0);
  EXPECT_GE(Frames(), 20);
  EXPECT_LE(Frames(), 22);
  for (ScoreTableKind kind : kinds) {
    for (Difficulty d : difficulties) {
      const bool entered = kind == ScoreTableKind::kCareer && d == Difficulty::kHard;
      const int before = counts[{kind, d}];
      EXPECT_EQ(highScores->Table(kind, d)->count(), before + (entered ? 1 : 0))
          << "table " << static_cast<int>(kind) << "/" << static_cast<int>(d) << ": the board itself enters nothing";
    }
  }
  const TScoreEntry* top = highScores->Table(ScoreTableKind::kCareer, Difficulty::kHard)->value_at(entry - 1);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(pf::text_to_utf8(top->name), "Ola");
  EXPECT_EQ(top->score, 987654);
  bool played = false, stopped = false;
  for (const pf::headless::SoundEvent& e : pf::headless::sound_log()) {
    played = played || (e.what == "play" && e.path == "sfx/inne/hiscore1.ogg");
    stopped = stopped || (e.what == "stop" && e.path == "sfx/inne/hiscore1.ogg");
  }
  EXPECT_TRUE(played);
  EXPECT_FALSE(stopped) << "the jingle is not cut off";
  soundVol = 0.05f;
  pf::headless::clear_sound_log();
  Begin();
  At(3).type(u"a");
  ShowNewHiscore(PlayMode::kCareer);
  EXPECT_TRUE(pf::headless::sound_log().empty()) << "silent below 0.1";
}

TEST_F(PlayOverlaysTest, StatisticsBoard) {
  NEED_ASSETS();
  score->pointsToGain = 2000;
  score->total = 1500;
  score->bonusEggsSpawned = 4;
  score->badEggsSpawned = 7;
  // The statistics scene without the board.
  const pf::PixmapRef scene = [] {
    henHouseBackground->Draw(1);
    catcher->DrawFigure();
    score->DrawScore(0);
    catcher->DrawBasket();
    classicLevels->DrawHud();
    gutters->Draw();
    lives->Draw();
    return pf::headless::canvas();
  }();
  // A click made before the board opened does not close it.
  pf::headless::script().at(pf::headless::frame() + 1).click(1);
  pf::flip_frame(-1);
  std::map<int, pf::PixmapRef> seen;
  Begin();
  onFlip = [&](int frame) {
    if (frame == 40 || frame == 200) seen[frame] = pf::headless::canvas();
    if (frame == 200) pf::headless::save_screenshot(shots + "statistics.png");
  };
  At(210).type(u" ");
  EXPECT_EQ(ShowGameStatistics(PlayMode::kClassic), 0);
  EXPECT_GE(Frames(), 210);
  EXPECT_LE(Frames(), 212);
  // The groups fade in on the board's own timer: after two thirds of a second the title
  // shows but not the results; after three seconds everything.
  const Box results40 = Difference(seen[40], seen[200], 60, 200, 180, 600, 236);
  EXPECT_GT(results40.count, 100) << "the results were not there yet";
  const Box title40 = Difference(seen[40], seen[200], 60, 250, 120, 550, 150);
  EXPECT_LT(title40.count, 10) << "the title was";
  // The board is 1.4 times its size from (40, 50).
  const Box board = Difference(seen[200], scene, 30);
  EXPECT_NEAR(board.left, 40, 12);
  EXPECT_NEAR(board.top, 50, 12);
  EXPECT_GT(board.right, 700);
}

TEST_F(PlayOverlaysTest, PlayFrameWithBreakEffects) {
  NEED_ASSETS();
  // A few seconds of play with nobody catching: eggs roll, drop and break, chicks hatch,
  // hens move. What a frame of the play loop draws, in its order.
  pf::seed_random(4);
  eggSpawner->mode = PlayMode::kClassic;
  classicLevels->SetLevel(8);
  eggSpawner->lastEggTime = pf::elapsed_millis();
  eggSpawner->burstLeft = 0;
  henAnimList->clear();
  StartHenHouseAnimations();
  for (const THenAnimInstanceRef& a : *henAnimList) a->wait = 0;
  int most = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    PlayFrame(TPlayFrameSteps{});
    most = std::max(most, breakEffectList->count());
    if (breakEffectList->count() >= 3 && frame > 300) {
      pf::headless::save_screenshot(shots + "play.png");
      break;
    }
    pf::flip_frame(-1);
  }
  EXPECT_GE(most, 3) << "dropped eggs left their effects";
}

}  // namespace

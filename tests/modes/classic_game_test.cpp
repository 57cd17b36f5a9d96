// Classic play and Free Eggs on the real game, headless: started from the start menu or
// the main loop's relaxed branch, the boy steered by key taps that a scripted player
// chooses after each frame from the eggs in play, and every result read back from the
// profile, the high-score tables, the sound log and the canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/roles.h"
#include "common/options_file.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "support/headless_game.h"
#include "support/headless_session.h"

namespace {

using pf::headless::script;

std::string U8(const pf::Text& t) { return pf::text_to_utf8(t); }

int Now() { return pf::headless::frame(); }

// Escape opens the pause menu; the left button held over "Quit to menu" leaves the game.
void QuitThroughPauseMenuAt(int frame) {
  script().at(frame).tap(pf::VK_ESCAPE);
  script().at(frame + 5).move(400, 287);
  script().at(frame + 8).press(1);
  script().at(frame + 12).release(1);
}

// The player at the keyboard. After each frame it looks at the eggs in play and taps a
// corner key for the next one: towards the gutter of the oldest egg still coming (catch)
// or to a corner no egg is heading for (avoid). It also keeps what the test wants to know
// about the frames it saw, and once the game is lost it types to close the end board.
struct ScriptedPlayer {
  enum Mode { kIdle, kCatch, kAvoid };
  Mode mode = kIdle;
  int maxLevel = -1;
  int bannerSeen = 0;
  int clickedSeen = 0;       // frames in which the quit request was set
  int deathFrame = -1;
  bool boardGreenAfterDeath = false;
  std::vector<int> levelAt;  // classicLevels->level by frame, from the frame installed
  std::vector<int> totalAt;  // score->total by frame
  int firstFrame = Now();
  int quitAfterLevelUp = 0;  // frames after the first level change to quit; 0 never
  int levelUpFrame = -1;
  int cornersVisited = 0;    // bit c set once the boy headed for corner c

  static int CornerKey(int corner) {
    const int keys[5] = {0, moveLUC, moveRUC, moveLLC, moveRLC};
    return keys[corner];
  }

  void OnFlip(int frame) {
    const int level = classicLevels->level;
    while (static_cast<int>(levelAt.size()) <= frame - firstFrame) {
      levelAt.push_back(level);
      totalAt.push_back(score->total);
    }
    if (maxLevel >= 0 && level != maxLevel && levelUpFrame < 0) {
      levelUpFrame = frame;
      if (quitAfterLevelUp > 0) QuitThroughPauseMenuAt(frame + quitAfterLevelUp);
    }
    maxLevel = std::max(maxLevel, level);
    cornersVisited |= 1 << catcher->target;
    if (classicLevels->bannerActive) bannerSeen = 1;
    if (menuButton->clicked) ++clickedSeen;
    if (lives->lives < 0) {
      if (deathFrame < 0) deathFrame = frame;
      if (frame == deathFrame + 20) {
        const test::Rgba c = test::canvas_pixel(400, 300);
        boardGreenAfterDeath = c.g > c.r && c.g > c.b;
      }
      if (frame > deathFrame + 20 && frame % 10 == 0) script().at(frame + 1).type(u"x");
      return;
    }
    if (mode == kIdle || eggList->count() == 0) return;
    int coming[5] = {};
    int first = 0;
    for (const TEggRef& egg : *eggList) {
      if (egg->y > 480 || egg->gutter < 1 || egg->gutter > 4) continue;
      coming[egg->gutter] = 1;
      if (first == 0) first = egg->gutter;
    }
    if (first == 0 || catcher->moving) return;
    int wanted = first;
    if (mode == kAvoid) {
      // The centre (5) is no gutter: test it before indexing the gutters' flags.
      if (catcher->target != 5 && coming[catcher->target] == 0) return;
      for (int c = 1; c <= 4; ++c) {
        if (coming[c] == 0) wanted = c;
      }
      if (wanted == first) return;   // eggs on every gutter: stay
    }
    if (catcher->target != wanted) script().at(frame + 1).tap(CornerKey(wanted));
  }
};

constexpr Difficulty kDifficulties[] = {Difficulty::kEasy, Difficulty::kMedium, Difficulty::kHard};

// The names and scores of a high-score table, "name:score".
std::vector<std::string> Entries(ScoreTableKind kind, Difficulty difficulty) {
  std::vector<std::string> out;
  for (const TScoreEntry* e : *highScores->Table(kind, difficulty)) {
    out.push_back(U8(e->name) + ":" + std::to_string(e->score));
  }
  return out;
}

// The sound log's events of one file, as "what" in order.
std::vector<std::string> SoundsOf(const std::string& path) {
  std::vector<std::string> out;
  for (const pf::headless::SoundEvent& e : pf::headless::sound_log()) {
    if (e.path == path && (e.what == "play" || e.what == "stop")) out.push_back(e.what);
  }
  return out;
}

// The index in the sound log of the first (or last) event of a file, -1 when none.
int SoundIndex(const std::string& what, const std::string& path, bool last) {
  const auto& log = pf::headless::sound_log();
  int found = -1;
  for (int i = 0; i < static_cast<int>(log.size()); ++i) {
    if (log[i].what != what || log[i].path != path) continue;
    found = i;
    if (!last) break;
  }
  return found;
}

constexpr const char* kTitle = "sfx/inne/title.ogg";
constexpr const char* kHenhouseMusic = "sfx/kurnik/muza.ogg";

class ClassicGameTest : public ::testing::Test {
 protected:
  void SetUp() override { StartGame(); }
  void TearDown() override {
    game_.reset();
    player_.reset();
  }

  // The game up to its start screen with a new player and the title music playing; the
  // scripted player, once made, is asked after every frame.
  void StartGame() {
    game_.reset();
    pf::headless::Config cfg;
    cfg.max_frames = 30000;   // a game that never ends fails instead of hanging
    game_ = std::make_unique<test::HeadlessGame>(test::kStartScreen, test::kRealAssets, cfg);
    if (!game_->has_assets()) GTEST_SKIP() << "no built assets";
    pf::headless::on_flip([this](int frame) {
      if (player_) player_->OnFlip(frame);
    });
    ASSERT_EQ(profile->NewPlayer(u"Ada"), 1);
    PlayTitleMusic();
  }

  // Saved classic game in the profile, as the last RunClassic would have left it (the row
  // by its number in the file).
  void SaveGame(int lives, int row, int level, int total) {
    profile->klasycznyIloscZyc = lives;
    profile->klasycznyPoziom = RowFromNumber(row);
    profile->klasycznyEtap = level;
    profile->klasycznyIloscPunktow = total;
  }

  ScriptedPlayer& Player(ScriptedPlayer::Mode mode) {
    player_ = std::make_unique<ScriptedPlayer>();
    player_->mode = mode;
    return *player_;
  }

  std::unique_ptr<test::HeadlessGame> game_;
  std::unique_ptr<ScriptedPlayer> player_;
};

TEST_F(ClassicGameTest, StartMenuStartsClassicAtEachDifficulty) {
  // One difficulty is played through; the others are left right after the ready-go
  // and only show what the start menu set: the selectors and the saved game's row.
  struct Case {
    const char* name;
    int difficultyKey;   // 0: medium as it starts
    Difficulty difficulty;
    DifficultyRow row;
    bool plays;
  };
  const Case cases[] = {
      {"easy", pf::VK_LEFT, Difficulty::kEasy, DifficultyRow::kEasy, false},
      {"medium", 0, Difficulty::kMedium, DifficultyRow::kMedium, true},
      {"hard", pf::VK_RIGHT, Difficulty::kHard, DifficultyRow::kHard, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.difficulty != Difficulty::kEasy) StartGame();   // each difficulty in a fresh game
    if (HasFatalFailure() || IsSkipped()) return;
    ScriptedPlayer& player = Player(ScriptedPlayer::kCatch);
    pf::headless::clear_sound_log();
    const int f0 = Now();
    // Keyboard on the start menu: start button, mode to classic, the difficulty, start.
    script().at(f0 + 1).tap(pf::VK_DOWN);
    script().at(f0 + 3).tap(pf::VK_DOWN);
    script().at(f0 + 5).tap(pf::VK_RIGHT);
    script().at(f0 + 7).tap(pf::VK_DOWN);
    if (c.difficultyKey) script().at(f0 + 9).tap(c.difficultyKey);
    script().at(f0 + 11).tap(pf::VK_UP);
    script().at(f0 + 13).tap(pf::VK_UP);
    script().at(f0 + 15).tap(pf::VK_RETURN);
    QuitThroughPauseMenuAt(f0 + (c.plays ? 1100 : 250));
    for (int i = 0; i < 60 && profile->klasycznyIloscZyc < 0; ++i) mainLoop->Frame();

    EXPECT_EQ(CurrentMode(), GameMode::kClassic);
    EXPECT_EQ(CurrentDifficulty(), c.difficulty);
    EXPECT_EQ(profile->klasycznyPoziom, c.row);
    if (!c.plays) {
      TPlayerProfile reread(u"data");
      ASSERT_EQ(reread.LoadProfile(u"Ada"), 1);
      EXPECT_EQ(reread.klasycznyPoziom, c.row);
      continue;
    }
    EXPECT_EQ(player.maxLevel, 0);
    EXPECT_GT(score->total, 0) << "the scripted player caught eggs";
    EXPECT_EQ(profile->klasycznyIloscPunktow, score->total);
    EXPECT_EQ(profile->klasycznyIloscPunktowMax, score->total);
    EXPECT_EQ(profile->klasycznyIloscZyc, lives->lives) << "a quit game keeps its lives";
    EXPECT_GE(lives->lives, 0);
    EXPECT_EQ(profile->klasycznyEtap, 0);
    for (const Difficulty d : kDifficulties) {
      const std::vector<std::string> expected =
          d == c.difficulty ? std::vector<std::string>{"Ada:" + std::to_string(score->total)} : std::vector<std::string>{};
      EXPECT_EQ(Entries(ScoreTableKind::kClassic, d), expected) << "classic table " << static_cast<int>(d);
      EXPECT_TRUE(Entries(ScoreTableKind::kCareer, d).empty()) << "career table " << static_cast<int>(d);
    }
    // The files: the profile and the high scores read back as saved.
    TPlayerProfile reread(u"data");
    ASSERT_EQ(reread.LoadProfile(u"Ada"), 1);
    EXPECT_EQ(reread.klasycznyIloscPunktow, score->total);
    EXPECT_EQ(reread.klasycznyPoziom, c.row);
    EXPECT_EQ(reread.klasycznyIloscZyc, lives->lives);
    THighScores saved;
    ASSERT_EQ(saved.LoadHighScores(u"data/hiscores.dat"), 1);
    ASSERT_EQ(saved.Table(ScoreTableKind::kClassic, c.difficulty)->count(), 1);
    EXPECT_EQ(saved.Table(ScoreTableKind::kClassic, c.difficulty)->value_at(0)->score, score->total);
    // The title music stops before the henhouse music starts and plays again after it.
    const int titleStop = SoundIndex("stop", kTitle, false);
    const int henhouseStart = SoundIndex("play", kHenhouseMusic, false);
    const int henhouseStop = SoundIndex("stop", kHenhouseMusic, true);
    const int titleAgain = SoundIndex("play", kTitle, true);
    EXPECT_GE(titleStop, 0);
    EXPECT_LT(titleStop, henhouseStart);
    EXPECT_LT(henhouseStart, henhouseStop);
    EXPECT_LT(henhouseStop, titleAgain);
    EXPECT_EQ(eggList->count(), 0);
    EXPECT_EQ(henAnimList->count(), 0);
    EXPECT_EQ(breakEffectList->count(), 0);
  }
}

TEST_F(ClassicGameTest, PassingTheCumulativeGoalMovesToTheNextLevel) {
  // A saved easy game 10 points short of level 0's goal; the menu shows medium.
  SaveGame(3, 0, 0, 490);
  startMenu->buttons[2]->difficulty = Difficulty::kMedium;
  ScriptedPlayer& player = Player(ScriptedPlayer::kCatch);
  player.quitAfterLevelUp = 120;
  script().at(Now() + 1).type(u"x");   // skips ready-go
  RunClassic(0);

  ASSERT_GE(player.levelUpFrame, 0) << "the goal was passed";
  // Every frame: level 1 exactly once the total is above 500 (and up to 700).
  for (size_t i = 0; i < player.levelAt.size(); ++i) {
    const int total = player.totalAt[i];
    if (total > 700) continue;
    EXPECT_EQ(player.levelAt[i], total > 500 ? 1 : 0) << "total " << total;
  }
  EXPECT_EQ(player.bannerSeen, 1);
  EXPECT_EQ(profile->klasycznyEtap, classicLevels->level);
  EXPECT_GE(profile->klasycznyEtap, 1);
  EXPECT_EQ(profile->klasycznyPoziom, DifficultyRow::kEasy);
  // The score of the easy game goes into the easy table, whatever the menu shows.
  EXPECT_EQ(Entries(ScoreTableKind::kClassic, Difficulty::kEasy),
            std::vector<std::string>{"Ada:" + std::to_string(score->total)});
  EXPECT_TRUE(Entries(ScoreTableKind::kClassic, Difficulty::kMedium).empty());
}

TEST_F(ClassicGameTest, DroppingAGoodEggWithNoLifeLeftEndsTheGame) {
  SaveGame(0, 2, 3, 250);
  startMenu->buttons[2]->difficulty = Difficulty::kEasy;
  ScriptedPlayer& player = Player(ScriptedPlayer::kAvoid);
  RunClassic(0);

  EXPECT_GE(player.deathFrame, 0);
  EXPECT_TRUE(player.boardGreenAfterDeath) << "the statistics board is shown";
  EXPECT_EQ(profile->klasycznyIloscZyc, -1) << "nothing to continue";
  EXPECT_GE(score->total, 250);
  EXPECT_EQ(profile->klasycznyIloscPunktow, score->total);
  EXPECT_EQ(profile->klasycznyEtap, 3);
  EXPECT_EQ(profile->klasycznyPoziom, DifficultyRow::kHard);
  EXPECT_EQ(Entries(ScoreTableKind::kClassic, Difficulty::kHard),
            std::vector<std::string>{"Ada:" + std::to_string(score->total)});
  EXPECT_TRUE(Entries(ScoreTableKind::kClassic, Difficulty::kEasy).empty());
  EXPECT_EQ(eggList->count(), 0);
}

TEST_F(ClassicGameTest, LeavingMidGameAndContinuingLater) {
  startMenu->buttons[2]->difficulty = Difficulty::kEasy;
  ScriptedPlayer* player = &Player(ScriptedPlayer::kCatch);
  int f0 = Now();
  // A pause left through the menu button only ends the pause in classic play, and its
  // quit request must not outlive it.
  script().at(f0 + 400).tap(80);
  script().at(f0 + 410).move(50, 566);
  script().at(f0 + 415).click(1);
  QuitThroughPauseMenuAt(f0 + 900);
  RunClassic(1);
  EXPECT_LE(player->clickedSeen, 1) << "the quit request is cleared after the pause";
  EXPECT_EQ(menuButton->clicked, 0) << "the quit request is cleared after the pause";
  const int savedTotal = profile->klasycznyIloscPunktow;
  const int savedLives = profile->klasycznyIloscZyc;
  ASSERT_GT(savedTotal, 0);
  ASSERT_GE(savedLives, 0);
  EXPECT_EQ(profile->klasycznyPoziom, DifficultyRow::kEasy);

  // Later, with the menu on hard, the saved easy game is continued through the dialog.
  startMenu->buttons[2]->difficulty = Difficulty::kHard;
  score->ResetAll();
  lives->SetLives(0);
  classicLevels->SetLevel(7);
  player = &Player(ScriptedPlayer::kIdle);
  f0 = Now();
  QuitThroughPauseMenuAt(f0 + 200);
  mainLoop->dialogMode = 1;
  mainLoop->HandleContinueDialog(1);
  EXPECT_EQ(mainLoop->dialogMode, 0);
  EXPECT_EQ(player->maxLevel, 0) << "the saved level, not the one before";
  EXPECT_EQ(classicLevels->row, DifficultyRow::kEasy);
  EXPECT_EQ(profile->klasycznyPoziom, DifficultyRow::kEasy);
  EXPECT_GE(score->total, savedTotal);
  EXPECT_EQ(profile->klasycznyIloscPunktow, score->total);
  EXPECT_EQ(profile->klasycznyIloscPunktowMax, score->total);
  EXPECT_EQ(Entries(ScoreTableKind::kClassic, Difficulty::kEasy),
            (std::vector<std::string>{"Ada:" + std::to_string(score->total)}))
      << "the continued game's end replaced the entry it made when it was left";
  EXPECT_TRUE(Entries(ScoreTableKind::kClassic, Difficulty::kHard).empty());
}

// Continuing a saved game and quitting it again without a point, twice, leaves that game
// in the table once, and the other players' entries where they were.
TEST_F(ClassicGameTest, AGameContinuedAndLeftAgainStandsInTheTableOnce) {
  const ScoreTableKind classic = ScoreTableKind::kClassic;
  const Difficulty medium = Difficulty::kMedium;
  for (int i = 0; i < 9; ++i) highScores->InsertScore(u"Other" + pf::int_to_text(i), 100 + i, classic, medium);
  highScores->InsertScore(u"Ada", 5000, classic, medium);   // entered when the game was first left
  SaveGame(2, 1, 3, 5000);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Player(ScriptedPlayer::kIdle);
    QuitThroughPauseMenuAt(Now() + 150);
    RunClassic(0);
    EXPECT_EQ(profile->klasycznyIloscPunktow, 5000);
    const std::vector<std::string> entries = Entries(ScoreTableKind::kClassic, Difficulty::kMedium);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "Ada:5000"), 1);
    EXPECT_EQ(entries.size(), 10u);
  }
}

TEST_F(ClassicGameTest, DamagedSavedGameCountsAsNone) {
  struct Case {
    const char* name;
    int lives, row, level;
  };
  const Case cases[] = {
      {"lives above 99", 100, 0, 5},
      {"row above hard", 2, 3, 5},
      {"row below easy", 2, -1, 5},
      {"level past the last", 2, 0, 20},
      {"level below the first", 2, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveGame(c.lives, c.row, c.level, 1234);
    EXPECT_EQ(profile->HasSavedClassicGame(), 0);
    startMenu->buttons[2]->difficulty = Difficulty::kMedium;
    score->ResetAll();
    ScriptedPlayer& player = Player(ScriptedPlayer::kIdle);
    QuitThroughPauseMenuAt(Now() + 150);
    RunClassic(0);
    EXPECT_EQ(player.maxLevel, 0);
    EXPECT_EQ(classicLevels->row, DifficultyRow::kMedium) << "a new game at the menu's difficulty";
    EXPECT_EQ(profile->klasycznyPoziom, DifficultyRow::kMedium);
    EXPECT_EQ(profile->klasycznyIloscZyc, lives->lives);
    EXPECT_EQ(lives->lives, 3);
    EXPECT_LT(score->total, 1234);
  }
  struct Valid {
    int lives, row, level;
  };
  for (const Valid& v : {Valid{0, 0, 0}, Valid{99, 2, 19}, Valid{3, 1, 7}}) {
    SaveGame(v.lives, v.row, v.level, 0);
    EXPECT_EQ(profile->HasSavedClassicGame(), 1) << v.lives << " " << v.row << " " << v.level;
  }
  SaveGame(-1, 1, 0, 0);
  EXPECT_EQ(profile->HasSavedClassicGame(), 0) << "lives -1: the last game was lost";
}

// A pointer moved while ready-go shows is not read as a move of the joystick in the
// first frame of play: the boy stays in the centre.
TEST_F(ClassicGameTest, PointerMovedDuringReadyGoDoesNotMoveTheBoy) {
  struct Case {
    const char* name;
    bool freeEggs;
  };
  for (const Case& c : {Case{"classic", false}, Case{"free eggs", true}}) {
    SCOPED_TRACE(c.name);
    ScriptedPlayer& player = Player(ScriptedPlayer::kIdle);
    const int f0 = Now();
    script().at(f0 + 20).move(700, 100);
    if (c.freeEggs) {
      script().at(f0 + 300).tap(pf::VK_ESCAPE);
      script().at(f0 + 310).type(u"x");
      mainLoop->relaxedMenuOpen = 1;
      mainLoop->HandleRelaxedMenu(1);
    } else {
      QuitThroughPauseMenuAt(f0 + 300);
      RunClassic(1);
    }
    EXPECT_GT(Now(), f0 + 300);
    EXPECT_EQ(player.cornersVisited, 1 << 5) << "only the centre";
  }
}

TEST_F(ClassicGameTest, FreeEggsLevelKeysAndEscape) {
  startMenu->buttons[2]->difficulty = Difficulty::kHard;
  ScriptedPlayer& player = Player(ScriptedPlayer::kCatch);
  pf::headless::clear_sound_log();
  const int f0 = Now();
  script().at(f0 + 1).type(u"x");   // skips ready-go
  // Checks at frame offsets of the loop: Ctrl at level 0, Space up, both Ctrl keys down.
  struct Step {
    int at;
    int key;
    int level;   // the level once the frame with the key is over
  };
  std::vector<Step> steps = {
      {40, pf::VK_LCONTROL, 0}, {44, pf::VK_RCONTROL, 0}, {48, pf::VK_SPACE, 1},
      {52, pf::VK_SPACE, 2},    {56, pf::VK_SPACE, 3},    {60, pf::VK_LCONTROL, 2},
      {64, pf::VK_RCONTROL, 1},
  };
  for (int i = 0; i < 20; ++i) steps.push_back({70 + 4 * i, pf::VK_SPACE, std::min(19, 2 + i)});
  for (const Step& s : steps) script().at(f0 + s.at).tap(s.key);
  // A pause left through the menu button does not leave Free Eggs, nor leave a request.
  script().at(f0 + 160).tap(80);
  script().at(f0 + 170).move(50, 566);
  script().at(f0 + 175).click(1);
  script().at(f0 + 260).tap(pf::VK_ESCAPE);
  script().at(f0 + 270).type(u"x");   // closes the statistics
  mainLoop->relaxedMenuOpen = 1;
  mainLoop->HandleRelaxedMenu(1);

  for (const Step& s : steps) {
    const int index = f0 + s.at - player.firstFrame;
    ASSERT_LT(index, static_cast<int>(player.levelAt.size()));
    EXPECT_EQ(player.levelAt[index], s.level) << "key " << s.key << " at +" << s.at;
  }
  EXPECT_EQ(player.bannerSeen, 0) << "no banner in Free Eggs";
  EXPECT_EQ(eggSpawner->level, 19);
  EXPECT_EQ(eggSpawner->interval, 500) << "hard level 19";
  EXPECT_EQ(classicLevels->row, DifficultyRow::kHard);
  EXPECT_LE(player.clickedSeen, 1);
  EXPECT_EQ(menuButton->clicked, 0);
  EXPECT_GT(Now(), f0 + 260) << "Escape, not the pause's menu button, ended it";
  for (const Difficulty d : kDifficulties) {
    EXPECT_TRUE(Entries(ScoreTableKind::kClassic, d).empty()) << "no high score from Free Eggs";
  }
  EXPECT_EQ(eggList->count(), 0);
  EXPECT_EQ(henAnimList->count(), 0);
  EXPECT_EQ(SoundsOf(kTitle), (std::vector<std::string>{"stop", "play"}));
  EXPECT_EQ(SoundsOf(kHenhouseMusic), (std::vector<std::string>{"play", "stop"}));
}

}  // namespace

// Q in the pause of classic play pays what is still missing to the current career day's
// goal, as in the career: a second Q finds nothing missing and takes nothing away.
TEST_F(ClassicGameTest, SkipKeyInThePausePaysOnlyWhatIsMissing) {
  careerProgress->row = DifficultyRow::kHard;
  careerProgress->day = 4;   // hard day 4: 1600 points
  startMenu->buttons[2]->difficulty = Difficulty::kEasy;
  Player(ScriptedPlayer::kIdle);
  struct Seen {
    int levelScore = -1, total = -1, money = -1;
  };
  Seen before, afterFirst, afterSecond;
  const int f0 = Now();
  pf::headless::on_flip([&](int frame) {
    Seen* s = frame == f0 + 205 ? &before : frame == f0 + 215 ? &afterFirst : frame == f0 + 225 ? &afterSecond : nullptr;
    if (s) *s = Seen{score->levelScore, score->total, score->money};
  });
  script().at(f0 + 200).tap(80);
  script().at(f0 + 210).tap(81);
  script().at(f0 + 220).tap(81);
  script().at(f0 + 230).tap(80);
  QuitThroughPauseMenuAt(f0 + 400);
  RunClassic(1);
  ASSERT_GE(before.levelScore, 0);
  ASSERT_LT(before.levelScore, 1600);
  const int missing = 1600 - before.levelScore;
  EXPECT_EQ(afterFirst.levelScore, 1600);
  EXPECT_EQ(afterFirst.total, before.total + missing);
  EXPECT_EQ(afterFirst.money, before.money + missing);
  EXPECT_EQ(afterSecond.levelScore, afterFirst.levelScore);
  EXPECT_EQ(afterSecond.total, afterFirst.total);
  EXPECT_EQ(afterSecond.money, afterFirst.money);
}

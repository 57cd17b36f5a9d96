// The players panel over the real start screen, driven through the main loop with
// scripted input: the first start with no player, the name entry's rules, choosing,
// renaming and deleting players, and the last player coming back at the next start.
#include "screens/players_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/roles.h"
#include "game/line_scrambler.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "support/headless_game.h"

namespace {

namespace fs = std::filesystem;
using pf::Text;

std::string U8(const Text& t) { return pf::text_to_utf8(t); }

// "Pb", "Pc", ...: a letters-only name for each slot.
std::string SlotPlayer(int slot) {
  std::string name = "P";
  name.push_back(char('a' + slot));
  return name;
}

// Screen points inside the panel's hot spots.
struct Point { int x, y; };
constexpr Point kStartButton = {400, 220};
constexpr Point kChangePlayer = {675, 287};
constexpr Point kListCancel = {460, 530};
constexpr Point kNewPlayer = {350, 440};
constexpr Point kLoad = {460, 485};
constexpr Point kRename = {350, 485};
constexpr Point kDelete = {350, 530};
constexpr Point kEntryCancel = {345, 305};
constexpr Point kEntryOk = {455, 305};
constexpr Point kAway = {100, 100};

class PlayersPanelTest : public ::testing::Test {
 protected:
  PlayersPanelTest() : game(test::kPlatform) {}

  void SetUp() override {
    if (!game.has_assets()) GTEST_SKIP() << "the built pictures are missing";
  }

  // A player's file as the game writes it, scrambled, in slot n.
  void WritePlayer(int slot, const std::string& name, int money = 0) {
    std::string bytes;
    for (const std::string& line : {"nazwaGracza=" + name, "kasa=" + std::to_string(money)}) {
      bytes += pf::text_to_latin1(ScrambleLine(pf::text_from_utf8(line))) + "\r\n";
    }
    game.write_file("data/profil" + std::to_string(slot) + ".dat", bytes);
  }
  void WriteLastPlayer(const std::string& name) { game.write_file("data/profiles.ini", name + "\r\n"); }

  // The start-up up to the start screen; the loop's games only record that they ran.
  void Begin() {
    game.advance(test::kStartScreen);
    firstRunFlag = 0;
    mainLoop->calls.RunCareer = [this](int isNew) { started.push_back("career " + std::to_string(isNew)); };
    mainLoop->calls.RunClassic = [this](int isNew) { started.push_back("classic " + std::to_string(isNew)); };
    At(kAway);
    Frames(12);   // the menu and the panel fade in over ten frames
  }

  // Runs main-loop frames; false once the loop would end.
  bool Frames(int n) {
    bool goesOn = true;
    for (int i = 0; i < n; ++i) goesOn = mainLoop->Frame() != 0 && goesOn;
    return goesOn;
  }
  // Events for the frame after the current one; the main loop sees them one frame later.
  pf::headless::FrameEvents& Next() { return pf::headless::script().at(pf::headless::frame() + 1); }
  void At(Point p) { Next().move(p.x, p.y); }
  // The middle of the list's row n (0 the first name).
  static Point Row(int n) {
    const int h = playersPanel->rowHeight;
    return {400, 130 + n * h + h / 2};
  }
  void Click(Point p) {
    Next().move(p.x, p.y).click(1);
    Frames(3);   // the press is seen in the second frame, the release in the third
    At(kAway);
    Frames(1);
  }
  // Types text one character a frame (the entry reads one per frame).
  void Type(const std::u16string& text) {
    Next().type(text);
    Frames(int(text.size()) + 2);
  }
  void Key(int vk) {
    Next().tap(vk);
    Frames(3);
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Text& n : *profile->playerNames) names.push_back(U8(n));
    return names;
  }
  bool PlayerFile(int slot) const { return fs::exists(fs::path(game.folder()) / ("data/profil" + std::to_string(slot) + ".dat")); }

  test::HeadlessGame game;
  std::vector<std::string> started;
};

TEST_F(PlayersPanelTest, FirstStartAsksForANameThenStartsTheMode) {
  Begin();
  EXPECT_EQ(profile->playerLoaded, 0);
  Click(kStartButton);
  EXPECT_EQ(playersPanel->state, 3);
  EXPECT_EQ(firstRunFlag, 1);
  EXPECT_EQ(startMenu->hidden, 1);
  EXPECT_TRUE(started.empty());

  Type(u"Ola 7!");
  EXPECT_EQ(U8(playersPanel->typedName), "Ola");
  Key(pf::VK_RETURN);
  EXPECT_EQ(playersPanel->state, 1);
  EXPECT_EQ(startMenu->hidden, 0);
  EXPECT_EQ(profile->playerLoaded, 1);
  EXPECT_EQ(U8(profile->nazwaGracza), "Ola");
  EXPECT_TRUE(PlayerFile(1));
  EXPECT_EQ(firstRunFlag, 0);
  EXPECT_EQ(started, std::vector<std::string>{"career 1"});   // without a second press
}

// The name field must stand out from the board it lies on: its inside is far darker than
// the wood on either side of it, where the board shows through.
TEST_F(PlayersPanelTest, NameFieldStandsOutFromTheWood) {
  Begin();
  Click(kStartButton);
  ASSERT_EQ(playersPanel->state, kPanelNewName);
  Frames(2);
  auto meanLight = [](int x0, int y0, int w, int h) {
    long sum = 0;
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) {
        const test::Rgba c = test::canvas_pixel(x, y);
        sum += (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
      }
    }
    return static_cast<int>(sum / (w * h));
  };
  // The field lies at (280,250), 240 x 29; nothing is typed yet.
  const int field = meanLight(300, 256, 200, 16);
  const int wood = (meanLight(269, 256, 9, 16) + meanLight(522, 256, 9, 16)) / 2;
  EXPECT_GE(wood - field, 60) << "field " << field << ", wood " << wood;
}

TEST_F(PlayersPanelTest, CancelledFirstEntryLeavesNoPlayerAndKeepsTheText) {
  Begin();
  Click(kStartButton);
  Type(u"Ewa");
  Key(pf::VK_ESCAPE);
  EXPECT_EQ(playersPanel->state, 1);
  EXPECT_EQ(startMenu->hidden, 0);
  EXPECT_EQ(firstRunFlag, 1);
  EXPECT_EQ(profile->playerLoaded, 0);
  EXPECT_FALSE(PlayerFile(1));
  EXPECT_TRUE(Frames(2));   // the Escape was the panel's: the program goes on

  Click(kStartButton);
  EXPECT_EQ(playersPanel->state, 3);
  EXPECT_EQ(U8(playersPanel->typedName), "Ewa");   // the field keeps what was typed
  Click(kEntryOk);
  EXPECT_EQ(U8(profile->nazwaGracza), "Ewa");
  EXPECT_EQ(started, std::vector<std::string>{"career 1"});
}

TEST_F(PlayersPanelTest, NameEntryTakesLettersOnlyUpToTen) {
  WritePlayer(1, "Anna");
  WriteLastPlayer("Anna");
  Begin();
  struct Case {
    const char* name;
    std::u16string typed;
    int backspaces;
    const char* name_after;
    int duplicate;
  };
  const Case cases[] = {
      {"letters kept, the rest dropped", u"B0b by_\u00e9x", 0, "Bbbyx", 0},
      {"the eleventh letter is ignored", u"AbcdefghijKL", 0, "Abcdefghij", 0},
      {"backspace on an empty name", u"", 2, "", 0},
      {"a stored name", u"Anna", 0, "Anna", 1},
      {"one more letter clears the flag", u"Annab", 0, "Annab", 0},
      {"backspace back to a stored name", u"Annab", 1, "Anna", 1},
      {"backspace away from it", u"Anna", 1, "Ann", 0},
      {"names differ by case", u"anna", 0, "anna", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Click(kChangePlayer);
    ASSERT_EQ(playersPanel->state, 2);
    Click(kNewPlayer);
    ASSERT_EQ(playersPanel->state, 3);
    EXPECT_EQ(U8(playersPanel->typedName), "");
    Type(c.typed);
    for (int i = 0; i < c.backspaces; ++i) Key(pf::VK_BACK);
    EXPECT_EQ(U8(playersPanel->typedName), c.name_after);
    EXPECT_EQ(playersPanel->duplicateName, c.duplicate);
    Key(pf::VK_ESCAPE);   // back to the list, then closed
    EXPECT_EQ(playersPanel->state, 2);
    Click(kListCancel);
    EXPECT_EQ(playersPanel->state, 1);
  }
}

TEST_F(PlayersPanelTest, DuplicateNameIsRefused) {
  WritePlayer(1, "Anna");
  WriteLastPlayer("Anna");
  Begin();
  Click(kChangePlayer);
  Click(kNewPlayer);
  Type(u"Anna");
  Key(pf::VK_RETURN);
  Click(kEntryOk);
  EXPECT_EQ(playersPanel->state, 3);
  EXPECT_FALSE(PlayerFile(2));
  Key(pf::VK_BACK);
  Type(u"e");
  Click(kEntryOk);
  EXPECT_EQ(playersPanel->state, 1);
  EXPECT_EQ(U8(profile->nazwaGracza), "Anne");
  EXPECT_TRUE(PlayerFile(2));
  EXPECT_TRUE(started.empty());   // only the first player starts a game
}

// Ten files hold no slot for a first player: the list stays open and nothing starts.
TEST_F(PlayersPanelTest, FirstPlayerWithoutAFreeSlotKeepsThePanelOpen) {
  for (int slot = 1; slot <= 9; ++slot) WritePlayer(slot, SlotPlayer(slot));
  game.write_file("data/profil10.dat", "not a player\r\n");
  Begin();
  Click(kStartButton);
  Type(u"Zed");
  Key(pf::VK_RETURN);
  EXPECT_EQ(playersPanel->state, 2);
  EXPECT_EQ(firstRunFlag, 1);
  EXPECT_EQ(profile->playerLoaded, 0);
  EXPECT_EQ(startMenu->hidden, 1);
  EXPECT_EQ(Names().size(), 9u);
  Frames(3);
  EXPECT_TRUE(started.empty());

  // A player chosen from the list is loaded; the mode waits for the start button.
  Click({400, 130 + 29 * 2 + 14});
  Click({400, 130 + 29 * 2 + 14});
  EXPECT_EQ(playersPanel->state, 1);
  EXPECT_EQ(U8(profile->nazwaGracza), "Pd");
  EXPECT_TRUE(started.empty());
}

TEST_F(PlayersPanelTest, ListSelectsThenLoads) {
  WritePlayer(1, "Anna", 10);
  WritePlayer(2, "Bruno", 20);
  WriteLastPlayer("Anna");
  Begin();
  EXPECT_EQ(U8(profile->nazwaGracza), "Anna");
  Click(kChangePlayer);
  EXPECT_EQ(playersPanel->state, 2);
  EXPECT_EQ(startMenu->hidden, 1);
  EXPECT_EQ(U8(playersPanel->selectedName), "");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Anna", "Bruno"}));

  for (Point needsSelection : {kLoad, kRename, kDelete}) {
    Click(needsSelection);
    EXPECT_EQ(playersPanel->state, 2);
  }
  const int rowHeight = playersPanel->rowHeight;
  const Point bruno = Row(1);
  // One long press selects only.
  Next().move(bruno.x, bruno.y).press(1);
  Frames(6);
  Next().release(1);
  Frames(2);
  EXPECT_EQ(U8(playersPanel->selectedName), "Bruno");
  EXPECT_EQ(playersPanel->state, 2);
  EXPECT_EQ(U8(profile->nazwaGracza), "Anna");
  // The selected name is drawn green.
  EXPECT_GT(test::count_canvas_pixels(300, 130 + rowHeight, 200, rowHeight, {113, 248, 104, 255}, 8), 10);
  Click(kLoad);
  EXPECT_EQ(playersPanel->state, 1);
  EXPECT_EQ(startMenu->hidden, 0);
  EXPECT_EQ(U8(profile->nazwaGracza), "Bruno");
  EXPECT_EQ(profile->kasa, 20);

  // A second click on the selected row loads at once. The row below a selected one
  // keeps its own colours.
  Click(kChangePlayer);
  Click(Row(0));
  EXPECT_EQ(test::canvas_pixel(290, Row(1).y), test::canvas_pixel(290, Row(0).y));
  Click(Row(0));
  EXPECT_EQ(playersPanel->state, 1);
  EXPECT_EQ(U8(profile->nazwaGracza), "Anna");
}

TEST_F(PlayersPanelTest, EscapeClosesTheListWithoutEndingTheProgram) {
  WritePlayer(1, "Anna");
  WriteLastPlayer("Anna");
  Begin();
  Click(kChangePlayer);
  Next().tap(pf::VK_ESCAPE);
  EXPECT_TRUE(Frames(3));
  EXPECT_EQ(playersPanel->state, 1);
  EXPECT_EQ(startMenu->hidden, 0);
  Next().tap(pf::VK_ESCAPE);
  EXPECT_FALSE(Frames(3));   // on the plain start menu Escape ends the loop
}

TEST_F(PlayersPanelTest, RenameTheCurrentAndAnotherPlayer) {
  WritePlayer(1, "Anna", 10);
  WritePlayer(2, "Bruno", 20);
  WriteLastPlayer("Anna");
  Begin();
  Click(kChangePlayer);
  Click(Row(0));
  Click(kRename);
  EXPECT_EQ(playersPanel->state, 4);
  Type(u"Anna");
  EXPECT_EQ(playersPanel->duplicateName, 1);   // the same name is refused too
  Click(kEntryOk);
  EXPECT_EQ(playersPanel->state, 4);
  Key(pf::VK_BACK);
  Key(pf::VK_BACK);
  Type(u"ka");
  Key(pf::VK_RETURN);
  EXPECT_EQ(playersPanel->state, 2);
  EXPECT_EQ(U8(profile->nazwaGracza), "Anka");   // the bubble follows
  EXPECT_EQ(Names(), (std::vector<std::string>{"Anka", "Bruno"}));

  Click(Row(1));
  Click(kRename);
  Type(u"Bronek");
  Click(kEntryOk);
  EXPECT_EQ(U8(profile->nazwaGracza), "Anka");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Anka", "Bronek"}));

  // Cancel in a rename returns to the list.
  Click(Row(0));
  Click(kRename);
  EXPECT_EQ(playersPanel->state, 4);
  Click(kEntryCancel);
  EXPECT_EQ(playersPanel->state, 2);
  auto again = std::make_unique<TPlayerProfile>(u"data");
  EXPECT_EQ(again->LoadProfile(u"Bronek"), 1);
  EXPECT_EQ(again->kasa, 20);
}

TEST_F(PlayersPanelTest, RenamedPlayerStaysSelectedUnderTheNewName) {
  WritePlayer(1, "Anna", 10);
  WritePlayer(2, "Bruno", 20);
  WriteLastPlayer("Anna");
  Begin();
  Click(kChangePlayer);
  Click(Row(1));   // Bruno
  Click(kRename);
  Type(u"Bronek");
  Click(kEntryOk);
  ASSERT_EQ(playersPanel->state, 2);
  EXPECT_EQ(U8(playersPanel->selectedName), "Bronek");
  // Load acts on the renamed player without a new selection.
  Click(kLoad);
  EXPECT_EQ(playersPanel->state, 1);
  EXPECT_EQ(U8(profile->nazwaGracza), "Bronek");
  EXPECT_EQ(profile->kasa, 20);
}

TEST_F(PlayersPanelTest, DeleteAnotherThenTheCurrentPlayer) {
  WritePlayer(1, "Anna", 10);
  WritePlayer(2, "Bruno", 20);
  WritePlayer(3, "Cyryl", 30);
  WriteLastPlayer("Cyryl");
  Begin();
  Click(kChangePlayer);
  Click(Row(1));   // Bruno
  Click(kDelete);
  EXPECT_EQ(playersPanel->state, 5);
  Click(kEntryCancel);
  EXPECT_EQ(playersPanel->state, 2);
  EXPECT_TRUE(PlayerFile(2));
  Click(kDelete);
  Click(kEntryOk);
  EXPECT_EQ(playersPanel->state, 2);
  EXPECT_FALSE(PlayerFile(2));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Anna", "Cyryl"}));
  EXPECT_EQ(U8(playersPanel->selectedName), "");   // nothing stays selected
  EXPECT_EQ(U8(profile->nazwaGracza), "Cyryl");
  Click(kLoad);
  EXPECT_EQ(playersPanel->state, 2);

  // Deleting the current player loads the first one left.
  Click(Row(1));   // Cyryl
  Click(kDelete);
  Next().tap(pf::VK_RETURN);
  Frames(3);
  EXPECT_FALSE(PlayerFile(3));
  EXPECT_EQ(U8(profile->nazwaGracza), "Anna");
  EXPECT_EQ(profile->kasa, 10);
  // The last player cannot be deleted.
  Click(Row(0));
  Click(kDelete);
  EXPECT_EQ(playersPanel->state, 2);
  EXPECT_TRUE(PlayerFile(1));
}

// A player created, chosen or renamed is the one data/profiles.ini names from that moment,
// with a file that holds the name: a close request, which writes nothing, cannot lose them.
TEST_F(PlayersPanelTest, EveryChangeOfPlayerNamesTheLastPlayerAtOnce) {
  WritePlayer(1, "Anna", 10);
  WritePlayer(2, "Bruno", 20);
  WriteLastPlayer("Anna");
  Begin();
  auto openList = [this] { Click(kChangePlayer); };
  struct Step {
    const char* name;
    std::function<void()> act;
    const char* current;
  };
  const Step steps[] = {
      {"Bruno loaded by Load", [&] { openList(); Click(Row(1)); Click(kLoad); }, "Bruno"},
      {"Anna loaded by a second click", [&] { openList(); Click(Row(0)); Click(Row(0)); }, "Anna"},
      {"the current player renamed",
       [&] { openList(); Click(Row(0)); Click(kRename); Type(u"Anka"); Click(kEntryOk); Click(kListCancel); },
       "Anka"},
      {"another player renamed",
       [&] { openList(); Click(Row(1)); Click(kRename); Type(u"Bronek"); Click(kEntryOk); Click(kListCancel); },
       "Anka"},
      {"a new player", [&] { openList(); Click(kNewPlayer); Type(u"Cyryl"); Key(pf::VK_RETURN); }, "Cyryl"},
      {"another player deleted",
       [&] { openList(); Click(Row(1)); Click(kDelete); Click(kEntryOk); Click(kListCancel); }, "Cyryl"},
      {"the current player deleted: the first one left is loaded",
       [&] { openList(); Click(Row(1)); Click(kDelete); Click(kEntryOk); Click(kListCancel); }, "Anka"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.act();
    ASSERT_EQ(playersPanel->state, 1);
    EXPECT_EQ(U8(profile->nazwaGracza), s.current);
    EXPECT_EQ(game.read_file("data/profiles.ini"), std::string(s.current) + "\r\n");
    // What the next start finds.
    TPlayerProfile next(u"data");
    EXPECT_EQ(next.LoadProfile(LoadLastPlayerName()), 1);
    EXPECT_EQ(U8(next.nazwaGracza), s.current);
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"Anka"}));
}

TEST_F(PlayersPanelTest, NewPlayerButtonGoesAtTenNames) {
  for (int slot = 1; slot <= 10; ++slot) WritePlayer(slot, SlotPlayer(slot));
  WriteLastPlayer("Pb");
  Begin();
  Click(kChangePlayer);
  EXPECT_EQ(Names().size(), 10u);
  Click(kNewPlayer);
  EXPECT_EQ(playersPanel->state, 2);
}

TEST_F(PlayersPanelTest, BusyPanelOnlyDraws) {
  WritePlayer(1, "Anna");
  WriteLastPlayer("Anna");
  Begin();
  playersPanel->busy = 1;
  Next().move(kChangePlayer.x, kChangePlayer.y).click(1);
  Frames(3);
  EXPECT_EQ(playersPanel->state, 1);
  EXPECT_EQ(playersPanel->iconHover, 0);
  playersPanel->busy = 0;
}

// The bubble shows the current player's name; the strip lights up under the pointer.
TEST_F(PlayersPanelTest, BubbleShowsTheNameAndTheHoveredStrip) {
  WritePlayer(1, "Anna");
  WriteLastPlayer("Anna");
  Begin();
  auto whiteIn = [](int x, int y, int w, int h) { return test::count_canvas_pixels(x, y, w, h, {255, 255, 255, 255}, 0); };
  const int withName = whiteIn(600, 245, 150, 25);
  EXPECT_GT(withName, 20);
  At(kChangePlayer);
  Frames(2);
  EXPECT_EQ(playersPanel->iconHover, 1);
  const test::Rgba lit = test::canvas_pixel(620, 289);
  At(kAway);
  Frames(2);
  EXPECT_EQ(playersPanel->iconHover, 0);
  EXPECT_NE(test::canvas_pixel(620, 289), lit);
}

TEST_F(PlayersPanelTest, LastPlayerFileRoundTrip) {
  Begin();
  EXPECT_EQ(U8(LoadLastPlayerName()), "");
  SaveLastPlayerName(u"Anna");
  EXPECT_EQ(game.read_file("data/profiles.ini"), "Anna\r\n");
  EXPECT_EQ(U8(LoadLastPlayerName()), "Anna");
  SaveLastPlayerName(u"Bo");
  EXPECT_EQ(game.read_file("data/profiles.ini"), "Bo\r\n");
  int files = 0;
  for (auto& e : fs::directory_iterator(fs::path(game.folder()) / "data")) {
    files += e.path().filename().string().rfind("profiles.ini", 0) == 0;
  }
  EXPECT_EQ(files, 1);   // no temporary file left behind
}

TEST_F(PlayersPanelTest, NamedLastPlayerWithoutAFileStartsWithNoPlayer) {
  WritePlayer(1, "Anna");
  WriteLastPlayer("Gone");
  Begin();
  EXPECT_EQ(profile->playerLoaded, 0);
  EXPECT_EQ(U8(profile->nazwaGracza), "");
}

// A player made on one run is the current player of the next, though the window was
// closed before anything else was saved.
TEST(PlayersPanelRestart, LastPlayerReturnsAtTheNextStart) {
  std::string profileBytes;
  std::string lastPlayer;
  {
    test::HeadlessGame first;
    if (!first.has_assets()) GTEST_SKIP() << "the built pictures are missing";
    firstRunFlag = 0;
    mainLoop->calls.RunCareer = [](int) {};
    playersPanel->state = 3;
    firstRunFlag = 1;
    profile->ListPlayerNames();
    pf::headless::script().at(pf::headless::frame() + 1).type(u"Marta");
    for (int i = 0; i < 6; ++i) mainLoop->Frame();
    pf::headless::script().at(pf::headless::frame() + 1).tap(pf::VK_RETURN);
    for (int i = 0; i < 3; ++i) mainLoop->Frame();
    ASSERT_EQ(U8(profile->nazwaGracza), "Marta");
    profileBytes = first.read_file("data/profil1.dat");
    lastPlayer = first.read_file("data/profiles.ini");
  }
  test::HeadlessGame second(test::kPlatform);
  second.write_file("data/profil1.dat", profileBytes);
  second.write_file("data/profiles.ini", lastPlayer);
  second.advance(test::kStartScreen);
  EXPECT_EQ(profile->playerLoaded, 1);
  EXPECT_EQ(U8(profile->nazwaGracza), "Marta");
}

}  // namespace

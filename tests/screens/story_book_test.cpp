// The story book: its chapter and page tables, the slanted page edges, the hen level of
// the book of eggs, its recipe page, page turning in a chapter, the leader's name, and
// the book music.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>
#include "app/roles.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "platform/runtime.h"
#include "support/headless_game.h"

namespace {

pf::headless::FrameEvents& In(int k) { return pf::headless::script().at(pf::headless::frame() + k); }

int Plays(const std::string& path) {
  int n = 0;
  for (const auto& e : pf::headless::sound_log()) n += e.what == "play" && e.path == path;
  return n;
}

bool Stopped(const std::string& path) {
  for (const auto& e : pf::headless::sound_log()) {
    if (e.what == "stop" && e.path == path) return true;
  }
  return false;
}

const char kPageSound[] = "sfx/inne/papier2.ogg";

class StoryBook : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!game.has_assets()) GTEST_SKIP() << "the built pictures are missing";
    catcher->HensAllSmall();
    for (int& flag : catcher->regularHenFlags) flag = 1;
    pf::headless::clear_sound_log();
    // The left page of the open spread at each frame's flip.
    pf::headless::on_flip([this](int) { spreads.push_back(storyBook->currentPage); });
  }
  // Frames flipped by one ShowChapter.
  int Show(int chapter, int story, int eggs, const pf::Text& name = u"") {
    spreads.clear();
    const int first = pf::headless::frame();
    storyBook->ShowChapter(chapter, story, eggs, name);
    return pf::headless::frame() - first;
  }

  test::HeadlessGame game;
  std::vector<int> spreads;
};

// The book of eggs in its own frame loop, catching once at full alpha the recipe page's
// lines alone and its eggs alone, each on a blank page.
class RecipeProbe : public TStoryBook {
 public:
  void DrawRecipe(float alpha, int level) override {
    if (alpha == 1 && !lines) {
      const pf::ImageRef eggs = groundEggImage;
      groundEggImage = nullptr;
      lines = Alone([&] { TStoryBook::DrawRecipe(alpha, level); });
      groundEggImage = eggs;
      eggsOnly = Alone([&] { TStoryBook::DrawRecipe(alpha, -1); });   // no recipe, only its eggs
    }
    TStoryBook::DrawRecipe(alpha, level);
  }
  static pf::PixmapRef Alone(const std::function<void()>& draw) {
    pf::set_clear_color(255, 255, 255);
    pf::clear_screen();
    draw();
    return pf::headless::canvas();
  }
  // Runs the book of eggs alone for the hens in the catcher's nests.
  void Show() {
    lines = eggsOnly = nullptr;
    pf::headless::script().at(pf::headless::frame() + 14).type(u" ");
    ShowChapter(4, 0, 1, u"");
  }
  pf::PixmapRef lines, eggsOnly;
};

// Anything but the white page, by at least `by` in a channel.
bool Inked(const pf::PixmapRef& pm, int x, int y, int by) {
  const test::Rgba p = test::pixel_at(pm, x, y);
  return 255 - p.r > by || 255 - p.g > by || 255 - p.b > by;
}

void SetHens(const int ids[4], const int regular[4]) {
  for (int n = 0; n < 4; ++n) {
    catcher->henIds[n] = ids[n];
    catcher->regularHenFlags[n] = regular[n];
  }
}

}  // namespace

TEST(StoryBookTables, ChaptersAndPagesAsTheStoryNeedsThem) {
  TStoryBook book;
  const int first[6] = {1, 7, 9, 11, 13, 15};
  const int last[6] = {6, 8, 10, 12, 14, 16};
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(book.chapterFirstPage[c], first[c]) << c;
    EXPECT_EQ(book.chapterLastPage[c], last[c]) << c;
  }
  ASSERT_EQ(book.pages.size(), 16u);
  const int lineCounts[16] = {6, 6, 7, 7, 13, 6, 5, 6, 0, 11, 13, 6, 12, 1, 12, 1};
  const bool pictured[16] = {true, true, true, true, false, true, true, true,
                             true, true, false, true, false, false, false, false};
  for (int p = 0; p < 16; ++p) {
    SCOPED_TRACE(p + 1);
    const TBookPage& page = book.pages[p];
    EXPECT_EQ(page.number, p + 1);
    EXPECT_EQ(page.lineCount, lineCounts[p]);
    EXPECT_EQ(!page.file.empty(), pictured[p]);
    for (int i = 1; i <= page.lineCount; ++i) {
      EXPECT_LE(page.lineText[i].size(), 40u) << i;
      if (i > 1) {
        EXPECT_GT(page.lineY[i], page.lineY[i - 1]) << i;
      }
    }
  }
  EXPECT_EQ(book.pages[14].lineText[4], u"to _VELDRAMUS_. It is amazing");
  EXPECT_EQ(book.pages[13].lineText[1], u"");
  EXPECT_EQ(book.currentPage, 1);
  EXPECT_EQ(book.turnFade, 1.0f);
}

TEST(StoryBookTables, EveryLineFitsOnItsPage) {
  test::HeadlessGame game(test::kGraphics);
  if (!game.has_assets()) GTEST_SKIP() << "the built font is missing";
  pf::set_image_font(pf::load_image_font(u"gfx/comic.ttf", 16, pf::FONT_SMOOTH));
  TStoryBook book;
  // Left pages end at the gutter, right pages well inside the book's right edge.
  constexpr int kGutter = 390, kRightEdge = 725;
  for (const TBookPage& page : book.pages) {
    for (int i = 1; i <= page.lineCount; ++i) {
      SCOPED_TRACE(pf::text_to_utf8(page.lineText[i]));
      const int width = pf::float_to_int(0.9 * pf::text_width(page.lineText[i]));
      const int end = page.number % 2 == 1 ? book.LeftTextX(page.lineY[i] + 15) + width
                                           : book.RightTextX(page.lineY[i]) + width;
      EXPECT_LE(end, page.number % 2 == 1 ? kGutter : kRightEdge);
    }
  }
}

TEST(StoryBookTables, TextFollowsTheSlantedPageEdges) {
  TStoryBook book;
  struct Case {
    int y, left, right;
  };
  const Case cases[] = {{110, 184, 431}, {125, 181, 432}, {130, 181, 432}, {200, 169, 434},
                        {380, 139, 439}, {400, 135, 440}, {487, 121, 442}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    EXPECT_EQ(book.LeftTextX(c.y), c.left);
    EXPECT_EQ(book.RightTextX(c.y), c.right);
  }
}

TEST(StoryBookHens, TheBestHenSetsTheLevel) {
  test::HeadlessGame game(test::kObjects, test::kNoAssets);
  struct Case {
    const char* name;
    int ids[4];
    int regular[4];
    int level;
  };
  const Case cases[] = {
      {"starting hens", {3, 6, 12, 9}, {1, 1, 1, 1}, 0},
      {"one bought small hen", {3, 6, 12, 9}, {1, 0, 1, 1}, 1},
      {"an empty nest is no bought hen", {3, 0, 12, 9}, {1, 0, 1, 1}, 0},
      {"an average hen", {3, 5, 12, 9}, {1, 0, 1, 1}, 2},
      {"a big hen beside an average one", {3, 5, 10, 9}, {1, 1, 1, 1}, 3},
      {"all big", {1, 4, 10, 7}, {0, 0, 0, 0}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int n = 0; n < 4; ++n) {
      catcher->henIds[n] = c.ids[n];
      catcher->regularHenFlags[n] = c.regular[n];
    }
    EXPECT_EQ(storyBook->HenLevel(), c.level);
  }
}

TEST(StoryBookEggs, EachLevelListsItsEggsWithThePointsPlayGives) {
  test::HeadlessGame game(test::kLoaded, test::kNoAssets);
  eggKinds->Load();
  struct Recorder : TStoryBook {
    void DrawEggLine(int kind, const pf::Text& text, int y, int, float) override {
      rows.push_back(std::to_string(kind) + " " + pf::text_to_utf8(text) + " @" + std::to_string(y));
    }
    std::vector<std::string> rows;
  };
  Recorder book;
  book.DrawBookOfEggs(0, 1);
  EXPECT_EQ(book.rows, (std::vector<std::string>{"0 small egg - 10 points @200", "2 small egg - 10 points @230",
                                                  "1 big egg - 15 points @260", "3 big egg - 15 points @290",
                                                  "11 speed up - 10 points @320"}));
  book.rows.clear();
  book.DrawBookOfEggs(1, 1);
  ASSERT_EQ(book.rows.size(), 7u);
  EXPECT_EQ(book.rows[5], "4 easter egg - 25 points @350");
  EXPECT_EQ(book.rows[6], "5 small gold egg - 50 points @380");
  book.rows.clear();
  book.DrawBookOfEggs(3, 1);
  EXPECT_EQ(book.rows, (std::vector<std::string>{
                           "4 easter egg - 25 points @200", "5 small gold egg - 50 points @230",
                           "11 speed up - 10 points @260", "6 big gold egg - 75 points @290",
                           "9 extra cash - 100 points @320", "10 diamond - 150 points @350",
                           "12 slow down - 10 points @380", "7 broken egg - minus 5 points @410",
                           "8 stone - minus 25 points @440"}));
  book.rows.clear();
  book.DrawBookOfEggs(2, 1);
  EXPECT_EQ(book.rows.size(), 7u);
}

TEST_F(StoryBook, ChapterZeroTurnsItsThreeSpreadsAndLeavesTheMusicPlaying) {
  // Input of frame k is read in the (k + 1)th frame of the book. Typed keys turn forward;
  // a prev click on the first spread does nothing; a key and a click in the middle of a
  // turn are ignored; a key on the last spread ends the chapter.
  In(1).move(360, 578);    // over the previous button
  In(11).click(1);         // on the first spread: nothing
  In(14).type(u"a");       // turn to 3-4
  In(20).type(u"b").move(470, 578);   // during the turn: ignored
  In(24).click(1);         // next, still during the turn: ignored
  In(40).click(1);         // next: turn to 5-6
  In(70).move(360, 578);
  In(72).click(1);         // prev: back to 3-4
  In(100).type(u"c");      // to 5-6
  In(130).type(u"d");      // past the last spread: the end
  In(200).tap(pf::VK_ESCAPE);   // in case it did not end
  In(30).shot("book-turning.png");
  In(60).shot("book.png");
  std::vector<int> turningAtFlip;
  pf::headless::on_flip([&](int) { turningAtFlip.push_back(storyBook->turning); });
  const int frames = Show(0, 1, 0);
  EXPECT_EQ(frames, 131);
  // The spreads shown in turn, and how many frames each turn lasted.
  std::vector<int> visited = {spreads[0]};
  std::vector<int> turnLengths;
  for (size_t i = 0; i < spreads.size(); ++i) {
    if (spreads[i] != visited.back()) visited.push_back(spreads[i]);
    if (turningAtFlip[i] && (i == 0 || !turningAtFlip[i - 1])) turnLengths.push_back(0);
    if (turningAtFlip[i]) ++turnLengths.back();
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 3, 5, 3, 5}));
  EXPECT_EQ(turnLengths, (std::vector<int>{20, 20, 20, 20}));
  EXPECT_EQ(spreads[14], 1) << "the key of frame 14 starts the first turn";
  EXPECT_EQ(turningAtFlip[14], 1);
  EXPECT_EQ(turningAtFlip[13], 0);
  EXPECT_EQ(Plays(kPageSound), 4) << "three turns forward and one back, none at the end";
  EXPECT_EQ(Plays("sfx/inne/ksiazka1.ogg"), 1) << "chapter 0 is even";
  EXPECT_FALSE(Stopped("sfx/inne/ksiazka1.ogg"));
  EXPECT_TRUE(pf::channel_playing(musicChannel)) << "left playing for the instructions";
  EXPECT_NE(storyBook->music, nullptr);
  EXPECT_EQ(storyBook->backgroundImage, nullptr);
  EXPECT_EQ(storyBook->pages[0].image, nullptr);
  EXPECT_EQ(storyBook->font, nullptr);
}

TEST_F(StoryBook, StoryFadesInFromWhiteAndTheCursorShowsFromTheTenthFrame) {
  std::vector<test::Rgba> corner;
  pf::headless::on_flip([&](int) { corner.push_back(test::canvas_pixel(2, 2)); });
  In(12).type(u"q");   // Q leaves before the frame that reads it
  In(40).tap(pf::VK_ESCAPE);
  EXPECT_EQ(Show(1, 1, 0), 12);
  ASSERT_GE(corner.size(), 10u);
  EXPECT_GT(corner[0].r + corner[0].g + corner[0].b, 3 * 220) << "the first frame is nearly white";
  EXPECT_LT(corner[9].r + corner[9].g + corner[9].b, corner[8].r + corner[8].g + corner[8].b);
  EXPECT_EQ(corner[10], corner[9]) << "opaque from the tenth frame";
  EXPECT_EQ(Plays("sfx/inne/ksiazka.ogg"), 1) << "chapter 1 is odd";
  EXPECT_TRUE(Stopped("sfx/inne/ksiazka.ogg"));
  EXPECT_EQ(storyBook->music, nullptr);
}

TEST_F(StoryBook, TheLeadersNameReplacesItsTokenOnTheSeasonsLastPage) {
  // The rightmost dark pixel of the fourth line of page 15 (y 185 to 200 on the left page).
  auto lineEnd = [] {
    int end = 0;
    const pf::PixmapRef canvas = pf::headless::canvas();
    for (int y = 184; y < 199; ++y) {
      for (int x = 150; x < 398; ++x) {
        const test::Rgba p = test::pixel_at(canvas, x, y);
        if (p.r < 120 && x > end) end = x;
      }
    }
    return end;
  };
  int withToken = 0, withName = 0;
  pf::headless::on_flip([&](int) {
    if (spreads.size() == 15) (storyBook->leaderName.empty() ? withToken : withName) = lineEnd();
  });
  In(20).type(u"q");
  Show(5, 1, 0);
  In(20).type(u"q");
  In(15).shot("book-season.png");
  Show(5, 1, 0, u"Mr Hopp");
  EXPECT_GT(withToken, 250);
  EXPECT_LT(withName, withToken - 15) << "the short name ends the line sooner than the token";
}

TEST_F(StoryBook, TheBookOfEggsAloneFadesInAndEndsOnAKeyWithTheMusicOfTheDay) {
  struct Case {
    int day;
    const char* music;
  };
  const Case cases[] = {{7, "sfx/inne/ksiazka.ogg"}, {12, "sfx/inne/ksiazka1.ogg"}, {41, "sfx/inne/ksiazka.ogg"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    pf::headless::clear_sound_log();
    In(12).shot("eggs.png");
    In(15).type(u" ");
    EXPECT_EQ(Show(c.day, 0, 1), 16);
    EXPECT_EQ(Plays(c.music), 1);
    EXPECT_TRUE(Stopped(c.music));
    EXPECT_EQ(Plays(kPageSound), 0);
    EXPECT_NE(storyBook->backgroundImage, nullptr) << "the book pictures stay after the book of eggs alone";
  }
  // After a chapter the book of eggs follows with a page sound and ends on its exit button.
  pf::headless::clear_sound_log();
  In(5).type(u"q");
  In(8).move(700, 578);
  In(10).click(1);
  EXPECT_EQ(Show(1, 1, 1), 11);
  EXPECT_EQ(Plays(kPageSound), 1);
}

// The three eggs over the recipe keep clear of its lines, in every recipe the hens' level
// can show: a gap of a few pixels parts every egg from every letter.
TEST_F(StoryBook, TheRecipesEggsKeepClearOfItsLines) {
  struct Case {
    const char* name;
    int ids[4];
    int regular[4];
  };
  const Case cases[] = {
      {"starting hens: the first recipe", {3, 6, 12, 9}, {1, 1, 1, 1}},
      {"a bought small hen: the second", {3, 6, 12, 9}, {1, 0, 1, 1}},
      {"an average hen: the third", {3, 5, 12, 9}, {1, 0, 1, 1}},
      {"a big hen: the third", {1, 4, 10, 7}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetHens(c.ids, c.regular);
    RecipeProbe book;
    book.Show();
    ASSERT_NE(book.lines, nullptr);
    ASSERT_NE(book.eggsOnly, nullptr);
    const int kGap = 4;
    int eggs = 0, touching = 0;
    for (int y = 150; y < 240; ++y) {
      for (int x = 540; x < 680; ++x) {
        if (!Inked(book.eggsOnly, x, y, 6)) continue;
        ++eggs;
        bool letter = false;
        for (int dy = -kGap; dy <= kGap; ++dy) {
          for (int dx = -kGap; dx <= kGap; ++dx) letter = letter || Inked(book.lines, x + dx, y + dy, 60);
        }
        touching += letter;
      }
    }
    EXPECT_GT(eggs, 500) << "no eggs drawn";
    EXPECT_EQ(touching, 0) << "egg pixels within " << kGap << " pixels of the recipe's letters";
  }
}

// The second recipe comes from the inn of the map's first village: its heading, drawn in
// the recipe's larger letters at the top of the page, reads that village's name and "Inn".
TEST_F(StoryBook, TheSecondRecipeIsFromTheInnOfTheMapsFirstVillage) {
  const int ids[4] = {3, 6, 12, 9}, regular[4] = {1, 0, 1, 1};
  SetHens(ids, regular);
  RecipeProbe book;
  book.Show();
  ASSERT_NE(book.lines, nullptr);
  const pf::PixmapRef expected = RecipeProbe::Alone([&] {
    pf::set_image_font(font16);
    pf::set_transform(-1, 1.1, 1.1);
    pf::set_color(0, 0, 0);
    pf::set_alpha(0.9f);
    pf::draw_text(villageMap->villageNames[0] + u" Inn", book.RightTextX(125), 125);
    pf::set_transform(0, 1, 1);
    pf::set_color(255, 255, 255);
    pf::set_alpha(1);
  });
  int ink = 0, differing = 0;
  for (int y = 120; y < 142; ++y) {
    for (int x = 425; x < 620; ++x) {
      const bool want = Inked(expected, x, y, 60), got = Inked(book.lines, x, y, 60);
      ink += want;
      differing += want != got;
    }
  }
  EXPECT_GT(ink, 200) << "no heading to compare with";
  EXPECT_LE(differing, ink / 50) << "the heading differs from \"" << pf::text_to_utf8(villageMap->villageNames[0])
                                 << " Inn\"";
}

TEST_F(StoryBook, CloseRequestEndsTheProgramFromTheStoryAndTheBookOfEggs) {
  In(3).close();
  EXPECT_THROW(storyBook->ShowChapter(2, 1, 0, u""), pf::ProgramEnded);
  In(3).close();
  EXPECT_THROW(storyBook->ShowChapter(4, 0, 1, u""), pf::ProgramEnded);
}

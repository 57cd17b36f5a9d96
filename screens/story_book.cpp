/*
 * Builds the story pages and chapter ranges from two built-in data tables once, at construction,
 * then runs the book screen in ShowChapter's own frame loop. Each frame UpdateButtons turns the
 * pointer into hover and click flags, DrawPage clears and draws the book, the open spread and the
 * buttons, and the loop reads those flags to start a page turn or end the screen. A turn is shared
 * state: turning, turnFade, currentPage and targetPage are advanced by DrawStoryText and only read
 * by DrawPageImages, so the text must be drawn first. The book of eggs reuses the same background
 * and buttons and picks its egg list and recipe from HenLevel.
 */
#include "screens/story_book.h"

#include "common/close_request.h"
#include "common/cursor.h"
#include "common/effect_sound.h"
#include "common/fonts.h"
#include "common/options_file.h"
#include "common/title_music.h"
#include "game/catcher.h"
#include "game/egg_kinds.h"
#include "platform/data.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "platform/runtime.h"

// Starts null; this file never creates the object.
TStoryBook* storyBook = nullptr;

namespace {

// Number of chapters with pages; the chapter table fills chapterFirstPage and chapterLastPage for
// indices 0 to 5.
constexpr int kChapters = 6;
// Frames a page turn lasts: DrawStoryText lowers turnFade by 1/20 on each frame of a turn.
constexpr int kTurnFrames = 20;
// Placeholder in the page text that DrawSpreadText replaces with the leader's name; page 15 uses
// it.
const char16_t kLeaderToken[] = u"_VELDRAMUS_";

// The count, then each chapter's first and last page.
const pf::DataTable kChapterTable = {
    6,
    1, 6,     // 0: Pellan runs away and meets the old master
    7, 8,     // 1: the first eggs, the way to the Festival
    9, 10,    // 2: the Festival opens
    11, 12,   // 3: the girl and the banker's loan
    13, 14,   // 4: the banker comes for the farm
    15, 16,   // 5: the end of the first season
};

// The count, then each page: number, picture, its x and y, the line count, then the
// lines as y and text. Lines are at most 40 characters.
const pf::DataTable kPageTable = {
    16,
    1, u"page1.png", 157, 287, 6,
    110, u"Pellan grew up in an orphanage",
    128, u"at the edge of a grey town.",
    146, u"The older boys teased him.",
    180, u"He dreamed of fields and hens,",
    198, u"and of a home of his own.",
    232, u"At the first chance, he ran away.",

    2, u"page2.png", 428, 97, 6,
    330, u"In the forest he met an old man,",
    348, u"bent under a heavy load of",
    366, u"firewood.",
    400, u"Pellan helped him gather the rest",
    418, u"and carried it all the way to the",
    434, u"old man's little farm.",

    3, u"page3.png", 160, 106, 7,
    270, u"The old man was a forgotten master",
    288, u"of the Festival of Chicken Egg.",
    306, u"By the fire he remembered:",
    355, u"\"I caught eggs faster than anyone,",
    373, u"and I hit the target every time.",
    412, u"Under the cups I always found the egg.",
    446, u"Oh, those were the days!\"",

    4, u"page4.png", 432, 290, 7,
    120, u"He had been the best, and rich too,",
    138, u"but that was long ago.",
    190, u"He saw hope in the boy's eyes and",
    208, u"smiled. \"I will give you a few hens,",
    226, u"and I will teach you all I know.",
    244, u"Work hard, and one day you will",
    262, u"enter the Festival yourself.\"",

    5, u"", 432, 290, 13,
    110, u"\"Remember this, Pellan: only the",
    128, u"best win at the Festival.",
    180, u"Train your body to be quick,",
    198, u"train your mind to be sharp,",
    216, u"and train your chickens too -",
    234, u"a happy hen lays more eggs.",
    280, u"My hens are small and weak, but",
    298, u"they are my gift to you.",
    316, u"Feed them well.",
    350, u"Save your money for better hens:",
    386, u"big hens lay big eggs,",
    404, u"and gold eggs bring many points.",
    422, u"With good hens you can win it all!\"",

    6, u"page6.png", 424, 265, 6,
    120, u"So Pellan took his basket and the",
    138, u"old man's hens, and began to learn.",
    156, u"Every morning he ran from nest to",
    174, u"nest to catch the rolling eggs.",
    220, u"Now it is your turn: help Pellan",
    238, u"catch them all!",

    7, u"page1.png", 169, 108, 5,
    340, u"Catching eggs was easy for Pellan.",
    360, u"Not a single one hit the ground.",
    400, u"\"Don't be so proud,\" said the Old",
    420, u"Man. \"You have only started to",
    440, u"learn. The hard part is yet to come.\"",

    8, u"page2.png", 455, 313, 6,
    120, u"The competition is keen: the best",
    140, u"egg catchers of the land will come.",
    180, u"Your first goal is to qualify for",
    200, u"the Festival of Chicken Egg.",
    220, u"Only a few places are left.",
    260, u"Good luck, Pellan!",

    9, u"page9.png", 205, 155, 0,

    10, u"page3.png", 149, 300, 11,
    160, u"\"Welcome to the Festival of",
    180, u"Chicken Egg!\" called the mayor,",
    200, u"and the crowd cheered.",
    240, u"\"Our old champion has retired,",
    260, u"and for many years no one has",
    280, u"come close to his fame.",
    300, u"This year we welcome new players",
    320, u"from every village of the land.",
    360, u"May the best catcher win!",
    380, u"And to all of you, young and old:",
    400, u"you will need some luck.\"",

    11, u"", 100, 100, 13,
    110, u"On the way to the festival village",
    130, u"Pellan met a girl crying by the",
    150, u"road. She lived with her family",
    170, u"on a small farm close by.",
    210, u"\"What is wrong?\" asked Pellan.",
    230, u"She wiped her eyes and told him.",
    270, u"\"Years ago my father borrowed",
    290, u"money from a banker. Now he wants",
    310, u"it all back by the end of the",
    330, u"season, or he will take our farm.",
    370, u"We have nowhere else to go,",
    390, u"and no money to pay him back.",
    410, u"What are we going to do?\"",

    12, u"page2.png", 456, 330, 6,
    120, u"\"Don't cry,\" said Pellan. \"I will",
    140, u"win the Festival, and the prize",
    160, u"money will save your farm.\"",
    210, u"Will Pellan keep his promise?",
    250, u"Will the banker wait for his money?",
    290, u"Can a boy from nowhere win it all?",

    13, u"", 100, 100, 12,
    110, u"One evening the banker came",
    130, u"with two men to take the farm.",
    150, u"But Pellan and his friends from",
    170, u"the festival were waiting there.",
    210, u"The banker looked at them all and",
    230, u"turned pale. \"This is not over,\"",
    250, u"he hissed. \"A debt is a debt.",
    270, u"I will be back for my money,",
    290, u"every single coin of it!\"",
    310, u"Then he climbed into his cart",
    330, u"and drove away into the dark.",
    350, u"The girl's family could sleep again.",

    14, u"", 456, 330, 1,
    120, u"",

    15, u"", 100, 100, 12,
    110, u"\"Dear friends, the first season",
    130, u"of the Festival of Chicken Egg",
    150, u"is over! Congratulations go",
    170, u"to _VELDRAMUS_. It is amazing",
    190, u"how many eggs were caught!",
    230, u"But the whole village is talking",
    250, u"about someone else as well:",
    270, u"young Pellan, who came from",
    290, u"nowhere and surprised us all.",
    310, u"Such a talent we have not seen",
    330, u"since the days of our old champion.",
    350, u"See you all next season!\"",

    16, u"", 456, 330, 1,
    120, u"",
};

// The book of eggs: the kinds each hen level can lay, in the order listed.
const int kLevelKinds[4][9] = {
    {0, 2, 1, 3, 11, -1},
    {0, 2, 1, 3, 11, 4, 5, -1},
    {4, 5, 11, 6, 9, 10, 12, -1},
    {4, 5, 11, 6, 9, 10, 12, 7, 8},
};
// Indexed by egg kind, the same index used for eggKinds->points and eggKinds->images; kLevelKinds
// holds these indices.
const char16_t* const kKindNames[kEggKindCount] = {
    u"small egg",  u"big egg", u"small egg",   u"big egg",  u"easter egg", u"small gold egg", u"big gold egg",
    u"broken egg", u"stone",   u"extra cash",  u"diamond",  u"speed up",   u"slow down",
};

// A recipe line: its text, its y, and the y its x is taken at (0: the same).
struct RecipeLine {
  const char16_t* text;
  // Screen y of the text line.
  int y;
  // When not 0, RightTextX takes this y instead of y, which moves the line sideways: for "1 cup of
  // milk" at y 224, RightTextX(226) gives 435 where RightTextX(224) gives 434.
  int yForX;
};
// Each recipe's first two lines are its source and its dish, in the larger letters.
const RecipeLine kOmelet[] = {
    {u"Re' Vev secret", 125, 0},
    {u"Omelet", 145, 0},
    {u"Ingredients", 176, 0},
    {u"6 eggs, beaten separately", 206, 0},
    {u"1 cup of milk", 224, 226},
    {u"1 tablespoon of melted butter", 242, 226},
    {u"Recipe", 277, 261},
    {u"Beat the yolks with the milk,", 306, 0},
    {u"the butter, a pinch of salt", 325, 0},
    {u"and a little pepper.", 344, 0},
    {u"Whisk the whites until stiff", 363, 0},
    {u"and fold them in last.", 382, 0},
    {u"Pour into a hot buttered pan", 401, 0},
    {u"and cook until the bottom is set.", 420, 0},
    {u"Finish in the oven until brown.", 449, 0},
    {u"Fold, roll onto a warm plate", 468, 0},
    {u"and serve at once.", 487, 0},
};
const RecipeLine kScrambledEggs[] = {
    {u"Smallville Inn", 125, 0},
    {u"Scrambled Eggs", 145, 0},
    {u"Ingredients", 180, 0},
    {u"2 tablespoons of butter", 210, 0},
    {u"8 fresh eggs, lightly beaten", 228, 230},
    {u"Recipe", 265, 0},
    {u"Melt the butter in a pan until", 295, 0},
    {u"it bubbles.", 314, 0},
    {u"Pour in the beaten eggs and stir", 333, 0},
    {u"gently. Do not leave them alone!", 352, 0},
    {u"Two to three minutes will bring", 371, 0},
    {u"them to a soft but firm stage.", 390, 0},
    {u"Season with salt and pepper.", 409, 0},
    {u"Cook them last of all, so that", 428, 0},
    {u"they are hot when you sit down,", 447, 0},
    {u"and serve at once.", 466, 0},
};
const RecipeLine kFriedEggSandwich[] = {
    {u"Pellanstown Inn", 125, 0},
    {u"Fried eggs sandwich", 145, 0},
    {u"Ingredients", 180, 0},
    {u"1 big egg, 2 slices of bread,", 215, 210},
    {u"oil, mayonnaise, salt, pepper", 233, 230},
    {u"Recipe", 265, 0},
    {u"Heat a little oil in a black", 295, 0},
    {u"skillet and fry the egg hard,", 314, 0},
    {u"turning it once.", 333, 0},
    {u"Salt and pepper it well.", 352, 0},
    {u"Spread both slices of bread", 371, 0},
    {u"with mayonnaise and put the", 390, 0},
    {u"egg between them.", 409, 0},
    {u"A breakfast on the run - no drips!", 447, 0},
};
// A pointer into one of the static line arrays plus its length, so kRecipes can hold recipes of
// different lengths.
struct Recipe {
  const RecipeLine* lines;
  int count;
};
// Takes the line count from the array's own size, so adding or removing a recipe line needs no
// count kept by hand.
template <int N>
constexpr Recipe MakeRecipe(const RecipeLine (&lines)[N]) {
  return {lines, N};
}
// Levels 2 and 3 share the last recipe.
const Recipe kRecipes[4] = {MakeRecipe(kOmelet), MakeRecipe(kScrambledEggs), MakeRecipe(kFriedEggSandwich),
                            MakeRecipe(kFriedEggSandwich)};

// "small egg - 10 points", "stone - minus 25 points": the points that play gives.
pf::Text EggLineText(int kind) {
  // Points come from the shared egg kind table, so the book shows the values play uses.
  const int points = eggKinds->points[kind];
  // A negative value is written as a word: -25 becomes "minus 25".
  const pf::Text amount = points < 0 ? u"minus " + pf::int_to_text(-points) : pf::int_to_text(points);
  return pf::Text(kKindNames[kind]) + u" - " + amount + u" points";
}

// Fade-in step: from 0 the fade reaches its cap after about ten frames, and the cap makes it
// exactly 1, which the fade == 1 check in ShowChapter needs before the cursor is drawn.
float RaiseFade(float fade) {
  fade = fade + 0.1f;
  return fade > 1 ? 1 : fade;
}

void FlipFrame() {
  EndOnCloseRequest();
  pf::flip_frame(-1);
}

}  // namespace

TStoryBook::TStoryBook() {
  ReadChapterTable();
  ReadPageTable();
}

void TStoryBook::ReadChapterTable() {
  // Sets the data reader to the table's start; the reads below take its items in order, so their
  // order must match the table layout.
  pf::data_restore(kChapterTable);
  const int count = pf::data_item_to_int();
  // Each chapter takes two items, its first and last page, stored by chapter index.
  for (int c = 0; c < count; ++c) {
    chapterFirstPage[c] = pf::data_item_to_int();
    chapterLastPage[c] = pf::data_item_to_int();
  }
}

void TStoryBook::ReadPageTable() {
  pf::data_restore(kPageTable);
  const int count = pf::data_item_to_int();
  // Pages are pushed in table order and Page(p) reads pages[p - 1], so the table must list pages
  // 1, 2, 3 and on without gaps; page.number is read but not used for lookup.
  for (int p = 0; p < count; ++p) {
    TBookPage page;
    page.number = pf::data_item_to_int();
    page.file = pf::data_item_to_text();
    page.x = pf::data_item_to_int();
    page.y = pf::data_item_to_int();
    page.lineCount = pf::data_item_to_int();
    // Lines are stored from index 1, so the 15-entry arrays hold at most 14 lines; a page with a
    // count of 0, like page 9, reads no line items.
    for (int i = 1; i <= page.lineCount; ++i) {
      page.lineY[i] = pf::data_item_to_int();
      page.lineText[i] = pf::data_item_to_text();
    }
    pages.push_back(page);
  }
}

int TStoryBook::HenLevel() {
  // Three passes, the best hen last; id 0 is an empty nest, not a small hen.
  int level = 0;
  for (int n = 0; n < 4; ++n) {
    // Level 1 only for a small hen in an occupied nest (id above 0) whose regularHenFlags entry is
    // 0.
    if (catcher->henIds[n] > 0 && HenSizeOf(catcher->henIds[n]) == kSmallHen && catcher->regularHenFlags[n] == 0)
      level = 1;
  }
  for (int n = 0; n < 4; ++n) {
    // Later passes overwrite earlier ones, so one average hen gives 2 even beside bought small
    // hens, and a big hen in any nest gives 3.
    if (HenSizeOf(catcher->henIds[n]) == kAverageHen) level = 2;
  }
  for (int n = 0; n < 4; ++n) {
    if (HenSizeOf(catcher->henIds[n]) == kBigHen) level = 3;
  }
  return level;
}

// The rustle plays on pageChannel at 0.7 volume; the channel is kept so ShowChapter can stop it
// when the book closes.
void TStoryBook::PlayPageSound() { PlayEffect(pageChannel, pageSound, 0.7f); }

void TStoryBook::ShowChapter(int chapter, int story, int bookOfEggs, const pf::Text& name) {
  leaderName = name;
  // Stored before the range check below, so the drawing helpers that read chapter see the value as
  // given.
  this->chapter = chapter;
  // Only chapters 0 to 5 have pages.
  if (chapter < 0 || chapter >= kChapters) story = 0;

  // A track still playing on the music channel would be lost, and never stop, once the
  // channel is taken over.
  if (pf::channel_playing(musicChannel)) pf::stop_channel(musicChannel);
  // The music follows the chapter's parity: chapter 3 gets ksiazka.ogg, chapter 4 ksiazka1.ogg. A
  // negative odd chapter has remainder -1, which is also not 0, so it gets ksiazka.ogg too.
  music = pf::load_sound(chapter % 2 != 0 ? u"sfx/inne/ksiazka.ogg" : u"sfx/inne/ksiazka1.ogg", true);
  musicChannel = pf::play_sound(music);
  // Half the player's music volume.
  pf::set_channel_volume(musicChannel, musicVol * 0.5f);
  font = pf::load_image_font(u"gfx/comic.ttf", 16, pf::FONT_SMOOTH);
  pf::set_image_font(font);
  // White clear colour for the book; it is set back to black on leaving.
  pf::set_clear_color(255, 255, 255);
  pageSound = pf::load_sound(u"sfx/inne/papier2.ogg", false);
  LoadImages();
  groundEggImage = pf::load_anim_image(u"gfx/tarcza/eggs/jaja4ziemia.png", 64, 32, 0, 4, pf::IMG_AUTO);
  // Without a story both bounds are 0, and the page loop and the page unload below are skipped.
  const int first = story ? chapterFirstPage[chapter] : 0;
  const int last = story ? chapterLastPage[chapter] : 0;
  if (story) {
    // Only this chapter's pictures are loaded; the spread drawing reads currentPage and
    // targetPage, which stay between first and last.
    LoadPageImages(first, last);
    currentPage = first;
    targetPage = first;
  }
  // Read once before the loops, so the book of eggs shows the hens as they were when the book
  // opened.
  const int level = HenLevel();

  // Shared by both loops: after a story the book of eggs starts already at full alpha, while the
  // book of eggs alone fades in from 0.
  float fade = 0;
  bool done = false;
  // Drops keys and clicks from before the book so they cannot turn the first page.
  pf::flush_mouse();
  pf::flush_keys();
  // Q ends the pages at once, without reaching the last spread.
  while (story && pf::key_hit('Q') == 0 && !done) {
    fade = RaiseFade(fade);
    UpdateButtons();
    DrawPage(fade, 0);
    if (fade == 1) cursor->Draw(1, 1);
    // Keys typed and clicks made during a turn are used up and do nothing.
    const bool typed = pf::get_char() != 0;
    if ((typed || nextClicked) && !turning) {
      // Spreads step by two pages: for chapter 0 (pages 1 to 6) spreads start at 1, 3 and 5, and
      // next on spread 5 gives 7 > 6, ending the chapter; chapter 1 (pages 7 to 8) has one spread,
      // so its first next ends it.
      if (currentPage + 2 > last) {
        done = true;   // past the last spread: the chapter is over
      } else {
        // turnFade starts at 1 so the old spread is still fully visible on the first turn frame;
        // DrawStoryText counts it down and then switches currentPage.
        turning = 1;
        turnFade = 1;
        targetPage = currentPage + 2;
        PlayPageSound();
      }
    }
    // Going back stops at the chapter's first spread; there no turn starts.
    if (prevClicked && !turning && currentPage - 2 >= first) {
      turning = 1;
      turnFade = 1;
      targetPage = currentPage - 2;
      PlayPageSound();
    }
    if (exitClicked) done = true;
    FlipFrame();
  }
  // The flushes below drop queued keys and clicks so the input that ended the pages cannot also
  // end the book of eggs on its first frame.
  nextClicked = 0;
  pf::flush_keys();
  pf::flush_mouse();

  if (bookOfEggs) {
    // The rustle marks the turn from the story to the book of eggs; the book of eggs alone opens
    // without it.
    if (story) PlayPageSound();
    done = false;
    while (!done) {
      fade = RaiseFade(fade);
      UpdateButtons();
      DrawPage(fade, 1);
      // With eggMode 1 DrawPage draws only the background and the next and exit buttons;
      // prevClicked is still set by UpdateButtons but ignored here.
      DrawBookOfEggs(level, fade);
      cursor->Draw(1, 1);
      const bool typed = pf::get_char() != 0;
      // A typed key, next or exit all close the book of eggs the same way.
      done = typed || nextClicked || exitClicked;
      FlipFrame();
    }
  }

  // Stops a rustle still playing so it does not run on after the book.
  if (pageChannel) pf::stop_channel(pageChannel);
  pf::set_clear_color(0, 0, 0);
  // The four book pictures stay loaded after the book of eggs alone.
  if (story) UnloadImages(first, last);
  // Releases the recipe's egg image and the book font; both are loaded again on the next call.
  groundEggImage = nullptr;
  font = nullptr;
  // After the first chapter the music plays on under the instructions, which stop it.
  if (chapter < 1) return;
  // The volume drops to 0 before the stop, and music is released so the next call loads it again.
  pf::set_channel_volume(musicChannel, 0);
  pf::stop_channel(musicChannel);
  music = nullptr;
}

// The left page's text edge slants, x falling by about 1 for every 6 of y: y 130 gives (130 -
// 1070.11) / -5.947368 + 23, about 181, and y 200 about 169.
int TStoryBook::LeftTextX(int y) { return pf::float_to_int((y - 1070.11f) / -5.947368f + 23); }

// Integer division, so x rises by 1 every 35 of y: y 125 gives 14320 / 35 = 409, plus 23 is 432; y
// 487 gives 442.
int TStoryBook::RightTextX(int y) { return (y + 14195) / 35 + 23; }

// x0 follows the left page's slant at y. xOffset moves only the picture; the text always starts 40
// right of x0 and 12 above y.
void TStoryBook::DrawEggLine(int kind, const pf::Text& text, int y, int xOffset, float alpha) {
  const int x0 = LeftTextX(y);
  pf::set_color(255, 255, 255);
  pf::set_alpha(alpha);
  pf::draw_image(eggKinds->images[kind], x0 + xOffset + 10, y, 0);
  pf::set_color(0, 0, 0);
  // Rotation is set only for the text and reset to 0 after it, so later drawing is not rotated.
  pf::set_rotation(-1);
  pf::set_alpha(0.9f * alpha);
  pf::draw_text(text, x0 + 40, y - 12);
  pf::set_rotation(0);
}

void TStoryBook::DrawBookOfEggs(int level, float alpha) {
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_transform(0, 1, 1);
  pf::set_image_font(font24);
  pf::set_rotation(-1);
  pf::set_color(0, 0, 0);
  pf::set_alpha(0.9f * alpha);
  // The title's x follows the left-page slant at its own y, 130.
  pf::draw_text(u"The book of eggs", LeftTextX(130), 130);
  pf::set_image_font(font14);
  // Levels outside 0 to 3 draw no egg list, and DrawRecipe then stops after its three eggs.
  if (level >= 0 && level <= 3) {
    int y = 200;
    // Rows are 9 wide and shorter rows end at -1, so the loop stops at the -1, or after all 9
    // kinds for level 3; rows sit 30 apart, so level 3's nine kinds run from y 200 to 440.
    for (int kind : kLevelKinds[level]) {
      if (kind < 0) break;
      DrawEggLine(kind, EggLineText(kind), y, 0, alpha);
      y = y + 30;
    }
  }
  DrawRecipe(alpha, level);
}

void TStoryBook::DrawRecipe(float alpha, int level) {
  pf::set_alpha(alpha);
  pf::set_color(255, 255, 255);
  // Three frames of the ground egg strip in a small pile above the recipe, drawn even when the
  // level has no recipe.
  pf::draw_image(groundEggImage, 580, 160, 0);
  pf::draw_image(groundEggImage, 560, 178, 1);
  pf::draw_image(groundEggImage, 600, 190, 2);
  pf::set_color(0, 0, 0);
  pf::set_rotation(-1);
  pf::set_alpha(0.9f * alpha);
  if (level < 0 || level > 3) return;
  // Levels 2 and 3 map to the same sandwich recipe.
  const Recipe& recipe = kRecipes[level];
  for (int i = 0; i < recipe.count; ++i) {
    const RecipeLine& line = recipe.lines[i];
    if (i == 0) {
      pf::set_image_font(font16);
      pf::set_transform(-1, 1.1, 1.1);
    } else if (i == 2) {
      pf::set_transform(-1, 1, 1);
      pf::set_image_font(font14);
    }
    // Each line's x follows the right page's slant at yForX if that is set, otherwise at its own
    // y.
    pf::draw_text(line.text, RightTextX(line.yForX != 0 ? line.yForX : line.y), line.y);
  }
  // Resets the scale so later drawing is not enlarged.
  pf::set_transform(0, 1, 1);
}

void TStoryBook::UpdateButtons() {
  const int mx = pf::mouse_x();
  const int my = pf::mouse_y();
  // The hit boxes are open intervals matching the buttons DrawPage draws at y 562: prev from x
  // 311, next from 425, exit from 670.
  const bool row = 562 < my && my < 594;
  prevHovered = row && 311 < mx && mx < 413 ? 1 : 0;
  nextHovered = row && 425 < mx && mx < 527 ? 1 : 0;
  exitHovered = row && 670 < mx && mx < 787 ? 1 : 0;
  // A click lasts one frame: clicks are cleared on every call and set only on a frame where mouse
  // button 1 was hit, and then only for the hovered button.
  prevClicked = 0;
  nextClicked = 0;
  exitClicked = 0;
  if (pf::mouse_hit(1)) {
    prevClicked = prevHovered;
    nextClicked = nextHovered;
    exitClicked = exitHovered;
  }
}

void TStoryBook::DrawPage(float alpha, int eggMode) {
  pf::clear_screen();
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(alpha);
  pf::set_color(255, 255, 255);
  pf::draw_image(backgroundImage, 0, 0, 0);
  // The book of eggs draws its own content after this, so eggMode 1 leaves the pages empty.
  if (eggMode == 0) {
    DrawStoryText(alpha);
    DrawPageImages(alpha);
  }
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(alpha);
  pf::set_transform(0, 1, 1);
  // No back button in the book of eggs.
  if (eggMode == 0) DrawButton(prevImage, prevHovered, 311, 562);
  DrawButton(nextImage, nextHovered, 425, 562);
  DrawButton(exitImage, exitHovered, 670, 562);
  // Leaves the tint white for drawing done after this call.
  pf::set_color(255, 255, 255);
}

void TStoryBook::DrawButton(const pf::ImageRef& image, int hovered, int x, int y) {
  // A hovered button is darkened to 200 grey.
  if (hovered) pf::set_color(200, 200, 200);
  else pf::set_color(255, 255, 255);
  pf::draw_image(image, x, y, 0);
}

void TStoryBook::DrawSpreadText(int leftPage) {
  // A right page exists only while leftPage is below the chapter's last page; every chapter in the
  // table has an even page count, so each spread has both pages.
  const int last = chapterLastPage[chapter];
  auto lineText = [&](const TBookPage& page, int i) {
    // An empty name leaves the placeholder as written.
    if (leaderName.empty()) return page.lineText[i];
    return pf::replace_text(page.lineText[i], kLeaderToken, leaderName);
  };
  pf::set_transform(-1, 0.9, 0.9);
  const TBookPage& left = Page(leftPage);
  for (int i = 1; i <= left.lineCount; ++i) {
    // Left-page lines sit 15 below their table y, and that shifted y also sets their x.
    const int y = left.lineY[i] + 15;
    pf::draw_text(lineText(left, i), LeftTextX(y), y);
  }
  if (leftPage < last) {
    pf::set_transform(-1.5, 0.9, 0.9);
    const TBookPage& right = Page(leftPage + 1);
    for (int i = 1; i <= right.lineCount; ++i) {
      pf::draw_text(lineText(right, i), RightTextX(right.lineY[i]), right.lineY[i]);
    }
  }
}

void TStoryBook::DrawStoryText(float alpha) {
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_image_font(font);
  pf::set_color(0, 0, 0);
  // Outside a turn turnFade is 1, so the spread shows at 0.75 of alpha.
  pf::set_alpha(0.75f * alpha * turnFade);
  DrawSpreadText(currentPage);
  if (turning) {
    // The new spread fades in as the old one fades out; their two alphas always add up to 0.75 of
    // alpha.
    pf::set_alpha(0.75f * alpha * (1 - turnFade));
    DrawSpreadText(targetPage);
    // Twenty steps of 0.05 bring turnFade to about 0, and the turn ends on the frame it falls
    // below 0, so a turn takes about 20 to 21 frames; resetting turnFade to 1 with currentPage set
    // to targetPage then shows the new spread fully.
    turnFade = turnFade - 1.0f / kTurnFrames;
    if (turnFade < 0) {
      turning = 0;
      turnFade = 1;
      currentPage = targetPage;
    }
  }
  pf::set_transform(0, 1, 1);
}

void TStoryBook::DrawSpreadImages(int leftPage) {
  const TBookPage& left = Page(leftPage);
  pf::draw_image(left.image, left.x, left.y, 0);
  // Same right-page rule as the text.
  if (leftPage < chapterLastPage[chapter]) {
    const TBookPage& right = Page(leftPage + 1);
    pf::draw_image(right.image, right.x, right.y, 0);
  }
}

void TStoryBook::DrawPageImages(float alpha) {
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_color(255, 255, 255);
  // Uses turnFade as DrawStoryText left it this frame; on a turn's last frame currentPage has
  // already switched, so the new spread's pictures show fully.
  pf::set_alpha(0.9f * alpha * turnFade);
  DrawSpreadImages(currentPage);
  if (turning) {
    pf::set_alpha(0.9f * alpha * (1 - turnFade));
    DrawSpreadImages(targetPage);
  }
}

void TStoryBook::LoadImages() {
  backgroundImage = pf::load_image(u"gfx/story/tlo.jpg", pf::IMG_AUTO);
  nextImage = pf::load_image(u"gfx/story/next.png", pf::IMG_AUTO);
  prevImage = pf::load_image(u"gfx/story/prev.png", pf::IMG_AUTO);
  exitImage = pf::load_image(u"gfx/story/exit story.png", pf::IMG_AUTO);
}

void TStoryBook::LoadPageImages(int first, int last) {
  for (int p = first; p <= last; ++p) {
    TBookPage& page = Page(p);
    // Pages with an empty file name keep no image.
    if (!page.file.empty()) page.image = pf::load_image(u"gfx/story/" + page.file, pf::IMG_AUTO);
  }
}

void TStoryBook::UnloadImages(int first, int last) {
  // Releases this chapter's page pictures and the four book images.
  for (int p = first; p <= last; ++p) Page(p).image = nullptr;
  backgroundImage = nullptr;
  nextImage = nullptr;
  prevImage = nullptr;
  exitImage = nullptr;
}

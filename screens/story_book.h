// The career's story as an open book: two pages of slanted text with pictures, buttons
// to turn the pages and to leave, a page-turn rustle and book music. The same book shows
// "The book of eggs": the eggs the player's hens can lay, with their points, beside a
// recipe, both by how good the best hen is.
#pragma once
#include <vector>
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/text.h"

// One page of the built-in page table.
class TBookPage {
 public:
  int number = 0;        // 1 to 16; odd pages are left pages
  pf::ImageRef image;    // loaded only while its chapter is shown
  pf::Text file;         // under gfx/story/; empty for a page without a picture
  int x = 0, y = 0;      // the picture's top-left corner
  int lineCount = 0;
  pf::Text lineText[15];   // at 1..lineCount
  int lineY[15] = {};
};

class TStoryBook {
 public:
  TStoryBook();   // reads the chapter and page tables; loads nothing
  virtual ~TStoryBook() = default;

  virtual void ReadChapterTable();
  virtual void ReadPageTable();
  // The book screen in its own frame loop: the pages of `chapter` (0 to 5) when story is
  // 1, then the book of eggs when bookOfEggs is 1. The chapter (or, for the book of eggs
  // alone, the career day) also picks the music by its parity. After chapter 0 the
  // music plays on for the instructions; after any other call it is stopped. `name`
  // (the season's leader) replaces "_VELDRAMUS_" in the text when not empty.
  virtual void ShowChapter(int chapter, int story, int bookOfEggs, const pf::Text& name);
  // x of a text line at y on the left page, whose edge slants, and on the right page.
  virtual int LeftTextX(int y);
  virtual int RightTextX(int y);
  virtual void DrawEggLine(int kind, const pf::Text& text, int y, int xOffset, float alpha);
  virtual void DrawBookOfEggs(int level, float alpha);
  virtual void DrawRecipe(float alpha, int level);
  virtual void UpdateButtons();   // hovers from the pointer, then clicks
  // The book, the open spread (eggMode 0) and the buttons at `alpha`.
  virtual void DrawPage(float alpha, int eggMode);
  virtual void DrawButton(const pf::ImageRef& image, int hovered, int x, int y);
  // The spread's text; during a turn the old spread fades out while the new one fades
  // in, and the turn moves on by one of its 20 frames.
  virtual void DrawStoryText(float alpha);
  virtual void DrawPageImages(float alpha);
  virtual void LoadImages();
  virtual void LoadPageImages(int first, int last);
  virtual void UnloadImages(int first, int last);
  // 0 starting hens only, 1 a bought small hen, 2 an average hen, 3 a big hen: the best
  // hen in the catcher's four nests.
  virtual int HenLevel();

  pf::ImageRef backgroundImage;
  pf::ImageRef nextImage;
  pf::ImageRef prevImage;
  pf::ImageRef exitImage;
  pf::ImageRef groundEggImage;   // three eggs of the recipe page, while the book is open
  pf::FontRef font;              // while the book is open
  pf::SoundRef pageSound;
  pf::ChannelRef pageChannel;
  int nextHovered = 0, prevHovered = 0, exitHovered = 0;
  int nextClicked = 0, prevClicked = 0, exitClicked = 0;
  int currentPage = 1;   // the left page of the open spread
  int chapter = 0;
  float turnFade = 1;    // 1 while no turn runs
  int turning = 0;
  int targetPage = 0;
  pf::Text leaderName;
  int chapterFirstPage[21] = {};
  int chapterLastPage[21] = {};
  std::vector<TBookPage> pages;   // page p is pages[p - 1]
  pf::SoundRef music;             // the book music while it belongs to the book

 private:
  TBookPage& Page(int number) { return pages[number - 1]; }
  void PlayPageSound();
  void DrawSpreadText(int leftPage);
  void DrawSpreadImages(int leftPage);
};

extern TStoryBook* storyBook;

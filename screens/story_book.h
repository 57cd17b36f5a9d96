// Stand-in for the story book. Replaced when the story book is built.
#pragma once
#include "platform/text.h"

class TStoryBook {
 public:
  virtual ~TStoryBook() = default;
  // Stand-in: a story chapter and/or the book of eggs; shows nothing.
  virtual void ShowChapter(int chapter, int story, int bookOfEggs, const pf::Text& name);
};
extern TStoryBook* storyBook;

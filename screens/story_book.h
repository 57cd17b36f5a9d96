// Stand-in for the story book. Replaced when the story book is built.
#pragma once

class TStoryBook {
 public:
  virtual ~TStoryBook() = default;
};
extern TStoryBook* storyBook;

// Stand-in: see story_book.h.
#include "screens/story_book.h"

TStoryBook* storyBook = nullptr;
void TStoryBook::ShowChapter(int, int, int, const pf::Text&) {}

// Stand-in: see story_book.h.
#include "screens/story_book.h"

TStoryBook* storyBook = nullptr;

/*
 * Checks the data cursor. data_restore points it at the first item of a DataTable, each
 * data_item_to_* call returns the next item and moves on, and reading a wrong type or past the end
 * raises RuntimeError.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/data.h"
#include "platform/runtime.h"

namespace {

// Holds an int, a float, a text, a float and an int, in that order; the error cases below index
// into it by position.
const pf::DataTable kRecord = {3, 1.1f, pf::Text(u"gfx/kura.png"), 0.85f, -7};

TEST(DataCursor, ReadsItemsInOrderAndRestarts) {
  // The second pass shows that data_restore rewinds to the first item after a full read.
  for (int pass = 0; pass < 2; ++pass) {
    pf::data_restore(kRecord);
    EXPECT_EQ(pf::data_item_to_int(), 3);
    EXPECT_EQ(pf::data_item_to_float(), 1.1f);
    EXPECT_EQ(pf::data_item_to_text(), u"gfx/kura.png");
    EXPECT_EQ(pf::data_item_to_float(), 0.85f);
    EXPECT_EQ(pf::data_item_to_int(), -7);
  }
}

TEST(DataCursor, WrongTypeOrReadingPastTheEndIsARuntimeError) {
  struct Case { const char* name; int skip; std::function<void()> read; };
  const Case cases[] = {
      {"int read as text", 0, [] { pf::data_item_to_text(); }},
      {"int read as float", 0, [] { pf::data_item_to_float(); }},
      {"float read as int", 1, [] { pf::data_item_to_int(); }},
      {"text read as int", 2, [] { pf::data_item_to_int(); }},
      {"past the end", 5, [] { pf::data_item_to_int(); }},
  };
  for (const Case& c : cases) {
    pf::data_restore(kRecord);
    for (int i = 0; i < c.skip; ++i) {
      // Skipped items are read as their own type so the cursor moves without throwing. For
      // example, skip 2 reads 3 and 1.1 and leaves the cursor on the text.
      const pf::DataItem& item = kRecord[size_t(i)];
      if (std::holds_alternative<int>(item)) pf::data_item_to_int();
      else if (std::holds_alternative<float>(item)) pf::data_item_to_float();
      else pf::data_item_to_text();
    }
    EXPECT_THROW(c.read(), pf::RuntimeError) << c.name;
  }
  // An empty table has no first item, so even the first read throws.
  const pf::DataTable empty;
  pf::data_restore(empty);
  EXPECT_THROW(pf::data_item_to_text(), pf::RuntimeError);
}

}  // namespace

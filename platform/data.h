// Built-in data tables and the shared data cursor: a reader points the cursor at its
// table, then reads the items in order. A type mismatch or reading past the end is a
// programming error and raises a runtime error.
#pragma once
#include <variant>
#include <vector>
#include "text.h"

namespace pf {

using DataItem = std::variant<int, float, Text>;
using DataTable = std::vector<DataItem>;

void data_restore(const DataTable& table);   // the cursor now stands on the table's first item
int data_item_to_int();
float data_item_to_float();
Text data_item_to_text();

}  // namespace pf

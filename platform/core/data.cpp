// The shared cursor over the built-in data tables.
#include "platform/data.h"

#include "platform/runtime.h"

namespace pf {

namespace {

const DataTable* cursorTable = nullptr;
size_t cursorIndex = 0;

// The next item, which must hold a T; anything else is a programming error.
template <class T>
const T& next_item(const char16_t* typeName) {
  if (!cursorTable || cursorIndex >= cursorTable->size())
    raise_runtime_error(u"Data read past the end of its table");
  const DataItem& item = (*cursorTable)[cursorIndex];
  const T* value = std::get_if<T>(&item);
  if (!value)
    raise_runtime_error(Text(u"Data item ") + int_to_text(int(cursorIndex)) + u" is not " + typeName);
  ++cursorIndex;
  return *value;
}

}  // namespace

void data_restore(const DataTable& table) {
  cursorTable = &table;
  cursorIndex = 0;
}

int data_item_to_int() { return next_item<int>(u"a whole number"); }
float data_item_to_float() { return next_item<float>(u"a real number"); }
Text data_item_to_text() { return next_item<Text>(u"a text"); }

}  // namespace pf

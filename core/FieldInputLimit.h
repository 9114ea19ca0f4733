#pragma once

#include "core/FieldTable.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

// How many characters an edit for field `field` (1 to 18) may hold while it shows
// `shown`: the field's input length, or the shown text's length when that is longer.
// A text that came in longer than its field (a text data file can bring one) is so
// shown whole and stays whole unless the user edits it.
inline int fieldInputLimit(int field, std::string_view shown) {
    const int length = FieldLengths[static_cast<std::size_t>(field - 1)];
    return std::max(length, static_cast<int>(std::min<std::size_t>(shown.size(), FieldCapacity)));
}

#pragma once

#include "core/FieldTable.h"

#include <array>
#include <string>
#include <string_view>

// The table view's column widths as the profile keeps them: "[", each width right-
// aligned in five characters, "]".

inline constexpr std::string_view TableProfileSection = "Tabellenfenster";
// The key ends with a blank.
inline constexpr std::string_view ColumnWidthsKey = "FeldBr ";

inline constexpr int DefaultColumnWidth = 50;
inline constexpr int MinColumnWidth = 10;
inline constexpr int MaxColumnWidth = 400;

using ColumnWidths = std::array<int, FieldCount>;

// The value used when the profile has none: every width 50 (92 characters).
std::string defaultColumnWidthsText();

// Reads the 18 five-character slots after the opening bracket; a slot that holds no
// clean 16-bit number counts as 0, and every width is clamped to 10..400. Only the
// first 100 characters of the value count.
ColumnWidths parseColumnWidths(std::string_view text);

// Writes the widths as they are, also those a drag made wider than 400.
std::string formatColumnWidths(const ColumnWidths& widths);

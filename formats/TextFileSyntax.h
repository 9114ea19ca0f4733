#pragma once

#include "base/ByteScan.h"

#include <string_view>

// The characters of a text data file: one line of field names, one line per record,
// values separated by ";", lines ended by CR LF. A value holding a separator, a
// quote or a line break stands in quotes, its inner quotes doubled; every other
// value stands as it is, so plain files look exactly as mail merge expects them.
namespace textfile {

inline constexpr char Separator = ';';
inline constexpr char Quote = '"';
inline constexpr char CarriageReturn = '\r';
inline constexpr char LineFeed = '\n';
inline constexpr std::string_view LineEnd = "\r\n";

// Where the unquoted value at the start of the text ends: at its separator or line
// break, or at the end of the text.
inline std::size_t endOfUnquoted(std::string_view text) {
    return bytescan::findFirstOf(text.data(), text.size(), Separator, CarriageReturn, LineFeed);
}

inline bool needsQuotes(std::string_view value) {
    return bytescan::containsAnyOf(value.data(), value.size(), Separator, Quote, CarriageReturn,
                                   LineFeed);
}

} // namespace textfile

#pragma once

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

inline bool needsQuotes(std::string_view value) {
    return value.find_first_of(";\"\r\n") != std::string_view::npos;
}

} // namespace textfile

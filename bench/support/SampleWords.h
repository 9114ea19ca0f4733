#pragma once

// German-looking words the benchmarks build their address lists from (code page
// 1252), so that every benchmark sorts and searches the same kind of text.

#include <array>

namespace sample_words {

inline constexpr std::array<const char*, 12> Names = {
    "M\xFCller", "Meier",  "Schmidt", "Schneider", "Fischer",  "Weber",
    "Meyer",     "Wagner", "Becker",  "Schulz",    "Hoffmann", "Sch\xE4"
                                                               "fer"};
inline constexpr std::array<const char*, 8> FirstNames = {"Hans",  "Anna",  "J\xFCrgen", "Eva",
                                                          "Klaus", "Maria", "Peter",     "Ute"};
inline constexpr std::array<const char*, 8> Towns = {"Berlin",     "Bonn",  "K\xF6ln", "Hamburg",
                                                     "M\xFCnchen", "Essen", "Kiel",    "Ulm"};

} // namespace sample_words

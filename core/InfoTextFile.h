#pragma once

// A record's info text: a file of its own, named by the record's "Info" field, that
// holds the text's characters exactly as the edit box gives them (code page 1252,
// lines ending in CR LF), no header and no terminator, at most 2000 of them. The field
// keeps the path in code page 1252 like every other text of a record; the file system
// names files in UTF-8, so the name is converted here and nowhere else.

#include "base/FileStore.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t InfoTextCapacity = 2000;

// The first InfoTextCapacity bytes of the file, up to a zero byte if there is one; no
// text when the file cannot be opened (no name, no such file, no access).
std::optional<std::string> readInfoText(FileStore& files, std::string_view infoFileName);

// Creates or replaces the file with the first InfoTextCapacity characters of the text.
// False when it could not be written; a file that was there stays as it was.
bool writeInfoText(FileStore& files, std::string_view infoFileName, std::string_view text);

// The "Info" field's form of a path the system gave, or nothing when the field cannot
// name that file again: the path is longer than a field holds, or has characters that
// code page 1252 lacks (or bytes that are no UTF-8).
std::optional<std::string> infoFileNameOfPath(std::string_view systemPath);

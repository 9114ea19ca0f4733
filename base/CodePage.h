#pragma once

#include <optional>
#include <string>
#include <string_view>

// Character sets the program meets. Its own texts are 8-bit Windows ANSI (code page
// 1252); dBase files hold the DOS (OEM) set, code page 850; the system around it
// speaks UTF-8. The conversions are table-driven and total: a character the target
// set lacks becomes its nearest plain form (Š -> S, “ -> ") or "?".

char oemToAnsi(char c);
char ansiToOem(char c);
std::string oemToAnsi(std::string_view oem);
std::string ansiToOem(std::string_view ansi);
// The same for file data in bulk: writes the converted bytes to `out`, which may be
// where the text itself lies.
void oemToAnsi(std::string_view oem, char* out);
void ansiToOem(std::string_view ansi, char* out);

// Unicode code point of a code page 1252 byte.
char32_t ansiToUnicode(char c);
// Code page 1252 byte of a code point; '?' where the code page has none.
char unicodeToAnsi(char32_t codePoint);
// True when code page 1252 holds the code point.
bool isAnsiCharacter(char32_t codePoint);

std::string ansiToUtf8(std::string_view ansi);
// Invalid UTF-8 and characters outside code page 1252 become '?'.
std::string utf8ToAnsi(std::string_view utf8);
// The text in code page 1252, or nothing when it is not valid UTF-8 or holds a
// character the code page lacks: for texts where a stand-in "?" would change their
// meaning, such as a search constant.
std::optional<std::string> exactUtf8ToAnsi(std::string_view utf8);

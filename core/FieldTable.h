#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The 18 address fields every record has, in this order everywhere: columns, form
// labels, dialogs, and the field order of every file the program writes.

inline constexpr int FieldCount = 18;

// Every field holds at most this many characters; the input lengths below are the
// stricter limit for what a user types or pastes.
inline constexpr int FieldCapacity = 100;

// 0-based positions in the field table (field k of the user's numbering is k - 1).
enum Field : int {
    Anrede,
    Titel,
    Name,
    Vorname,
    Firma,
    Strasse,
    PLZ,
    Ort,
    Land,
    Vorwahl,
    Telefon,
    Fax,
    Bank,
    BLZ,
    KontoNr,
    EMail,
    Bemerkung,
    Info,
};

inline constexpr std::array<std::string_view, FieldCount> FieldNames = {
    "Anrede",  "Titel",   "Name", "Vorname", "Firma", "Strasse", "PLZ",   "Ort",       "Land",
    "Vorwahl", "Telefon", "Fax",  "Bank",    "BLZ",   "KontoNr", "EMail", "Bemerkung", "Info",
};

inline constexpr std::array<int, FieldCount> FieldLengths = {
    20, 20, 40, 40, 60, 60, 5, 60, 60, 5, 8, 8, 60, 8, 10, 100, 100, 100,
};

// Sum of FieldLengths: the bytes of one record's values in a dBase file.
inline constexpr int FieldLengthsTotal = [] {
    int sum = 0;
    for (int length : FieldLengths)
        sum += length;
    return sum;
}();
static_assert(FieldLengthsTotal == 764);

// The kind of an address file, as the file commands and dialogs number it.
enum class FileKind : std::uint8_t {
    Dbase = 1,
    Text = 2,
    Rtf = 3, // written only
};

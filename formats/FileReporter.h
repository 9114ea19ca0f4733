#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Where a load or a save tells the user what went wrong. The program shows a
// message box with an exclamation icon and an OK button; the command-line tool
// prints a line. Texts are Windows ANSI, as all of the program's texts.
class FileReporter {
public:
    virtual ~FileReporter() = default;
    virtual void report(std::string_view message, std::string_view caption) = 0;
};

// The one message of opening a file, for reading and for writing alike, under the
// same caption.
inline constexpr std::string_view CannotOpenMessage = "konnte Datei nicht \xF6"
                                                      "ffnen !";
inline constexpr std::string_view LoadCaption = "Laden";

// A save whose data did not all reach the disk. The file under that name stays
// as it was before the save.
inline constexpr std::string_view WriteFailedMessage = "konnte Datei nicht vollst\xE4"
                                                       "ndig schreiben, sie bleibt unver\xE4"
                                                       "ndert !";
inline constexpr std::string_view SaveCaption = "Speichern";

// A file with more records than the list can hold is not loaded at all.
inline constexpr std::string_view TooManyRecordsMessage = "Datei enth\xE4"
                                                          "lt mehr als 16380 Adressen "
                                                          "und wurde nicht geladen !";

// A file that holds fewer records than its header declares: what was there is loaded.
inline std::string shortFileMessage(std::int64_t read, std::int64_t declared) {
    return "Datei ist k\xFCrzer als angegeben: nur " + std::to_string(read) + " von " +
           std::to_string(declared) + " Adressen gelesen !";
}

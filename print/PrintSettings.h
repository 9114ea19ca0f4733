#pragma once

#include "core/FieldTable.h"

#include <array>
#include <cstdint>
#include <string>

// What the table printout prints and how, as the print settings dialog leaves it.
// The defaults are those the dialog offers when nothing is stored yet.
struct PrintSettings {
    // The most characters of the font's face name and of a printed field's name.
    static constexpr int MaxFontNameLength = 100;
    static constexpr int MaxFieldNameLength = 20;

    // Margins in millimetres, from the edges of the sheet.
    std::int16_t leftMarginMm = 20;
    std::int16_t rightMarginMm = 20;
    std::int16_t topMarginMm = 30;
    std::int16_t bottomMarginMm = 30;
    // Number of printed fields: 1 to 18 after OK, 0 while the dialog has not set them
    // (it starts every run at 0, so a cancelled run leaves 0).
    std::int16_t printFieldCount = 0;
    // Tables (blocks) side by side on a page; at least 1 after OK.
    std::int16_t pageColumns = 1;
    std::uint8_t pageNumbers = 1;
    std::string fontName = "Times New Roman";
    // In points.
    std::int16_t fontSize = 13;
    // Field-table names in print order; entries 1 to printFieldCount count.
    std::array<std::string, FieldCount> printFieldNames{};
    // Each printed field's width in per cent of a block's width.
    std::array<std::int16_t, FieldCount> printFieldWidths{};
};

#pragma once

// The print settings of the worked example: margins 20 mm left and right, 30 mm top
// and bottom, 13 points, page numbers on, "Name" and "Ort" at 50 per cent each, in
// `blocks` blocks.

#include "print/PrintSettings.h"

#include <cstdint>

inline PrintSettings twoHalves(int blocks = 1) {
    PrintSettings s;
    s.printFieldCount = 2;
    s.printFieldNames[0] = "Name";
    s.printFieldNames[1] = "Ort";
    s.printFieldWidths[0] = 50;
    s.printFieldWidths[1] = 50;
    s.pageColumns = static_cast<std::int16_t>(blocks);
    return s;
}

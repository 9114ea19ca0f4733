#pragma once

// What the printer reports about its page, in printer pixels.
struct PrinterMetrics {
    int dotsPerInchX = 0;    // LOGPIXELSX
    int dotsPerInchY = 0;    // LOGPIXELSY
    int printableWidth = 0;  // HORZRES
    int printableHeight = 0; // VERTRES
    int physicalWidth = 0;   // the whole sheet
    int physicalHeight = 0;
    // Where the printable area begins on the sheet.
    int offsetX = 0;
    int offsetY = 0;
};

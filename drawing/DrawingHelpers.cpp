#include "drawing/DrawingHelpers.h"

#include "drawing/DrawingObjects.h"

void drawTextInBox(Dc& dc, int x, int y, int w, int h, std::string_view text,
                   std::uint32_t format) {
    Rect box{x, y, x + w, y + h};
    DrawText(dc, text, box, format & 0xFFFFu);
}

void drawFrame3d(Dc& dc, int x, int y, int w, int h, std::uint8_t raised) {
    Pen* light = PenWhite;
    Pen* dark = PenDarkGray;
    Pen* first = raised == FrameRaised ? light : dark;
    Pen* second = raised == FrameRaised ? dark : light;

    // Top and left; LineTo leaves out its end point, so the corners meet exactly.
    SelectObject(dc, first);
    MoveTo(dc, x + w - 1, y);
    LineTo(dc, x, y);
    LineTo(dc, x, y + h);
    // Bottom and right.
    SelectObject(dc, second);
    MoveTo(dc, x + 1, y + h - 1);
    LineTo(dc, x + w - 1, y + h - 1);
    LineTo(dc, x + w - 1, y - 1);
}

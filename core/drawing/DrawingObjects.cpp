#include "core/drawing/DrawingObjects.h"

#include "base/Codes.h"

Pen* PenBlack = nullptr;
Pen* PenWhite = nullptr;
Pen* PenLightGray = nullptr;
Pen* PenDarkGray = nullptr;
Pen* PenDottedWhite = nullptr;
Pen* PenThickBlack = nullptr;
Pen* PenNull = nullptr;

Brush* BrushBlack = nullptr;
Brush* BrushWhite = nullptr;
Brush* BrushLightGray = nullptr;
Brush* BrushBlue = nullptr;

Font* FontNormal = nullptr;
Font* FontBold = nullptr;

namespace {

constexpr int FontHeight = 16;
constexpr std::string_view FontFace = "MS Sans Serif";

template <typename T> void deleteAndClear(T*& object) {
    DeleteObject(object);
    object = nullptr;
}

} // namespace

void createGdiObjects() {
    PenBlack = GetStockPen(BLACK_PEN);
    PenWhite = GetStockPen(WHITE_PEN);
    PenLightGray = CreatePen(PS_SOLID, 1, rgb(192, 192, 192));
    PenDarkGray = CreatePen(PS_SOLID, 1, rgb(128, 128, 128));
    PenDottedWhite = CreatePen(PS_DOT, 1, rgb(255, 255, 255));
    PenThickBlack = CreatePen(PS_SOLID, 3, rgb(0, 0, 0));
    PenNull = GetStockPen(NULL_PEN);

    BrushBlack = GetStockBrush(BLACK_BRUSH);
    BrushWhite = GetStockBrush(WHITE_BRUSH);
    BrushLightGray = GetStockBrush(LTGRAY_BRUSH);
    BrushBlue = CreateSolidBrush(rgb(0, 0, 255));
}

void deleteGdiObjects() {
    // Stock objects are the layer's; DeleteObject leaves them alone.
    for (Pen** pen : {&PenBlack, &PenWhite, &PenLightGray, &PenDarkGray, &PenDottedWhite,
                      &PenThickBlack, &PenNull})
        deleteAndClear(*pen);
    for (Brush** brush : {&BrushBlack, &BrushWhite, &BrushLightGray, &BrushBlue})
        deleteAndClear(*brush);
}

LogFont programLogFont(int height, int weight, std::string_view face) {
    LogFont logFont;
    logFont.lfHeight = height;
    logFont.lfWeight = weight;
    logFont.lfCharSet = ANSI_CHARSET;
    logFont.lfOutPrecision = OUT_RASTER_PRECIS;
    logFont.lfFaceName = std::string(face);
    return logFont;
}

void createFonts() {
    FontNormal = CreateFontIndirect(programLogFont(FontHeight, FW_NORMAL, FontFace));
    FontBold = CreateFontIndirect(programLogFont(FontHeight, FW_BOLD, FontFace));
}

void deleteFonts() {
    deleteAndClear(FontNormal);
    deleteAndClear(FontBold);
}

Font* createFontOfHeight(int height, std::string_view face) {
    return CreateFontIndirect(programLogFont(height, FW_NORMAL, face));
}

#include "drawing/DrawingObjects.h"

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

} // namespace

DrawingObjects::DrawingObjects(ProgramFonts fonts)
    : lightGray_(CreatePen(PS_SOLID, 1, rgb(192, 192, 192))),
      darkGray_(CreatePen(PS_SOLID, 1, rgb(128, 128, 128))),
      dottedWhite_(CreatePen(PS_DOT, 1, rgb(255, 255, 255))),
      thickBlack_(CreatePen(PS_SOLID, 3, rgb(0, 0, 0))), blue_(CreateSolidBrush(rgb(0, 0, 255))) {
    PenBlack = GetStockPen(BLACK_PEN);
    PenWhite = GetStockPen(WHITE_PEN);
    PenLightGray = lightGray_.get();
    PenDarkGray = darkGray_.get();
    PenDottedWhite = dottedWhite_.get();
    PenThickBlack = thickBlack_.get();
    PenNull = GetStockPen(NULL_PEN);

    BrushBlack = GetStockBrush(BLACK_BRUSH);
    BrushWhite = GetStockBrush(WHITE_BRUSH);
    BrushLightGray = GetStockBrush(LTGRAY_BRUSH);
    BrushBlue = blue_.get();

    if (fonts == ProgramFonts::With) {
        normal_.reset(CreateFontIndirect(programLogFont(FontHeight, FW_NORMAL, FontFace)));
        bold_.reset(CreateFontIndirect(programLogFont(FontHeight, FW_BOLD, FontFace)));
    }
    FontNormal = normal_.get();
    FontBold = bold_.get();
}

DrawingObjects::~DrawingObjects() {
    for (Pen** pen : {&PenBlack, &PenWhite, &PenLightGray, &PenDarkGray, &PenDottedWhite,
                      &PenThickBlack, &PenNull})
        *pen = nullptr;
    for (Brush** brush : {&BrushBlack, &BrushWhite, &BrushLightGray, &BrushBlue})
        *brush = nullptr;
    FontNormal = nullptr;
    FontBold = nullptr;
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

GdiPtr<Font> createFontOfHeight(int height, std::string_view face) {
    return GdiPtr<Font>(CreateFontIndirect(programLogFont(height, FW_NORMAL, face)));
}

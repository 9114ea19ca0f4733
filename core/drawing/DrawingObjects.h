#pragma once

// The pens, brushes and fonts the whole program draws with: created once at start,
// deleted at the end. The stock ones belong to the window layer and are only
// fetched. Between the create and delete calls every pointer here is valid.

#include "platform/GdiObjects.h"

#include <string_view>

extern Pen* PenBlack;       // stock
extern Pen* PenWhite;       // stock
extern Pen* PenLightGray;   // solid, 1, RGB 192,192,192
extern Pen* PenDarkGray;    // solid, 1, RGB 128,128,128
extern Pen* PenDottedWhite; // dotted, 1, white
extern Pen* PenThickBlack;  // solid, 3, black
extern Pen* PenNull;        // stock

extern Brush* BrushBlack;     // stock
extern Brush* BrushWhite;     // stock
extern Brush* BrushLightGray; // stock, RGB 192,192,192
extern Brush* BrushBlue;      // solid, RGB 0,0,255

extern Font* FontNormal; // "MS Sans Serif", height 16
extern Font* FontBold;   // the same, weight 700

void createGdiObjects();
void deleteGdiObjects();
void createFonts();
void deleteFonts();

// The logical font every font of the program starts from.
LogFont programLogFont(int height, int weight, std::string_view face);

// A new font of the program's kind with this height and face, weight 400. The
// caller deletes it.
Font* createFontOfHeight(int height, std::string_view face);

#include "app/BitmapButton.h"

namespace {

constexpr int GlyphSize = 16;

void copyBitmap(Dc& dest, Dc& memory, Bitmap* bitmap, int x, int y, int w, int h,
                unsigned long rop) {
    SelectObject(memory, bitmap);
    BitBlt(dest, x, y, w, h, memory, 0, 0, rop);
}

} // namespace

BitmapButton::BitmapButton(Window* parent, int command, const char* bitmapName, int x, int y)
    : OwnerDrawButton(parent, command, x, y, Width, Height), glyph(LoadBitmap(bitmapName)),
      normalFace(LoadBitmap("Button_norm")), pressedFace(LoadBitmap("Button_sel")),
      grid(LoadBitmap("Gitter")) {}

BitmapButton::~BitmapButton() = default;

bool BitmapButton::onDrawItem(int, DrawItem& item) {
    if (!(item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) || !item.hDC)
        return true;
    Dc& dc = *item.hDC;
    Dc memory = CreateCompatibleDC(&dc);
    if (item.itemState & ODS_SELECTED) {
        copyBitmap(dc, memory, pressedFace.get(), 0, 0, Width, Height, SRCCOPY);
        copyBitmap(dc, memory, glyph.get(), 8, 5, GlyphSize, GlyphSize, SRCCOPY);
    } else {
        copyBitmap(dc, memory, normalFace.get(), 0, 0, Width, Height, SRCCOPY);
        copyBitmap(dc, memory, glyph.get(), 7, 4, GlyphSize, GlyphSize, SRCCOPY);
    }
    // Destination OR NOT grid: every other glyph pixel turns light.
    if (item.itemState & ODS_DISABLED)
        copyBitmap(dc, memory, grid.get(), 7, 4, GlyphSize, GlyphSize, MERGEPAINT);
    return true;
}

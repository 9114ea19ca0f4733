#include "tests/app/AppTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Draws into a w x h bitmap filled black and hands back its pixels.
template <typename Draw> Picture drawn(int w, int h, Draw draw) {
    Bitmap* bitmap = nullptr;
    Picture picture{w, h, {}};
    {
        Dc memory = CreateCompatibleDC(nullptr);
        bitmap = CreateCompatibleBitmap(memory, w, h);
        SelectObject(memory, bitmap);
        FillRect(memory, Rect{0, 0, w, h}, BrushBlack);
        draw(memory);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                picture.pixels.push_back(GetPixel(memory, x, y));
    }
    DeleteObject(bitmap);
    return picture;
}

struct FramePixel {
    int x;
    int y;
    ColorRef raised; // colour in the raised frame
    ColorRef sunken; // colour in the sunken frame
};

// The frame (1, 1, 6, 5) on black: the first pen draws the top (x 2 to 6) and the
// left (y 1 to 5); the second the bottom (x 2 to 5) and the right (y 1 to 5), over
// the top line's last pixel. No end point is drawn.
const FramePixel FramePixels[] = {
    {1, 1, White, DarkGray}, {5, 1, White, DarkGray}, {1, 5, White, DarkGray},
    {3, 1, White, DarkGray}, {1, 3, White, DarkGray}, {6, 1, DarkGray, White},
    {6, 5, DarkGray, White}, {2, 5, DarkGray, White}, {5, 5, DarkGray, White},
    {6, 3, DarkGray, White}, {0, 0, Black, Black},    {7, 1, Black, Black},
    {1, 6, Black, Black},    {6, 6, Black, Black},    {3, 3, Black, Black},
    {7, 6, Black, Black},    {6, 0, Black, Black},    {0, 5, Black, Black},
};

TEST(DrawFrame3d, DrawsLightAndDarkEdgesByTheRaisedFlag) {
    const Picture raised = drawn(8, 7, [](Dc& dc) { drawFrame3d(dc, 1, 1, 6, 5, FrameRaised); });
    const Picture sunken = drawn(8, 7, [](Dc& dc) { drawFrame3d(dc, 1, 1, 6, 5, FrameSunken); });
    // Any byte but 1 is sunken.
    const Picture other = drawn(8, 7, [](Dc& dc) { drawFrame3d(dc, 1, 1, 6, 5, 2); });
    for (const FramePixel& p : FramePixels) {
        EXPECT_EQ(raised.at(p.x, p.y), p.raised) << "raised at " << p.x << "," << p.y;
        EXPECT_EQ(sunken.at(p.x, p.y), p.sunken) << "sunken at " << p.x << "," << p.y;
    }
    EXPECT_EQ(other, sunken);
}

TEST(DrawFrame3d, LeavesTheSecondPenSelected) {
    const Picture picture = drawn(8, 8, [](Dc& dc) {
        drawFrame3d(dc, 0, 0, 4, 4, FrameRaised);
        MoveTo(dc, 0, 6);
        LineTo(dc, 8, 6);
    });
    EXPECT_EQ(picture.at(3, 6), DarkGray);
}

TEST(DrawTextInBox, UsesTheLowSixteenBitsOfTheFormatAndStaysInItsBox) {
    auto text = [](std::uint32_t format) {
        return drawn(60, 24, [format](Dc& dc) {
            SetTextColor(dc, White);
            SetBkMode(dc, TRANSPARENT);
            SelectObject(dc, FontNormal);
            drawTextInBox(dc, 10, 4, 40, 16, "WWWWWWWWWWWW", format);
        });
    };
    const Picture plain = text(DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_EQ(text(0xABCD0000u | DT_CENTER | DT_VCENTER | DT_SINGLELINE), plain);
    EXPECT_GT(plain.count(White), 0);
    for (int y = 0; y < plain.height; ++y)
        for (int x = 0; x < plain.width; ++x)
            if (x < 10 || x >= 50 || y < 4 || y >= 20) {
                ASSERT_EQ(plain.at(x, y), Black) << "outside the box at " << x << "," << y;
            }
}

TEST(DrawingObjects, FontsAreSixteenPixelCellsAndPensHaveTheirColours) {
    Dc dc = CreateCompatibleDC(nullptr);
    TextMetric metrics;
    SelectObject(dc, FontNormal);
    GetTextMetrics(dc, &metrics);
    EXPECT_EQ(metrics.tmHeight, 16);
    EXPECT_EQ(FontNormal->logFont().lfWeight, 400);
    EXPECT_EQ(FontBold->logFont().lfWeight, 700);
    EXPECT_EQ(FontBold->logFont().lfFaceName, "MS Sans Serif");

    for (int height : {12, 16, 30}) {
        GdiPtr<Font> font = createFontOfHeight(height, "Arial");
        SelectObject(dc, font.get());
        GetTextMetrics(dc, &metrics);
        EXPECT_EQ(metrics.tmHeight, height);
        EXPECT_EQ(font->logFont().lfWeight, 400);
        EXPECT_EQ(font->logFont().lfOutPrecision, OUT_RASTER_PRECIS);
        SelectObject(dc, FontNormal);
    }

    EXPECT_EQ(PenLightGray->color(), LightGray);
    EXPECT_EQ(PenDarkGray->color(), DarkGray);
    EXPECT_EQ(PenDottedWhite->style(), PS_DOT);
    EXPECT_EQ(PenThickBlack->width(), 3);
    EXPECT_EQ(BrushBlue->color(), rgb(0, 0, 255));
    EXPECT_EQ(BrushLightGray->color(), LightGray);
}

} // namespace

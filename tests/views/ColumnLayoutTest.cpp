#include "views/ColumnLayout.h"

#include <gtest/gtest.h>

namespace {

ColumnWidths allOf(int width) {
    ColumnWidths widths;
    widths.fill(width);
    return widths;
}

TEST(ColumnLayout, ColumnsFollowOneAnother) {
    ColumnWidths widths = allOf(50);
    widths[0] = 30;
    const ColumnLayout layout(widths);
    EXPECT_EQ(layout.columnX(1), 0);
    EXPECT_EQ(layout.columnX(2), 30);
    EXPECT_EQ(layout.columnX(18), 30 + 16 * 50);
    EXPECT_EQ(layout.totalWidth(), 30 + 17 * 50);
    EXPECT_EQ(layout.gridLineX(1, 0), 29);
}

TEST(ColumnLayout, BorderZoneIsTheGridLineAndOnePixelEitherSide) {
    const ColumnLayout layout(allOf(50));
    // Column 3 spans 100..149; its grid line is at 149.
    const struct {
        int x, hScrollPos;
        std::optional<int> column;
    } cases[] = {
        {147, 0, std::nullopt},
        {148, 0, 3},
        {149, 0, 3},
        {150, 0, 3},
        {151, 0, std::nullopt},
        {48, 0, 1},
        {0, 0, std::nullopt},
        {899, 0, 18},
        {900, 0, 18},
        {901, 0, std::nullopt},
        // Scrolled by 100 pixels the zones move left with the columns.
        {49, 100, 3},
        {98, 100, 4},
        {-51, 100, 1},
        {-53, 100, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout.columnBorderAt(c.x, c.hScrollPos), c.column)
            << "x " << c.x << " scrolled " << c.hScrollPos;
}

TEST(ColumnLayout, DragMovesTheGridLineAndEveryColumnRightOfIt) {
    ColumnLayout layout(allOf(50));
    layout.applyDrag(3, 149 + 40, 0);
    EXPECT_EQ(layout.columnWidth(3), 90);
    EXPECT_EQ(layout.columnX(4), 190);
    EXPECT_EQ(layout.columnX(18), 17 * 50 + 40);
    EXPECT_EQ(layout.totalWidth(), 18 * 50 + 40);
    EXPECT_EQ(layout.columnWidth(1), 50);
    EXPECT_EQ(layout.columnWidth(2), 50);
    EXPECT_EQ(layout.columnX(3), 100);
    EXPECT_EQ(layout.gridLineX(3, 0), 189);
}

TEST(ColumnLayout, DragNarrowsButNeverBelowTenPixels) {
    const struct {
        int x, hScrollPos, width;
    } cases[] = {
        {129, 0, 30},
        {109, 0, 10},
        {108, 0, 10},
        {0, 0, 10},
        {-500, 0, 10},
        // Scrolled by 100: column 3's line is at 49 and its minimum at 9.
        {29, 100, 30},
        {9, 100, 10},
        {0, 100, 10},
        {549, 100, 550},
    };
    for (const auto& c : cases) {
        ColumnLayout layout(allOf(50));
        EXPECT_EQ(layout.dragMinimumX(3, c.hScrollPos), 109 - c.hScrollPos);
        layout.applyDrag(3, layout.clampDragX(3, c.x, c.hScrollPos), c.hScrollPos);
        EXPECT_EQ(layout.columnWidth(3), c.width) << "x " << c.x << " scrolled " << c.hScrollPos;
        EXPECT_EQ(layout.columnX(4), 100 + c.width);
        EXPECT_EQ(layout.totalWidth(), 17 * 50 + c.width);
    }
}

TEST(ColumnLayout, WidthsPastTheLimitAreKeptUntilTheNextStart) {
    ColumnLayout layout(allOf(50));
    layout.applyDrag(1, 599, 0);
    EXPECT_EQ(layout.widths()[0], 600);
    const std::string saved = formatColumnWidths(layout.widths());
    EXPECT_EQ(saved.substr(0, 6), "[  600");
    EXPECT_EQ(parseColumnWidths(saved)[0], 400);
}

} // namespace

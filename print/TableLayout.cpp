#include "print/TableLayout.h"

#include <algorithm>

namespace {

constexpr double MmPerInch = 25.4;
constexpr double PointsPerInch = 72.0;
// A table row is the font's height and this many pixels more.
constexpr double RowPadding = 10.0;
// Record values stand this far right of their column's left line.
constexpr int CellIndent = 2;

int pointsToPixels(int points, int dotsPerInch) {
    return static_cast<int>(points * (1.0 / PointsPerInch) * dotsPerInch);
}

} // namespace

int mmToPixels(int mm, int dotsPerInch) {
    return static_cast<int>(mm / MmPerInch * dotsPerInch);
}

TableLayoutResult layoutTable(const PrintSettings& settings, const PrinterMetrics& printer) {
    TableLayoutResult result;
    const int fieldCount = std::min<int>(settings.printFieldCount, FieldCount);
    if (fieldCount < 1) {
        result.status = LayoutStatus::NoFields;
        return result;
    }
    result.status = LayoutStatus::NoRoom;
    TableLayout& t = result.layout;

    // The settings measure margins from the sheet's edges; the layout from the
    // printable area's.
    t.printableWidth = printer.printableWidth;
    t.printableHeight = printer.printableHeight;
    t.leftMargin = mmToPixels(settings.leftMarginMm, printer.dotsPerInchX) - printer.offsetX;
    t.rightMargin = mmToPixels(settings.rightMarginMm, printer.dotsPerInchX) -
                    (printer.physicalWidth - printer.printableWidth - printer.offsetX);
    t.topMargin = mmToPixels(settings.topMarginMm, printer.dotsPerInchY) - printer.offsetY;
    t.bottomMargin = mmToPixels(settings.bottomMarginMm, printer.dotsPerInchY) -
                     (printer.physicalHeight - printer.printableHeight - printer.offsetY);

    t.pageNumbers = settings.pageNumbers != 0;
    t.fontName = settings.fontName.substr(0, PrintSettings::MaxFontNameLength);
    t.fontHeight = pointsToPixels(settings.fontSize, printer.dotsPerInchY);
    t.rowHeight = static_cast<int>(
        settings.fontSize * (1.0 / PointsPerInch) * printer.dotsPerInchY + RowPadding);
    if (t.rowHeight < 1)
        return result;

    // One row goes to the header, and one more to the page number line.
    t.rowsPerBlock = (t.printableHeight - t.topMargin - t.bottomMargin) / t.rowHeight - 1;
    if (t.pageNumbers)
        --t.rowsPerBlock;
    t.blocksPerPage = settings.pageColumns;
    if (t.rowsPerBlock < 1 || t.blocksPerPage < 1)
        return result;
    t.blockWidth = (t.printableWidth - t.leftMargin - t.rightMargin) / t.blocksPerPage;
    if (t.blockWidth < 1)
        return result;

    t.columnCount = fieldCount;
    int offset = 0;
    for (int i = 0; i < fieldCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        t.columnNames[slot] =
            settings.printFieldNames[slot].substr(0, PrintSettings::MaxFieldNameLength);
        t.columnWidths[slot] =
            static_cast<int>(t.blockWidth * (settings.printFieldWidths[slot] / 100.0));
        t.columnOffsets[slot] = offset;
        if (t.columnWidths[slot] < 1)
            return result;
        offset += t.columnWidths[slot];
    }

    result.status = LayoutStatus::Ok;
    return result;
}

int pageCount(const TableLayout& layout, int recordCount) {
    const int perPage = layout.rowsPerBlock * layout.blocksPerPage;
    if (perPage < 1 || recordCount < 1)
        return 1;
    return (recordCount + perPage - 1) / perPage;
}

int recordNumberAt(const TableLayout& layout, int page, int block, int row) {
    return (page - 1) * layout.rowsPerBlock * layout.blocksPerPage +
           (block - 1) * layout.rowsPerBlock + row;
}

int blockLeft(const TableLayout& layout, int block) {
    return layout.leftMargin + (block - 1) * layout.blockWidth;
}

int tableRightEdge(const TableLayout& layout, int block) {
    const auto last = static_cast<std::size_t>(layout.columnCount - 1);
    return blockLeft(layout, block) + layout.columnOffsets[last] + layout.columnWidths[last] - 1;
}

int rowTop(const TableLayout& layout, int row) {
    return layout.topMargin + row * layout.rowHeight;
}

PrintBox headerCellBox(const TableLayout& layout, int block, int column) {
    const auto slot = static_cast<std::size_t>(column - 1);
    return {blockLeft(layout, block) + layout.columnOffsets[slot], rowTop(layout, 0),
            layout.columnWidths[slot], layout.rowHeight};
}

PrintBox recordCellBox(const TableLayout& layout, int block, int column, int row) {
    const auto slot = static_cast<std::size_t>(column - 1);
    return {blockLeft(layout, block) + layout.columnOffsets[slot] + CellIndent, rowTop(layout, row),
            std::max(layout.columnWidths[slot] - CellIndent, 0), layout.rowHeight};
}

bool rowClosesBlock(const TableLayout& layout, int row, int recordNumber, int recordCount) {
    return row == layout.rowsPerBlock || recordNumber == recordCount;
}

int blockBottomLineY(const TableLayout& layout, int row) {
    return rowTop(layout, row + 1) - 1;
}

PrintBox pageNumberBox(const TableLayout& layout) {
    return {layout.leftMargin, rowTop(layout, layout.rowsPerBlock + 1),
            layout.printableWidth - layout.leftMargin - layout.rightMargin, layout.rowHeight};
}

std::string pageNumberText(int page) {
    return "- " + std::to_string(page) + " -";
}

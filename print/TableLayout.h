#pragma once

#include "core/FieldTable.h"
#include "print/PrintSettings.h"
#include "print/PrinterMetrics.h"

#include <array>
#include <string>

// The layout of the printed table: several blocks side by side on a page, each a
// header row over rowsPerBlock record rows, in printer pixels of the printable area.
// Everything here is arithmetic on the settings and the printer's figures, fixed
// once per print run; the painter only reads it.
struct TableLayout {
    // Inward from the edges of the printable area.
    int leftMargin = 0;
    int rightMargin = 0;
    int topMargin = 0;
    int bottomMargin = 0;
    int printableWidth = 0;
    int printableHeight = 0;

    int rowHeight = 0;
    int rowsPerBlock = 0;
    int blocksPerPage = 0;
    int blockWidth = 0;
    bool pageNumbers = false;

    // The print font: face name and cell height in pixels.
    std::string fontName;
    int fontHeight = 0;

    int columnCount = 0;
    std::array<std::string, FieldCount> columnNames{};
    std::array<int, FieldCount> columnWidths{};
    // From the block's left edge to the column's left edge.
    std::array<int, FieldCount> columnOffsets{};
};

enum class LayoutStatus {
    Ok,
    // The settings name no printed field: the dialog was cancelled and set nothing.
    NoFields,
    // The settings leave no room: no block, less than one record row per block, or
    // a block or column narrower than one pixel.
    NoRoom,
};

struct TableLayoutResult {
    LayoutStatus status = LayoutStatus::NoFields;
    TableLayout layout; // meaningful only when status is Ok
};

// A box given by its left, top, width and height, as the text drawing takes it.
struct PrintBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PrintBox&, const PrintBox&) = default;
};

// Millimetres to pixels at the given resolution, truncated toward zero.
int mmToPixels(int mm, int dotsPerInch);

TableLayoutResult layoutTable(const PrintSettings& settings, const PrinterMetrics& printer);

// Pages needed for the records, at least 1.
int pageCount(const TableLayout& layout, int recordCount);

// The 1-based list number of the record in row `row` of block `block` on page `page`
// (all 1-based): a page fills its blocks one after another, each top to bottom.
int recordNumberAt(const TableLayout& layout, int page, int block, int row);

// Left edge of block `block` (1-based).
int blockLeft(const TableLayout& layout, int block);
// The table's right border line in block `block`.
int tableRightEdge(const TableLayout& layout, int block);
// Top of row `row`: 0 is the header row, 1 to rowsPerBlock the record rows.
int rowTop(const TableLayout& layout, int row);

// The column name's box in the header row.
PrintBox headerCellBox(const TableLayout& layout, int block, int column);
// A value's box: 2 pixels in from the column's left line, never negative.
PrintBox recordCellBox(const TableLayout& layout, int block, int column, int row);

// True when record row `row` closes its block with a bottom line: it is the block's
// last row or holds the list's last record.
bool rowClosesBlock(const TableLayout& layout, int row, int recordNumber, int recordCount);
// The bottom line under record row `row`.
int blockBottomLineY(const TableLayout& layout, int row);

// The page number line right under the last row, across the margins.
PrintBox pageNumberBox(const TableLayout& layout);
std::string pageNumberText(int page);

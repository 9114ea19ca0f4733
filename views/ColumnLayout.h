#pragma once

#include "views/ColumnWidths.h"

#include <optional>

// The table view's columns in table coordinates (before horizontal scrolling): each
// column's left edge and width, and the border arithmetic of resizing a column with
// the mouse. Columns are numbered 1 to 18 as the fields.
class ColumnLayout {
public:
    explicit ColumnLayout(const ColumnWidths& widths);

    int columnX(int column) const { return columnX_[slot(column)]; }
    int columnWidth(int column) const { return columnWidth_[slot(column)]; }
    int totalWidth() const { return totalWidth_; }
    const ColumnWidths& widths() const { return columnWidth_; }

    // The column's grid line, its right border, in client coordinates.
    int gridLineX(int column, int hScrollPos) const;

    // The first column whose border zone (the grid line and one pixel either side)
    // holds client x; none off every border.
    std::optional<int> columnBorderAt(int x, int hScrollPos) const;

    // While dragging, the line cannot go left of this: the column stays at least
    // MinColumnWidth wide. There is no upper limit.
    int dragMinimumX(int column, int hScrollPos) const;
    int clampDragX(int column, int x, int hScrollPos) const;

    // Ends a drag with the line at client x (clamped as above): the column's grid line
    // lands on x, and the columns right of it move with it.
    void applyDrag(int column, int x, int hScrollPos);

private:
    static std::size_t slot(int column) { return static_cast<std::size_t>(column - 1); }

    ColumnWidths columnX_{};
    ColumnWidths columnWidth_{};
    int totalWidth_ = 0;
};

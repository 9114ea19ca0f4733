#include "views/ColumnLayout.h"

#include <algorithm>

ColumnLayout::ColumnLayout(const ColumnWidths& widths) : columnWidth_(widths) {
    int x = 0;
    for (std::size_t i = 0; i < columnWidth_.size(); ++i) {
        columnX_[i] = x;
        x += columnWidth_[i];
    }
    totalWidth_ = x;
}

int ColumnLayout::gridLineX(int column, int hScrollPos) const {
    return columnX(column) + columnWidth(column) - 1 - hScrollPos;
}

std::optional<int> ColumnLayout::columnBorderAt(int x, int hScrollPos) const {
    for (int column = 1; column <= FieldCount; ++column) {
        const int line = gridLineX(column, hScrollPos);
        if (x >= line - 1 && x <= line + 1)
            return column;
    }
    return std::nullopt;
}

int ColumnLayout::dragMinimumX(int column, int hScrollPos) const {
    return columnX(column) + MinColumnWidth - 1 - hScrollPos;
}

int ColumnLayout::clampDragX(int column, int x, int hScrollPos) const {
    return std::max(x, dragMinimumX(column, hScrollPos));
}

void ColumnLayout::applyDrag(int column, int x, int hScrollPos) {
    x = clampDragX(column, x, hScrollPos);
    const int delta = (columnX(column) + columnWidth(column) - 1) - (x + hScrollPos);
    columnWidth_[slot(column)] -= delta;
    for (int right = column + 1; right <= FieldCount; ++right)
        columnX_[slot(right)] -= delta;
    totalWidth_ -= delta;
}

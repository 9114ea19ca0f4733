#include "views/ColumnWidths.h"

#include <algorithm>
#include <cstdio>

namespace {

// The profile value is read into 101 bytes: 100 characters and the zero.
constexpr std::size_t ProfileValueLength = 100;
constexpr std::size_t SlotLength = 5;

int digitValue(char c, int base) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A signed 16-bit number: leading blanks, an optional sign, decimal digits or "$" and
// hexadecimal digits, and nothing after. Anything else is 0.
int readSlot(std::string_view slot) {
    std::size_t i = 0;
    while (i < slot.size() && slot[i] == ' ')
        ++i;
    bool negative = false;
    if (i < slot.size() && (slot[i] == '+' || slot[i] == '-')) {
        negative = slot[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < slot.size() && slot[i] == '$') {
        base = 16;
        ++i;
    }
    if (i == slot.size())
        return 0;
    int value = 0;
    const int limit = negative ? 32768 : 32767;
    for (; i < slot.size(); ++i) {
        const int digit = digitValue(slot[i], base);
        if (digit < 0)
            return 0;
        value = value * base + digit;
        if (value > limit)
            return 0;
    }
    return negative ? -value : value;
}

} // namespace

std::string defaultColumnWidthsText() {
    ColumnWidths widths;
    widths.fill(DefaultColumnWidth);
    return formatColumnWidths(widths);
}

ColumnWidths parseColumnWidths(std::string_view text) {
    text = text.substr(0, std::min(text.size(), ProfileValueLength));
    ColumnWidths widths{};
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const std::size_t start = 1 + SlotLength * i;
        const std::string_view slot =
            start < text.size() ? text.substr(start, SlotLength) : std::string_view{};
        widths[i] = std::clamp(readSlot(slot), MinColumnWidth, MaxColumnWidth);
    }
    return widths;
}

std::string formatColumnWidths(const ColumnWidths& widths) {
    std::string text = "[";
    char slot[16];
    for (int width : widths) {
        std::snprintf(slot, sizeof slot, "%5d", width);
        text += slot;
    }
    text += ']';
    return text;
}

#include "core/ClipboardText.h"

#include <array>

namespace {

constexpr std::string_view LineEnd = "\r\n";

} // namespace

std::string clipboardTextOf(const AddressRecord& record) {
    std::string text;
    for (FieldView field : record.fields) {
        text += field.view();
        text += LineEnd;
    }
    return text;
}

std::string clipboardTextOfMarked(const AddressList& list) {
    std::string text;
    for (int i = 0; i < list.count(); ++i) {
        if (list.at(i).marked == 1)
            text += clipboardTextOf(list.at(i));
    }
    return text;
}

namespace {

// Walks the complete groups of 18 lines from the start of the text, handing each to
// take until it returns false.
template <typename Take>
void forEachRecordText(std::string_view text, Take take) {
    text = text.substr(0, text.find('\0'));
    std::size_t p = 0;
    bool foundLineEnd = true;
    while (foundLineEnd) {
        std::array<std::string_view, FieldCount> lines{};
        int k = 0;
        while (k < FieldCount) {
            const std::size_t end = text.find(LineEnd, p);
            if (end == std::string_view::npos) {
                // The rest of the text is the last line; the text ends with it.
                lines[static_cast<std::size_t>(k++)] = text.substr(p);
                p = text.size();
                foundLineEnd = false;
                break;
            }
            lines[static_cast<std::size_t>(k++)] = text.substr(p, end - p);
            p = end + LineEnd.size();
        }
        if (k < FieldCount || !take(lines))
            break;
    }
}

} // namespace

std::vector<AddressRecord> recordsFromClipboardText(std::string_view text, std::size_t limit) {
    std::vector<AddressRecord> records;
    if (limit == 0)
        return records;
    forEachRecordText(text, [&](const std::array<std::string_view, FieldCount>& found) {
        std::array<std::string_view, FieldCount> lines = found;
        for (std::size_t j = 0; j < lines.size(); ++j)
            lines[j] = lines[j].substr(0, static_cast<std::size_t>(FieldLengths[j]));
        records.emplace_back().fields.assign(lines);
        return records.size() < limit;
    });
    return records;
}

std::size_t clipboardRecordCount(std::string_view text) {
    std::size_t count = 0;
    forEachRecordText(text, [&](const std::array<std::string_view, FieldCount>&) {
        ++count;
        return true;
    });
    return count;
}

#include "print/PrintProfile.h"

#include "core/FieldTable.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

constexpr const char* LeftKey = "LRand";
constexpr const char* RightKey = "RRand";
constexpr const char* TopKey = "ORand";
constexpr const char* BottomKey = "URand";
constexpr const char* ColumnsKey = "SpAnz";
constexpr const char* FieldWidthKey = "FBreite";
constexpr const char* PageNumbersKey = "SeitenNr";
constexpr const char* FontNameKey = "FontName";
constexpr const char* FontSizeKey = "FontGr\xF6\xDF"
                                    "e";

constexpr int Largest = std::numeric_limits<std::int16_t>::max();

std::int16_t held(long long value) {
    return static_cast<std::int16_t>(std::clamp<long long>(value, -Largest - 1, Largest));
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Leading blanks, an optional sign, then digits up to the first other character;
// 0 without digits.
long long leadingNumber(std::string_view text) {
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = std::min<long long>(value * 10 + (c - '0'), Largest + 1LL);
    }
    return negative ? -value : value;
}

} // namespace

StoredPrintSettings StoredPrintSettings::read(const ProfileIntReader& readInt,
                                              const ProfileStringReader& readText) {
    StoredPrintSettings stored;
    PrintSettings& s = stored.settings;
    s.leftMarginMm = held(readInt(LeftKey, s.leftMarginMm));
    s.rightMarginMm = held(readInt(RightKey, s.rightMarginMm));
    s.topMarginMm = held(readInt(TopKey, s.topMarginMm));
    s.bottomMarginMm = held(readInt(BottomKey, s.bottomMarginMm));
    s.pageColumns = held(readInt(ColumnsKey, s.pageColumns));
    stored.fieldWidth = held(readInt(FieldWidthKey, DefaultFieldWidth));
    s.pageNumbers = readInt(PageNumbersKey, 1) != 0 ? 1 : 0;
    s.fontName = readText(FontNameKey, "Times New Roman", PrintSettings::MaxFontNameLength);
    s.fontSize = held(readInt(FontSizeKey, 13));
    s.printFieldCount = 0;
    return stored;
}

void StoredPrintSettings::write(const ProfileWriter& write) const {
    const PrintSettings& s = settings;
    write(LeftKey, std::to_string(s.leftMarginMm));
    write(RightKey, std::to_string(s.rightMarginMm));
    write(TopKey, std::to_string(s.topMarginMm));
    write(BottomKey, std::to_string(s.bottomMarginMm));
    write(ColumnsKey, std::to_string(s.pageColumns));
    write(FieldWidthKey, std::to_string(fieldWidth));
    write(FontNameKey, s.fontName);
    write(FontSizeKey, std::to_string(s.fontSize));
    write(PageNumbersKey, s.pageNumbers ? "1" : "0");
}

int unsignedBoxValue(std::string_view text) {
    text = trimmed(text);
    if (text.empty())
        return 0;
    unsigned long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size())
        return 0;
    if (error == std::errc::result_out_of_range)
        return Largest;
    if (error != std::errc())
        return 0;
    return static_cast<int>(std::min<unsigned long long>(value, Largest));
}

std::string printFieldEntry(std::string_view fieldName, std::string_view widthText) {
    std::string entry(fieldName);
    entry += ',';
    entry += widthText;
    return entry;
}

void takePrintFields(PrintSettings& settings, const std::vector<std::string>& entries) {
    if (entries.empty()) {
        settings.printFieldCount = 1;
        settings.printFieldNames[0] = std::string(FieldNames[0]);
        settings.printFieldWidths[0] = 100;
        return;
    }
    const std::size_t count = std::min<std::size_t>(entries.size(), FieldCount);
    settings.printFieldCount = static_cast<std::int16_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& entry = entries[i];
        const std::size_t comma = entry.find(',');
        settings.printFieldNames[i] =
            entry.substr(0, std::min<std::size_t>(comma, PrintSettings::MaxFieldNameLength));
        settings.printFieldWidths[i] =
            comma == std::string::npos ? 0 : held(leadingNumber(entry.substr(comma + 1)));
    }
}

void completeFont(PrintSettings& settings) {
    if (!settings.fontName.empty())
        return;
    settings.fontName = "Arial";
    settings.fontSize = 13;
}

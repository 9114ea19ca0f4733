#include "search/SearchExpression.h"

#include <algorithm>
#include <array>

SearchExpression theSearch;

namespace {

enum class Operator { NotEqual, LessOrEqual, GreaterOrEqual, Equal, Less, Greater };

struct OperatorSpelling {
    std::string_view text;
    Operator op;
};

// Tried in this order, so "<>" and "<=" are not read as "<".
constexpr std::array<OperatorSpelling, 6> Operators = {{
    {"<>", Operator::NotEqual},
    {"<=", Operator::LessOrEqual},
    {">=", Operator::GreaterOrEqual},
    {"=", Operator::Equal},
    {"<", Operator::Less},
    {">", Operator::Greater},
}};

void foldCaseInPlace(std::string& s) {
    for (char& c : s)
        c = static_cast<char>(foldCase(static_cast<unsigned char>(c)));
}

// Compares a field's value with a constant: 60 characters at most, a trailing "*"
// makes a prefix match, each "?" skips one character on both sides, then the bytes
// decide (unsigned, shorter prefix first).
bool compareValue(std::string_view value, std::string_view constant, Operator op, bool ignoreCase) {
    std::string k(constant.substr(0, SearchExpression::CompareLength));
    std::string v(value.substr(0, SearchExpression::CompareLength));

    if (!k.empty() && k.back() == '*') {
        k.pop_back();
        if (v.size() > k.size())
            v.resize(k.size());
    }

    std::size_t i = 0;
    while (i < k.size()) {
        if (k[i] == '?') {
            k.erase(i, 1);
            if (i < v.size())
                v.erase(i, 1);
        } else {
            ++i;
        }
    }

    if (ignoreCase) {
        foldCaseInPlace(v);
        foldCaseInPlace(k);
    }

    // std::string compares through char_traits<char>, which orders bytes as unsigned.
    const int c = v.compare(k);
    switch (op) {
    case Operator::Equal:
        return c == 0;
    case Operator::NotEqual:
        return c != 0;
    case Operator::Less:
        return c < 0;
    case Operator::Greater:
        return c > 0;
    case Operator::LessOrEqual:
        return c <= 0;
    case Operator::GreaterOrEqual:
        return c >= 0;
    }
    return false;
}

// Replaces comparisons by "1" or "0", in field-table order, until one cannot be read;
// whatever is left stays in w for the reduction to reject.
void replaceComparisons(std::string& w, const AddressRecord& record, bool ignoreCase) {
    for (;;) {
        int field = -1;
        std::size_t namePos = std::string::npos;
        for (int f = 0; f < FieldCount; ++f) {
            namePos = w.find(FieldNames[static_cast<std::size_t>(f)]);
            if (namePos != std::string::npos) {
                field = f;
                break;
            }
        }
        if (field < 0)
            return;

        const std::size_t afterName = namePos + FieldNames[static_cast<std::size_t>(field)].size();
        const std::string_view window = std::string_view(w).substr(afterName, 2);
        const OperatorSpelling* found = nullptr;
        std::size_t opPos = 0;
        for (const OperatorSpelling& spelling : Operators) {
            const std::size_t at = window.find(spelling.text);
            if (at != std::string_view::npos) {
                found = &spelling;
                opPos = afterName + at;
                break;
            }
        }
        if (found == nullptr)
            return;

        const std::size_t openQuote = opPos + found->text.size();
        if (openQuote >= w.size() || w[openQuote] != '"')
            return;
        const std::size_t closeQuote = w.find('"', openQuote + 1);
        if (closeQuote == std::string::npos)
            return;

        const std::string_view constant =
            std::string_view(w).substr(openQuote + 1, closeQuote - openQuote - 1);
        const bool truth = compareValue(record.fields[static_cast<std::size_t>(field)].view(),
                                        constant, found->op, ignoreCase);
        w.replace(namePos, closeQuote - namePos + 1, truth ? "1" : "0");
    }
}

int operandAt(const std::string& group, std::ptrdiff_t pos) {
    if (pos < 0 || pos >= static_cast<std::ptrdiff_t>(group.size()))
        return 0;
    const char c = group[static_cast<std::size_t>(pos)];
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

// Replaces count characters from pos (both kept inside the group; an operand missing
// at an edge counts as 0) by the decimal digits of value.
void replaceClamped(std::string& group, std::ptrdiff_t pos, std::ptrdiff_t count, int value) {
    const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(group.size());
    const std::ptrdiff_t from = std::max<std::ptrdiff_t>(pos, 0);
    const std::ptrdiff_t to = std::min<std::ptrdiff_t>(pos + count, size);
    group.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from),
                  std::to_string(value));
}

// NOT first, then AND, then OR, each from left to right; every operand is the one
// character at a fixed distance from its keyword.
void reduceGroup(std::string& group) {
    for (std::size_t p; (p = group.find("NOT")) != std::string::npos;) {
        const auto at = static_cast<std::ptrdiff_t>(p);
        replaceClamped(group, at, 5, operandAt(group, at + 4) == 0 ? 1 : 0);
    }
    for (std::size_t p; (p = group.find("AND")) != std::string::npos;) {
        const auto at = static_cast<std::ptrdiff_t>(p);
        replaceClamped(group, at - 2, 7, operandAt(group, at - 2) & operandAt(group, at + 4));
    }
    for (std::size_t p; (p = group.find("OR")) != std::string::npos;) {
        const auto at = static_cast<std::ptrdiff_t>(p);
        replaceClamped(group, at - 2, 6, operandAt(group, at - 2) | operandAt(group, at + 3));
    }
}

// Reads what the reduction left as a 16-bit number: leading blanks skipped, then
// digits only; anything else, or no digits, or too large, is 0.
int readNumber(std::string_view w) {
    std::size_t i = 0;
    while (i < w.size() && w[i] == ' ')
        ++i;
    if (i == w.size())
        return 0;
    int value = 0;
    for (; i < w.size(); ++i) {
        const char c = w[i];
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
        if (value > 32767)
            return 0;
    }
    return value;
}

// The innermost group (closed by the first ")") is reduced first, until no ")" is
// left. A ")" without a "(" before it cannot be resolved: the expression fails.
int reduceLogic(const std::string& afterComparisons) {
    std::string w = "(" + afterComparisons + ")";
    for (;;) {
        const std::size_t close = w.find(')');
        if (close == std::string::npos)
            break;
        const std::size_t open = w.rfind('(', close);
        if (open == std::string::npos)
            return 0;
        std::string group = w.substr(open + 1, close - open - 1);
        reduceGroup(group);
        w.replace(open, close - open + 1, group);
    }
    return readNumber(w);
}

} // namespace

unsigned char foldCase(unsigned char c) {
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 'a' + 'A');
    // à..þ except ÷ map to À..Þ; ß (0xDF) has no capital and stays.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A: // š
        return 0x8A;
    case 0x9C: // œ
        return 0x8C;
    case 0x9E: // ž
        return 0x8E;
    case 0xFF: // ÿ
        return 0x9F;
    default:
        return c;
    }
}

void SearchExpression::setText(std::string_view text) {
    text_.assign(text.substr(0, MaxTextLength));
}

bool SearchExpression::matches(const AddressRecord& record) const {
    std::string w = text_;
    replaceComparisons(w, record, ignoreCase);
    return (reduceLogic(w) & 0xFF) == 1;
}

std::int32_t SearchExpression::markMatches() {
    if (list == nullptr)
        return 0;
    std::int32_t newlyMarked = 0;
    for (std::int32_t n = std::max<std::int32_t>(startIndex, 1); n <= list->count(); ++n) {
        if (!list->isMarked(n - 1) && matches(list->at(n - 1))) {
            list->setMarked(n - 1, true);
            ++newlyMarked;
        }
    }
    return newlyMarked;
}

std::int32_t SearchExpression::findFirst() const {
    if (list == nullptr)
        return 0;
    for (std::int32_t n = std::max<std::int32_t>(startIndex, 1); n <= list->count(); ++n) {
        if (matches(list->at(n - 1)))
            return n;
    }
    return 0;
}

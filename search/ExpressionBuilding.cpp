#include "search/ExpressionBuilding.h"

#include "core/FieldTable.h"
#include "search/SearchExpression.h"

namespace {

// The comparisons come before the keywords in the list.
constexpr int ComparisonCount = 6;

} // namespace

std::string fieldAddition(int field) {
    if (field < 0 || field >= FieldCount)
        return {};
    return std::string(FieldNames[static_cast<std::size_t>(field)]);
}

std::string operatorAddition(int entry) {
    if (entry < 0 || entry >= static_cast<int>(SearchOperatorEntries.size()))
        return {};
    const std::string_view spelling = SearchOperatorEntries[static_cast<std::size_t>(entry)];
    if (entry < ComparisonCount)
        return std::string(spelling) + "\"\"";
    return " " + std::string(spelling) + " ";
}

std::optional<std::string> appendToExpression(std::string_view expression,
                                              std::string_view addition) {
    if (expression.size() + addition.size() > SearchExpression::MaxTextLength)
        return std::nullopt;
    return std::string(expression) + std::string(addition);
}

std::size_t caretAfterAddition(std::string_view expression) {
    return expression.ends_with("\"\"") ? expression.size() - 1 : expression.size();
}

std::string normalizeBlanks(std::string_view text) {
    std::string single;
    single.reserve(text.size());
    for (char c : text)
        if (c != ' ' || single.empty() || single.back() != ' ')
            single.push_back(c);
    if (!single.empty() && single.front() == ' ')
        single.erase(0, 1);
    if (!single.empty() && single.back() == ' ')
        single.pop_back();
    return single;
}

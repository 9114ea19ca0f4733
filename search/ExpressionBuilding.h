#pragma once

// How the search dialog builds an expression by choosing from its two lists, and how
// it tidies what the user typed before the search takes it.

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The operator list's entries, in this order: the six comparisons, then the keywords.
inline constexpr std::array<std::string_view, 9> SearchOperatorEntries = {
    "=", "<>", "<", ">", "<=", ">=", "AND", "OR", "NOT",
};

// What choosing a field (0-based position in the field table) adds: its name alone.
// Empty for a position outside the table.
std::string fieldAddition(int field);

// What choosing an operator entry (0-based) adds: a comparison with an empty constant
// for the user to fill in, or a keyword between blanks, as the language wants them.
// Empty for an entry outside the list.
std::string operatorAddition(int entry);

// The expression with the addition at its end, or nothing when that would be longer
// than an expression may be: the addition is refused whole rather than cut, since a
// cut operator or name would only make the expression fail.
std::optional<std::string> appendToExpression(std::string_view expression,
                                              std::string_view addition);

// Where the caret goes once the addition stands at the end of the expression:
// between the quotes of an empty constant it ends with, so the constant is typed
// there, else at the end, so the addition is in view.
std::size_t caretAfterAddition(std::string_view expression);

// Every run of blanks becomes one blank (inside quoted constants too), then one blank
// at the start and one at the end go.
std::string normalizeBlanks(std::string_view text);

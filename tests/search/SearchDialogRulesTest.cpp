// The window-free rules behind the search, replace and sort dialogs: building an
// expression by choosing, tidying blanks, the options' profile keys, and replacing
// fields of the marked records.
#include "search/ExpressionBuilding.h"
#include "search/ReplaceMarkedFields.h"
#include "search/SearchExpression.h"
#include "search/SearchOptions.h"
#include "search/SortOptions.h"
#include "tests/core/RecordFixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(ExpressionBuilding, ChoosingFieldsAndOperatorsGivesAnExpressionTheSearchReads) {
    std::string text;
    auto add = [&text](const std::string& addition) {
        text = appendToExpression(text, addition).value();
    };
    add(fieldAddition(Name));
    add(operatorAddition(0)); // =
    text.insert(text.size() - 1, "Meier");
    add(operatorAddition(6)); // AND
    add(operatorAddition(8)); // NOT
    add(fieldAddition(Ort));
    add(operatorAddition(1)); // <>
    text.insert(text.size() - 1, "Bonn");
    EXPECT_EQ(text, R"(Name="Meier" AND  NOT Ort<>"Bonn")");

    // Two keywords in a row leave a double blank, one more than the language's single
    // separating character; OK makes it single.
    const AddressRecord meierInBonn = makeRecord({{Name, "Meier"}, {Ort, "Bonn"}});
    SearchExpression search;
    search.setText(normalizeBlanks(text));
    EXPECT_EQ(search.text(), R"(Name="Meier" AND NOT Ort<>"Bonn")");
    EXPECT_TRUE(search.matches(meierInBonn));
    EXPECT_FALSE(search.matches(makeRecord({{Name, "Meier"}, {Ort, "Berlin"}})));
}

TEST(ExpressionBuilding, EachEntryAddsItsOwnText) {
    const std::vector<std::string> expected = {R"(="")",  R"(<>"")", R"(<"")", R"(>"")", R"(<="")",
                                               R"(>="")", " AND ",   " OR ",   " NOT "};
    for (int entry = 0; entry < static_cast<int>(expected.size()); ++entry)
        EXPECT_EQ(operatorAddition(entry), expected[static_cast<std::size_t>(entry)]) << entry;
    EXPECT_EQ(fieldAddition(Anrede), "Anrede");
    EXPECT_EQ(fieldAddition(Info), "Info");
    EXPECT_EQ(fieldAddition(FieldCount), "");
    EXPECT_EQ(operatorAddition(9), "");
    EXPECT_EQ(operatorAddition(-1), "");
}

TEST(ExpressionBuilding, TheCaretWaitsInsideANewEmptyConstantElseAtTheEnd) {
    EXPECT_EQ(caretAfterAddition(R"(Name<="")"), 7u);
    EXPECT_EQ(caretAfterAddition(R"(Name="A" AND )"), 13u);
    EXPECT_EQ(caretAfterAddition(R"(Name="A" AND Ort)"), 16u);
    EXPECT_EQ(caretAfterAddition(""), 0u);
}

TEST(ExpressionBuilding, AnAdditionBeyondTwoHundredCharactersIsRefusedWhole) {
    const std::string nearlyFull(SearchExpression::MaxTextLength - 4, 'x');
    EXPECT_EQ(appendToExpression(nearlyFull, "Name"), nearlyFull + "Name");
    EXPECT_EQ(appendToExpression(nearlyFull, "Titel"), std::nullopt);
    EXPECT_EQ(appendToExpression(nearlyFull, " AND "), std::nullopt);
    const std::string full(SearchExpression::MaxTextLength, 'x');
    EXPECT_EQ(appendToExpression(full, ""), full);
    EXPECT_EQ(appendToExpression(full, "="), std::nullopt);
}

TEST(ExpressionBuilding, BlanksAreMadeSingleAndOneIsTakenFromEachEnd) {
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {R"(Name="A"  AND  Ort="B")", R"(Name="A" AND Ort="B")"},
        {R"(Name="van  Dijk")", R"(Name="van Dijk")"},
        {R"(   Name="A"    )", R"(Name="A")"},
        {" ", ""},
        {"", ""},
        {"\tName=\"A\"\t", "\tName=\"A\"\t"}, // only blanks count
    };
    for (const auto& c : cases)
        EXPECT_EQ(normalizeBlanks(c.typed), c.kept) << '[' << c.typed << ']';
}

// A profile section in memory.
struct Section {
    std::map<std::string, int> numbers;
    std::map<std::string, std::string> written;

    ProfileIntReader reader() {
        return [this](const char* key, int defaultValue) {
            auto it = numbers.find(key);
            return it == numbers.end() ? defaultValue : it->second;
        };
    }
    ProfileWriter writer() {
        return [this](const char* key, const std::string& value) { written[key] = value; };
    }
};

TEST(SearchOptions, DefaultsAndTheValuesThatChooseEachOption) {
    Section empty;
    EXPECT_EQ(SearchOptions::read(empty.reader()), (SearchOptions{true, true, false}));

    const struct {
        int suchAbAnf, gkEgal, bisErstSatz;
        SearchOptions options;
    } cases[] = {
        {1, 1, 0, {true, true, false}},
        {0, 0, 1, {false, false, true}},
        // Only 1 starts at the beginning; any value but 0 is set for the others.
        {2, 2, 7, {false, true, true}},
        {-1, -1, -1, {false, true, true}},
    };
    for (const auto& c : cases) {
        Section section;
        section.numbers = {
            {"SuchAbAnf", c.suchAbAnf}, {"GKEgal", c.gkEgal}, {"BisErstSatz", c.bisErstSatz}};
        EXPECT_EQ(SearchOptions::read(section.reader()), c.options) << c.suchAbAnf;
    }
    EXPECT_STREQ(SearchOptions::Section, "SuchDialog");
}

TEST(SearchOptions, WritesDigitsThatReadBackTheSame) {
    for (const SearchOptions options :
         {SearchOptions{true, false, true}, SearchOptions{false, true, false}}) {
        Section section;
        options.write(section.writer());
        for (const auto& [key, value] : section.written) {
            EXPECT_TRUE(value == "0" || value == "1") << key;
            section.numbers[key] = std::stoi(value);
        }
        EXPECT_EQ(section.written.size(), 3u);
        EXPECT_EQ(SearchOptions::read(section.reader()), options);
    }
}

TEST(SortOptions, DefaultsAndFieldPositionsOutsideTheTable) {
    Section empty;
    const SortOptions defaults = SortOptions::read(empty.reader());
    EXPECT_EQ(defaults.fields, (std::array<int, 3>{Anrede, Anrede, Anrede}));
    EXPECT_EQ(defaults.direction, SortDirection::Ascending);
    EXPECT_EQ(defaults.selection, SortSelection::AllRecords);

    Section stored;
    stored.numbers = {
        {"SFeld1", 18}, {"SFeld2", 0}, {"SFeld3", 19}, {"Richtg", 5}, {"MarkSort", -1}};
    const SortOptions read = SortOptions::read(stored.reader());
    EXPECT_EQ(read.fields, (std::array<int, 3>{Info, SortOptions::NoField, SortOptions::NoField}));
    EXPECT_EQ(read.direction, SortDirection::Descending);
    EXPECT_EQ(read.selection, SortSelection::MarkedOnly);
    // A key without a field sorts by nothing: its name is no field's.
    EXPECT_EQ(read.fieldNames(), (std::array<std::string, 3>{"Info", "", ""}));
}

TEST(SortOptions, WritesOneBasedPositionsAndZeroForNone) {
    SortOptions options;
    options.fields = {Ort, SortOptions::NoField, Name};
    options.direction = SortDirection::Descending;
    options.selection = SortSelection::MarkedOnly;
    Section section;
    options.write(section.writer());
    EXPECT_EQ(section.written, (std::map<std::string, std::string>{{"SFeld1", "8"},
                                                                   {"SFeld2", "0"},
                                                                   {"SFeld3", "3"},
                                                                   {"Richtg", "1"},
                                                                   {"MarkSort", "1"}}));
    for (const auto& [key, value] : section.written)
        section.numbers[key] = std::stoi(value);
    EXPECT_EQ(SortOptions::read(section.reader()), options);
}

TEST(ReplaceMarkedFields, FillsTheGivenFieldsOfMarkedRecordsOnly) {
    AddressList list;
    fillList(list,
             {makeRecord({{Name, "Abel"}, {Ort, "Bonn"}}, 1),
              makeRecord({{Name, "Brandt"}, {Ort, "Berlin"}}), makeRecord({{Name, "Czerny"}}, 1)});
    std::array<FieldText, FieldCount> values{};
    values[Ort] = "K\xF6ln";
    values[PLZ] = "50667";
    EXPECT_EQ(replaceMarkedFields(list, values), 2);
    EXPECT_EQ(list.at(0).field(Ort), "K\xF6ln");
    EXPECT_EQ(list.at(0).field(PLZ), "50667");
    EXPECT_EQ(list.at(0).field(Name), "Abel"); // empty values leave fields alone
    EXPECT_EQ(list.at(1).field(Ort), "Berlin");
    EXPECT_EQ(list.at(1).field(PLZ), "");
    EXPECT_EQ(list.at(2).field(Ort), "K\xF6ln");
    EXPECT_EQ(list.at(2).field(Name), "Czerny");
    EXPECT_EQ(list.markedCount(), 2);

    // Nothing to write, or nothing marked: nothing changes.
    const AddressRecord before = list.at(0);
    EXPECT_EQ(replaceMarkedFields(list, std::array<FieldText, FieldCount>{}), 2);
    EXPECT_EQ(list.at(0).fields, before.fields);
    list.clearMarks();
    EXPECT_EQ(replaceMarkedFields(list, values), 0);
}

} // namespace

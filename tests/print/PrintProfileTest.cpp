#include "print/PrintProfile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// One profile section in memory.
struct Section {
    std::map<std::string, std::string> values;

    ProfileIntReader ints() {
        return [this](const char* key, int defaultValue) {
            const auto it = values.find(key);
            return it == values.end() ? defaultValue : std::stoi(it->second);
        };
    }
    ProfileStringReader texts() {
        return [this](const char* key, const char* defaultText, int maxChars) {
            const auto it = values.find(key);
            const std::string value = it == values.end() ? defaultText : it->second;
            return value.substr(0, static_cast<std::size_t>(maxChars));
        };
    }
    ProfileWriter writer() {
        return [this](const char* key, const std::string& value) { values[key] = value; };
    }
};

const std::string FontSizeKey = "FontGr\xF6\xDF"
                                "e";

TEST(PrintProfile, NothingStoredGivesTheDialogsDefaults) {
    Section empty;
    const StoredPrintSettings stored = StoredPrintSettings::read(empty.ints(), empty.texts());
    const PrintSettings& s = stored.settings;
    EXPECT_EQ(s.leftMarginMm, 20);
    EXPECT_EQ(s.rightMarginMm, 20);
    EXPECT_EQ(s.topMarginMm, 30);
    EXPECT_EQ(s.bottomMarginMm, 30);
    EXPECT_EQ(s.pageColumns, 1);
    EXPECT_EQ(s.pageNumbers, 1);
    EXPECT_EQ(s.fontName, "Times New Roman");
    EXPECT_EQ(s.fontSize, 13);
    EXPECT_EQ(s.printFieldCount, 0);
    EXPECT_EQ(stored.fieldWidth, 50);
}

TEST(PrintProfile, WritesEveryKeyAndReadsItBack) {
    StoredPrintSettings stored;
    stored.settings.leftMarginMm = 5;
    stored.settings.rightMarginMm = 6;
    stored.settings.topMarginMm = 7;
    stored.settings.bottomMarginMm = 8;
    stored.settings.pageColumns = 3;
    stored.settings.pageNumbers = 0;
    stored.settings.fontName = "Arial";
    stored.settings.fontSize = 9;
    stored.fieldWidth = 25;
    Section section;
    stored.write(section.writer());

    const std::map<std::string, std::string> expected{
        {"LRand", "5"},    {"RRand", "6"},        {"ORand", "7"},      {"URand", "8"},
        {"SpAnz", "3"},    {"FBreite", "25"},     {"SeitenNr", "0"},   {"FontName", "Arial"},
        {FontSizeKey, "9"}};
    EXPECT_EQ(section.values, expected);

    const StoredPrintSettings back = StoredPrintSettings::read(section.ints(), section.texts());
    EXPECT_EQ(back.settings.leftMarginMm, 5);
    EXPECT_EQ(back.settings.bottomMarginMm, 8);
    EXPECT_EQ(back.settings.pageColumns, 3);
    EXPECT_EQ(back.settings.pageNumbers, 0);
    EXPECT_EQ(back.settings.fontName, "Arial");
    EXPECT_EQ(back.settings.fontSize, 9);
    EXPECT_EQ(back.fieldWidth, 25);
}

TEST(PrintProfile, BoxesReadAsUnsignedNumbers) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"20", 20}, {" 7 ", 7}, {"0", 0}, {"", 0}, {"-5", 0}, {"+5", 0},
        {"abc", 0}, {"12a", 0}, {"99999", 32767}, {"99999999999999999999999", 32767},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unsignedBoxValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(PrintProfile, EntriesBecomeNamesAndWidths) {
    PrintSettings s;
    takePrintFields(s, {printFieldEntry("Name", "30"), printFieldEntry("Ort", "70"),
                        printFieldEntry("PLZ", ""), "Telefon,abc", "Bank, 12", "Fax"});
    ASSERT_EQ(s.printFieldCount, 6);
    const char* names[] = {"Name", "Ort", "PLZ", "Telefon", "Bank", "Fax"};
    const int widths[] = {30, 70, 0, 0, 12, 0};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(s.printFieldNames[i], names[i]) << i;
        EXPECT_EQ(s.printFieldWidths[i], widths[i]) << i;
    }
    EXPECT_EQ(printFieldEntry("Name", ""), "Name,");
}

TEST(PrintProfile, NoEntriesPrintAnredeAcrossTheBlock) {
    PrintSettings s;
    takePrintFields(s, {});
    ASSERT_EQ(s.printFieldCount, 1);
    EXPECT_EQ(s.printFieldNames[0], "Anrede");
    EXPECT_EQ(s.printFieldWidths[0], 100);
}

TEST(PrintProfile, NamesAreCutAndEntriesBeyondEighteenLeftOut) {
    std::vector<std::string> entries(20, "Name,5");
    entries[0] = "Ein sehr langer Feldname,10";
    PrintSettings s;
    takePrintFields(s, entries);
    EXPECT_EQ(s.printFieldCount, 18);
    EXPECT_EQ(s.printFieldNames[0], "Ein sehr langer Feld");
    EXPECT_EQ(s.printFieldWidths[0], 10);
}

TEST(PrintProfile, AnEmptyFontNameBecomesArialAt13) {
    PrintSettings s;
    s.fontName = "";
    s.fontSize = 40;
    completeFont(s);
    EXPECT_EQ(s.fontName, "Arial");
    EXPECT_EQ(s.fontSize, 13);
    s.fontName = "Courier New";
    s.fontSize = 9;
    completeFont(s);
    EXPECT_EQ(s.fontName, "Courier New");
    EXPECT_EQ(s.fontSize, 9);
}

} // namespace

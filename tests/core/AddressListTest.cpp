#include "core/AddressList.h"

#include <gtest/gtest.h>

namespace {

struct CommandLineCase {
    std::vector<std::string> arguments;
    std::string fileName;
    FileKind kind;
    bool isDefault;
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, TakesFirstArgumentWholeAndKindFromUpperCasedExtension) {
    const CommandLineCase& c = GetParam();
    AddressList list(c.arguments);
    EXPECT_EQ(list.fileName, c.fileName);
    EXPECT_EQ(list.fileKind, c.kind);
    EXPECT_EQ(isDefaultFileName(list.fileName), c.isDefault);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.markedCount, 0);
    EXPECT_EQ(list.at(0).marked, 0);
    for (const FieldText& f : list.at(0).fields)
        EXPECT_TRUE(f.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    ::testing::Values(
        CommandLineCase{{}, "neu.DBF", FileKind::Dbase, true},
        CommandLineCase{{"neu.dbf"}, "neu.dbf", FileKind::Dbase, true},
        // Names stay as given (case-sensitive file system); the kind comes from the
        // upper-cased extension.
        CommandLineCase{{"adr.dbf"}, "adr.dbf", FileKind::Dbase, false},
        CommandLineCase{{"Kunden.Txt"}, "Kunden.Txt", FileKind::Text, false},
        CommandLineCase{{"liste.rtf"}, "liste.rtf", FileKind::Dbase, false},
        CommandLineCase{{"divavuro"}, "divavuro", FileKind::Dbase, false},
        CommandLineCase{{"/daten.txt/kunden"}, "/daten.txt/kunden", FileKind::Dbase, false},
        CommandLineCase{{"a.db\xe4"}, "a.db\xe4", FileKind::Dbase, false},
        // Only the first argument counts, and blanks inside it are kept.
        CommandLineCase{{"a.txt", "b.dbf"}, "a.txt", FileKind::Text, false},
        CommandLineCase{{"Meine Adressen.txt"}, "Meine Adressen.txt", FileKind::Text, false}));

TEST(CommandLine, KeepsLongPathWhole) {
    const std::string path = "/home/anna/" + std::string(120, 'x') + "/adressen.dbf";
    AddressList list({path});
    EXPECT_EQ(list.fileName, path);
}

TEST(UpperCasedExtension, ChangesOnlyLettersAfterLastDot) {
    EXPECT_EQ(upperCasedExtension("c:\\daten.neu\\kunden"), "c:\\daten.NEU\\KUNDEN");
    EXPECT_EQ(upperCasedExtension("a.db\xe4"), "a.DB\xe4");
    EXPECT_EQ(upperCasedExtension("ohne"), "ohne");
}

TEST(AddressList, ToggleMarkKeepsCountAndCallsHookOnEveryChange) {
    AddressList list;
    list.append(new AddressRecord);
    std::vector<bool> calls;
    list.setMarkCommandsHook([&](bool anyMarked) { calls.push_back(anyMarked); });

    list.toggleMark(1);
    EXPECT_EQ(list.at(1).marked, 1);
    EXPECT_EQ(list.markedCount, 1);
    list.toggleMark(0);
    list.toggleMark(1);
    list.toggleMark(0);
    EXPECT_EQ(list.markedCount, 0);
    EXPECT_EQ(list.at(0).marked, 0);
    EXPECT_EQ(list.at(1).marked, 0);
    EXPECT_EQ(calls, (std::vector<bool>{true, true, true, false}));
}

TEST(AddressList, ToggleMarkUsesLowSixteenBitsOfIndex) {
    AddressList list;
    list.append(new AddressRecord);
    list.toggleMark(0x10001);
    EXPECT_EQ(list.at(1).marked, 1);
}

TEST(AddressList, InsertRemoveAndPutKeepOrderAndOwnership) {
    AddressList list;
    list.at(0).field(Name) = "B";
    auto* a = new AddressRecord;
    a->field(Name) = "A";
    auto* c = new AddressRecord;
    c->field(Name) = "C";
    list.insertAt(0, a);
    list.append(c);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(0).field(Name), "A");
    EXPECT_EQ(list.at(2).field(Name), "C");

    // Reverse the order with putAt, as sorting does.
    AddressRecord* first = &list.at(0);
    AddressRecord* last = &list.at(2);
    list.putAt(0, last);
    list.putAt(2, first);
    EXPECT_EQ(list.at(0).field(Name), "C");
    EXPECT_EQ(list.at(2).field(Name), "A");

    list.removeAt(1);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.at(1).field(Name), "A");
    list.clear();
    EXPECT_EQ(list.count(), 0);
}

TEST(FieldText, CutsAtCapacityAndAtZeroByte) {
    FieldText t(std::string(150, 'x'));
    EXPECT_EQ(t.size(), FieldCapacity);
    t = std::string_view("ab\0cd", 5);
    EXPECT_EQ(t.view(), "ab");
}

} // namespace

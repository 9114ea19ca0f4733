#include "DbfImage.h"
#include "FormatTestSupport.h"

#include "formats/DbfReader.h"
#include "base/MemoryFileStore.h"

#include <gtest/gtest.h>

namespace {

using namespace formats_test;

// A list whose contents a failed load must leave alone.
class DbfLoad : public ::testing::Test {
protected:
    void SetUp() override {
        fillList(list, {{"Herr", "", "Vorher"}, {"Frau", "", "Auch vorher"}});
        list.toggleMark(1);
        before = contentsOf(list);
    }

    bool load(const std::string& bytes, FieldAssigner& assigner = positionalAssigner()) {
        store.put("x.dbf", bytes);
        DbfReader reader("x.dbf", list, reporter, assigner, store);
        const bool loaded = reader.load();
        failed = reader.failed();
        fieldNames = reader.fieldNames();
        return loaded;
    }

    void expectListUnchanged() {
        EXPECT_EQ(contentsOf(list), before);
        EXPECT_EQ(list.markedCount(), 1);
        EXPECT_EQ(list.at(1).marked, 1);
    }

    AddressList list;
    std::vector<Fields> before;
    MemoryFileStore store;
    RecordingReporter reporter;
    bool failed = false;
    std::vector<std::string> fieldNames;
};

TEST_F(DbfLoad, ReadsTablesOfOtherProgramsAsText) {
    DbfImage image;
    image.fields = {{"NAME", 'C', 12}, {"Name", 'C', 10}, {"ZAHL", 'N', 5}, {"LANG", 'C', 200}};
    image.records = {
        {' ', {"M\x81ller", "  links", "   42", std::string(150, 'x')}},
        // A record flagged as deleted loads like any other.
        {'*', {"Gel\x94scht", "", "    7", ""}},
        {0x00, {"", "J\x94rg \xE1", "", ""}},
    };
    ASSERT_TRUE(load(image.bytes()));
    EXPECT_FALSE(failed);
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_EQ(fieldNames, (std::vector<std::string>{"NAME", "Name", "ZAHL", "LANG"}));
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.markedCount(), 0);
    // Positional: Anrede <- NAME, Titel <- Name, Name <- ZAHL, Vorname <- LANG.
    EXPECT_EQ(fieldsOf(list.at(0)),
              padded({"M\xFCller", "  links", "   42", std::string(100, 'x')}));
    EXPECT_EQ(fieldsOf(list.at(1)), padded({"Gel\xF6scht", "", "    7"}));
    EXPECT_EQ(fieldsOf(list.at(2)), padded({"", "J\xF6rg \xDF"}));
    for (int i = 0; i < list.count(); ++i)
        EXPECT_EQ(list.at(i).marked, 0);
}

TEST_F(DbfLoad, NamesCompareExactlyAndTheFirstEqualNameWins) {
    DbfImage image;
    image.fields = {{"NAME"}, {"Name"}, {"Name"}, {"Ort"}};
    image.records = {{' ', {"gross", "erster", "zweiter", "Bonn"}}};
    FieldAssignment assignment;
    assignment.names[Name] = "Name";
    assignment.names[Vorname] = "name";
    assignment.names[Ort] = "Ort";
    FixedAssigner assigner(assignment);
    ASSERT_TRUE(load(image.bytes(), assigner));
    EXPECT_EQ(assigner.shownNames, (std::vector<std::string>{"NAME", "Name", "Name", "Ort"}));
    Fields expected(FieldCount);
    expected[Name] = "erster";
    expected[Ort] = "Bonn";
    EXPECT_EQ(fieldsOf(list.at(0)), expected);
}

TEST_F(DbfLoad, HeaderWithoutRecordsGivesOneEmptyRecord) {
    DbfImage image;
    image.fields = {{"Name"}};
    CancellingAssigner asked;
    // The field assignment is still asked for.
    EXPECT_FALSE(load(image.bytes(), asked));
    EXPECT_EQ(asked.calls, 1);
    ASSERT_TRUE(load(image.bytes()));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(fieldsOf(list.at(0)), Fields(FieldCount));
}

TEST_F(DbfLoad, CancelledAssignmentLeavesListUnchanged) {
    DbfImage image;
    image.fields = {{"Name"}};
    image.records = {{' ', {"Neu"}}};
    CancellingAssigner cancel;
    EXPECT_FALSE(load(image.bytes(), cancel));
    EXPECT_FALSE(failed);
    EXPECT_EQ(cancel.shownNames, std::vector<std::string>{"Name"});
    expectListUnchanged();
}

TEST_F(DbfLoad, MissingFileIsReportedAndListUnchanged) {
    DbfReader reader("fehlt.dbf", list, reporter, positionalAssigner(), store);
    EXPECT_TRUE(reader.failed());
    EXPECT_FALSE(reader.load());
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].text, "konnte Datei nicht \xF6"
                                         "ffnen !");
    EXPECT_EQ(reporter.messages[0].caption, "Laden");
    expectListUnchanged();
}

struct BrokenHeader {
    std::string what;
    std::string bytes;
};

std::vector<BrokenHeader> brokenHeaders() {
    DbfImage oneField;
    oneField.fields = {{"Name"}};
    oneField.records = {{' ', {"Wert"}}};
    const std::string good = oneField.bytes();

    DbfImage shortLength = oneField;
    shortLength.headerLength = 31;
    DbfImage zeroLength = oneField;
    zeroLength.headerLength = 0;
    DbfImage tooManyFields;
    tooManyFields.headerLength = 32 + 256 * 32 + 1;

    return {
        {"empty file", ""},
        {"11 bytes", good.substr(0, 11)},
        {"header length 31", shortLength.bytes()},
        {"header length 0", zeroLength.bytes()},
        {"256 fields", tooManyFields.bytes()},
        {"descriptor cut short", good.substr(0, 32 + 20)},
        {"descriptors missing", good.substr(0, 32)},
    };
}

TEST_F(DbfLoad, UnreadableHeaderFailsSilentlyWithoutAssignment) {
    for (const BrokenHeader& c : brokenHeaders()) {
        SCOPED_TRACE(c.what);
        CancellingAssigner assigner;
        EXPECT_FALSE(load(c.bytes, assigner));
        EXPECT_TRUE(failed);
        EXPECT_EQ(assigner.calls, 0);
        EXPECT_TRUE(reporter.messages.empty());
        expectListUnchanged();
    }
}

TEST_F(DbfLoad, AsManyFieldsAsTheReaderHoldsStillLoad) {
    DbfImage image;
    for (int i = 1; i <= 255; ++i)
        image.fields.push_back({"F" + std::to_string(i), 'C', 1});
    DbfImage::Record record;
    for (int i = 1; i <= 255; ++i)
        record.values.push_back(std::string(1, static_cast<char>('a' + i % 26)));
    image.records = {record};
    ASSERT_TRUE(load(image.bytes()));
    EXPECT_EQ(fieldNames.size(), 255u);
    EXPECT_EQ(list.at(0).field(Anrede), "b");
    EXPECT_EQ(list.at(0).field(Info), "s");
}

struct ShortFileCase {
    std::string what;
    std::int64_t declared;
    int present;       // complete records in the file
    int extraBytes;    // a partial record after them
    int expectedCount; // records loaded
    std::string told;  // the message about a file cut short, "" for none

    friend void PrintTo(const ShortFileCase& c, std::ostream* os) { *os << c.what; }
};

class DbfShortFile : public DbfLoad, public ::testing::WithParamInterface<ShortFileCase> {};

TEST_P(DbfShortFile, LoadsOnlyTheRecordsThatAreThere) {
    const ShortFileCase& c = GetParam();
    DbfImage image;
    image.fields = {{"Name", 'C', 8}, {"Ort", 'C', 8}};
    for (int i = 0; i < c.present; ++i)
        image.records.push_back({' ', {"N" + std::to_string(i + 1), "O" + std::to_string(i + 1)}});
    image.declaredRecords = c.declared;
    image.trailer = std::string(static_cast<std::size_t>(c.extraBytes), 'Z');
    ASSERT_TRUE(load(image.bytes()));
    EXPECT_FALSE(failed);
    const int loaded = std::min(c.expectedCount, c.present);
    ASSERT_EQ(list.count(), std::max(c.expectedCount, 1));
    for (int i = 0; i < loaded; ++i) {
        EXPECT_EQ(list.at(i).field(Anrede), "N" + std::to_string(i + 1));
        EXPECT_EQ(list.at(i).field(Titel), "O" + std::to_string(i + 1));
    }
    if (c.told.empty()) {
        EXPECT_TRUE(reporter.messages.empty());
    } else {
        ASSERT_EQ(reporter.messages.size(), 1u);
        EXPECT_EQ(reporter.messages[0].text,
                  "Datei ist k\xFCrzer als angegeben: " + c.told + " Adressen gelesen !");
        EXPECT_EQ(reporter.messages[0].caption, "Laden");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DbfShortFile,
                         ::testing::Values(ShortFileCase{"as declared, EOF byte", 3, 3, 1, 3, ""},
                                           ShortFileCase{"as declared, no EOF byte", 3, 3, 0, 3, ""},
                                           ShortFileCase{"fewer than declared", 5, 2, 0, 2,
                                                         "nur 2 von 5"},
                                           ShortFileCase{"fewer, last one cut", 5, 2, 10, 2,
                                                         "nur 2 von 5"},
                                           ShortFileCase{"huge declared count", 0xFFFFFFFF, 1, 0,
                                                         1, "nur 1 von 4294967295"},
                                           ShortFileCase{"2^31 declared", 0x80000000, 1, 0, 1,
                                                         "nur 1 von 2147483648"},
                                           ShortFileCase{"more than declared", 2, 4, 0, 2, ""},
                                           ShortFileCase{"declared but none there", 1000, 0, 0, 0,
                                                         "nur 0 von 1000"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(DbfLoad, MoreRecordsThanTheListHoldsAreRefusedWithMessage) {
    auto fileWith = [](int records, std::int64_t declared) {
        DbfImage image;
        image.fields = {{"Name", 'C', 1}};
        image.records.assign(static_cast<std::size_t>(records), {' ', {"x"}});
        image.declaredRecords = declared;
        return image.bytes();
    };
    CancellingAssigner assigner;
    EXPECT_FALSE(load(fileWith(AddressList::MaxRecords + 1, -1), assigner));
    EXPECT_TRUE(failed);
    EXPECT_EQ(assigner.calls, 0);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].text, TooManyRecordsMessage);
    EXPECT_EQ(reporter.messages[0].caption, "Laden");
    EXPECT_NE(reporter.messages[0].text.find(std::to_string(AddressList::MaxRecords)),
              std::string::npos);
    expectListUnchanged();

    // A header that claims more than are there is judged by what is there, and the
    // user learns that the file was cut short.
    reporter.messages.clear();
    ASSERT_TRUE(load(fileWith(AddressList::MaxRecords, AddressList::MaxRecords + 100)));
    EXPECT_EQ(list.count(), AddressList::MaxRecords);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].text,
              shortFileMessage(AddressList::MaxRecords, AddressList::MaxRecords + 100));
}

} // namespace

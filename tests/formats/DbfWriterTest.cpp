#include "FormatTestSupport.h"

#include "formats/DbfLayout.h"
#include "formats/DbfWriter.h"
#include "base/MemoryFileStore.h"

#include <gtest/gtest.h>

namespace {

using namespace formats_test;

unsigned byteAt(const std::string& bytes, std::size_t offset) {
    return static_cast<unsigned char>(bytes.at(offset));
}

std::string written(const AddressList& list, CalendarDate date = {2024, 3, 5}) {
    MemoryFileStore store;
    RecordingReporter reporter;
    DbfWriter writer("adr.dbf", list, reporter, store);
    writer.setDate(date);
    EXPECT_FALSE(writer.failed());
    EXPECT_TRUE(writer.save());
    EXPECT_TRUE(reporter.messages.empty());
    return store.contents("adr.dbf");
}

TEST(DbfWriter, HeaderAndDescriptorsAreLaidOutByteForByte) {
    AddressList list;
    fillList(list, {{"Herr"}, {"Frau"}});
    const std::string bytes = written(list, {2024, 3, 5});

    ASSERT_EQ(bytes.size(), 610u + 765u * 2);
    const std::vector<unsigned> header = {0x03, 124, 3, 5, 2, 0, 0, 0, 0x61, 0x02, 0xFD, 0x02};
    for (std::size_t i = 0; i < header.size(); ++i)
        EXPECT_EQ(byteAt(bytes, i), header[i]) << "header byte " << i;
    for (std::size_t i = header.size(); i < 32; ++i)
        EXPECT_EQ(byteAt(bytes, i), 0u) << "header byte " << i;

    for (int j = 0; j < FieldCount; ++j) {
        const std::string d = bytes.substr(32 + 32 * j, 32);
        std::string name(FieldNames[j]);
        name.resize(11, '\0');
        EXPECT_EQ(d.substr(0, 11), name) << FieldNames[j];
        EXPECT_EQ(d[11], 'C') << FieldNames[j];
        EXPECT_EQ(d.substr(12, 4), std::string(4, '\0')) << FieldNames[j];
        EXPECT_EQ(byteAt(d, 16), unsigned(FieldLengths[j])) << FieldNames[j];
        EXPECT_EQ(d.substr(17), std::string(15, '\0')) << FieldNames[j];
    }
    EXPECT_EQ(byteAt(bytes, 608), 0x0Du);
    EXPECT_EQ(byteAt(bytes, 609), 0x00u);
}

TEST(DbfWriter, YearByteCountsFrom1900) {
    AddressList list;
    const std::string bytes = written(list, {1999, 12, 31});
    EXPECT_EQ(byteAt(bytes, 1), 99u);
    EXPECT_EQ(byteAt(bytes, 2), 12u);
    EXPECT_EQ(byteAt(bytes, 3), 31u);
}

TEST(DbfWriter, EveryRecordIsFlaggedWithZeroAndFileEndsWithZeroByte) {
    for (int n : {0, 1, 3}) {
        AddressList list;
        list.clear();
        for (int i = 0; i < n; ++i)
            list.append(AddressRecord{});
        // A marked record is written like any other.
        if (n > 0)
            list.toggleMark(0);
        const std::string bytes = written(list);
        ASSERT_EQ(bytes.size(), 610u + 765u * n) << n << " records";
        EXPECT_EQ(byteAt(bytes, 4), unsigned(n));
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(byteAt(bytes, 609 + (k - 1) * 765), 0u) << "flag of record " << k;
            EXPECT_EQ(bytes.substr(610 + (k - 1) * 765, 764), std::string(764, ' '));
        }
        EXPECT_EQ(byteAt(bytes, bytes.size() - 1), 0u);
    }
}

// Where each field's value starts in a record's 764 bytes.
std::size_t fieldOffset(Field f) {
    std::size_t offset = 0;
    for (int j = 0; j < f; ++j)
        offset += static_cast<std::size_t>(FieldLengths[j]);
    return offset;
}

struct ValueCase {
    Field field;
    std::string value;
    std::string expected; // before padding with spaces to the field's width
};

TEST(DbfWriter, ValuesAreCutPaddedAndConvertedToDosCharacters) {
    const std::vector<ValueCase> cases = {
        {Anrede, "Herr", "Herr"},
        {Titel, "", ""},
        {Name, "M\xFCller", "M\x81ller"},
        {Vorname, "  J\xF6rg  ", "  J\x94rg  "},
        {Firma, "\xC4\xD6\xDC\xE4\xF6\xFC\xDF\xE9", "\x8E\x99\x9A\x84\x94\x81\xE1\x82"},
        {PLZ, "1234567", "12345"},
        {Telefon, "0123-4567890", "0123-456"},
        {Bank, std::string(60, 'b'), std::string(60, 'b')},
        {EMail, std::string(100, 'm'), std::string(100, 'm')},
    };
    AddressList list;
    list.clear();
    auto record = std::make_unique<AddressRecord>();
    for (const ValueCase& c : cases)
        record->fields[c.field] = c.value;
    list.append(std::move(record));

    const std::string bytes = written(list);
    ASSERT_EQ(bytes.size(), 610u + 765u);
    const std::string values = bytes.substr(610, 764);
    for (const ValueCase& c : cases) {
        std::string expected = c.expected;
        expected.resize(static_cast<std::size_t>(FieldLengths[c.field]), ' ');
        EXPECT_EQ(values.substr(fieldOffset(c.field), expected.size()), expected)
            << FieldNames[c.field];
    }
    // The records keep their own text.
    EXPECT_EQ(list.at(0).field(Telefon), "0123-4567890");
    EXPECT_EQ(list.at(0).field(Name), "M\xFCller");
}

} // namespace

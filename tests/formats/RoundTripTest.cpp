#include "FormatTestSupport.h"

#include "formats/AddressFiles.h"
#include "base/MemoryFileStore.h"

#include <gtest/gtest.h>

namespace {

using namespace formats_test;

// What a dBase file gives back of a value: cut to the field's width, without
// trailing spaces.
Fields asDbaseKeepsThem(Fields fields) {
    for (int j = 0; j < FieldCount; ++j) {
        std::string& v = fields[j];
        v.resize(std::min(v.size(), static_cast<std::size_t>(FieldLengths[j])));
        v.erase(v.find_last_not_of(' ') + 1);
    }
    return fields;
}

class RoundTrip : public ::testing::TestWithParam<FileKind> {
protected:
    std::vector<Fields> saveAndLoad(const std::vector<Fields>& records) {
        AddressList source;
        source.clear();
        for (const Fields& f : records) {
            auto record = std::make_unique<AddressRecord>();
            for (int j = 0; j < FieldCount; ++j)
                record->fields[j] = f[j];
            source.append(std::move(record));
        }
        const std::string name = GetParam() == FileKind::Dbase ? "a.dbf" : "a.txt";
        auto writer = makeWriter(GetParam(), name, source, reporter, store);
        EXPECT_TRUE(writer->save());
        AddressList target;
        auto reader = makeReader(GetParam(), name, target, reporter, positionalAssigner(), store);
        EXPECT_TRUE(reader->load());
        EXPECT_TRUE(reporter.messages.empty());
        return contentsOf(target);
    }

    MemoryFileStore store;
    RecordingReporter reporter;
};

TEST_P(RoundTrip, WrittenFileLoadsBackWithUmlauts) {
    std::vector<Fields> records = {fullRecord(1), Fields(FieldCount), fullRecord(2)};
    // Values a dBase file cannot keep whole: too long, trailing spaces.
    records[1][Telefon] = "0123-4567890";
    records[1][Name] = "  Leerzeichen  ";
    std::vector<Fields> expected = records;
    if (GetParam() == FileKind::Dbase) {
        for (Fields& f : expected)
            f = asDbaseKeepsThem(f);
        EXPECT_EQ(expected[1][Telefon], "0123-456");
        EXPECT_EQ(expected[1][Name], "  Leerzeichen");
    }
    EXPECT_EQ(saveAndLoad(records), expected);
}

TEST_P(RoundTrip, SeparatorsQuotesAndLineBreaksComeBack) {
    Fields f(FieldCount);
    f[Anrede] = "a;b";
    f[Titel] = "\"";
    f[Name] = "Gasthof \"Zur Post\"; Inh.";
    f[Firma] = "\"Anfang";
    f[Strasse] = "Zeile 1\r\nZeile 2";
    f[Ort] = "nur\nLF";
    f[Bemerkung] = ";;;\"\"\r\n";
    std::vector<Fields> expected = {f};
    if (GetParam() == FileKind::Dbase)
        expected[0] = asDbaseKeepsThem(f);
    EXPECT_EQ(saveAndLoad({f, Fields(FieldCount)}),
              (std::vector<Fields>{expected[0], Fields(FieldCount)}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoundTrip, ::testing::Values(FileKind::Dbase, FileKind::Text),
                         [](const auto& info) {
                             return info.param == FileKind::Dbase ? "Dbase" : "Text";
                         });

TEST(AddressFiles, EveryKindHasItsReaderAndWriter) {
    MemoryFileStore store;
    store.put("a", "");
    RecordingReporter reporter;
    AddressList list;
    EXPECT_NE(makeReader(FileKind::Dbase, "a", list, reporter, positionalAssigner(), store),
              nullptr);
    EXPECT_NE(makeReader(FileKind::Text, "a", list, reporter, positionalAssigner(), store),
              nullptr);
    EXPECT_EQ(makeReader(FileKind::Rtf, "a", list, reporter, positionalAssigner(), store), nullptr);
    for (FileKind kind : {FileKind::Dbase, FileKind::Text, FileKind::Rtf})
        EXPECT_NE(makeWriter(kind, "b", list, reporter, store), nullptr);
    EXPECT_TRUE(reporter.messages.empty());
}

} // namespace

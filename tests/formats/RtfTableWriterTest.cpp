#include "FormatTestSupport.h"

#include "base/MemoryFileStore.h"
#include "formats/RtfTableWriter.h"

#include <gtest/gtest.h>

namespace {

using namespace formats_test;

std::string writtenRtf(const AddressList& list) {
    MemoryFileStore store;
    RecordingReporter reporter;
    RtfTableWriter writer("adr.rtf", list, reporter, store);
    EXPECT_TRUE(writer.save());
    EXPECT_TRUE(reporter.messages.empty());
    return store.contents("adr.rtf");
}

// The lines of a text split at CR LF; the last piece is what follows the last one.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

const std::string HeaderRow = "Anrede\\cell Titel\\cell Name\\cell Vorname\\cell Firma\\cell "
                              "Strasse\\cell PLZ\\cell Ort\\cell Land\\cell Vorwahl\\cell "
                              "Telefon\\cell Fax\\cell Bank\\cell BLZ\\cell KontoNr\\cell "
                              "EMail\\cell Bemerkung\\cell Info\\cell \\b0\\row";

TEST(RtfTableWriter, OneRecordGivesFiveLinesWithEscapedBackslashAndBraces) {
    AddressList list;
    fillList(list, {{"Herr", "", "M\xFCller", "{Hans}", "", "", "", "", "", "", "", "", "", "", "",
                     "", std::string(100, 'r'), "c:\\daten\\m\xFCller.txt"}});
    const std::vector<std::string> lines = linesOf(writtenRtf(list));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "{\\rtf1\\ansi{\\fonttbl\\f0\\froman Times New Roman;}\\f0\\fs20");
    EXPECT_EQ(lines[1], "\\cellx500\\cellx1000\\cellx1500\\cellx2000\\cellx2500\\cellx3000"
                        "\\cellx3500\\cellx4000\\cellx4500\\cellx5000\\cellx5500\\cellx6000"
                        "\\cellx6500\\cellx7000\\cellx7500\\cellx8000\\cellx8500\\cellx9000"
                        "\\intbl\\b ");
    EXPECT_EQ(lines[2], HeaderRow);
    EXPECT_EQ(lines[3], "\\intbl Herr\\cell \\cell M\xFCller\\cell \\{Hans\\}\\cell "
                        "\\cell \\cell \\cell \\cell \\cell \\cell \\cell \\cell \\cell \\cell "
                        "\\cell \\cell " +
                            std::string(100, 'r') +
                            "\\cell c:\\\\daten\\\\m\xFCller.txt\\cell \\row");
    EXPECT_EQ(lines[4], "\\pard}");
}

TEST(RtfTableWriter, EmptyRecordsGiveEmptyCellsAndOnlyTheLastRowCloses) {
    AddressList list;
    fillList(list, {{}, {}});
    std::string emptyRow = "\\intbl ";
    for (int i = 0; i < FieldCount; ++i)
        emptyRow += "\\cell ";
    emptyRow += "\\row";
    const std::vector<std::string> lines = linesOf(writtenRtf(list));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], emptyRow);
    EXPECT_EQ(lines[4], emptyRow);
    EXPECT_EQ(lines[5], "\\pard}");
}

TEST(RtfTableWriter, ListWithoutRecordsStillClosesTheDocument) {
    AddressList list;
    list.clear();
    const std::vector<std::string> lines = linesOf(writtenRtf(list));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], HeaderRow);
    EXPECT_EQ(lines[3], "\\pard}");
}

} // namespace

#include "formats/RtfTableWriter.h"

namespace {

// Each column 500 twips wide.
constexpr int CellWidth = 500;

} // namespace

RtfTableWriter::RtfTableWriter(const std::string& fileName, const AddressList& list,
                               FileReporter& reporter, FileStore& store)
    : AddressFileWriter(fileName, list, reporter, store) {}

void RtfTableWriter::writeHeader() {
    text_ = "{\\rtf1\\ansi{\\fonttbl\\f0\\froman Times New Roman;}\\f0\\fs20\r\n";
    // The cell boundaries hold for every row that follows.
    for (int i = 1; i <= FieldCount; ++i)
        text_ += "\\cellx" + std::to_string(i * CellWidth);
    text_ += "\\intbl\\b \r\n";
    for (std::string_view name : FieldNames) {
        text_ += name;
        text_ += "\\cell ";
    }
    text_ += "\\b0\\row\r\n";
    write(text_);
}

void RtfTableWriter::writeRecord(int) {
    text_ = "\\intbl ";
    for (const FieldText& value : fieldValues_) {
        // Backslashes and braces would be read as control words and groups.
        for (char c : value.view()) {
            if (c == '\\' || c == '{' || c == '}')
                text_ += '\\';
            text_ += c;
        }
        text_ += "\\cell ";
    }
    text_ += "\\row\r\n";
    write(text_);
}

void RtfTableWriter::writeEnd() {
    // After the last row; also closes the document of a list without records.
    write("\\pard}");
}

#include "formats/RtfTableWriter.h"

namespace {

// Each column 500 twips wide.
constexpr int CellWidth = 500;

} // namespace

RtfTableWriter::RtfTableWriter(const std::string& fileName, const AddressList& list,
                               FileReporter& reporter, FileStore& store)
    : AddressFileWriter(fileName, list, reporter, store) {}

void RtfTableWriter::writeHeader() {
    write("{\\rtf1\\ansi{\\fonttbl\\f0\\froman Times New Roman;}\\f0\\fs20\r\n");
    // The cell boundaries hold for every row that follows.
    for (int i = 1; i <= FieldCount; ++i) {
        write("\\cellx");
        write(std::to_string(i * CellWidth));
    }
    write("\\intbl\\b \r\n");
    for (std::string_view name : FieldNames) {
        write(name);
        write("\\cell ");
    }
    write("\\b0\\row\r\n");
}

void RtfTableWriter::writeRecord(const RecordFields& fields) {
    write("\\intbl ");
    for (FieldView value : fields) {
        // Backslashes and braces would be read as control words and groups.
        for (char c : value.view()) {
            if (c == '\\' || c == '{' || c == '}')
                write('\\');
            write(c);
        }
        write("\\cell ");
    }
    write("\\row\r\n");
}

void RtfTableWriter::writeEnd() {
    // After the last row; also closes the document of a list without records.
    write("\\pard}");
}

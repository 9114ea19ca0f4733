#include "formats/TextFileWriter.h"

#include "formats/TextFileSyntax.h"

TextFileWriter::TextFileWriter(const std::string& fileName, const AddressList& list,
                               FileReporter& reporter, FileStore& store)
    : AddressFileWriter(fileName, list, reporter, store) {}

void TextFileWriter::writeHeader() {
    line_.clear();
    for (int j = 0; j < FieldCount; ++j) {
        if (j > 0)
            line_ += textfile::Separator;
        line_ += FieldNames[j];
    }
    line_ += textfile::LineEnd;
    write(line_);
}

void TextFileWriter::writeRecord(int) {
    line_.clear();
    for (int j = 0; j < FieldCount; ++j) {
        if (j > 0)
            line_ += textfile::Separator;
        const std::string_view value = fieldValues_[j].view();
        if (!textfile::needsQuotes(value)) {
            line_ += value;
            continue;
        }
        line_ += textfile::Quote;
        for (char c : value) {
            if (c == textfile::Quote)
                line_ += textfile::Quote;
            line_ += c;
        }
        line_ += textfile::Quote;
    }
    line_ += textfile::LineEnd;
    write(line_);
}

#include "formats/TextFileWriter.h"

#include "formats/TextFileSyntax.h"

#include <algorithm>
#include <cstring>

TextFileWriter::TextFileWriter(const std::string& fileName, const AddressList& list,
                               FileReporter& reporter, FileStore& store)
    : AddressFileWriter(fileName, list, reporter, store) {}

void TextFileWriter::writeHeader() {
    for (int j = 0; j < FieldCount; ++j) {
        if (j > 0)
            write(textfile::Separator);
        write(FieldNames[j]);
    }
    write(textfile::LineEnd);
}

void TextFileWriter::writeRecord(const RecordFields& fields) {
    using namespace textfile;
    // A field in quotes with every character a doubled quote, and its separator.
    constexpr std::size_t MostPerField = 1 + 2 + 2 * FieldCapacity;
    constexpr std::size_t MostPerLine = FieldCount * MostPerField + LineEnd.size();
    char* const line = room(MostPerLine);
    char* out = line;
    // One look at the whole record tells whether any value needs quotes at all.
    const bool plain = !needsQuotes(fields.joinedTexts());
    bool first = true;
    for (FieldView field : fields) {
        if (!first)
            *out++ = Separator;
        first = false;
        const std::string_view value = field.view();
        if (plain || !needsQuotes(value)) {
            bytescan::copyShort(out, value.data(), value.size());
            out += value.size();
            continue;
        }
        *out++ = Quote;
        for (char c : value) {
            if (c == Quote)
                *out++ = Quote;
            *out++ = c;
        }
        *out++ = Quote;
    }
    out = std::copy(LineEnd.begin(), LineEnd.end(), out);
    giveBack(MostPerLine - static_cast<std::size_t>(out - line));
}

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
    // The record's texts stand joined by separators already: where no value needs
    // quotes and none holds a separator, they are the line as it is.
    const std::string_view joined = fields.joinedTexts();
    static_assert(RecordFields::TextGap == Separator);
    if (!bytescan::containsAnyOf(joined.data(), joined.size(), Quote, CarriageReturn, LineFeed,
                                 Quote) &&
        bytescan::countEqual(joined.data(), joined.size(), Separator) == FieldCount - 1) {
        char* out = room(joined.size() + LineEnd.size());
        std::memcpy(out, joined.data(), joined.size());
        std::copy(LineEnd.begin(), LineEnd.end(), out + joined.size());
        return;
    }

    char* const line = room(MostPerLine);
    char* out = line;
    bool first = true;
    for (FieldView field : fields) {
        if (!first)
            *out++ = Separator;
        first = false;
        const std::string_view value = field.view();
        if (!needsQuotes(value)) {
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

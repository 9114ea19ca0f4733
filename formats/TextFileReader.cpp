#include "formats/TextFileReader.h"

#include "formats/TextFileSyntax.h"

TextFileReader::TextFileReader(const std::string& fileName, AddressList& list,
                               FileReporter& reporter, FieldAssigner& assigner, FileStore& store)
    : AddressFileReader(fileName, list, reporter, assigner, store) {}

void TextFileReader::readHeader() {
    input_.emplace(file());

    // Count the lines first: a file with no record line loads nothing, and one with
    // more records than the list holds is refused before anything is asked.
    std::int64_t lines = 0;
    while (readLine(lineValues_))
        ++lines;
    recordCount_ = lines - 1;
    if (recordCount_ < 1 || !input_->rewind()) {
        markFailed();
        return;
    }

    readLine(lineValues_);
    for (const std::string& name : lineValues_) {
        if (fieldNames_.size() == MaxFields)
            break; // further fields are dropped, as values past the last field are
        fieldNames_.push_back(name.substr(0, FieldAssignment::NameCapacity));
    }
    fieldValues_.assign(fieldNames_.size(), std::string());
}

bool TextFileReader::readRecord() {
    if (!readLine(lineValues_))
        return false;
    // Values past the last field are dropped; fields past the last value stay empty.
    for (std::size_t i = 0; i < fieldValues_.size(); ++i) {
        if (i < lineValues_.size())
            fieldValues_[i].swap(lineValues_[i]);
        else
            fieldValues_[i].clear();
    }
    return true;
}

bool TextFileReader::readLine(std::vector<std::string>& values) {
    using namespace textfile;
    ByteReader& in = *input_;
    int c = in.get();
    if (c == ByteReader::End)
        return false;

    // A value keeps what a value buffer holds, and a line as many values as a file
    // may have fields; the rest is read and dropped, so a line of a gigabyte costs
    // no more memory than a short one.
    const auto keep = [](std::string& value, int c) {
        if (value.size() < MaxValueLength)
            value += static_cast<char>(c);
    };

    // The value strings are reused from line to line, keeping their room.
    std::size_t count = 0;
    for (;;) {
        if (count == values.size() && count < MaxFields)
            values.emplace_back();
        std::string& value = count < MaxFields ? values[count++] : dropped_;
        value.clear();
        if (c == Quote) {
            // A quoted value runs to the quote that is not doubled.
            for (c = in.get(); c != ByteReader::End; c = in.get()) {
                if (c == Quote) {
                    if (in.peek() != Quote)
                        break;
                    in.get();
                }
                keep(value, c);
            }
            if (c == Quote)
                c = in.get();
        }
        // Unquoted text, also whatever follows a closing quote up to the separator.
        while (c != ByteReader::End && c != Separator && c != CarriageReturn && c != LineFeed) {
            keep(value, c);
            c = in.get();
        }
        if (c != Separator)
            break;
        c = in.get();
    }
    values.resize(count);
    // CR LF ends a line; so do CR or LF alone, which takes nothing from the next line.
    if (c == CarriageReturn && in.peek() == LineFeed)
        in.get();
    return true;
}

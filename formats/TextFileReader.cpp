#include "formats/TextFileReader.h"

#include "formats/TextFileSyntax.h"

#include <algorithm>

TextFileReader::TextFileReader(const std::string& fileName, AddressList& list,
                               FileReporter& reporter, FieldAssigner& assigner, FileStore& store)
    : AddressFileReader(fileName, list, reporter, assigner, store) {}

void TextFileReader::readHeader() {
    input_.emplace(file());

    // Count the lines first: a file with no record line loads nothing, and one with
    // more records than the list holds is refused before anything is asked.
    std::int64_t lines = 0;
    while (readLine<Values::Skip>(line_))
        ++lines;
    recordCount_ = lines - 1;
    if (recordCount_ < 1 || !input_->rewind()) {
        markFailed();
        return;
    }

    readLine<Values::Keep>(line_);
    for (std::size_t k = 0; k < line_.count; ++k) {
        if (fieldNames_.size() == MaxFields)
            break; // further fields are dropped, as values past the last field are
        fieldNames_.emplace_back(line_.values[k].substr(0, FieldAssignment::NameCapacity));
    }
    fieldValues_.assign(fieldNames_.size(), std::string_view());
}

bool TextFileReader::readRecord() {
    if (!readLine<Values::Keep>(line_))
        return false;
    // Values past the last field are dropped; fields past the last value stay empty.
    const std::size_t given = std::min(line_.count, fieldValues_.size());
    std::copy_n(line_.values.begin(), given, fieldValues_.begin());
    std::fill(fieldValues_.begin() + static_cast<std::ptrdiff_t>(given), fieldValues_.end(),
              std::string_view());
    return true;
}

template <TextFileReader::Values values> bool TextFileReader::readLine(Line& line) {
    constexpr bool keep = values == Values::Keep;
    using namespace textfile;
    ByteReader& in = *input_;
    if (in.peek() == ByteReader::End)
        return false;
    if (readPlainLine<values>(line))
        return true;

    line.bytes.clear();
    line.ends.clear();
    // A value keeps what a value buffer holds, and a line as many values as a file may
    // have fields; the rest is read and dropped, so a line of a gigabyte costs no more
    // memory than a short one.
    std::size_t valueStart = 0;
    const auto append = [&](std::string_view part) {
        if (!keep || line.ends.size() > static_cast<std::size_t>(MaxFields))
            return;
        const std::size_t held = line.bytes.size() - valueStart;
        if (held < MaxValueLength)
            line.bytes.append(part.substr(0, MaxValueLength - held));
    };
    for (;;) {
        valueStart = line.bytes.size();
        if (in.peek() == Quote) {
            // A quoted value runs to the quote that is not doubled.
            in.take(1);
            for (std::string_view run = in.ahead(); !run.empty(); run = in.ahead()) {
                const std::size_t quote = run.find(Quote);
                append(run.substr(0, quote));
                if (quote == std::string_view::npos) {
                    in.take(run.size());
                    continue;
                }
                in.take(quote + 1);
                if (in.peek() != Quote)
                    break;
                append(std::string_view(&Quote, 1));
                in.take(1);
            }
        }
        // Unquoted text, also whatever follows a closing quote, up to the separator or
        // the end of the line.
        int stop = ByteReader::End;
        for (std::string_view run = in.ahead(); !run.empty(); run = in.ahead()) {
            const std::size_t end = endOfUnquoted(run);
            append(run.substr(0, end));
            if (end < run.size()) {
                stop = static_cast<unsigned char>(run[end]);
                in.take(end + 1);
                break;
            }
            in.take(run.size());
        }
        if (keep && line.ends.size() <= static_cast<std::size_t>(MaxFields))
            line.ends.push_back(static_cast<std::uint32_t>(line.bytes.size()));
        if (stop == Separator)
            continue;
        // CR LF ends a line; so do CR or LF alone, which takes nothing from the next line.
        if (stop == CarriageReturn && in.peek() == LineFeed)
            in.take(1);
        if (keep) {
            line.clear();
            std::uint32_t begin = 0;
            for (std::uint32_t end : line.ends) {
                line.add(std::string_view(line.bytes).substr(begin, end - begin));
                begin = end;
            }
        }
        return true;
    }
}

template <TextFileReader::Values values> bool TextFileReader::readPlainLine(Line& line) {
    using namespace textfile;
    ByteReader& in = *input_;
    const std::string_view run = in.ahead();
    std::size_t end = 0;
    if (values == Values::Keep) {
        line.clear();
        std::size_t begin = 0;
        end =
            bytescan::forEachBefore(run.data(), run.size(), Separator, CarriageReturn, LineFeed,
                                    Quote, [&](std::size_t at) {
                                        line.add(std::string_view(run.data() + begin, at - begin));
                                        begin = at + 1;
                                    });
        line.add(std::string_view(run.data() + begin, end - begin));
    } else {
        end = bytescan::findFirstOf(run.data(), run.size(), CarriageReturn, LineFeed, Quote);
    }
    // The byte after the line's end must be read already: looking at it must not
    // read on into the buffer the values lie in.
    if (end + 1 >= run.size() || run[end] == Quote)
        return false;
    in.take(end + 1);
    if (run[end] == CarriageReturn && run[end + 1] == LineFeed)
        in.take(1);
    return true;
}

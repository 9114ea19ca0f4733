#pragma once

#include "formats/AddressFileReader.h"
#include "formats/ByteReader.h"

#include <array>
#include <cstdint>
#include <optional>

// Loads a text data file: the first line names the fields, each further line is one
// record. Values are taken as they stand (no trimming, no character set change);
// quoted values may hold separators, quotes and line breaks.
class TextFileReader : public AddressFileReader {
public:
    // The longest value kept of a line that must be copied; no field takes more.
    static constexpr std::size_t MaxValueLength = 255;

    TextFileReader(const std::string& fileName, AddressList& list, FileReporter& reporter,
                   FieldAssigner& assigner = positionalAssigner(), FileStore& store = diskFiles());

protected:
    void readHeader() override;
    bool readRecord() override;

private:
    // The values of one line. They are views into the reader's buffer when the line
    // lies whole in it and holds no quote; otherwise its bytes are copied, quotes
    // resolved. Kept from line to line, so its room is allocated once.
    struct Line {
        // No file has more fields than these, so values past them are never looked at.
        std::array<std::string_view, MaxFields + 1> values;
        std::size_t count = 0;
        std::string bytes;
        std::vector<std::uint32_t> ends;

        void clear() { count = 0; }
        void add(std::string_view value) {
            if (count < values.size())
                values[count++] = value;
        }
    };

    // Reads the next line, keeping its values or only passing over them (to count the
    // lines); false at the end of the file.
    enum class Values { Keep, Skip };
    template <Values values> bool readLine(Line& line);
    // The common line, whole in the buffer and without quotes; false for any other.
    template <Values values> bool readPlainLine(Line& line);

    std::optional<ByteReader> input_;
    Line line_;
};

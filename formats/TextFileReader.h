#pragma once

#include "formats/AddressFileReader.h"
#include "formats/ByteReader.h"

#include <cstdint>
#include <optional>

// Loads a text data file: the first line names the fields, each further line is one
// record. Values are taken as they stand (no trimming, no character set change);
// quoted values may hold separators, quotes and line breaks.
class TextFileReader : public AddressFileReader {
public:
    TextFileReader(const std::string& fileName, AddressList& list, FileReporter& reporter,
                   FieldAssigner& assigner = positionalAssigner(), FileStore& store = diskFiles());

protected:
    void readHeader() override;
    bool readRecord() override;

private:
    // The values of one line: their bytes back to back, quotes resolved, and where
    // each ends. Kept from line to line, so its room is allocated once.
    struct Line {
        std::string bytes;
        std::vector<std::uint32_t> ends;

        std::size_t count() const { return ends.size(); }
        std::string_view value(std::size_t k) const {
            const std::size_t begin = k == 0 ? 0 : ends[k - 1];
            return std::string_view(bytes).substr(begin, ends[k] - begin);
        }
    };

    // Reads the next line, keeping its values or only passing over them (to count the
    // lines); false at the end of the file.
    enum class Values { Keep, Skip };
    template <Values values> bool readLine(Line& line);

    std::optional<ByteReader> input_;
    Line line_;
};

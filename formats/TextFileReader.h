#pragma once

#include "formats/AddressFileReader.h"
#include "formats/ByteReader.h"

#include <optional>

// Loads a text data file: the first line names the fields, each further line is one
// record. Values are taken as they stand (no trimming, no character set change);
// quoted values may hold separators, quotes and line breaks.
class TextFileReader : public AddressFileReader {
public:
    // The longest value kept, as the reader's value buffers hold; no field takes more.
    static constexpr std::size_t MaxValueLength = 255;

    TextFileReader(const std::string& fileName, AddressList& list, FileReporter& reporter,
                   FieldAssigner& assigner = positionalAssigner(), FileStore& store = diskFiles());

protected:
    void readHeader() override;
    bool readRecord() override;

private:
    // Reads the values of the next line; false at the end of the file.
    bool readLine(std::vector<std::string>& values);

    std::optional<ByteReader> input_;
    std::vector<std::string> lineValues_;
    std::string dropped_; // where values past the last field a file may have go
};

#pragma once

#include "formats/AddressFileReader.h"

#include <array>

// Loads a dBase table. Every field, whatever its type, is read as text of its
// width; values lose trailing spaces and come from the DOS character set.
class DbfReader : public AddressFileReader {
public:
    DbfReader(const std::string& fileName, AddressList& list, FileReporter& reporter,
              FieldAssigner& assigner = positionalAssigner(), FileStore& store = diskFiles());

protected:
    void readHeader() override;
    bool readRecord() override;

private:
    // Records are read many at a time into this buffer, and their values converted
    // where they lie.
    static constexpr std::size_t ReadAhead = 64 * 1024;

    std::vector<std::uint8_t> fieldWidths_;
    std::array<unsigned char, 12> headerPrefix_{};
    std::size_t recordLength_ = 0;
    std::int64_t recordsLeft_ = 0; // not yet read from the file
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
};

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
    std::vector<std::uint8_t> fieldWidths_;
    std::array<unsigned char, 12> headerPrefix_{};
    std::string recordBuffer_;
};

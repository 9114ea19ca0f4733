#pragma once

#include "formats/AddressFileWriter.h"

// Saves the list as a text data file for mail merge: the field names, then one line
// per record, in the Windows character set.
class TextFileWriter : public AddressFileWriter {
public:
    TextFileWriter(const std::string& fileName, const AddressList& list, FileReporter& reporter,
                   FileStore& store = diskFiles());

protected:
    void writeHeader() override;
    void writeRecord(const RecordFields& fields) override;
};

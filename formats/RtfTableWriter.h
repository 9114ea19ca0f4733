#pragma once

#include "formats/AddressFileWriter.h"

// Exports the list as an RTF document holding one table: a bold row of the 18 field
// names, then one row per record. Written only; nothing reads it back.
class RtfTableWriter : public AddressFileWriter {
public:
    RtfTableWriter(const std::string& fileName, const AddressList& list, FileReporter& reporter,
                   FileStore& store = diskFiles());

protected:
    void writeHeader() override;
    void writeRecord(const RecordFields& fields) override;
    void writeEnd() override;
};

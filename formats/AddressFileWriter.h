#pragma once

#include "core/AddressList.h"
#include "formats/FileReporter.h"
#include "base/FileStore.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

// The base of the savers: one object serves one save. Construction creates the new
// file (and reports when it cannot); save() writes the header and every record of
// the list in list order, marked or not, and puts the file in place only when all
// of it was written.
class AddressFileWriter {
public:
    virtual ~AddressFileWriter() = default;

    AddressFileWriter(const AddressFileWriter&) = delete;
    AddressFileWriter& operator=(const AddressFileWriter&) = delete;

    // True when the file could not be created, or a save could not write it whole.
    bool failed() const { return failed_; }

    // True when the file is completely written and in place. On failure it reports,
    // and the file of that name stays as it was before.
    bool save();

protected:
    AddressFileWriter(const std::string& fileName, const AddressList& list, FileReporter& reporter,
                      FileStore& store);

    virtual void writeHeader() = 0;
    // Writes fieldValues_ as the record at this 1-based position in the list.
    virtual void writeRecord(int index) = 0;
    // Whatever closes the file after its last record.
    virtual void writeEnd() {}

    void write(std::string_view bytes);
    const AddressList& list() const { return list_; }

    // Copies of the fields of the record being written.
    std::array<FieldText, FieldCount> fieldValues_{};

private:
    std::unique_ptr<ByteSink> file_;
    const AddressList& list_;
    FileReporter& reporter_;
    bool failed_ = false;
};

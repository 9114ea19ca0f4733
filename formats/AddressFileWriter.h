#pragma once

#include "base/FileStore.h"
#include "core/AddressList.h"
#include "formats/FileReporter.h"

#include <cstring>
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
    // Writes the record's texts; the record itself is never changed.
    virtual void writeRecord(const RecordFields& fields) = 0;
    // Whatever closes the file after its last record.
    virtual void writeEnd() {}

    // Everything goes through one buffer, to the file in large pieces.
    void write(std::string_view bytes) {
        std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
    }
    void write(char c) { *room(1) = c; }
    // Room for n bytes at the end of the buffer, for the writer to fill all of them.
    char* room(std::size_t n) {
        if (used_ + n > capacity_)
            flush(n);
        char* at = buffer_.get() + used_;
        used_ += n;
        return at;
    }
    // Gives the last n bytes of the latest room() back, for a writer that asked for
    // the most it might need.
    void giveBack(std::size_t n) { used_ -= n; }
    const AddressList& list() const { return list_; }

private:
    static constexpr std::size_t BufferSize = 64 * 1024;

    // Writes out what the buffer holds and makes room for at least n more bytes.
    void flush(std::size_t n = 0);

    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
    std::unique_ptr<ByteSink> file_;
    const AddressList& list_;
    FileReporter& reporter_;
    bool failed_ = false;
};

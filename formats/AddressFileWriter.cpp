#include "formats/AddressFileWriter.h"

AddressFileWriter::AddressFileWriter(const std::string& fileName, const AddressList& list,
                                     FileReporter& reporter, FileStore& store)
    : file_(store.createForWriting(fileName)), list_(list), reporter_(reporter) {
    if (!file_) {
        failed_ = true;
        // The same message and caption as for a file that cannot be read.
        reporter_.report(CannotOpenMessage, LoadCaption);
    }
}

bool AddressFileWriter::save() {
    if (failed_ || !file_)
        return false;
    writeHeader();
    for (int i = 1; i <= list_.count(); ++i) {
        fieldValues_ = list_.at(i - 1).fields;
        writeRecord(i);
    }
    writeEnd();
    const bool committed = file_->commit();
    file_.reset();
    if (!committed) {
        failed_ = true;
        reporter_.report(WriteFailedMessage, SaveCaption);
    }
    return committed;
}

void AddressFileWriter::write(std::string_view bytes) {
    // A failed write is remembered by the file and ends the save at commit.
    file_->write(bytes.data(), bytes.size());
}

#include "formats/DbfReader.h"

#include "base/ByteScan.h"
#include "base/CodePage.h"
#include "base/LittleEndian.h"
#include "formats/DbfLayout.h"

#include <algorithm>

DbfReader::DbfReader(const std::string& fileName, AddressList& list, FileReporter& reporter,
                     FieldAssigner& assigner, FileStore& store)
    : AddressFileReader(fileName, list, reporter, assigner, store) {}

void DbfReader::readHeader() {
    static_assert(sizeof(headerPrefix_) == dbf::HeaderPrefixSize);
    if (file().read(reinterpret_cast<char*>(headerPrefix_.data()), headerPrefix_.size()) !=
        headerPrefix_.size()) {
        markFailed();
        return;
    }
    const std::uint32_t declaredRecords =
        readLittleEndian32(&headerPrefix_[dbf::RecordCountOffset]);
    const std::uint16_t headerLength = readLittleEndian16(&headerPrefix_[dbf::HeaderLengthOffset]);

    // The header is checked before its lengths are trusted: the field count comes
    // from the header length, and no more than MaxFields fields are held.
    if (headerLength < dbf::HeaderSize) {
        markFailed();
        return;
    }
    const int fieldCount = (headerLength - dbf::HeaderSize) / dbf::DescriptorSize;
    if (fieldCount > MaxFields || !file().seek(dbf::HeaderSize)) {
        markFailed();
        return;
    }

    std::size_t recordLength = 1; // the deletion flag
    for (int i = 0; i < fieldCount; ++i) {
        std::array<unsigned char, dbf::DescriptorSize> descriptor{};
        if (file().read(reinterpret_cast<char*>(descriptor.data()), descriptor.size()) !=
            descriptor.size()) {
            markFailed();
            return;
        }
        std::size_t nameLength = 0;
        while (nameLength < dbf::DescriptorNameSize && descriptor[nameLength] != 0)
            ++nameLength;
        fieldNames_.emplace_back(reinterpret_cast<const char*>(descriptor.data()), nameLength);
        fieldWidths_.push_back(descriptor[dbf::DescriptorWidthOffset]);
        recordLength += fieldWidths_.back();
    }
    fieldValues_.assign(fieldNames_.size(), std::string_view());
    recordLength_ = recordLength;

    // Only whole records that are really there count, however many the header
    // declares.
    const std::uint64_t size = file().size();
    const std::uint64_t present = size > headerLength ? (size - headerLength) / recordLength : 0;
    declaredRecordCount_ = declaredRecords;
    recordCount_ = static_cast<std::int64_t>(std::min<std::uint64_t>(declaredRecords, present));
    if (!file().seek(headerLength))
        recordCount_ = 0;
    recordsLeft_ = recordCount_;
    const std::size_t recordsAhead = std::max<std::size_t>(1, ReadAhead / recordLength_);
    buffer_.resize(recordLength_ * static_cast<std::size_t>(std::min<std::int64_t>(
                                       recordCount_, static_cast<std::int64_t>(recordsAhead))));
}

bool DbfReader::readRecord() {
    if (filled_ - position_ < recordLength_) {
        if (recordsLeft_ <= 0)
            return false;
        const std::size_t records = std::min<std::size_t>(buffer_.size() / recordLength_,
                                                          static_cast<std::size_t>(recordsLeft_));
        filled_ = file().read(buffer_.data(), records * recordLength_);
        position_ = 0;
        recordsLeft_ -= static_cast<std::int64_t>(records);
        if (filled_ < recordLength_)
            return false;
    }
    char* record = buffer_.data() + position_;
    position_ += recordLength_;

    // The deletion flag is not looked at: a deleted record loads like any other.
    std::size_t offset = 1;
    for (std::size_t i = 0; i < fieldWidths_.size(); ++i) {
        const char* value = record + offset;
        // Leading spaces stay, so a right-aligned number keeps them.
        const std::size_t length =
            bytescan::trimmedLength(value, fieldWidths_[i], static_cast<char>(dbf::Padding));
        offset += fieldWidths_[i];
        fieldValues_[i] = std::string_view(value, length);
    }
    // The values are converted after trimming, all in one go where they lie: what lies
    // between them is padding, which stays as it is.
    oemToAnsi(std::string_view(record + 1, recordLength_ - 1), record + 1);
    return true;
}

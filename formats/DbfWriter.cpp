#include "formats/DbfWriter.h"

#include "base/ByteScan.h"
#include "base/CodePage.h"
#include "base/LittleEndian.h"
#include "formats/DbfLayout.h"

#include <cstring>
#include <ctime>

namespace {

constexpr std::size_t WrittenRecordLength = 1 + FieldLengthsTotal;
static_assert(dbf::WrittenHeaderLength == dbf::HeaderSize + FieldCount * dbf::DescriptorSize + 1);

} // namespace

CalendarDate CalendarDate::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

DbfWriter::DbfWriter(const std::string& fileName, const AddressList& list, FileReporter& reporter,
                     FileStore& store)
    : AddressFileWriter(fileName, list, reporter, store) {}

void DbfWriter::writeHeader() {
    static_assert(sizeof(header_) == dbf::HeaderSize);
    header_.fill(0);
    header_[0] = dbf::Version;
    header_[1] = static_cast<unsigned char>(date_.year - dbf::YearBase);
    header_[2] = static_cast<unsigned char>(date_.month);
    header_[3] = static_cast<unsigned char>(date_.day);
    writeLittleEndian(&header_[dbf::RecordCountOffset], static_cast<std::uint32_t>(list().count()),
                      4);
    writeLittleEndian(&header_[dbf::HeaderLengthOffset], dbf::WrittenHeaderLength, 2);
    writeLittleEndian(&header_[dbf::RecordLengthOffset], WrittenRecordLength, 2);

    std::string bytes(reinterpret_cast<const char*>(header_.data()), header_.size());
    for (int j = 0; j < FieldCount; ++j) {
        std::array<char, dbf::DescriptorSize> descriptor{};
        FieldNames[j].copy(descriptor.data(), dbf::DescriptorNameSize - 1);
        descriptor[dbf::DescriptorTypeOffset] = static_cast<char>(dbf::CharacterType);
        descriptor[dbf::DescriptorWidthOffset] = static_cast<char>(FieldLengths[j]);
        bytes.append(descriptor.data(), descriptor.size());
    }
    bytes += static_cast<char>(dbf::HeaderEnd);
    // The flag of the first record; each record ends with the flag of the next one.
    bytes += static_cast<char>(dbf::RecordFlag);
    write(bytes);
}

void DbfWriter::writeRecord(const RecordFields& fields) {
    char* out = room(WrittenRecordLength);
    // Most records are plain ASCII, which needs no conversion.
    const std::string_view all = fields.joinedTexts();
    const bool plain = bytescan::asciiPrefix(all.data(), all.size()) == all.size();
    std::size_t j = 0;
    for (FieldView field : fields) {
        const std::size_t width = static_cast<std::size_t>(FieldLengths[j++]);
        const std::string_view value = field.view().substr(0, width);
        if (plain && !value.empty()) // an empty text may have no storage at all
            std::memcpy(out, value.data(), value.size());
        else if (!plain)
            ansiToOem(value, out);
        std::memset(out + value.size(), dbf::Padding, width - value.size());
        out += width;
    }
    *out = static_cast<char>(dbf::RecordFlag);
}

#include "formats/AddressFileReader.h"

#include <algorithm>

AddressFileReader::AddressFileReader(const std::string& fileName, AddressList& list,
                                     FileReporter& reporter, FieldAssigner& assigner,
                                     FileStore& store)
    : file_(store.openForReading(fileName)), list_(list), reporter_(reporter), assigner_(assigner) {
    if (!file_) {
        failed_ = true;
        reporter_.report(CannotOpenMessage, LoadCaption);
    }
}

bool AddressFileReader::load() {
    if (failed_)
        return false;
    readHeader();
    if (failed_)
        return false;
    if (recordCount_ > AddressList::MaxRecords) {
        // Refused before anything is asked or read: half a file would be cut short by
        // the next save.
        failed_ = true;
        reporter_.report(TooManyRecordsMessage, LoadCaption);
        return false;
    }
    const std::optional<FieldAssignment> assignment = assigner_.assignFields(fieldNames_);
    if (!assignment)
        return false;

    // Where each address field takes its value from, looked up once per load.
    std::array<int, FieldCount> sources{};
    for (int j = 0; j < FieldCount; ++j)
        sources[j] = indexOf(assignment->names[j]);

    std::vector<std::unique_ptr<AddressRecord>> records;
    for (std::int64_t i = 0; i < recordCount_; ++i) {
        if (!readRecord())
            break;
        auto record = std::make_unique<AddressRecord>();
        for (int j = 0; j < FieldCount; ++j) {
            if (sources[j] >= 0)
                record->fields[j] = fieldValues_[static_cast<std::size_t>(sources[j])];
        }
        records.push_back(std::move(record));
    }

    // A file cut short loads what is there; the next save would drop the rest, so
    // the user hears of it.
    const auto read = static_cast<std::int64_t>(records.size());
    if (read < std::max(declaredRecordCount_, recordCount_))
        reporter_.report(shortFileMessage(read, std::max(declaredRecordCount_, recordCount_)),
                         LoadCaption);

    // Loaded records come in unmarked.
    list_.clear();
    for (auto& record : records)
        list_.append(std::move(record));
    if (list_.count() == 0)
        list_.append(std::make_unique<AddressRecord>());
    return true;
}

int AddressFileReader::indexOf(std::string_view name) const {
    if (name.empty())
        return -1;
    for (std::size_t i = 0; i < fieldNames_.size(); ++i) {
        if (fieldNames_[i] == name)
            return i < fieldValues_.size() ? static_cast<int>(i) : -1;
    }
    return -1;
}

std::string_view AddressFileReader::valueOf(std::string_view name) const {
    const int index = indexOf(name);
    return index < 0 ? std::string_view()
                     : std::string_view(fieldValues_[static_cast<std::size_t>(index)]);
}

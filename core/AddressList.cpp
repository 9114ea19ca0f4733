#include "core/AddressList.h"

#include <unordered_map>

namespace {

constexpr std::size_t InitialRoom = 500;

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string upperCasedExtension(std::string_view fileName) {
    std::string name(fileName);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) {
        for (std::size_t i = dot; i < name.size(); ++i)
            name[i] = upper(name[i]);
    }
    return name;
}

FileKind fileKindOfName(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos)
        return FileKind::Dbase;
    const std::string extension = upperCasedExtension(fileName.substr(dot));
    if (extension == ".TXT")
        return FileKind::Text;
    return FileKind::Dbase;
}

bool isDefaultFileName(std::string_view fileName) {
    return upperCasedExtension(fileName) == DefaultFileName;
}

AddressList::AddressList() : AddressList(std::vector<std::string>{}) {}

AddressList::AddressList(const std::vector<std::string>& arguments) {
    records_.reserve(InitialRoom);
    if (!arguments.empty() && !arguments.front().empty()) {
        fileName = arguments.front();
    } else {
        fileName = DefaultFileName;
    }
    fileKind = fileKindOfName(fileName);
    append(std::make_unique<AddressRecord>());
}

AddressList::~AddressList() = default;

void AddressList::insertAt(int index, std::unique_ptr<AddressRecord> record) {
    if (record->marked == 1)
        ++markedCount_;
    records_.insert(records_.begin() + index, std::move(record));
}

void AddressList::removeAt(int index) {
    if (isMarked(index))
        --markedCount_;
    records_.erase(records_.begin() + index);
}

void AddressList::removeMarked() {
    std::erase_if(records_, [](const std::unique_ptr<AddressRecord>& record) {
        return record->marked == 1;
    });
    markedCount_ = 0;
}

void AddressList::clear() {
    records_.clear();
    markedCount_ = 0;
}

void AddressList::rearrange(std::span<const int> positions,
                            std::span<AddressRecord* const> newOrder) {
    std::unordered_map<const AddressRecord*, std::unique_ptr<AddressRecord>> held;
    held.reserve(positions.size());
    for (int position : positions) {
        std::unique_ptr<AddressRecord>& slot = records_[static_cast<std::size_t>(position)];
        const AddressRecord* key = slot.get();
        held.emplace(key, std::move(slot));
    }
    for (std::size_t k = 0; k < positions.size(); ++k)
        records_[static_cast<std::size_t>(positions[k])] = std::move(held.at(newOrder[k]));
}

bool AddressList::setMarked(int index, bool marked) {
    AddressRecord& record = at(index);
    if ((record.marked == 1) == marked)
        return false;
    record.marked = marked ? 1 : 0;
    markedCount_ += marked ? 1 : -1;
    return true;
}

void AddressList::toggleMark(std::int32_t index) {
    const int selected = static_cast<int>(static_cast<std::uint32_t>(index) & 0xFFFFu);
    setMarked(selected, !isMarked(selected));
    updateMarkCommands();
}

void AddressList::clearMarks() {
    for (auto& record : records_)
        record->marked = 0;
    markedCount_ = 0;
}

void AddressList::updateMarkCommands() {
    if (markCommandsHook_)
        markCommandsHook_(markedCount_ != 0);
}

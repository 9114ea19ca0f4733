#include "core/AddressList.h"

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
    append(new AddressRecord);
    markedCount = 0;
}

AddressList::~AddressList() {
    clear();
}

void AddressList::insertAt(int index, AddressRecord* record) {
    records_.insert(records_.begin() + index, record);
}

void AddressList::putAt(int index, AddressRecord* record) {
    records_[static_cast<std::size_t>(index)] = record;
}

void AddressList::removeAt(int index) {
    delete records_[static_cast<std::size_t>(index)];
    records_.erase(records_.begin() + index);
}

void AddressList::clear() {
    for (AddressRecord* record : records_)
        delete record;
    records_.clear();
}

std::vector<AddressRecord*> AddressList::releaseAll() {
    std::vector<AddressRecord*> released;
    released.swap(records_);
    records_.reserve(InitialRoom);
    return released;
}

void AddressList::toggleMark(std::int32_t index) {
    AddressRecord& record = at(static_cast<int>(static_cast<std::uint32_t>(index) & 0xFFFFu));
    if (record.marked == 1) {
        record.marked = 0;
        --markedCount;
    } else {
        record.marked = 1;
        ++markedCount;
    }
    updateMarkCommands();
}

void AddressList::updateMarkCommands() {
    if (markCommandsHook_)
        markCommandsHook_(markedCount != 0);
}

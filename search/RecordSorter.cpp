#include "search/RecordSorter.h"

#include <algorithm>
#include <cstring>

namespace {

// The sort dialog keeps field names of at most 20 characters.
constexpr std::size_t SortFieldNameLength = 20;

int fieldIndexOf(std::string_view name) {
    name = name.substr(0, SortFieldNameLength);
    for (int f = 0; f < FieldCount; ++f) {
        if (FieldNames[static_cast<std::size_t>(f)] == name)
            return f;
    }
    return -1;
}

} // namespace

RecordSorter::RecordSorter(const std::array<std::string, SortFieldCount>& sortFields,
                           SortDirection direction)
    : direction_(direction) {
    for (int k = 0; k < SortFieldCount; ++k)
        fieldIndex_[static_cast<std::size_t>(k)] =
            fieldIndexOf(sortFields[static_cast<std::size_t>(k)]);
}

void RecordSorter::writeKey(const AddressRecord& record, char* key) const {
    std::memset(key, ' ', SortKeyLength);
    for (int k = 0; k < SortFieldCount; ++k) {
        const int field = fieldIndex_[static_cast<std::size_t>(k)];
        if (field < 0)
            continue;
        const std::string_view value = record.fields[static_cast<std::size_t>(field)].view();
        // A field holds at most FieldCapacity (= the slot) characters.
        std::memcpy(key + k * SortKeySlot, value.data(),
                    std::min<std::size_t>(value.size(), SortKeySlot));
    }
}

std::string RecordSorter::keyOf(const AddressRecord& record) const {
    std::string key(SortKeyLength, ' ');
    writeKey(record, key.data());
    return key;
}

int RecordSorter::compare(const AddressRecord& a, const AddressRecord& b) const {
    char keyA[SortKeyLength];
    char keyB[SortKeyLength];
    writeKey(a, keyA);
    writeKey(b, keyB);
    // memcmp compares as unsigned char, which is the byte order wanted.
    const int c = std::memcmp(keyA, keyB, SortKeyLength);
    const int sign = (c > 0) - (c < 0);
    return direction_ == SortDirection::Descending ? -sign : sign;
}

void RecordSorter::insert(AddressRecord* record) {
    const std::size_t offset = keys_.size();
    keys_.resize(offset + SortKeyLength);
    writeKey(*record, keys_.data() + offset);
    items_.push_back({record, static_cast<std::uint32_t>(offset), nextSequence_++});
    pending_ = true;
}

// Sorting the waiting items by (key, newest first) gives the very order that inserting
// each one by binary search before its equals would have built, in n log n.
void RecordSorter::sortPending() {
    const char* keys = keys_.data();
    const bool descending = direction_ == SortDirection::Descending;
    std::sort(items_.begin() + static_cast<std::ptrdiff_t>(front_), items_.end(),
              [keys, descending](const Item& a, const Item& b) {
                  int c = std::memcmp(keys + a.keyOffset, keys + b.keyOffset, SortKeyLength);
                  if (descending)
                      c = -c;
                  if (c != 0)
                      return c < 0;
                  return a.sequence > b.sequence;
              });
    pending_ = false;
}

AddressRecord* RecordSorter::takeFirst() {
    if (empty())
        return nullptr;
    if (pending_)
        sortPending();
    AddressRecord* first = items_[front_++].record;
    if (front_ == items_.size()) {
        items_.clear();
        keys_.clear();
        front_ = 0;
    }
    return first;
}

void sortRecords(AddressList& list, const std::array<std::string, SortFieldCount>& sortFields,
                 SortDirection direction, SortSelection selection) {
    const auto selected = [selection](const AddressRecord& record) {
        return selection == SortSelection::AllRecords || record.marked == 1;
    };
    RecordSorter sorter(sortFields, direction);
    std::vector<int> positions;
    for (int i = 0; i < list.count(); ++i) {
        if (selected(list.at(i))) {
            sorter.insert(&list.at(i));
            positions.push_back(i);
        }
    }
    std::vector<AddressRecord*> order;
    order.reserve(positions.size());
    for (std::size_t k = 0; k < positions.size(); ++k)
        order.push_back(sorter.takeFirst());
    list.rearrange(positions, order);
}

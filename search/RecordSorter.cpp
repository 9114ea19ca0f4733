#include "search/RecordSorter.h"

#include "base/ByteScan.h"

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

// The bytes of two texts as they stand in their blank-padded slots: -1, 0 or 1 as
// memcmp of the padded slots would say.
int compareSlots(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    if (common != 0) {
        const int c = std::memcmp(a.data(), b.data(), common);
        if (c != 0)
            return c < 0 ? -1 : 1;
    }
    // What the longer one holds beyond stands against the other's blanks.
    const bool aLonger = a.size() > common;
    for (char ch : (aLonger ? a : b).substr(common)) {
        if (ch != ' ') {
            const bool below = static_cast<unsigned char>(ch) < static_cast<unsigned char>(' ');
            return below == aLonger ? -1 : 1;
        }
    }
    return 0;
}

int compareKeys(const std::array<std::string_view, SortFieldCount>& a,
                const std::array<std::string_view, SortFieldCount>& b) {
    for (std::size_t k = 0; k < SortFieldCount; ++k)
        if (const int c = compareSlots(a[k], b[k]); c != 0)
            return c;
    return 0;
}

// Stands for a slot's trailing blanks in the short form of the key.
constexpr unsigned char BlanksMark = 0x1F;
static_assert(BlanksMark == ' ' - 1);

} // namespace

RecordSorter::RecordSorter(const std::array<std::string, SortFieldCount>& sortFields,
                           SortDirection direction)
    : direction_(direction) {
    for (int k = 0; k < SortFieldCount; ++k)
        fieldIndex_[static_cast<std::size_t>(k)] =
            fieldIndexOf(sortFields[static_cast<std::size_t>(k)]);
}

RecordSorter::SortTexts RecordSorter::textsOf(const AddressRecord& record) const {
    SortTexts texts{};
    for (std::size_t k = 0; k < SortFieldCount; ++k)
        if (fieldIndex_[k] >= 0)
            texts[k] = record.fields.text(static_cast<std::size_t>(fieldIndex_[k]));
    return texts;
}

std::string RecordSorter::keyOf(const AddressRecord& record) const {
    std::string key(SortKeyLength, ' ');
    const SortTexts texts = textsOf(record);
    for (std::size_t k = 0; k < SortFieldCount; ++k)
        key.replace(k * SortKeySlot, texts[k].size(), texts[k]);
    return key;
}

int RecordSorter::compare(const AddressRecord& a, const AddressRecord& b) const {
    const int c = compareKeys(textsOf(a), textsOf(b));
    const int sign = (c > 0) - (c < 0);
    return direction_ == SortDirection::Descending ? -sign : sign;
}

void RecordSorter::reserve(std::size_t records) {
    entries_.reserve(records);
    items_.reserve(records);
}

RecordSorter::Item RecordSorter::itemOf(const SortTexts& texts, std::uint32_t entry) {
    constexpr std::size_t Room = 2 * sizeof(std::uint64_t);
    std::array<unsigned char, Room> start{}; // zeros after a short form that ends
    std::size_t length = 0;
    for (std::string_view text : texts) {
        text = text.substr(0, bytescan::trimmedLength(text.data(), text.size(), ' '));
        for (char c : text)
            if (static_cast<unsigned char>(c) <= BlanksMark)
                return {0, 0, entry, Item::Form::Unusable};
        if (length < Room) {
            const std::size_t taken = std::min(text.size(), Room - length);
            if (taken != 0)
                std::memcpy(start.data() + length, text.data(), taken);
            if (length + text.size() < Room)
                start[length + text.size()] = BlanksMark;
        }
        length += text.size() + 1;
    }
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    for (std::size_t i = 0; i < Room / 2; ++i) {
        high = (high << 8) | start[i];
        low = (low << 8) | start[Room / 2 + i];
    }
    return {high, low, entry, length <= Room ? Item::Form::Whole : Item::Form::Start};
}

void RecordSorter::insert(AddressRecord* record) {
    const SortTexts texts = textsOf(*record);
    items_.push_back(itemOf(texts, static_cast<std::uint32_t>(entries_.size())));
    entries_.push_back({record, texts});
    pending_ = true;
}

// Sorting the waiting items by (key, newest first) gives the very order that inserting
// each one by binary search before its equals would have built, in n log n.
void RecordSorter::sortPending() {
    const Entry* entries = entries_.data();
    const bool descending = direction_ == SortDirection::Descending;
    std::sort(items_.begin() + static_cast<std::ptrdiff_t>(front_), items_.end(),
              [entries, descending](const Item& a, const Item& b) {
                  int c = 0;
                  const bool usable =
                      a.form != Item::Form::Unusable && b.form != Item::Form::Unusable;
                  if (usable && a.high != b.high)
                      c = a.high < b.high ? -1 : 1;
                  else if (usable && a.low != b.low)
                      c = a.low < b.low ? -1 : 1;
                  else if (!usable || a.form != Item::Form::Whole || b.form != Item::Form::Whole)
                      c = compareKeys(entries[a.entry].texts, entries[b.entry].texts);
                  if (descending)
                      c = -c;
                  if (c != 0)
                      return c < 0;
                  return a.entry > b.entry;
              });
    pending_ = false;
}

AddressRecord* RecordSorter::takeFirst() {
    if (empty())
        return nullptr;
    if (pending_)
        sortPending();
    AddressRecord* first = entries_[items_[front_++].entry].record;
    if (front_ == items_.size()) {
        items_.clear();
        entries_.clear();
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
    sorter.reserve(static_cast<std::size_t>(list.count()));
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

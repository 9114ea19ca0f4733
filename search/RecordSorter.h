#pragma once

#include "core/AddressList.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class SortDirection : std::uint8_t { Ascending = 0, Descending = 1 };
enum class SortSelection : std::uint8_t { AllRecords = 0, MarkedOnly = 1 };

inline constexpr int SortFieldCount = 3;
// Each sort field fills a slot of this many characters in the key, padded with blanks,
// so "Ab" + "Z" sorts before "Abc" + "A".
inline constexpr int SortKeySlot = 100;
inline constexpr int SortKeyLength = SortFieldCount * SortKeySlot;

// An ordered collection of record references (not owned) under the composite key of
// up to three fields. Records with equal keys come out newest first, as a binary
// search placing each new record before its equals would leave them: inserting in
// list order reverses the relative order of equal records.
class RecordSorter {
public:
    // Names that are no field name leave their slot of the key blank.
    RecordSorter(const std::array<std::string, SortFieldCount>& sortFields,
                 SortDirection direction);

    void insert(AddressRecord* record);
    // Takes the first reference out; nullptr when empty.
    AddressRecord* takeFirst();
    int size() const { return static_cast<int>(items_.size() - front_); }
    bool empty() const { return size() == 0; }

    // -1, 0 or 1 by the keys' bytes (unsigned), negated when descending.
    int compare(const AddressRecord& a, const AddressRecord& b) const;
    // The 300-character key: each field's value left-aligned in its 100-character slot.
    std::string keyOf(const AddressRecord& record) const;

private:
    struct Item {
        AddressRecord* record;
        std::uint32_t keyOffset;
        std::uint32_t sequence;
    };

    void writeKey(const AddressRecord& record, char* key) const;
    void sortPending();

    std::array<int, SortFieldCount> fieldIndex_{}; // -1: no such field
    SortDirection direction_;
    // Each key is built once, on insertion; comparisons read them from here.
    std::vector<char> keys_;
    std::vector<Item> items_;
    std::size_t front_ = 0;
    std::uint32_t nextSequence_ = 0;
    bool pending_ = false;
};

// Reorders the list by the sort fields. With MarkedOnly only the marked records move,
// among the positions marked records hold; the others stay where they are. Marks
// travel with their records, so markedCount stays right.
void sortRecords(AddressList& list, const std::array<std::string, SortFieldCount>& sortFields,
                 SortDirection direction, SortSelection selection);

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
static_assert(FieldCapacity <= SortKeySlot, "a field's text fits its slot");

// An ordered collection of record references (not owned) under the composite key of
// up to three fields. The records must not change while they are in it. Records with equal keys
// come out newest first, as a binary search placing each new record before its equals would leave
// them: inserting in list order reverses the relative order of equal records.
class RecordSorter {
public:
    // Names that are no field name leave their slot of the key blank.
    RecordSorter(const std::array<std::string, SortFieldCount>& sortFields,
                 SortDirection direction);

    // Room for this many records.
    void reserve(std::size_t records);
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
    using SortTexts = std::array<std::string_view, SortFieldCount>;

    // A record as the sort sees it, taken once on insertion: its sort fields' texts.
    // Its place in entries_ is also the order of insertion.
    struct Entry {
        AddressRecord* record;
        SortTexts texts;
    };
    // What the sort moves: the start of a short form of the key that orders as the
    // key does, as two numbers whose order is the bytes' order. It decides nearly
    // every comparison without looking at the texts.
    //
    // The short form is each slot's text without its trailing blanks, followed by
    // 0x1F, which stands for the blanks: as long as no text holds a byte below the
    // blank, it sorts just below anything a longer text can hold there.
    struct Item {
        enum class Form : std::uint8_t {
            Whole,   // the short form fits the two numbers: equal numbers, equal keys
            Start,   // the short form is longer: equal numbers say nothing
            Unusable // a text holds a byte below the blank
        };
        std::uint64_t high;
        std::uint64_t low;
        std::uint32_t entry;
        Form form;
    };

    static Item itemOf(const SortTexts& texts, std::uint32_t entry);
    SortTexts textsOf(const AddressRecord& record) const;
    void sortPending();

    std::array<int, SortFieldCount> fieldIndex_{}; // -1: no such field
    SortDirection direction_;
    std::vector<Entry> entries_;
    std::vector<Item> items_;
    std::size_t front_ = 0;
    bool pending_ = false;
};

// Reorders the list by the sort fields. With MarkedOnly only the marked records move,
// among the positions marked records hold; the others stay where they are. Marks
// travel with their records, so markedCount stays right.
void sortRecords(AddressList& list, const std::array<std::string, SortFieldCount>& sortFields,
                 SortDirection direction, SortSelection selection);

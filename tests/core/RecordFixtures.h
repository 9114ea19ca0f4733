#pragma once

#include "core/AddressList.h"

#include <initializer_list>
#include <string_view>
#include <utility>

// Builds a record from the fields a test cares about; all others stay empty.
inline AddressRecord makeRecord(std::initializer_list<std::pair<Field, std::string_view>> values,
                                std::uint8_t marked = 0) {
    AddressRecord record;
    for (const auto& [field, text] : values)
        record.field(field) = text;
    record.marked = marked;
    return record;
}

// Replaces the list's records by copies of these, marks included.
inline void fillList(AddressList& list, std::initializer_list<AddressRecord> records) {
    list.clear();
    for (const AddressRecord& record : records) {
        list.append((record));
    }
}

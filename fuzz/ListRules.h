#pragma once

// The rules every list keeps after a load, whatever the file held.

#include "core/AddressList.h"
#include "fuzz/FuzzSupport.h"

#include <vector>

namespace fuzz {

inline void checkListRules(const AddressList& list) {
    FUZZ_CHECK(list.count() >= 1);
    FUZZ_CHECK(list.count() <= AddressList::MaxRecords);
    int marked = 0;
    for (int i = 0; i < list.count(); ++i) {
        marked += list.isMarked(i);
        for (const FieldText& field : list.at(i).fields) {
            FUZZ_CHECK(field.size() <= FieldCapacity);
            FUZZ_CHECK(field.view().find('\0') == std::string_view::npos);
        }
    }
    FUZZ_CHECK(marked == list.markedCount());
}

inline std::vector<std::vector<std::string>> contentsOf(const AddressList& list) {
    std::vector<std::vector<std::string>> records;
    for (int i = 0; i < list.count(); ++i) {
        std::vector<std::string> fields;
        for (const FieldText& field : list.at(i).fields)
            fields.push_back(field.str());
        records.push_back(std::move(fields));
    }
    return records;
}

} // namespace fuzz

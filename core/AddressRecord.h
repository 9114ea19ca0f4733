#pragma once

#include "core/RecordFields.h"

#include <cstdint>

// One address: 18 texts in field-table order and the mark flag.
struct AddressRecord {
    RecordFields fields;
    std::uint8_t marked = 0; // 1 = marked

    FieldRef field(Field f) { return fields[static_cast<std::size_t>(f)]; }
    FieldView field(Field f) const { return fields[static_cast<std::size_t>(f)]; }
};

#pragma once

#include "core/FieldText.h"

#include <array>
#include <cstdint>

// One address: 18 texts in field-table order and the mark flag.
struct AddressRecord {
    std::array<FieldText, FieldCount> fields{};
    std::uint8_t marked = 0; // 1 = marked

    FieldText& field(Field f) { return fields[f]; }
    const FieldText& field(Field f) const { return fields[f]; }
};

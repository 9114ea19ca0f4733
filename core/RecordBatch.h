#pragma once

#include "core/RecordPool.h"
#include "core/TextArena.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

// Records made in bulk, as a load makes them before it replaces the list's records:
// their texts in one arena, the records in one chunk, nothing allocated per record.
// AddressList::replaceAll takes them over whole.
class RecordBatch {
public:
    // Room for this many records; more can be added.
    explicit RecordBatch(std::size_t expected = 0);

    // Adds an unmarked record of these texts in field-table order, each cut as
    // keptFieldText says.
    void add(const std::array<std::string_view, FieldCount>& texts);
    std::size_t size() const { return records_.size(); }

private:
    friend class AddressList;

    TextArena arena_;
    RecordPool pool_;
    std::vector<AddressRecord*> records_;
};

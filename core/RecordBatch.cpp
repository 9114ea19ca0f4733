#include "core/RecordBatch.h"

RecordBatch::RecordBatch(std::size_t expected) {
    pool_.reserve(expected);
    records_.reserve(expected);
}

void RecordBatch::add(const std::array<std::string_view, FieldCount>& texts) {
    std::array<std::string_view, FieldCount> kept;
    for (std::size_t j = 0; j < FieldCount; ++j)
        kept[j] = keptFieldText(texts[j]);
    AddressRecord* record = pool_.take();
    const std::size_t size = RecordFields::blockSize(kept);
    // A record without text needs no block.
    if (size > RecordFields::blockSize({})) {
        unsigned char* block = arena_.allocate(size);
        RecordFields::writeBlock(block, kept, RecordFields::Ownership::Arena);
        record->fields.useArenaBlock(block);
    }
    records_.push_back(record);
}

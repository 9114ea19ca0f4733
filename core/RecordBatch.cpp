#include "core/RecordBatch.h"

#include <cstring>

RecordBatch::RecordBatch(std::size_t expected) {
    pool_.reserve(expected);
    records_.reserve(expected);
}

void RecordBatch::add(const std::array<std::string_view, FieldCount>& texts) {
    AddressRecord* record = pool_.take();
    records_.push_back(record);

    std::array<std::string_view, FieldCount> kept;
    for (std::size_t j = 0; j < FieldCount; ++j)
        kept[j] = texts[j].substr(0, FieldCapacity);
    std::size_t size = RecordFields::blockSize(kept);
    // A record without text needs no block.
    if (size == RecordFields::blockSize({}))
        return;
    unsigned char* block = arena_.allocate(size);
    RecordFields::writeBlock(block, kept, RecordFields::Ownership::Arena);

    // Zero bytes are rare: one look over all texts, and only when there is one is
    // each text cut where its zero byte is.
    const std::string_view written = RecordFields::joinedTextsOf(block);
    if (std::memchr(written.data(), 0, written.size()) != nullptr) {
        for (std::size_t j = 0; j < FieldCount; ++j)
            kept[j] = keptFieldText(texts[j]);
        arena_.giveBack(size);
        size = RecordFields::blockSize(kept);
        block = arena_.allocate(size);
        RecordFields::writeBlock(block, kept, RecordFields::Ownership::Arena);
    }
    record->fields.useArenaBlock(block);
}

#include "core/RecordBatch.h"

#include <algorithm>
#include <cstring>

RecordBatch::RecordBatch(std::size_t expected) {
    pool_.reserve(expected);
    records_.reserve(expected);
}

void RecordBatch::add(const std::array<std::string_view, FieldCount>& texts) {
    AddressRecord* record = pool_.take();
    records_.push_back(record);

    std::array<std::string_view, FieldCount> kept;
    std::size_t total = 0;
    for (std::size_t j = 0; j < FieldCount; ++j) {
        kept[j] = std::string_view(texts[j].data(),
                                   std::min<std::size_t>(texts[j].size(), FieldCapacity));
        total += kept[j].size();
    }
    // A record without text needs no block.
    if (total == 0)
        return;
    std::size_t size = RecordFields::blockSizeFor(total);
    unsigned char* block = arena_.allocate(size);
    RecordFields::writeBlock(block, kept, RecordFields::Ownership::Arena);

    // Zero bytes are rare: one look over all texts, and only when there is one is
    // each text cut where its zero byte is.
    if (std::memchr(RecordFields::textsStart(block), 0, total) != nullptr) {
        for (std::size_t j = 0; j < FieldCount; ++j)
            kept[j] = keptFieldText(texts[j]);
        arena_.giveBack(size);
        size = RecordFields::blockSize(kept);
        block = arena_.allocate(size);
        RecordFields::writeBlock(block, kept, RecordFields::Ownership::Arena);
    }
    record->fields.useArenaBlock(block);
}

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

    // Where the texts lie one after the other with one TextGap between each two, as
    // the values of a text line do, and none needs cutting, they go in in one copy.
    std::array<std::string_view, FieldCount> kept;
    std::size_t total = 0;
    bool joined = true;
    for (std::size_t j = 0; j < FieldCount; ++j) {
        const char* text = texts[j].data();
        const std::size_t size = texts[j].size();
        kept[j] = std::string_view(text, std::min<std::size_t>(size, FieldCapacity));
        total += kept[j].size();
        if (j + 1 < FieldCount)
            joined = joined && size <= FieldCapacity && text != nullptr &&
                     texts[j + 1].data() == text + size + 1 && text[size] == RecordFields::TextGap;
        else
            joined = joined && size <= FieldCapacity;
    }
    // A record without text needs no block.
    if (total == 0)
        return;
    std::size_t size = RecordFields::blockSizeFor(total);
    unsigned char* block = arena_.allocate(size);
    if (joined)
        RecordFields::writeJoinedBlock(block, kept, RecordFields::Ownership::Arena);
    else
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

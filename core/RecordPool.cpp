#include "core/RecordPool.h"

#include <algorithm>
#include <iterator>

void RecordPool::addChunk(std::size_t n) {
    chunks_.push_back(std::make_unique<AddressRecord[]>(n));
    next_ = chunks_.back().get();
    left_ = n;
}

void RecordPool::reserve(std::size_t n) {
    if (n > left_ + free_.size())
        addChunk(n);
}

AddressRecord* RecordPool::take() {
    if (!free_.empty()) {
        AddressRecord* record = free_.back();
        free_.pop_back();
        return record;
    }
    if (left_ == 0)
        addChunk(ChunkRecords);
    --left_;
    return next_++;
}

void RecordPool::giveBack(AddressRecord* record) {
    *record = AddressRecord{};
    free_.push_back(record);
}

void RecordPool::absorb(RecordPool&& other) {
    chunks_.insert(chunks_.end(), std::make_move_iterator(other.chunks_.begin()),
                   std::make_move_iterator(other.chunks_.end()));
    free_.insert(free_.end(), other.free_.begin(), other.free_.end());
    // The other pool's untaken records are left as they are: empty, freed with the chunk.
    other.chunks_.clear();
    other.free_.clear();
    other.next_ = nullptr;
    other.left_ = 0;
}

void RecordPool::clear() {
    chunks_.clear();
    free_.clear();
    next_ = nullptr;
    left_ = 0;
}

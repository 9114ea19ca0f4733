#include "core/TextArena.h"

#include <algorithm>
#include <iterator>

unsigned char* TextArena::allocate(std::size_t n) {
    if (n > left_) {
        const std::size_t size = std::max(n, ChunkSize);
        chunks_.push_back(std::make_unique_for_overwrite<unsigned char[]>(size));
        next_ = chunks_.back().get();
        left_ = size;
    }
    unsigned char* room = next_;
    next_ += n;
    left_ -= n;
    return room;
}

void TextArena::absorb(TextArena&& other) {
    chunks_.insert(chunks_.end(), std::make_move_iterator(other.chunks_.begin()),
                   std::make_move_iterator(other.chunks_.end()));
    other.chunks_.clear();
    other.next_ = nullptr;
    other.left_ = 0;
}

void TextArena::clear() {
    chunks_.clear();
    next_ = nullptr;
    left_ = 0;
}

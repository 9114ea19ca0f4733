#pragma once

#include "core/AddressRecord.h"

#include <cstddef>
#include <memory>
#include <vector>

// Where a list's records live: in chunks of many, so a record keeps its address for
// as long as it is in the list and a load of thousands needs no allocation per
// record. A record given back is emptied and its place taken by the next new one.
class RecordPool {
public:
    // The next chunk holds at least n records.
    void reserve(std::size_t n);
    // An empty, unmarked record.
    AddressRecord* take();
    void giveBack(AddressRecord* record);
    // Takes over the other pool's chunks; its records stay where they are.
    void absorb(RecordPool&& other);
    void clear();

private:
    static constexpr std::size_t ChunkRecords = 256;

    void addChunk(std::size_t n);

    std::vector<std::unique_ptr<AddressRecord[]>> chunks_;
    AddressRecord* next_ = nullptr;
    std::size_t left_ = 0;
    std::vector<AddressRecord*> free_;
};

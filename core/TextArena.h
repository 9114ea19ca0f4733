#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Bytes handed out in large chunks that stay where they are until the arena is
// cleared: the texts of records loaded all at once live here, with no allocation of
// their own. Pages of a chunk that nothing was written to are never touched.
class TextArena {
public:
    static constexpr std::size_t ChunkSize = 256 * 1024;

    // Room for n bytes.
    unsigned char* allocate(std::size_t n);
    // Hands the last n bytes of the latest allocation back, for one that asked for
    // more than it needed.
    void giveBack(std::size_t n) { next_ -= n, left_ += n; }
    // Takes over every chunk of the other arena; what lives there stays valid.
    void absorb(TextArena&& other);
    void clear();

private:
    std::vector<std::unique_ptr<unsigned char[]>> chunks_;
    unsigned char* next_ = nullptr;
    std::size_t left_ = 0;
};

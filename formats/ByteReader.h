#pragma once

#include "base/FileStore.h"

#include <array>
#include <string_view>

// Reads a file through a buffer of its own, for formats that are read character by
// character: a byte at a time, or a run of the bytes read ahead at once.
class ByteReader {
public:
    static constexpr int End = -1;

    explicit ByteReader(ByteSource& source) : source_(source) {}

    // The next byte (0 to 255), or End.
    int get() {
        if (position_ == filled_ && !refill())
            return End;
        return static_cast<unsigned char>(buffer_[position_++]);
    }
    // The next byte without taking it, or End.
    int peek() {
        if (position_ == filled_ && !refill())
            return End;
        return static_cast<unsigned char>(buffer_[position_]);
    }
    // The bytes read ahead and not taken yet, reading more when none are left; empty
    // at the end of the file.
    std::string_view ahead() {
        if (position_ == filled_ && !refill())
            return {};
        return {buffer_.data() + position_, filled_ - position_};
    }
    // Takes n bytes of ahead().
    void take(std::size_t n) { position_ += n; }
    // Back to the first byte of the file.
    bool rewind();

private:
    bool refill();

    ByteSource& source_;
    std::array<char, 64 * 1024> buffer_{};
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
};

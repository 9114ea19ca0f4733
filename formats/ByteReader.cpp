#include "formats/ByteReader.h"

bool ByteReader::refill() {
    position_ = 0;
    filled_ = source_.read(buffer_.data(), buffer_.size());
    return filled_ != 0;
}

bool ByteReader::rewind() {
    position_ = 0;
    filled_ = 0;
    return source_.seek(0);
}

#pragma once

// Files too large to keep, made while they are read: a file is a row of pieces,
// each a text repeated a number of times. A gigabyte costs no memory and no disk.

#include "base/FileStore.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace reliability_test {

struct Piece {
    std::string text;
    std::uint64_t times = 1;
};

class GeneratedSource : public ByteSource {
public:
    explicit GeneratedSource(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {
        for (const Piece& piece : pieces_)
            size_ += piece.text.size() * piece.times;
    }
    std::size_t read(char* buffer, std::size_t n) override {
        std::size_t done = 0;
        while (done < n && position_ < size_) {
            // Find the piece and the place in its text where the position lies.
            std::uint64_t offset = position_;
            std::size_t i = 0;
            while (offset >= pieces_[i].text.size() * pieces_[i].times) {
                offset -= pieces_[i].text.size() * pieces_[i].times;
                ++i;
            }
            const std::string& text = pieces_[i].text;
            const std::uint64_t pieceLeft = text.size() * pieces_[i].times - offset;
            const std::size_t at = static_cast<std::size_t>(offset % text.size());
            const std::size_t take = static_cast<std::size_t>(
                std::min<std::uint64_t>({n - done, text.size() - at, pieceLeft}));
            std::memcpy(buffer + done, text.data() + at, take);
            done += take;
            position_ += take;
        }
        return done;
    }
    bool seek(std::uint64_t offset) override {
        if (offset > size_)
            return false;
        position_ = offset;
        return true;
    }
    std::uint64_t size() const override { return size_; }

private:
    std::vector<Piece> pieces_;
    std::uint64_t size_ = 0;
    std::uint64_t position_ = 0;
};

// Reading only: files are put in as pieces.
class GeneratedFileStore : public FileStore {
public:
    void put(const std::string& name, std::vector<Piece> pieces) { files_[name] = std::move(pieces); }
    std::unique_ptr<ByteSource> openForReading(const std::string& name) override {
        const auto found = files_.find(name);
        if (found == files_.end())
            return nullptr;
        return std::make_unique<GeneratedSource>(found->second);
    }
    std::unique_ptr<ByteSink> createForWriting(const std::string&) override { return nullptr; }

private:
    std::map<std::string, std::vector<Piece>> files_;
};

} // namespace reliability_test

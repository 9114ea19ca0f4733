#include "base/MemoryFileStore.h"

#include <algorithm>
#include <cstring>

namespace {

class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string contents) : contents_(std::move(contents)) {}

    std::size_t read(char* buffer, std::size_t n) override {
        const std::size_t left = contents_.size() - std::min(position_, contents_.size());
        const std::size_t taken = std::min(n, left);
        std::memcpy(buffer, contents_.data() + position_, taken);
        position_ += taken;
        return taken;
    }
    bool seek(std::uint64_t offset) override {
        if (offset > contents_.size())
            return false;
        position_ = static_cast<std::size_t>(offset);
        return true;
    }
    std::uint64_t size() const override { return contents_.size(); }

private:
    std::string contents_;
    std::size_t position_ = 0;
};

} // namespace

class MemorySink : public ByteSink {
public:
    MemorySink(MemoryFileStore& store, std::string name)
        : store_(store), name_(std::move(name)), room_(store.room_),
          failCommit_(store.failCommits_) {
        ++store_.openSinks_;
    }
    ~MemorySink() override {
        if (!done_)
            --store_.openSinks_;
    }

    bool write(const char* data, std::size_t n) override {
        if (failed_)
            return false;
        if (room_ && written_.size() + n > *room_) {
            failed_ = true;
            return false;
        }
        written_.append(data, n);
        return true;
    }
    bool commit() override {
        if (done_)
            return false;
        done_ = true;
        --store_.openSinks_;
        if (failed_ || failCommit_)
            return false;
        store_.files_[name_] = std::move(written_);
        return true;
    }

private:
    MemoryFileStore& store_;
    std::string name_;
    std::string written_;
    std::optional<std::size_t> room_;
    bool failCommit_;
    bool failed_ = false;
    bool done_ = false;
};

std::unique_ptr<ByteSource> MemoryFileStore::openForReading(const std::string& name) {
    const auto found = files_.find(name);
    if (found == files_.end() || unopenable_.count(name))
        return nullptr;
    return std::make_unique<MemorySource>(found->second);
}

std::unique_ptr<ByteSink> MemoryFileStore::createForWriting(const std::string& name) {
    if (uncreatable_.count(name))
        return nullptr;
    return std::make_unique<MemorySink>(*this, name);
}

const std::string& MemoryFileStore::contents(const std::string& name) const {
    static const std::string none;
    const auto found = files_.find(name);
    return found == files_.end() ? none : found->second;
}

#pragma once

#include "base/FileStore.h"

#include <map>
#include <optional>
#include <set>

// Files held in memory, for tests and benchmarks. It can be told to refuse opening
// or creating a name, and to run out of room after a number of bytes, so every
// failure path of a load or a save can be reached.
class MemoryFileStore : public FileStore {
public:
    std::unique_ptr<ByteSource> openForReading(const std::string& name) override;
    std::unique_ptr<ByteSink> createForWriting(const std::string& name) override;

    void put(const std::string& name, std::string contents) { files_[name] = std::move(contents); }
    bool contains(const std::string& name) const { return files_.count(name) != 0; }
    // The contents of a file; empty when there is none.
    const std::string& contents(const std::string& name) const;

    void refuseOpening(const std::string& name) { unopenable_.insert(name); }
    void refuseCreating(const std::string& name) { uncreatable_.insert(name); }
    // Every file created from now on takes at most this many bytes; a write beyond
    // them fails as on a full disk.
    void limitRoom(std::size_t bytes) { room_ = bytes; }
    // The commit of every file created from now on fails, as a failed rename would.
    void failCommits() { failCommits_ = true; }

    // Files created and not yet committed or dropped.
    int openSinks() const { return openSinks_; }

private:
    friend class MemorySink;

    std::map<std::string, std::string> files_;
    std::set<std::string> unopenable_;
    std::set<std::string> uncreatable_;
    std::optional<std::size_t> room_;
    bool failCommits_ = false;
    int openSinks_ = 0;
};

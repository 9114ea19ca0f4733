#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The seam between the file formats and the files themselves. The readers and
// writers see only these three interfaces, so tests can put memory in place of the
// disk and make any step fail.

// A file opened for reading: a plain stream of bytes with a read position.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to n bytes at the read position and moves it on; gives the number of
    // bytes read, fewer than n only at the end of the file (or on a read error).
    virtual std::size_t read(char* buffer, std::size_t n) = 0;
    // Moves the read position; false when the position cannot be reached.
    virtual bool seek(std::uint64_t offset) = 0;
    // The length of the file in bytes.
    virtual std::uint64_t size() const = 0;
};

// A file being written. Nothing written is visible under the file's name until
// commit() has succeeded; a sink destroyed without a successful commit leaves the
// file that was there before as it was, and nothing else behind.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    // False once any write has failed; later writes are ignored.
    virtual bool write(const char* data, std::size_t n) = 0;
    // Finishes the file and puts it in place of the named one; false when any
    // write, the flush or the replacement failed.
    virtual bool commit() = 0;
};

class FileStore {
public:
    virtual ~FileStore() = default;
    // Null when the file cannot be opened for reading.
    virtual std::unique_ptr<ByteSource> openForReading(const std::string& name) = 0;
    // Null when the file cannot be created.
    virtual std::unique_ptr<ByteSink> createForWriting(const std::string& name) = 0;
};

// The files on disk, as the program uses them.
FileStore& diskFiles();

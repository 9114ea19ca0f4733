#pragma once

#include "base/FileStore.h"

// Files on disk. A file is written under a temporary name in its own folder and
// renamed over the old one only once it is complete and flushed, so a save that
// fails half-way never destroys the file that was there.
class DiskFileStore : public FileStore {
public:
    std::unique_ptr<ByteSource> openForReading(const std::string& name) override;
    std::unique_ptr<ByteSink> createForWriting(const std::string& name) override;
};

// From now on SIGINT, SIGTERM and SIGHUP remove the temporary files of saves under
// way before they end the process; the file that was there stays as it was.
void removeTemporaryFilesOnInterrupt();

#include "base/ReplaceFile.h"

#include "base/FileStore.h"

// The disk store's sink already writes beside the file, syncs and renames into place;
// a whole-file replace is that sink written in one go.
bool replaceFileContents(const std::string& path, std::string_view content) {
    std::unique_ptr<ByteSink> sink = diskFiles().createForWriting(path);
    if (!sink)
        return false;
    sink->write(content.data(), content.size());
    return sink->commit();
}

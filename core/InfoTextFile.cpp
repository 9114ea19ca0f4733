#include "core/InfoTextFile.h"

#include "base/CodePage.h"
#include "core/FieldTable.h"

#include <algorithm>

namespace {

std::string systemPath(std::string_view infoFileName) {
    return ansiToUtf8(infoFileName);
}

} // namespace

std::optional<std::string> readInfoText(FileStore& files, std::string_view infoFileName) {
    if (infoFileName.empty())
        return std::nullopt;
    std::unique_ptr<ByteSource> source = files.openForReading(systemPath(infoFileName));
    if (!source)
        return std::nullopt;
    const auto wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(source->size(), InfoTextCapacity));
    std::string text(wanted, '\0');
    text.resize(source->read(text.data(), wanted));
    // The box shows a zero-terminated text.
    const std::size_t end = text.find('\0');
    if (end != std::string::npos)
        text.resize(end);
    return text;
}

bool writeInfoText(FileStore& files, std::string_view infoFileName, std::string_view text) {
    if (infoFileName.empty())
        return false;
    std::unique_ptr<ByteSink> sink = files.createForWriting(systemPath(infoFileName));
    if (!sink)
        return false;
    const std::string_view kept = text.substr(0, std::min(text.size(), InfoTextCapacity));
    return sink->write(kept.data(), kept.size()) && sink->commit();
}

std::optional<std::string> infoFileNameOfPath(std::string_view path) {
    std::string name = utf8ToAnsi(path);
    // A name that does not convert back would open another file, or none, next time.
    if (name.size() > static_cast<std::size_t>(FieldLengths[Info]) || ansiToUtf8(name) != path)
        return std::nullopt;
    return name;
}

#include "core/PlacementFile.h"

#include "base/LittleEndian.h"
#include "base/ReplaceFile.h"

#include <fstream>
#include <system_error>

namespace {

std::uint16_t readWord(std::string_view bytes, std::size_t at) {
    return readLittleEndian16(reinterpret_cast<const unsigned char*>(bytes.data() + at));
}

std::int16_t readSigned(std::string_view bytes, std::size_t at) {
    return static_cast<std::int16_t>(readWord(bytes, at));
}

void appendWord(std::string& out, std::uint16_t value) {
    unsigned char bytes[2];
    writeLittleEndian(bytes, value, 2);
    out.append(reinterpret_cast<const char*>(bytes), 2);
}

void appendSigned(std::string& out, std::int16_t value) {
    appendWord(out, static_cast<std::uint16_t>(value));
}

PlacementRecord decodeOne(std::string_view r) {
    PlacementRecord p;
    p.length = readWord(r, 0);
    p.flags = readWord(r, 2);
    p.showCmd = readWord(r, 4);
    p.ptMinPosition = {readSigned(r, 6), readSigned(r, 8)};
    p.ptMaxPosition = {readSigned(r, 10), readSigned(r, 12)};
    p.rcNormalPosition = {readSigned(r, 14), readSigned(r, 16), readSigned(r, 18),
                          readSigned(r, 20)};
    return p;
}

} // namespace

StoredPlacements decodePlacements(std::string_view bytes) {
    StoredPlacements placements;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const std::size_t at = i * PlacementRecordSize;
        if (bytes.size() < at + PlacementRecordSize)
            break;
        placements[i] = decodeOne(bytes.substr(at, PlacementRecordSize));
    }
    return placements;
}

std::string encodePlacements(const Placements& placements) {
    std::string out;
    out.reserve(PlacementCount * PlacementRecordSize);
    for (const PlacementRecord& p : placements) {
        appendWord(out, p.length);
        appendWord(out, p.flags);
        appendWord(out, p.showCmd);
        appendSigned(out, p.ptMinPosition.x);
        appendSigned(out, p.ptMinPosition.y);
        appendSigned(out, p.ptMaxPosition.x);
        appendSigned(out, p.ptMaxPosition.y);
        appendSigned(out, p.rcNormalPosition.left);
        appendSigned(out, p.rcNormalPosition.top);
        appendSigned(out, p.rcNormalPosition.right);
        appendSigned(out, p.rcNormalPosition.bottom);
    }
    return out;
}

StoredPlacements readPlacementFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::string bytes(PlacementCount * PlacementRecordSize, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return decodePlacements(bytes);
}

bool writePlacementFile(const Placements& placements, const std::filesystem::path& path) {
    return replaceFileContents(path.string(), encodePlacements(placements));
}

#include "core/PlacementNumbers.h"

#include "core/PlacementFile.h"

#include <cstdint>

namespace {

PlacementNumbers toNumbers(const WindowPlacement& p) {
    return {p.length,
            p.flags,
            p.showCmd,
            p.ptMinPosition.x,
            p.ptMinPosition.y,
            p.ptMaxPosition.x,
            p.ptMaxPosition.y,
            p.rcNormalPosition.left,
            p.rcNormalPosition.top,
            p.rcNormalPosition.right,
            p.rcNormalPosition.bottom};
}

std::int16_t signed16(int value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

std::uint16_t unsigned16(int value) {
    return static_cast<std::uint16_t>(value & 0xFFFF);
}

WindowPlacement fromNumbers(const PlacementNumbers& n) {
    WindowPlacement p;
    p.length = unsigned16(n.length);
    p.flags = unsigned16(n.flags);
    p.showCmd = unsigned16(n.showCmd);
    p.ptMinPosition = {signed16(n.minX), signed16(n.minY)};
    p.ptMaxPosition = {signed16(n.maxX), signed16(n.maxY)};
    p.rcNormalPosition = {signed16(n.left), signed16(n.top), signed16(n.right), signed16(n.bottom)};
    return p;
}

} // namespace

StoredPlacementNumbers readPlacementNumbers() {
    const StoredPlacements stored = readPlacementFile(PlacementFileName);
    StoredPlacementNumbers numbers;
    for (std::size_t i = 0; i < stored.size(); ++i)
        if (stored[i])
            numbers[i] = toNumbers(*stored[i]);
    return numbers;
}

bool writePlacementNumbers(const std::array<PlacementNumbers, 3>& placements) {
    Placements file;
    for (std::size_t i = 0; i < placements.size(); ++i)
        file[i] = fromNumbers(placements[i]);
    return writePlacementFile(file, PlacementFileName);
}

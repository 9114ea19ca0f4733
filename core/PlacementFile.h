#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The placements of the main window and the two views between runs: the file
// "divavuro.cfg" in the current directory, three 22-byte records one after another,
// every number 16-bit little-endian. No header, version or checksum.

inline constexpr std::string_view PlacementFileName = "divavuro.cfg";
inline constexpr std::size_t PlacementRecordSize = 22;
inline constexpr int PlacementCount = 3;

struct PlacementPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    friend bool operator==(const PlacementPoint&, const PlacementPoint&) = default;
};

struct PlacementRect {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;
    friend bool operator==(const PlacementRect&, const PlacementRect&) = default;
};

// A window's placement as the window layer reports and restores it.
struct PlacementRecord {
    std::uint16_t length = PlacementRecordSize;
    std::uint16_t flags = 0;
    std::uint16_t showCmd = 0; // the show state, a platform show command
    PlacementPoint ptMinPosition;
    PlacementPoint ptMaxPosition;
    PlacementRect rcNormalPosition;
    friend bool operator==(const PlacementRecord&, const PlacementRecord&) = default;
};

// Record order in the file.
enum class PlacementSlot { MainWindow = 0, TableWindow = 1, FormWindow = 2 };

// Each window's placement, or none when its record is missing from the file.
using StoredPlacements = std::array<std::optional<PlacementRecord>, PlacementCount>;
using Placements = std::array<PlacementRecord, PlacementCount>;

// The records the bytes hold completely, in file order; a short file yields the
// leading ones only. Bytes past the third record are ignored.
StoredPlacements decodePlacements(std::string_view bytes);
// The 66 bytes of the file.
std::string encodePlacements(const Placements& placements);

// A missing or unreadable file gives no placements; nothing is reported.
StoredPlacements readPlacementFile(const std::filesystem::path& path = PlacementFileName);
// Writes beside the file and renames it into place, so a failed write leaves the old
// placements. False on failure; the program goes on without them.
bool writePlacementFile(const Placements& placements,
                        const std::filesystem::path& path = PlacementFileName);

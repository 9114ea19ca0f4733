// Any bytes as the placement file: the records it holds whole, each as written back.

#include "core/PlacementFile.h"
#include "fuzz/FuzzSupport.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const StoredPlacements stored = decodePlacements(bytes);
    Placements placements{};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // A record is there exactly when the bytes hold it whole.
        FUZZ_CHECK(stored[i].has_value() == (size >= (i + 1) * PlacementRecordSize));
        if (stored[i])
            placements[i] = *stored[i];
    }
    if (size >= PlacementCount * PlacementRecordSize) {
        const std::string written = encodePlacements(placements);
        FUZZ_CHECK(written == bytes.substr(0, PlacementCount * PlacementRecordSize));
    }
    return 0;
}

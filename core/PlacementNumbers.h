#pragma once

// The placement file's records as plain numbers, for the window code: the window
// layer has a placement type of its own, and the two never meet in one file.

#include <array>
#include <optional>

struct PlacementNumbers {
    int length = 22;
    int flags = 0;
    int showCmd = 0;
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Main window, table view, form view: the records the file holds completely.
using StoredPlacementNumbers = std::array<std::optional<PlacementNumbers>, 3>;

// The placement file divavuro.cfg in the current directory.
StoredPlacementNumbers readPlacementNumbers();
// Numbers beyond 16 bits are cut to their low 16 bits, as the file keeps them.
bool writePlacementNumbers(const std::array<PlacementNumbers, 3>& placements);

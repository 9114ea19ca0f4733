#pragma once

// The pin board's resources: the bitmap "Nadel" (the pin, 25 x 30) and the icon
// "PrgIcon". registerPinBoardResources makes them available to the window layer's
// loaders once at start; calling it again does no harm.

void registerPinBoardResources();

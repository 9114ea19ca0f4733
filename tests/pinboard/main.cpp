// The pin board's window tests: one application object for the whole run, the
// program's resources and drawing objects as the program sets them up.
#include "core/drawing/DrawingObjects.h"
#include "resources/pinboard/PinBoardResources.h"

#include "platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    startPlatform(argc, argv);
    registerPinBoardResources();
    createGdiObjects();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    deleteGdiObjects();
    return result;
}

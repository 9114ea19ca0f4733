// The pin board's window tests: one application object for the whole run, the
// program's resources and drawing objects as the program sets them up.
#include "core/drawing/DrawingObjects.h"
#include "resources/pinboard/PinBoardResources.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerPinBoardResources();
    createGdiObjects();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    deleteGdiObjects();
    return result;
}

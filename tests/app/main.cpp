// The address book's window tests: one application object for the whole run, the
// program's resources and drawing objects as the program sets them up.
#include "core/drawing/DrawingObjects.h"
#include "resources/divavuro/DivavuroResources.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerDivavuroResources();
    createGdiObjects();
    createFonts();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    deleteFonts();
    deleteGdiObjects();
    return result;
}

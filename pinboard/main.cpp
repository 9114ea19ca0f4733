// davarevi: the pin board. The first argument is the reminder interval in minutes.

#include "core/drawing/DrawingObjects.h"
#include "pinboard/PinBoardApp.h"
#include "resources/pinboard/PinBoardResources.h"

#include "platform/Application.h"

int main(int argc, char** argv) {
    startPlatform(argc, argv);
    registerPinBoardResources();
    createGdiObjects();
    {
        PinBoardApp app(Application::arguments());
        app.run();
    }
    deleteGdiObjects();
    return 0;
}

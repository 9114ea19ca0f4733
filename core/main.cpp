// divavuro: the address book.

#include "core/AddressApp.h"
#include "core/AddressList.h"
#include "core/drawing/DrawingObjects.h"
#include "resources/divavuro/DivavuroResources.h"

#include "platform/Application.h"

int main(int argc, char** argv) {
    startPlatform(argc, argv);
    registerDivavuroResources();
    createGdiObjects();
    createFonts();
    {
        // The one list outlives the application object and its windows.
        AddressList list(Application::arguments());
        AddressApp app(list);
        app.run();
    }
    deleteGdiObjects();
    deleteFonts();
    return 0;
}

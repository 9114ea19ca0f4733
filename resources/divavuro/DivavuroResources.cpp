#include "resources/divavuro/DivavuroResources.h"

void registerDivavuroResources() {
    // Once only: a window class keeps using the icon registered first, and a second
    // registration would free it.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerStringTable(statusTextsResource());
    registerDivavuroBitmaps();
    registerDivavuroDialogs();
}

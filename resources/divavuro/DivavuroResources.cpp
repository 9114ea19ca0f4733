#include "resources/divavuro/DivavuroResources.h"

void registerDivavuroResources() {
    registerStringTable(statusTextsResource());
    registerDivavuroBitmaps();
    registerDivavuroDialogs();
}

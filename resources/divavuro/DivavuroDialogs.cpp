// The address book's dialog templates.

#include "resources/divavuro/DivavuroResources.h"

void registerDivavuroDialogs() {}

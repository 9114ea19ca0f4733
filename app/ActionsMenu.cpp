// The "Aktionen" menu: search, search next, replace and sort.

#include "app/MainWindow.h"

#include "resources/divavuro/DivavuroCommands.h"

bool MainWindow::onActionsCommand(int) {
    return false;
}

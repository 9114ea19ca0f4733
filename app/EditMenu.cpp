// The "Bearbeiten" menu: the record commands and the clipboard.

#include "app/MainWindow.h"

#include "resources/divavuro/DivavuroCommands.h"

bool MainWindow::onEditCommand(int id) {
    switch (id) {
    case CmRecordInfo: showRecordInfo(); return true;
    default:
        return false;
    }
}

// The "Datei" menu: new, open, save, save as, print, exit.

#include "app/MainWindow.h"

#include "resources/divavuro/DivavuroCommands.h"

#include "base/Codes.h"

bool MainWindow::onFileCommand(int id) {
    switch (id) {
    case CmExit:
        sendMessage(WM_CLOSE);
        return true;
    case CmPrintForms: // in the menu, but there is no form printout
        return true;
    default:
        return false;
    }
}

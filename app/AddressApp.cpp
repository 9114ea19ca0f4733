#include "app/AddressApp.h"

#include "app/MainWindow.h"
#include "resources/divavuro/DivavuroResources.h"

AddressApp::AddressApp(AddressList& list, int showCommand)
    : Application("Merolin", showCommand), list_(list) {}

void AddressApp::initMainWindow() {
    setMainWindow(std::make_unique<MainWindow>(list_));
}

void AddressApp::initInstance() {
    Application::initInstance();
    setAccelerators(mainAcceleratorsResource());
}

#include "pinboard/PinBoardApp.h"

#include "pinboard/PinBoardWindow.h"

#include <memory>
#include <utility>

PinBoardApp::PinBoardApp(std::vector<std::string> arguments, FileStore& files, int showCommand)
    : Application("Dirav", showCommand), arguments_(std::move(arguments)), files_(files) {}

void PinBoardApp::initMainWindow() {
    setMainWindow(std::make_unique<PinBoardWindow>(arguments_, files_));
}

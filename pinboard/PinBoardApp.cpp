#include "pinboard/PinBoardApp.h"

#include "pinboard/PinBoardWindow.h"

#include <memory>
#include <utility>

namespace {

// Without a caption the note has no close button; Alt+F4 must not depend on a window
// manager to reach the system menu's Close.
const Accelerator PinBoardKeys[] = {
    {FVIRTKEY | FALT, VK_F4, CmCloseNote},
};

} // namespace

PinBoardApp::PinBoardApp(std::vector<std::string> arguments, FileStore& files, int showCommand)
    : Application("Dirav", showCommand), arguments_(std::move(arguments)), files_(files) {}

void PinBoardApp::initMainWindow() {
    setMainWindow(std::make_unique<PinBoardWindow>(arguments_, files_));
    setAccelerators(PinBoardKeys);
}

// The pin board's window tests: the program's resources and drawing objects as the
// program sets them up.
#include "tests/support/TestProgram.h"

#include "drawing/DrawingObjects.h"
#include "resources/pinboard/PinBoardResources.h"

namespace {

struct PinBoardTestProgram : TestProgram {
    PinBoardTestProgram() { registerPinBoardResources(); }
    DrawingObjects drawingObjects{ProgramFonts::Without};
};

} // namespace

std::unique_ptr<TestProgram> makeTestProgram() {
    return std::make_unique<PinBoardTestProgram>();
}

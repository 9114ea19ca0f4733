// The address book's window tests: the program's resources and drawing objects as the
// program sets them up; each test makes its own application object.
#include "tests/support/TestProgram.h"

#include "drawing/DrawingObjects.h"
#include "resources/divavuro/DivavuroResources.h"

namespace {

struct AppTestProgram : TestProgram {
    AppTestProgram() { registerDivavuroResources(); }
    DrawingObjects drawingObjects{ProgramFonts::With};
};

} // namespace

std::unique_ptr<TestProgram> makeTestProgram() {
    return std::make_unique<AppTestProgram>();
}

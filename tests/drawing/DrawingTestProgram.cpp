// The shared drawing objects' tests: the objects as the address book makes them.
#include "tests/support/TestProgram.h"

#include "drawing/DrawingObjects.h"

namespace {

struct DrawingTestProgram : TestProgram {
    DrawingObjects drawingObjects{ProgramFonts::With};
};

} // namespace

std::unique_ptr<TestProgram> makeTestProgram() {
    return std::make_unique<DrawingTestProgram>();
}

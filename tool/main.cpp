#include "base/DiskFileStore.h"
#include "tool/ToolCommands.h"

#include <iostream>

int main(int argc, char** argv) {
    // Ctrl+C or a kill during a save must not leave the hidden temporary file behind.
    removeTemporaryFilesOnInterrupt();
    std::vector<std::string> args(argv + 1, argv + argc);
    return tool::runTool(args, std::cout, std::cerr);
}

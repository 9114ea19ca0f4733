#include "tool/ToolCommands.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return tool::runTool(args, std::cout, std::cerr);
}

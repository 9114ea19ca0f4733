#include "tool/ToolCommands.h"

#include <ostream>

namespace tool {

int convertCommand(const std::vector<std::string>&, std::ostream&, std::ostream& err)
{
    err << "divavuro-tool: convert is not built yet\n";
    return ExitUsage;
}

int dumpCommand(const std::vector<std::string>&, std::ostream&, std::ostream& err)
{
    err << "divavuro-tool: dump is not built yet\n";
    return ExitUsage;
}

} // namespace tool

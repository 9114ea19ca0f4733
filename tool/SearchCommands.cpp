#include "tool/ToolCommands.h"

#include <ostream>

namespace tool {

int searchCommand(const std::vector<std::string>&, std::ostream&, std::ostream& err)
{
    err << "divavuro-tool: search is not built yet\n";
    return ExitUsage;
}

int sortCommand(const std::vector<std::string>&, std::ostream&, std::ostream& err)
{
    err << "divavuro-tool: sort is not built yet\n";
    return ExitUsage;
}

} // namespace tool

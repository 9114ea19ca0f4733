// divavuro-tool. The tool is linked without the window layer so that it starts fast;
// its print command needs the layer's printer and lives in divavuro-tool-print,
// which this hands the command line to.
#include "base/DiskFileStore.h"
#include "tool/ToolCommands.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* PrintProgram = "divavuro-tool-print";

// The folder this program runs from, or "" when the system does not say.
std::string ownFolder() {
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return {};
    const std::string self(path, static_cast<std::size_t>(n));
    const std::size_t slash = self.rfind('/');
    return slash == std::string::npos ? std::string() : self.substr(0, slash);
}

// Beside the tool in the build tree, in libexec where it is installed.
std::string printProgramPath() {
    const std::string folder = ownFolder();
    if (folder.empty())
        return {};
    for (const std::string& candidate :
         {folder + "/" + PrintProgram, folder + "/../libexec/divavuro/" + PrintProgram})
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    return {};
}

int printCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::string program = printProgramPath();
    if (program.empty()) {
        err << "divavuro-tool: print ist nicht verfuegbar: " << PrintProgram
            << " fehlt (das Programm ist ohne Fenster gebaut)\n";
        return tool::ExitFileError;
    }
    std::vector<std::string> line{program, "print"};
    line.insert(line.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : line)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    out.flush();
    ::execv(program.c_str(), argv.data());
    err << "divavuro-tool: " << program << " laesst sich nicht starten: " << std::strerror(errno)
        << '\n';
    return tool::ExitFileError;
}

} // namespace

int main(int argc, char** argv) {
    // Ctrl+C or a kill during a save must not leave the hidden temporary file behind.
    removeTemporaryFilesOnInterrupt();
    std::vector<std::string> args(argv + 1, argv + argc);
    const tool::ExtraCommand extra[] = {{"print", printCommand}};
    return tool::runTool(args, std::cout, std::cerr, extra);
}

#include "tool/ToolCommands.h"

#include "core/AddressList.h"
#include "core/CodePage.h"
#include "formats/AddressFiles.h"

#include <optional>
#include <ostream>

namespace tool {

namespace {

// Prints what the program would show in a message box as one line on standard
// error, naming the file.
class LineReporter : public FileReporter {
public:
    LineReporter(std::ostream& err, const std::string& fileName) : err_(err), fileName_(fileName) {}

    void report(std::string_view message, std::string_view) override {
        err_ << "divavuro-tool: " << fileName_ << ": " << oneLine(ansiToUtf8(message)) << '\n';
        reported_ = true;
    }
    bool reported() const { return reported_; }

    static std::string oneLine(std::string text) {
        for (char& c : text) {
            if (c == '\n' || c == '\r' || c == '\t')
                c = ' ';
        }
        return text;
    }

private:
    std::ostream& err_;
    const std::string& fileName_;
    bool reported_ = false;
};

std::optional<FileKind> kindOf(const std::string& fileName, bool forWriting) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos)
        return std::nullopt;
    const std::string extension = upperCasedExtension(fileName.substr(dot));
    if (extension == ".DBF")
        return FileKind::Dbase;
    if (extension == ".TXT")
        return FileKind::Text;
    if (extension == ".RTF" && forWriting)
        return FileKind::Rtf;
    return std::nullopt;
}

// Loads the named file into the list; the exit code, ExitOk when it loaded.
int loadList(const std::string& fileName, FileKind kind, AddressList& list, std::ostream& err) {
    LineReporter reporter(err, fileName);
    auto reader = makeReader(kind, fileName, list, reporter);
    if (!reader->failed() && reader->load())
        return ExitOk;
    // Unreadable headers and files without records fail without a message of their own.
    if (!reporter.reported())
        err << "divavuro-tool: " << fileName << ": keine lesbare Adressdatei oder ohne Adressen\n";
    return ExitFileError;
}

int usageError(std::ostream& err, std::string_view text) {
    err << "divavuro-tool: " << text << " (siehe --help)\n";
    return ExitUsage;
}

} // namespace

int convertCommand(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    if (args.size() != 2)
        return usageError(err, "Aufruf: divavuro-tool convert EIN AUS");
    const std::string& in = args[0];
    const std::string& out = args[1];
    const std::optional<FileKind> inKind = kindOf(in, false);
    if (!inKind)
        return usageError(err, in + ": lesbar sind .dbf und .txt");
    const std::optional<FileKind> outKind = kindOf(out, true);
    if (!outKind)
        return usageError(err, out + ": schreibbar sind .dbf, .txt und .rtf");

    AddressList list({in});
    if (const int code = loadList(in, *inKind, list, err); code != ExitOk)
        return code;
    LineReporter reporter(err, out);
    auto writer = makeWriter(*outKind, out, list, reporter);
    if (writer->failed() || !writer->save())
        return ExitFileError;
    return ExitOk;
}

int dumpCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1)
        return usageError(err, "Aufruf: divavuro-tool dump EIN");
    const std::string& in = args[0];
    const std::optional<FileKind> inKind = kindOf(in, false);
    if (!inKind)
        return usageError(err, in + ": lesbar sind .dbf und .txt");

    AddressList list({in});
    if (const int code = loadList(in, *inKind, list, err); code != ExitOk)
        return code;
    std::string line;
    for (int i = 0; i < list.count(); ++i) {
        line.clear();
        for (int j = 0; j < FieldCount; ++j) {
            if (j > 0)
                line += '\t';
            // Tabs and line breaks inside a value would break the one line per record.
            line += LineReporter::oneLine(ansiToUtf8(list.at(i).fields[j].view()));
        }
        out << line << '\n';
    }
    return out ? ExitOk : ExitFileError;
}

} // namespace tool

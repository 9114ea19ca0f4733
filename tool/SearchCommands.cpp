#include "tool/ToolCommands.h"

#include "core/AddressList.h"
#include "core/CodePage.h"
#include "formats/AddressFiles.h"
#include "search/RecordSorter.h"
#include "search/SearchExpression.h"

#include <charconv>
#include <optional>
#include <ostream>

namespace tool {

namespace {

// The program's message when a search for the next record finds none.
constexpr std::string_view NothingFoundMessage = "keinen Satz gefunden !";

// Prints what the program would show in a message box as one line on standard
// error, naming the file.
class LineReporter : public FileReporter {
public:
    LineReporter(std::ostream& err, const std::string& fileName) : err_(err), fileName_(fileName) {}

    void report(std::string_view message, std::string_view) override {
        std::string line = ansiToUtf8(message);
        for (char& c : line) {
            if (c == '\n' || c == '\r' || c == '\t')
                c = ' ';
        }
        err_ << "divavuro-tool: " << fileName_ << ": " << line << '\n';
        reported_ = true;
    }
    bool reported() const { return reported_; }

private:
    std::ostream& err_;
    const std::string& fileName_;
    bool reported_ = false;
};

enum class Access { Reading, Writing };

std::optional<FileKind> kindOf(const std::string& fileName, Access access) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos)
        return std::nullopt;
    const std::string extension = upperCasedExtension(fileName.substr(dot));
    if (extension == ".DBF")
        return FileKind::Dbase;
    if (extension == ".TXT")
        return FileKind::Text;
    if (extension == ".RTF" && access == Access::Writing)
        return FileKind::Rtf;
    return std::nullopt;
}

int usageError(std::ostream& err, std::string_view text) {
    err << "divavuro-tool: " << text << " (siehe --help)\n";
    return ExitUsage;
}

// Loads an address file named on the command line; the exit code, ExitOk when loaded.
int loadList(const std::string& fileName, AddressList& list, std::ostream& err) {
    const std::optional<FileKind> kind = kindOf(fileName, Access::Reading);
    if (!kind)
        return usageError(err, fileName + ": lesbar sind .dbf und .txt");
    LineReporter reporter(err, fileName);
    auto reader = makeReader(*kind, fileName, list, reporter);
    if (!reader->failed() && reader->load())
        return ExitOk;
    if (!reporter.reported())
        err << "divavuro-tool: " << fileName << ": keine lesbare Adressdatei oder ohne Adressen\n";
    return ExitFileError;
}

std::optional<std::int32_t> recordNumber(const std::string& text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1)
        return std::nullopt;
    return value;
}

// Splits "Name,Vorname" into up to three field-table names; nullopt when a name is
// no field name or there are more than three.
std::optional<std::array<std::string, SortFieldCount>> sortFieldsOf(const std::string& list) {
    std::array<std::string, SortFieldCount> fields;
    std::size_t count = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        const std::string name = list.substr(start, comma - start);
        bool known = false;
        for (std::string_view fieldName : FieldNames)
            known = known || fieldName == name;
        if (!known || count == fields.size())
            return std::nullopt;
        fields[count++] = name;
        if (comma == std::string::npos)
            return fields;
        start = comma + 1;
    }
}

} // namespace

int searchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    constexpr std::string_view Usage =
        "Aufruf: divavuro-tool search [--first] [--start N] [--ignore-case] AUSDRUCK DATEI";
    bool firstOnly = false;
    bool ignoreCase = false;
    std::int32_t start = 1;
    std::vector<std::string> operands;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--first") {
            firstOnly = true;
        } else if (arg == "--ignore-case") {
            ignoreCase = true;
        } else if (arg == "--start") {
            const std::optional<std::int32_t> n =
                i + 1 < args.size() ? recordNumber(args[++i]) : std::nullopt;
            if (!n)
                return usageError(err, "--start braucht eine Satznummer ab 1");
            start = *n;
        } else if (arg.starts_with("--")) {
            return usageError(err, Usage);
        } else {
            operands.push_back(arg);
        }
    }
    if (operands.size() != 2)
        return usageError(err, Usage);

    AddressList list({operands[1]});
    if (const int code = loadList(operands[1], list, err); code != ExitOk)
        return code;

    SearchExpression search;
    search.list = &list;
    search.startIndex = start;
    search.ignoreCase = ignoreCase;
    // Records hold code page 1252; the command line speaks UTF-8.
    search.setText(utf8ToAnsi(operands[0]));

    if (firstOnly) {
        const std::int32_t found = search.findFirst();
        if (found == 0) {
            err << NothingFoundMessage << '\n';
            return ExitFileError;
        }
        out << found << '\n';
    } else {
        for (std::int32_t n = start; n <= list.count(); ++n) {
            if (search.matches(list.at(n - 1)))
                out << n << '\n';
        }
    }
    return out ? ExitOk : ExitFileError;
}

int sortCommand(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    constexpr std::string_view Usage =
        "Aufruf: divavuro-tool sort --by FELD[,FELD[,FELD]] [--descending] EIN AUS";
    std::optional<std::array<std::string, SortFieldCount>> fields;
    SortDirection direction = SortDirection::Ascending;
    std::vector<std::string> operands;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--by") {
            if (i + 1 == args.size())
                return usageError(err, Usage);
            fields = sortFieldsOf(args[++i]);
            if (!fields)
                return usageError(err, "--by nimmt bis zu drei Feldnamen, durch Kommas getrennt");
        } else if (arg == "--descending") {
            direction = SortDirection::Descending;
        } else if (arg.starts_with("--")) {
            return usageError(err, Usage);
        } else {
            operands.push_back(arg);
        }
    }
    if (!fields || operands.size() != 2)
        return usageError(err, Usage);
    const std::string& in = operands[0];
    const std::string& outName = operands[1];
    const std::optional<FileKind> outKind = kindOf(outName, Access::Writing);
    if (!outKind)
        return usageError(err, outName + ": schreibbar sind .dbf, .txt und .rtf");

    AddressList list({in});
    if (const int code = loadList(in, list, err); code != ExitOk)
        return code;
    sortRecords(list, *fields, direction, SortSelection::AllRecords);

    LineReporter reporter(err, outName);
    auto writer = makeWriter(*outKind, outName, list, reporter);
    if (writer->failed() || !writer->save())
        return ExitFileError;
    return ExitOk;
}

} // namespace tool

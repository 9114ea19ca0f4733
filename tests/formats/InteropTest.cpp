// Files this program writes, read by other programs, and files other programs
// write, read by this one. Each test skips when its program is not installed.
#include "FormatTestSupport.h"

#include "base/CodePage.h"
#include "formats/AddressFiles.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace formats_test;

// Debian's interpreter, which has the packaged dbf module, whatever else is first
// on the path.
const std::string Python = "/usr/bin/python3";

std::string shellQuoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

bool available(const std::string& command) {
    return std::system(("command -v " + shellQuoted(command) + " >/dev/null 2>&1").c_str()) == 0;
}

bool pythonHasDbf() {
    return std::system((Python + " -c 'import dbf' >/dev/null 2>&1").c_str()) == 0;
}

// Runs a shell command; its standard output, and whether it exited with 0.
bool run(const std::string& command, std::string& output) {
    output.clear();
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return false;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    return ::pclose(pipe) == 0;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string rstripped(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// What a dBase file keeps of a value: cut to the field's width, no trailing spaces.
std::string asDbase(const std::string& value, int field) {
    return rstripped(value.substr(0, static_cast<std::size_t>(FieldLengths[field])));
}

class Interop : public ::testing::Test {
protected:
    void SetUp() override {
        Fields odd(FieldCount);
        odd[Name] = "  Leerzeichen vorn";
        odd[Telefon] = "0123-4567890";
        odd[Info] = "\xC9"
                    "cole \xE0 Z\xFCrich";
        fillList(list, {fullRecord(1), odd, Fields(FieldCount)});
    }

    void save(FileKind kind, const std::string& path) {
        RecordingReporter reporter;
        ASSERT_TRUE(makeWriter(kind, path, list, reporter)->save());
    }

    std::vector<Fields> load(FileKind kind, const std::string& path) {
        AddressList loaded;
        RecordingReporter reporter;
        auto reader = makeReader(kind, path, loaded, reporter);
        EXPECT_TRUE(reader->load()) << path;
        EXPECT_TRUE(reporter.messages.empty());
        return contentsOf(loaded);
    }

    TempDir dir;
    AddressList list;
};

TEST_F(Interop, PythonDbfReadsWrittenTableWithTheSameValues) {
    if (!pythonHasDbf())
        GTEST_SKIP() << "python3-dbf is not installed";
    const std::string path = dir.file("adr.dbf");
    save(FileKind::Dbase, path);

    // One line per value, trailing spaces removed, records ended by "--".
    const std::string script = "import dbf, sys\n"
                               "t = dbf.Table(sys.argv[1], codepage='cp850')\n"
                               "t.open(dbf.READ_ONLY)\n"
                               "print(' '.join(t.field_names))\n"
                               "for r in t:\n"
                               "    print('deleted' if dbf.is_deleted(r) else 'live')\n"
                               "    for v in r:\n"
                               "        print(v.rstrip(' '))\n"
                               "    print('--')\n";
    std::string output;
    ASSERT_TRUE(run("PYTHONIOENCODING=utf-8 " + Python + " -c " + shellQuoted(script) + " " +
                        shellQuoted(path),
                    output))
        << output;

    std::vector<std::string> expected;
    std::string names;
    for (std::string_view name : FieldNames) {
        std::string lower(name);
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        names += (names.empty() ? "" : " ") + lower;
    }
    expected.push_back(names);
    for (int i = 0; i < list.count(); ++i) {
        expected.push_back("live");
        for (int j = 0; j < FieldCount; ++j)
            expected.push_back(ansiToUtf8(asDbase(list.at(i).fields[j].str(), j)));
        expected.push_back("--");
    }
    EXPECT_EQ(linesOf(output), expected);
}

TEST_F(Interop, ShapelibDbfdumpReadsWrittenTableWithTheSameValues) {
    if (!available("dbfdump"))
        GTEST_SKIP() << "dbfdump (shapelib) is not installed";
    const std::string path = dir.file("adr.dbf");
    save(FileKind::Dbase, path);
    std::string output;
    ASSERT_TRUE(run("dbfdump -m " + shellQuoted(path), output)) << output;

    // "Record: n" and then "Name: value" per field; dbfdump trims values on both
    // sides and shows an all-blank one as (NULL); values are in the DOS character
    // set as stored.
    std::vector<std::string> expected;
    for (int i = 0; i < list.count(); ++i) {
        expected.push_back("Record: " + std::to_string(i));
        for (int j = 0; j < FieldCount; ++j) {
            std::string value = asDbase(list.at(i).fields[j].str(), j);
            value.erase(0, value.find_first_not_of(' '));
            expected.push_back(std::string(FieldNames[j]) + ": " +
                               (value.empty() ? "(NULL)" : ansiToOem(value)));
        }
    }
    std::vector<std::string> lines;
    for (const std::string& line : linesOf(output)) {
        if (!line.empty())
            lines.push_back(rstripped(line));
    }
    EXPECT_EQ(lines, expected);
}

TEST_F(Interop, TableWrittenByPythonDbfLoads) {
    if (!pythonHasDbf())
        GTEST_SKIP() << "python3-dbf is not installed";
    const std::string path = dir.file("fremd.dbf");
    const std::string script =
        "import dbf, sys\n"
        "t = dbf.Table(sys.argv[1], 'NAME C(20); ORT C(30); ZAHL N(5,0); BETRAG N(8,2);"
        " DATUM D', codepage='cp850', dbf_type='db3')\n"
        "t.open(dbf.READ_WRITE)\n"
        "t.append(('M\\u00fcller', 'K\\u00f6ln', 42, 3.5, dbf.Date(2024, 3, 5)))\n"
        "t.append(('Gel\\u00f6scht', 'Stra\\u00dfe', 7, 12.25, None))\n"
        "dbf.delete(t[1])\n"
        "t.close()\n";
    std::string output;
    ASSERT_TRUE(run(Python + " -c " + shellQuoted(script) + " " + shellQuoted(path), output))
        << output;

    // Positional: Anrede <- NAME, Titel <- ORT, Name <- ZAHL, Vorname <- BETRAG,
    // Firma <- DATUM. Numbers keep their leading spaces; the deleted record loads.
    EXPECT_EQ(
        load(FileKind::Dbase, path),
        (std::vector<Fields>{padded({"M\xFCller", "K\xF6ln", "   42", "    3.50", "20240305"}),
                             padded({"Gel\xF6scht",
                                     "Stra\xDF"
                                     "e",
                                     "    7", "   12.25"})}));
}

TEST_F(Interop, TableWrittenByShapelibLoads) {
    if (!available("dbfcreate") || !available("dbfadd"))
        GTEST_SKIP() << "dbfcreate and dbfadd (shapelib) are not installed";
    const std::string path = dir.file("shape.dbf");
    std::string output;
    ASSERT_TRUE(
        run("dbfcreate " + shellQuoted(path) + " -s NAME 20 -s ORT 30 -n ZAHL 5 0", output));
    ASSERT_TRUE(run("dbfadd " + shellQuoted(path) + " " +
                        shellQuoted(ansiToOem("J\xF6rg M\xFCller")) + " " +
                        shellQuoted(ansiToOem("G\xF6ttingen")) + " 42",
                    output));
    ASSERT_TRUE(run("dbfadd " + shellQuoted(path) + " Anna Bonn 7", output));
    EXPECT_EQ(load(FileKind::Dbase, path),
              (std::vector<Fields>{padded({"J\xF6rg M\xFCller", "G\xF6ttingen", "   42"}),
                                   padded({"Anna", "Bonn", "    7"})}));
}

TEST_F(Interop, Sqlite3ImportsWrittenTextFileWithSemicolonAsSeparator) {
    if (!available("sqlite3"))
        GTEST_SKIP() << "sqlite3 is not installed";
    list.at(1).fields[Bemerkung] = "Gasthof \"Zur Post\"; Inh. M\xFCller\r\nzweite Zeile";
    list.at(1).fields[Anrede] = "a;b";
    const std::string path = dir.file("adr.txt");
    save(FileKind::Text, path);

    // Values as hex, so every byte (code page 1252, quotes, line breaks) is compared.
    std::string select = "SELECT ";
    for (int j = 0; j < FieldCount; ++j)
        select +=
            std::string(j ? " || '|' || " : "") + "hex(\"" + std::string(FieldNames[j]) + "\")";
    select += " FROM t;";
    std::string output;
    ASSERT_TRUE(run("sqlite3 :memory: -cmd '.mode csv' -cmd '.separator ;' -cmd " +
                        shellQuoted(".import " + path + " t") + " -cmd '.mode list' " +
                        shellQuoted(select) +
                        " 'SELECT group_concat(name, \";\") FROM pragma_table_info(\"t\");'",
                    output))
        << output;

    auto hex = [](const std::string& bytes) {
        static const char* digits = "0123456789ABCDEF";
        std::string out;
        for (unsigned char c : bytes) {
            out += digits[c >> 4];
            out += digits[c & 15];
        }
        return out;
    };
    std::vector<std::string> expected;
    for (int i = 0; i < list.count(); ++i) {
        std::string line;
        for (int j = 0; j < FieldCount; ++j)
            line += (j ? "|" : "") + hex(list.at(i).fields[j].str());
        expected.push_back(line);
    }
    expected.push_back("Anrede;Titel;Name;Vorname;Firma;Strasse;PLZ;Ort;Land;Vorwahl;Telefon;"
                       "Fax;Bank;BLZ;KontoNr;EMail;Bemerkung;Info");
    EXPECT_EQ(linesOf(output), expected);
}

} // namespace

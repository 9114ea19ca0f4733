// Writes the seed inputs of the fuzz targets, made with the program's own writers,
// into one folder per target: fuzz_seeds OUTPUT-FOLDER.

#include "base/MemoryFileStore.h"
#include "core/ClipboardText.h"
#include "core/PlacementFile.h"
#include "formats/AddressFiles.h"
#include "fuzz/FuzzSupport.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

void put(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

void fillList(AddressList& list) {
    list.clear();
    // A value that needs quotes in a text file, and one with a break in it.
    const char* names[] = {"M\xFCller", "Meier", "", ("Stra\xDF"
                                                      "e;mit \"Zitat\"\r\nund Zeile")};
    for (const char* name : names) {
        auto record = std::make_unique<AddressRecord>();
        record->field(Anrede) = "Frau";
        record->field(Name) = name;
        record->field(PLZ) = "10623";
        record->field(Ort) = "Berlin";
        record->field(Bemerkung) = std::string(100, 'b');
        list.append(std::move(record));
    }
}

std::string saved(FileKind kind, const AddressList& list) {
    MemoryFileStore store;
    fuzz::CountingReporter reporter;
    makeWriter(kind, "seed", list, reporter, store)->save();
    return store.contents("seed");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: fuzz_seeds AUSGABE-ORDNER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    AddressList list;
    fillList(list);
    AddressList one;

    put(out / "dbf_reader", "four.dbf", saved(FileKind::Dbase, list));
    put(out / "dbf_reader", "one-empty.dbf", saved(FileKind::Dbase, one));
    put(out / "text_reader", "four.txt", saved(FileKind::Text, list));
    put(out / "text_reader", "plain.txt", "Name;Ort\r\nMeier;Bonn\r\n\"a;b\";\"c\"\"d\"\r\n");

    put(out / "paste", "two.txt", clipboardTextOf(list.at(0)) + clipboardTextOf(list.at(3)));
    put(out / "paste", "short.txt", "a\r\nb\r\nc");

    // Records, marks and start for the provider come first; the expression is the tail.
    const std::string records(64, 'M');
    for (const char* expression :
         {"Name=\"M*\" AND NOT Ort=\"Berlin\"", "(Name<\"M\" OR PLZ=\"0?8*\") AND Vorname>=\"A\"",
          "NOT (Name=\"A\" OR Name=\"B\")", "Name <>\"\""})
        put(out / "search", std::to_string(std::hash<std::string>{}(expression)),
            records + expression);

    put(out / "profile", "ini.txt",
        std::string("Tabellenfenster\nFeldBr\n123\nSuchDialog\nText\n") +
            "[Tabellenfenster]\r\nFeldBr=50\r\n; Kommentar\r\n[SuchDialog]\r\nText=Name=\"M*\"\r\n");

    Placements placements{};
    for (int i = 0; i < PlacementCount; ++i)
        placements[static_cast<std::size_t>(i)].rcNormalPosition = {
            static_cast<std::int16_t>(10 * i), 20, 640, 480};
    put(out / "placement", "divavuro.cfg", encodePlacements(placements));
    return 0;
}

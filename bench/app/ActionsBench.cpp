// The commands a user waits for on a full list, through the real main window
// (offscreen): sorting by three fields from the sort dialog, a search from the search
// dialog that marks every record, and saving. The time runs from the OK of the dialog
// (from the command where there is none) until the views are redrawn: the work the
// user waits for once the dialog has closed.

#include "app/AddressApp.h"
#include "app/MainWindow.h"
#include "dialogs/SearchDialog.h"
#include "dialogs/SortDialog.h"
#include "drawing/DrawingObjects.h"
#include "resources/divavuro/DivavuroCommands.h"
#include "resources/divavuro/DivavuroResources.h"

#include "platform/Application.h"
#include "platform/DialogDriver.h"
#include "platform/Profile.h"
#include "platform/testing/TestSupport.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Varied German-looking addresses, the same at every run.
void fillList(AddressList& list) {
    static const std::array<const char*, 12> names = {"M\xFCller",
                                                      "Meier",
                                                      "Schmidt",
                                                      "Schneider",
                                                      "Fischer",
                                                      "Weber",
                                                      "Meyer",
                                                      "Wagner",
                                                      "Becker",
                                                      "Schulz",
                                                      "Hoffmann",
                                                      "Sch\xE4"
                                                      "fer"};
    static const std::array<const char*, 8> firstNames = {"Hans",  "Anna",  "J\xFCrgen", "Eva",
                                                          "Klaus", "Maria", "Peter",     "Ute"};
    static const std::array<const char*, 8> towns = {"Berlin",     "Bonn",  "K\xF6ln", "Hamburg",
                                                     "M\xFCnchen", "Essen", "Kiel",    "Ulm"};
    std::mt19937 random(4711);
    list.clear();
    while (!list.isFull()) {
        AddressRecord r;
        r.field(Name) =
            std::string(names[random() % names.size()]) + std::to_string(random() % 100);
        r.field(Vorname) = firstNames[random() % firstNames.size()];
        r.field(Ort) = towns[random() % towns.size()];
        r.field(PLZ) = std::to_string(10000 + random() % 90000);
        r.field(Strasse) = "Hauptstra\xDF"
                           "e " +
                           std::to_string(random() % 200);
        r.field(Telefon) = std::to_string(1000000 + random() % 9000000);
        r.field(EMail) = "kunde" + std::to_string(list.count()) + "@example.de";
        r.field(Bemerkung) = "Kunde seit " + std::to_string(1980 + random() % 40);
        list.append(r);
    }
}

struct Program {
    AddressList list;
    std::unique_ptr<AddressApp> app;

    MainWindow& window() { return static_cast<MainWindow&>(*app->mainWindow()); }
    // A command as the menu gives it, and its paints.
    void command(int id) {
        window().sendMessage(WM_COMMAND, static_cast<WParam>(id), 0);
        testing_support::processEvents();
    }
    // The list refilled, shown from its first record.
    void refill() {
        fillList(list);
        window().tableWindow->topRecord() = 1;
        window().tableWindow->currentRecord() = 1;
        window().formWindow->currentRecord() = 1;
        window().refreshViews();
        list.updateMarkCommands();
        testing_support::processEvents();
    }
};
Program* program = nullptr;

void BM_WindowSortByThreeFieldsFromTheDialog(benchmark::State& state) {
    Program& p = *program;
    for (auto _ : state) {
        state.PauseTiming();
        p.refill();
        state.ResumeTiming();
        Clock::time_point ok;
        answerNextDialog([&ok](DialogDriver& driver) {
            driver.choose(SortDialog::FirstFieldId, Ort);
            driver.choose(SortDialog::FirstFieldId + 1, Name);
            driver.choose(SortDialog::FirstFieldId + 2, Vorname);
            driver.click(SortDialog::AscendingId);
            driver.click(SortDialog::AllRecordsId);
            ok = Clock::now();
            driver.pressOk();
        });
        p.command(CmSort);
        const Clock::time_point done = Clock::now();
        if (pendingDialogAnswers() != 0 || p.list.at(0).field(Ort).view() != "Berlin")
            state.SkipWithError("the sort dialog did not sort");
        state.SetIterationTime(std::chrono::duration<double>(done - ok).count());
    }
    state.SetItemsProcessed(state.iterations() * p.list.count());
}
BENCHMARK(BM_WindowSortByThreeFieldsFromTheDialog)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WindowSearchMarkingEveryRecord(benchmark::State& state) {
    Program& p = *program;
    p.refill();
    for (auto _ : state) {
        state.PauseTiming();
        p.list.clearMarks();
        p.list.updateMarkCommands();
        testing_support::processEvents();
        state.ResumeTiming();
        Clock::time_point ok;
        answerNextDialog([&ok](DialogDriver& driver) {
            // Every name is at least the empty text.
            driver.fill(SearchDialog::ExpressionId, R"(Name>="")");
            driver.click(SearchDialog::FromStartId);
            driver.click(SearchDialog::MarkAllId);
            ok = Clock::now();
            driver.pressOk();
        });
        p.command(CmSearch);
        const Clock::time_point done = Clock::now();
        if (pendingDialogAnswers() != 0 || p.list.markedCount() != p.list.count())
            state.SkipWithError("the search did not mark every record");
        state.SetIterationTime(std::chrono::duration<double>(done - ok).count());
    }
    state.SetItemsProcessed(state.iterations() * p.list.count());
}
BENCHMARK(BM_WindowSearchMarkingEveryRecord)->UseManualTime()->Unit(benchmark::kMillisecond);

// Saving keeps its flush to the disk; the formats benchmark shows its share.
void saveAs(benchmark::State& state, const char* name, FileKind kind) {
    Program& p = *program;
    p.refill();
    p.list.fileName = (std::filesystem::current_path() / name).string();
    p.list.fileKind = kind;
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        p.command(CmSave);
        const Clock::time_point done = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(done - begin).count());
    }
    if (!std::filesystem::exists(p.list.fileName))
        state.SkipWithError("nothing was saved");
    state.SetItemsProcessed(state.iterations() * p.list.count());
}

void BM_WindowSaveDbase(benchmark::State& state) {
    saveAs(state, "adressen.dbf", FileKind::Dbase);
}
BENCHMARK(BM_WindowSaveDbase)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WindowSaveText(benchmark::State& state) {
    saveAs(state, "adressen.txt", FileKind::Text);
}
BENCHMARK(BM_WindowSaveText)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The main window keeps its placements in the current directory, the views and
    // dialogs their settings in the profile folder; neither should touch the user's.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() /
        ("divavuro-actions-bench-" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(scratch);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(scratch);
    setenv(ProfileFolderVariable, scratch.c_str(), 1);

    startPlatform(argc, argv);
    registerDivavuroResources();
    benchmark::Initialize(&argc, argv);
    {
        DrawingObjects drawingObjects(ProgramFonts::With);
        Program p;
        p.app = std::make_unique<AddressApp>(p.list);
        p.app->initInstance();
        testing_support::showAndWait(p.window());
        program = &p;
        benchmark::RunSpecifiedBenchmarks();
        program = nullptr;
        p.app.reset();
    }
    benchmark::Shutdown();
    std::filesystem::current_path(previous);
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return 0;
}

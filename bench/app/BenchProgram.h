#pragma once

// The program's main window over one list, for the benchmarks that time commands
// through the real window on the offscreen platform.

#include "app/AddressApp.h"
#include "app/MainWindow.h"
#include "core/AddressList.h"

#include <memory>
#include <string_view>

struct BenchProgram {
    AddressList list;
    std::unique_ptr<AddressApp> app;

    MainWindow& window() { return static_cast<MainWindow&>(*app->mainWindow()); }
    // Runs a command as the menu would and waits until its paints are done.
    void command(int id);
    // Shows the record in both views, at the top of the table, and waits for the paints.
    void goTo(int record);
};

// The running program; valid while the benchmarks run.
BenchProgram& benchProgram();

// Starts the window layer offscreen in a scratch folder named after the benchmark,
// opens the main window and runs the benchmarks the command line asks for.
int runWithMainWindow(int argc, char** argv, std::string_view scratchName);

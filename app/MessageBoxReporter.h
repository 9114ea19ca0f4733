#pragma once

// Tells the user what went wrong in a load or save: one message box with an
// exclamation icon and an OK button, owned by the given window.

#include "formats/FileReporter.h"

class Window;

class MessageBoxReporter : public FileReporter {
public:
    explicit MessageBoxReporter(Window* owner) : owner_(owner) {}
    void report(std::string_view message, std::string_view caption) override;

private:
    Window* owner_;
};

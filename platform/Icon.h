#pragma once

// Icons: XPM drawings registered by name at start, used as window class icons.

#include <memory>
#include <string>

struct IconData;

class Icon {
public:
    explicit Icon(const char* const* xpm, std::string name);
    ~Icon();
    const std::string& name() const { return name_; }
    const IconData& data() const { return *data_; }

private:
    std::string name_;
    std::unique_ptr<IconData> data_;
};

void registerIcon(const char* name, const char* const* xpm);
// The icon registered under the name, or null. The layer keeps it.
const Icon* LoadIcon(const char* name);

#pragma once

#include <cstdint>
#include <string_view>

// What a view tells the status bar: the record it shows as current, and a passing
// text for the message pane (code page 1252; empty clears it).
class StatusReport {
public:
    virtual ~StatusReport() = default;
    virtual void showCurrentRecord(std::int32_t record) = 0;
    virtual void showText(std::string_view text) = 0;
};

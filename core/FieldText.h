#pragma once

#include "core/FieldTable.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

// How much of a text a field keeps: up to the first zero byte, as in any C string,
// and at most FieldCapacity characters. Every way a text gets into a field goes
// through this, so a field never holds more or other than this.
inline std::string_view keptFieldText(std::string_view text) {
    const std::size_t n = std::min<std::size_t>(text.size(), FieldCapacity);
    if (n == 0)
        return {};
    const void* zero = std::memchr(text.data(), 0, n);
    return text.substr(
        0, zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - text.data()) : n);
}

// One field's text on its own (outside a record): 8-bit Windows ANSI (code page
// 1252), at most FieldCapacity characters, kept zero-terminated in a fixed buffer.
// Every assignment is cut as keptFieldText says, so no copy can run past the buffer.
class FieldText {
public:
    FieldText() { text_[0] = '\0'; }
    FieldText(std::string_view text) { assign(text); }

    void assign(std::string_view text) {
        const std::string_view kept = keptFieldText(text);
        if (!kept.empty())
            std::memcpy(text_, kept.data(), kept.size());
        text_[kept.size()] = '\0';
        size_ = static_cast<int>(kept.size());
    }
    FieldText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }

    std::string_view view() const { return {text_, static_cast<std::size_t>(size_)}; }
    std::string str() const { return std::string(view()); }
    const char* c_str() const { return text_; }
    int size() const { return size_; }
    bool empty() const { return size_ == 0; }

    friend bool operator==(const FieldText& a, const FieldText& b) { return a.view() == b.view(); }
    friend bool operator==(const FieldText& a, std::string_view b) { return a.view() == b; }

private:
    char text_[FieldCapacity + 1];
    int size_ = 0;
};

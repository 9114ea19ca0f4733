#pragma once

#include "core/FieldTable.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

// One field's text: 8-bit Windows ANSI (code page 1252), at most FieldCapacity
// characters, kept zero-terminated in a fixed buffer. Every assignment is cut to
// the capacity, so no copy can run past the buffer.
class FieldText {
public:
    FieldText() { text_[0] = '\0'; }
    FieldText(std::string_view text) { assign(text); }

    void assign(std::string_view text) {
        const std::size_t n = std::min<std::size_t>(text.size(), FieldCapacity);
        std::memcpy(text_, text.data(), n);
        text_[n] = '\0';
        // A zero byte inside the text ends it, as it would in any C string.
        size_ = static_cast<int>(std::strlen(text_));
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

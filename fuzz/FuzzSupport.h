#pragma once

// What the fuzz targets share: a reporter that only counts, and a check that stops
// the run with a message, so libFuzzer keeps the input that broke a rule.

#include "formats/FileReporter.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

class CountingReporter : public FileReporter {
public:
    void report(std::string_view, std::string_view) override { ++messages; }
    int messages = 0;
};

#define FUZZ_CHECK(condition)                                                                     \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: rule broken: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

} // namespace fuzz

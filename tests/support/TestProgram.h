#pragma once

// What one window test program sets up for its whole run beyond what every one gets
// from the shared main (the offscreen platform, the profile in a folder of the run's
// own): resources, drawing objects, an application object. Each program defines
// makeTestProgram(); what it returns lives until the tests are done.

#include <memory>

class TestProgram {
public:
    virtual ~TestProgram() = default;
};

std::unique_ptr<TestProgram> makeTestProgram();

#pragma once

// Runs a piece of a test in a child process of its own: its peak memory is its own
// to measure, and a crash or runaway allocation cannot take the test program with it.

#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace reliability_test {

struct Isolated {
    bool finished = false; // the child ran to its end
    std::string result;    // what the child reported
    long peakKb = 0;       // the child's peak resident memory
    double seconds = 0;    // for the report; never asserted
};

// A ceiling for the peak memory of a bounded case: far above what one needs (the
// parent's pages count too, and the sanitizer's own), far below what an input-sized
// copy of a gigabyte takes.
constexpr long MemoryCeilingKb = 512 * 1024;

// Beyond this the child's allocations fail instead of taking the machine's memory.
// AddressSanitizer reserves far more address space for itself, so it keeps its own
// limits there.
constexpr rlim_t AddressSpaceLimit = rlim_t(4) << 30;

// The body returns a text for the parent; "" conventionally means all was as expected.
inline Isolated runIsolated(const std::function<std::string()>& body) {
    Isolated outcome;
    int channel[2];
    if (::pipe(channel) != 0)
        return outcome;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
#if !defined(__SANITIZE_ADDRESS__)
        const struct rlimit limit {AddressSpaceLimit, AddressSpaceLimit};
        ::setrlimit(RLIMIT_AS, &limit);
#endif
        std::string text;
        try {
            text = body();
        } catch (const std::exception& e) {
            text = std::string("exception: ") + e.what();
        }
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::write(channel[1], text.data() + done, text.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(done == text.size() ? 0 : 3);
    }
    ::close(channel[1]);
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        outcome.result.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    struct rusage usage {};
    if (child > 0 && ::wait4(child, &status, 0, &usage) == child) {
        outcome.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        outcome.peakKb = usage.ru_maxrss;
    }
    outcome.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return outcome;
}

} // namespace reliability_test

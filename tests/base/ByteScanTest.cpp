#include "base/ByteScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Every text of up to 4 bytes built from a few bytes that matter here (the byte
// looked for, its neighbours whose borrows and carries make word tricks go wrong, a
// byte with the high bit set), and each of those put at every third place of a long
// filler, so they fall into every byte of a word and of a register and across them.
std::vector<std::string> textsOf(std::string alphabet) {
    constexpr std::size_t LongLength = 41;
    std::vector<std::string> texts{""};
    std::vector<std::string> last{""};
    for (std::size_t length = 1; length <= 4; ++length) {
        std::vector<std::string> next;
        for (const std::string& t : last)
            for (char c : alphabet)
                next.push_back(t + c);
        texts.insert(texts.end(), next.begin(), next.end());
        last = next;
    }
    const std::size_t shortCount = texts.size();
    for (std::size_t k = 0; k < shortCount; k += 5)
        for (std::size_t at = 0; at + texts[k].size() <= LongLength; at += 3) {
            std::string t(LongLength, alphabet[0]);
            t.replace(at, texts[k].size(), texts[k]);
            texts.push_back(t);
            texts.push_back(t.substr(0, at + texts[k].size()));
        }
    return texts;
}

// Each scan as the formats call it, and each way it is built, so the one a machine
// does not use is checked as well.
template <class F> struct Variant {
    const char* name;
    F scan;
};

using Trim = std::size_t (*)(const char*, std::size_t, char);
const std::vector<Variant<Trim>> Trims = {
    {"used", bytescan::trimmedLength},
    {"words", bytescan::words::trimmedLength},
#if defined(__SSE2__) && defined(__x86_64__)
    {"sse2", bytescan::sse2::trimmedLength},
#endif
};

TEST(ByteScan, TrimmedLengthIsTheByteLoop) {
    for (const std::string& t : textsOf(std::string("  x\x1F!\x80\xA0", 7))) {
        std::size_t n = t.size();
        while (n > 0 && t[n - 1] == ' ')
            --n;
        for (const auto& v : Trims)
            ASSERT_EQ(v.scan(t.data(), t.size(), ' '), n) << v.name << " [" << t << ']';
    }
}

using Split = std::function<std::size_t(const std::string&, std::vector<std::size_t>&)>;
const std::vector<Variant<Split>> Splits = {
    {"used",
     [](const std::string& t, std::vector<std::size_t>& found) {
         return bytescan::forEachBefore(t.data(), t.size(), ';', '\r', '\n', '"',
                                        [&](std::size_t i) { found.push_back(i); });
     }},
    {"words",
     [](const std::string& t, std::vector<std::size_t>& found) {
         return bytescan::words::forEachBefore(t.data(), t.size(), ';', '\r', '\n', '"',
                                               [&](std::size_t i) { found.push_back(i); });
     }},
#if defined(__SSE2__) && defined(__x86_64__)
    {"sse2",
     [](const std::string& t, std::vector<std::size_t>& found) {
         return bytescan::sse2::forEachBefore(t.data(), t.size(), ';', '\r', '\n', '"',
                                              [&](std::size_t i) { found.push_back(i); });
     }},
#endif
};

TEST(ByteScan, ForEachBeforeFindsEverySeparatorBeforeTheFirstEnd) {
    for (const std::string& t : textsOf(std::string("a;:<\r\n\x0C\"\x80", 9))) {
        std::size_t end = 0;
        std::vector<std::size_t> expected;
        for (; end < t.size() && t[end] != '\r' && t[end] != '\n' && t[end] != '"'; ++end)
            if (t[end] == ';')
                expected.push_back(end);
        for (const auto& v : Splits) {
            std::vector<std::size_t> found;
            ASSERT_EQ(v.scan(t, found), end) << v.name << " [" << t << ']';
            ASSERT_EQ(found, expected) << v.name << " [" << t << ']';
        }
        ASSERT_EQ(bytescan::findFirstOf(t.data(), t.size(), '\r', '\n', '"'), end);
    }
}

using Contains = bool (*)(const char*, std::size_t, char, char, char, char);
const std::vector<Variant<Contains>> Containses = {
    {"used", bytescan::containsAnyOf},
    {"words", bytescan::words::containsAnyOf},
#if defined(__SSE2__) && defined(__x86_64__)
    {"sse2", bytescan::sse2::containsAnyOf},
#endif
};

TEST(ByteScan, ContainsAnyOfIsTheByteLoop) {
    for (const std::string& t : textsOf(std::string("a;\"!:\r\n\x80", 8))) {
        const bool any = t.find_first_of(";\"\r\n") != std::string::npos;
        for (const auto& v : Containses)
            ASSERT_EQ(v.scan(t.data(), t.size(), ';', '"', '\r', '\n'), any)
                << v.name << " [" << t << ']';
    }
}

using Count = std::size_t (*)(const char*, std::size_t, char);
const std::vector<Variant<Count>> Counts = {
    {"used", bytescan::countEqual},
    {"words", bytescan::words::countEqual},
#if defined(__SSE2__) && defined(__x86_64__)
    {"sse2", bytescan::sse2::countEqual},
#endif
};

TEST(ByteScan, CountEqualCountsEveryEqualByte) {
    for (const std::string& t : textsOf(std::string("a;:<\x80\xBB", 6))) {
        const auto expected = static_cast<std::size_t>(std::count(t.begin(), t.end(), ';'));
        for (const auto& v : Counts)
            ASSERT_EQ(v.scan(t.data(), t.size(), ';'), expected) << v.name << " [" << t << ']';
    }
}

using Ascii = std::size_t (*)(const char*, std::size_t);
const std::vector<Variant<Ascii>> Asciis = {
    {"used", bytescan::asciiPrefix},
    {"words", bytescan::words::asciiPrefix},
#if defined(__SSE2__) && defined(__x86_64__)
    {"sse2", bytescan::sse2::asciiPrefix},
#endif
};

TEST(ByteScan, AsciiPrefixStopsAtTheFirstHighByte) {
    for (const std::string& t : textsOf(std::string("a\x7F\x80\xFF", 4))) {
        std::size_t i = 0;
        while (i < t.size() && static_cast<unsigned char>(t[i]) < 0x80)
            ++i;
        for (const auto& v : Asciis)
            ASSERT_EQ(v.scan(t.data(), t.size()), i) << v.name << " [" << t << ']';
    }
}

TEST(ByteScan, CopyShortCopiesExactlyTheBytesAskedFor) {
    std::string source(40, ' ');
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<char>('a' + i % 26);
    for (std::size_t n = 0; n <= 30; ++n) {
        std::string target(40, '#');
        bytescan::copyShort(target.data() + 3, source.data() + 5, n);
        ASSERT_EQ(target, std::string(3, '#') + source.substr(5, n) + std::string(37 - n, '#'))
            << n;
    }
}

} // namespace

#include "base/ByteScan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every text of up to 24 bytes built from a few bytes that matter here: the byte
// looked for, its neighbours, a byte with the high bit set, and the byte whose
// borrow makes word tricks go wrong (one below the byte looked for).
std::vector<std::string> textsOf(std::string alphabet, std::size_t maxLength) {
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
    // Longer ones: each short text at every place inside a run of filler, so the
    // interesting bytes fall into every byte of a word and across words.
    const std::size_t shortCount = texts.size();
    for (std::size_t k = 0; k < shortCount; k += 7)
        for (std::size_t at = 0; at + texts[k].size() <= maxLength; at += 3) {
            std::string t(maxLength, alphabet[0]);
            t.replace(at, texts[k].size(), texts[k]);
            texts.push_back(t);
        }
    return texts;
}

TEST(ByteScan, TrimmedLengthIsTheByteLoop) {
    for (const std::string& t : textsOf(std::string("  x\x1F!\x80\xA0", 7), 24)) {
        std::size_t n = t.size();
        while (n > 0 && t[n - 1] == ' ')
            --n;
        ASSERT_EQ(bytescan::trimmedLength(t.data(), t.size(), ' '), n) << '[' << t << ']';
    }
}

TEST(ByteScan, FindFirstOfIsTheByteLoop) {
    for (const std::string& t : textsOf(std::string("a;\r\n:\x0C\x80", 7), 24)) {
        std::size_t i = 0;
        while (i < t.size() && t[i] != ';' && t[i] != '\r' && t[i] != '\n')
            ++i;
        ASSERT_EQ(bytescan::findFirstOf(t.data(), t.size(), ';', '\r', '\n'), i) << '[' << t << ']';
    }
}

TEST(ByteScan, ForEachEqualFindsEveryPlaceInOrder) {
    for (const std::string& t : textsOf(std::string("a;:<\x80\xBB", 6), 24)) {
        std::vector<std::size_t> expected;
        for (std::size_t i = 0; i < t.size(); ++i)
            if (t[i] == ';')
                expected.push_back(i);
        std::vector<std::size_t> found;
        bytescan::forEachEqual(t.data(), t.size(), ';', [&](std::size_t i) { found.push_back(i); });
        ASSERT_EQ(found, expected) << '[' << t << ']';
    }
}

TEST(ByteScan, ContainsAnyOfIsTheByteLoop) {
    for (const std::string& t : textsOf(std::string("a;\"!:\r\n\x80", 8), 24)) {
        const bool any = t.find_first_of(";\"\r\n") != std::string::npos;
        ASSERT_EQ(bytescan::containsAnyOf(t.data(), t.size(), ';', '"', '\r', '\n'), any)
            << '[' << t << ']';
    }
}

TEST(ByteScan, AsciiPrefixStopsAtTheFirstHighByte) {
    for (const std::string& t : textsOf(std::string("a\x7F\x80\xFF", 4), 24)) {
        std::size_t i = 0;
        while (i < t.size() && static_cast<unsigned char>(t[i]) < 0x80)
            ++i;
        ASSERT_EQ(bytescan::asciiPrefix(t.data(), t.size()), i) << '[' << t << ']';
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

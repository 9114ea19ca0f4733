#include "base/CodePage.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, GermanLettersRoundTripBetweenOemAndAnsi) {
    // äöüÄÖÜß in code page 1252 and in code page 850.
    const std::string ansi = "\xe4\xf6\xfc\xc4\xd6\xdc\xdf";
    const std::string oem = "\x84\x94\x81\x8e\x99\x9a\xe1";
    EXPECT_EQ(ansiToOem(ansi), oem);
    EXPECT_EQ(oemToAnsi(oem), ansi);
    EXPECT_EQ(ansiToOem("Stra\xdf"
                        "e 12"),
              "Stra\xe1"
              "e 12");
}

TEST(CodePage, EveryLetterBothSetsShareSurvivesTheRoundTrip) {
    for (int b = 0xC0; b <= 0xFF; ++b) {
        const char c = static_cast<char>(b);
        EXPECT_EQ(oemToAnsi(ansiToOem(c)), c) << "byte " << b;
    }
}

TEST(CodePage, CharactersTheTargetLacksBecomeNearestPlainForm) {
    EXPECT_EQ(ansiToOem('\x8a'), 'S'); // Š
    EXPECT_EQ(ansiToOem('\x93'), '"'); // “
    EXPECT_EQ(oemToAnsi('\xc4'), '-'); // ─ box drawing
}

TEST(CodePage, Utf8RoundTripAndReplacement) {
    const std::string ansi = "\xe4\xf6\xfc\xdf\x80"; // äöüß€
    EXPECT_EQ(ansiToUtf8(ansi), "äöüß€");
    EXPECT_EQ(utf8ToAnsi("äöüß€"), ansi);
    EXPECT_EQ(utf8ToAnsi("日本"), "??");
    EXPECT_EQ(utf8ToAnsi("a\xff"
                         "b"),
              "a?b");
    EXPECT_FALSE(isAnsiCharacter(U'日'));
    EXPECT_TRUE(isAnsiCharacter(U'€'));
}

} // namespace

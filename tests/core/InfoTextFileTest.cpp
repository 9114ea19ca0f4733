#include "core/InfoTextFile.h"

#include "base/MemoryFileStore.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "Notiz für Müller.txt" as the record keeps it and as the file system names it.
const std::string AnsiName = "/daten/Notiz f\xFCr M\xFCller.txt";
const std::string Utf8Name = "/daten/Notiz f\xC3\xBCr M\xC3\xBCller.txt";

std::string numbered(std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text += static_cast<char>('a' + i % 26);
    return text;
}

TEST(InfoTextFile, ReadsTheFileTheFieldNamesUpToTwoThousandBytesOrAZero) {
    struct Case {
        const char* title;
        std::string contents;
        std::string shown;
    } cases[] = {
        {"short", "Kunde seit 1990\r\nzahlt p\xFCnktlich", "Kunde seit 1990\r\nzahlt p\xFCnktlich"},
        {"empty file", "", ""},
        {"exactly 2000", numbered(2000), numbered(2000)},
        {"3000 bytes", numbered(3000), numbered(2000)},
        {"zero byte", std::string("vorher\0nachher", 14), "vorher"},
    };
    for (const Case& c : cases) {
        MemoryFileStore files;
        files.put(Utf8Name, c.contents);
        EXPECT_EQ(readInfoText(files, AnsiName), c.shown) << c.title;
    }
}

TEST(InfoTextFile, NoTextWithoutANameAFileOrAccess) {
    MemoryFileStore files;
    files.put("", "nie");
    files.put("gesperrt.txt", "geheim");
    files.refuseOpening("gesperrt.txt");
    EXPECT_EQ(readInfoText(files, ""), std::nullopt);
    EXPECT_EQ(readInfoText(files, "fehlt.txt"), std::nullopt);
    EXPECT_EQ(readInfoText(files, "gesperrt.txt"), std::nullopt);
    // The field's code page name is not the file system's.
    files.put(AnsiName, "falsch kodiert");
    EXPECT_EQ(readInfoText(files, AnsiName), std::nullopt);
}

TEST(InfoTextFile, WritesTheTextAsTheWholeFileUnderTheSystemsName) {
    MemoryFileStore files;
    files.put(Utf8Name, numbered(1500));
    ASSERT_TRUE(writeInfoText(files, AnsiName, "neu\r\n\xE4\xF6\xFC"));
    EXPECT_EQ(files.contents(Utf8Name), "neu\r\n\xE4\xF6\xFC");
    EXPECT_FALSE(files.contains(AnsiName));

    ASSERT_TRUE(writeInfoText(files, AnsiName, numbered(2100)));
    EXPECT_EQ(files.contents(Utf8Name), numbered(2000));
    EXPECT_EQ(readInfoText(files, AnsiName), numbered(2000));
}

TEST(InfoTextFile, AFailedWriteLeavesThePreviousFileAndReportsIt) {
    const std::string old = "alter Text";
    {
        MemoryFileStore files;
        files.put("info.txt", old);
        files.refuseCreating("info.txt");
        EXPECT_FALSE(writeInfoText(files, "info.txt", "neu"));
        EXPECT_EQ(files.contents("info.txt"), old);
    }
    {
        MemoryFileStore files;
        files.put("info.txt", old);
        files.limitRoom(5);
        EXPECT_FALSE(writeInfoText(files, "info.txt", "ein l\xE4ngerer Text"));
        EXPECT_EQ(files.contents("info.txt"), old);
        EXPECT_EQ(files.openSinks(), 0);
    }
    {
        MemoryFileStore files;
        files.put("info.txt", old);
        files.failCommits();
        EXPECT_FALSE(writeInfoText(files, "info.txt", "neu"));
        EXPECT_EQ(files.contents("info.txt"), old);
    }
    MemoryFileStore files;
    EXPECT_FALSE(writeInfoText(files, "", "ohne Namen"));
}

TEST(InfoTextFile, APathBecomesTheFieldsNameOnlyWhenItNamesTheSameFileAgain) {
    const std::string hundred = "/" + std::string(95, 'x') + ".txt";
    ASSERT_EQ(hundred.size(), 100u);
    // 100 characters in the field, 101 bytes on disk.
    const std::string hundredUmlauts = "/" + std::string(94, 'x') + "\xC3\xA4.txt";
    struct Case {
        std::string path;
        std::optional<std::string> name;
    } cases[] = {
        {"/tmp/info.txt", "/tmp/info.txt"},
        {Utf8Name, AnsiName},
        {hundred, hundred},
        {hundredUmlauts, "/" + std::string(94, 'x') + "\xE4.txt"},
        {hundred + "x", std::nullopt},
        {"/tmp/\xD0\x97\xD0\xB0\xD0\xBC\xD0\xB5\xD1\x82\xD0\xBA\xD0\xB0.txt", std::nullopt},
        {"/tmp/kaputt\xFC.txt", std::nullopt}, // no UTF-8
    };
    for (const Case& c : cases)
        EXPECT_EQ(infoFileNameOfPath(c.path), c.name) << c.path;
}

} // namespace

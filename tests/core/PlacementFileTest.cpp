#include "core/PlacementFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

Placements threeWindows() {
    Placements p;
    p[0].flags = 0;
    p[0].showCmd = 3; // maximised
    p[0].ptMinPosition = {-1, -1};
    p[0].ptMaxPosition = {-4, -4};
    p[0].rcNormalPosition = {10, 20, 650, 500};
    p[1].showCmd = 1;
    p[1].rcNormalPosition = {0, 0, 300, 200};
    p[2].flags = 2;
    p[2].showCmd = 2;
    p[2].ptMinPosition = {0x1234, -300};
    p[2].rcNormalPosition = {-32768, 32767, 5, 6};
    return p;
}

TEST(PlacementFile, ThreeRecordsOf22LittleEndianBytes) {
    const std::string bytes = encodePlacements(threeWindows());
    ASSERT_EQ(bytes.size(), 66u);
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    for (std::size_t record : {0u, 22u, 44u}) {
        EXPECT_EQ(byte(record), 22);
        EXPECT_EQ(byte(record + 1), 0);
    }
    EXPECT_EQ(byte(4), 3);    // showCmd of the main window
    EXPECT_EQ(byte(6), 0xFF); // ptMinPosition.x = -1
    EXPECT_EQ(byte(7), 0xFF);
    EXPECT_EQ(byte(14), 10);   // rcNormalPosition.left
    EXPECT_EQ(byte(20), 0xF4); // rcNormalPosition.bottom = 500
    EXPECT_EQ(byte(21), 0x01);
    EXPECT_EQ(byte(22 + 18), 44); // table window's right = 300
    EXPECT_EQ(byte(22 + 19), 1);
    EXPECT_EQ(byte(44 + 2), 2);    // form window's flags
    EXPECT_EQ(byte(44 + 6), 0x34); // ptMinPosition.x = 0x1234
    EXPECT_EQ(byte(44 + 7), 0x12);
    EXPECT_EQ(byte(44 + 14), 0x00); // left = -32768
    EXPECT_EQ(byte(44 + 15), 0x80);
}

TEST(PlacementFile, ShortFilesGiveOnlyTheCompleteRecords) {
    const Placements written = threeWindows();
    const std::string bytes = encodePlacements(written);
    const struct {
        std::size_t size;
        int complete;
    } cases[] = {{66, 3}, {70, 3}, {65, 2}, {44, 2}, {30, 1}, {22, 1}, {21, 0}, {0, 0}};
    for (const auto& c : cases) {
        std::string file = bytes + "tail";
        file.resize(c.size);
        const StoredPlacements read = decodePlacements(file);
        for (int i = 0; i < PlacementCount; ++i) {
            const auto slot = static_cast<std::size_t>(i);
            if (i < c.complete) {
                ASSERT_TRUE(read[slot]) << c.size << " bytes, record " << i + 1;
                EXPECT_EQ(*read[slot], written[slot]);
            } else {
                EXPECT_FALSE(read[slot]) << c.size << " bytes, record " << i + 1;
            }
        }
    }
}

class PlacementFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::path(::testing::TempDir()) /
              ("placements-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        file = dir / PlacementFileName;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
    std::filesystem::path file;
};

TEST_F(PlacementFileOnDisk, WrittenPlacementsReadBack) {
    ASSERT_TRUE(writePlacementFile(threeWindows(), file));
    EXPECT_EQ(std::filesystem::file_size(file), 66u);
    const StoredPlacements read = readPlacementFile(file);
    for (std::size_t i = 0; i < read.size(); ++i) {
        ASSERT_TRUE(read[i]);
        EXPECT_EQ(*read[i], threeWindows()[i]);
    }
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(PlacementFileOnDisk, ShortAndMissingFiles) {
    EXPECT_EQ(readPlacementFile(file), StoredPlacements{});
    {
        std::ofstream out(file, std::ios::binary);
        out << encodePlacements(threeWindows()).substr(0, 30);
    }
    const StoredPlacements read = readPlacementFile(file);
    EXPECT_TRUE(read[0]);
    EXPECT_FALSE(read[1]);
    EXPECT_FALSE(read[2]);
    { std::ofstream out(file, std::ios::binary | std::ios::trunc); }
    EXPECT_EQ(readPlacementFile(file), StoredPlacements{});
}

TEST_F(PlacementFileOnDisk, FailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(writePlacementFile(threeWindows(), file));
    // The file's name is taken by a directory: nothing can be renamed onto it.
    const std::filesystem::path blocked = dir / "blocked";
    std::filesystem::create_directories(blocked / "inside");
    EXPECT_FALSE(writePlacementFile(threeWindows(), blocked));
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    EXPECT_FALSE(writePlacementFile(threeWindows(), dir / "missing" / PlacementFileName));
    EXPECT_EQ(std::filesystem::file_size(file), 66u);
}

} // namespace

#include "dialogs/AboutDialog.h"

#include <gtest/gtest.h>

namespace {

TEST(AboutDialogTexts, FreeResourcesAndMemoryAsTheDialogShowsThem) {
    EXPECT_EQ(resourcesText(62), "62 % frei");
    EXPECT_EQ(resourcesText(0), "0 % frei");
    EXPECT_EQ(resourcesText(100), "100 % frei");
    EXPECT_EQ(resourcesText(-1), "*");

    EXPECT_EQ(memoryText(3670016), "3584 KB frei");
    EXPECT_EQ(memoryText(1023), "0 KB frei");
    EXPECT_EQ(memoryText(1025), "1 KB frei");
    // Beyond what 32 bits hold: today's machines have that much.
    EXPECT_EQ(memoryText(std::int64_t{16} * 1024 * 1024 * 1024), "16777216 KB frei");
    EXPECT_EQ(memoryText(-1), "*");
}

TEST(AboutDialogTexts, ThisSystemHasEveryFigure) {
    const SystemFigures figures = currentSystemFigures();
    EXPECT_GE(figures.freeResourcesPercent, 0);
    EXPECT_LE(figures.freeResourcesPercent, 100);
    EXPECT_GT(figures.freeMemoryBytes, 0);
    EXPECT_FALSE(figures.processor.empty());
    EXPECT_EQ(figures.operatingMode, "Erweitert");
}

} // namespace

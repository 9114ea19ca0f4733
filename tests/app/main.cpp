// The address book's window tests: one application object for the whole run, the
// program's resources and drawing objects as the program sets them up, and the
// profile in a folder of the test's own.
#include "core/drawing/DrawingObjects.h"
#include "resources/divavuro/DivavuroResources.h"

#include "platform/Application.h"
#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The views keep column widths and scroll positions there.
    const std::filesystem::path profiles =
        std::filesystem::temp_directory_path() /
        ("divavuro-app-profile-" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(profiles);
    setenv(ProfileFolderVariable, profiles.c_str(), 1);

    startPlatform(argc, argv);
    registerDivavuroResources();
    createGdiObjects();
    createFonts();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    deleteFonts();
    deleteGdiObjects();
    std::error_code ignored;
    std::filesystem::remove_all(profiles, ignored);
    return result;
}

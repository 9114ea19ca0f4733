// The view windows' tests: one application object for the whole run, the drawing
// objects as the program makes them, and the profile in a folder of the test's own.
#include "core/drawing/DrawingObjects.h"
#include "resources/divavuro/views/ViewResources.h"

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
    const std::filesystem::path profiles =
        std::filesystem::temp_directory_path() /
        ("divavuro-views-" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(profiles);
    setenv(ProfileFolderVariable, profiles.c_str(), 1);

    startPlatform(argc, argv);
    // Dialogs run only while an application object exists.
    Application application("Merolin");
    registerViewResources();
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

#include "MdiFixture.h"

using namespace mdi_fixture;

namespace {

// Ctrl+F6 and Ctrl+Tab go to the next child, with Shift back again, whichever of the
// child's windows has the keyboard.
TEST_F(MdiFixture, CtrlF6AndCtrlTabGoToTheNextChild) {
    View& first = addView("Erstes", "KeysA");
    View& second = addView("Zweites", "KeysB");
    View& third = addView("Drittes", "KeysC");
    ASSERT_EQ(frame->activeChild(), &third);
    auto press = [&](int vk, unsigned modifiers) {
        frame->activeChild()->setFocus();
        ts::pressKey(*frame, vk, modifiers);
        ts::processEvents();
        return frame->activeChild();
    };
    std::vector<Window*> visited;
    for (int i = 0; i < 3; ++i)
        visited.push_back(press(VK_F6, FCONTROL));
    EXPECT_EQ(visited.size(), 3u);
    EXPECT_EQ(visited.back(), &third) << "three steps come round";
    EXPECT_NE(visited[0], visited[1]);
    EXPECT_NE(visited[1], &third);

    Window* forward = press(VK_F6, FCONTROL);
    EXPECT_EQ(press(VK_F6, FCONTROL | FSHIFT), &third) << "Shift goes back";
    EXPECT_EQ(press(VK_TAB, FCONTROL), forward) << "Ctrl+Tab does the same";
    EXPECT_EQ(press(VK_TAB, FCONTROL | FSHIFT), &third);
    (void)first;
    (void)second;
}

TEST_F(MdiFixture, CtrlF4ClosesTheActiveChildUnlessItHasNoClose) {
    View& loose = addView("Lose", "KeysLoose");
    View& fixed = addView("Fest", "KeysFixed", false, true);
    ASSERT_EQ(frame->activeChild(), &fixed);
    fixed.setFocus();
    ts::pressKey(*frame, VK_F4, FCONTROL);
    ts::processEvents();
    EXPECT_TRUE(fixed.isCreated());
    loose.activate();
    loose.setFocus();
    ts::pressKey(*frame, VK_F4, FCONTROL);
    ts::processEvents();
    EXPECT_FALSE(loose.isCreated());
}

} // namespace

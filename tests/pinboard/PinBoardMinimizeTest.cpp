#include "PinBoardFixture.h"

using namespace pinboard_fixture;

namespace {

// "Minimieren" of the note's system menu makes it an icon, the reminder brings it
// back to where it stood, and the system menu's "Wiederherstellen" does as well.
TEST_F(PinBoardTest, SystemMenuMinimizesAndTheReminderRestores) {
    start({"15"});
    PinBoardWindow& note = appNote();
    note.moveWindow(210, 130, NoteWidth, NoteHeight);
    processEvents();

    ASSERT_TRUE(testing_support::chooseSystemMenuItem(note, SC_MINIMIZE));
    EXPECT_TRUE(note.isIconic());
    EXPECT_FALSE(testing_support::chooseSystemMenuItem(note, SC_MINIMIZE)) << "grayed on an icon";

    setClockForTesting({9, 30, 0});
    note.sendMessage(WM_TIMER, ReminderTimerId);
    processEvents();
    EXPECT_FALSE(note.isIconic());
    EXPECT_TRUE(note.isVisible());
    EXPECT_EQ(note.getWindowRect().left, 210);
    EXPECT_EQ(note.getWindowRect().top, 130);

    ASSERT_TRUE(testing_support::chooseSystemMenuItem(note, SC_MINIMIZE));
    ASSERT_TRUE(note.isIconic());
    ASSERT_TRUE(testing_support::chooseSystemMenuItem(note, SC_RESTORE));
    EXPECT_FALSE(note.isIconic());
    EXPECT_EQ(note.getWindowRect().left, 210);
}

} // namespace

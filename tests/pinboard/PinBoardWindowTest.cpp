#include "PinBoardFixture.h"

using namespace pinboard_fixture;

namespace {

// --- The window ------------------------------------------------------------------

TEST_F(PinBoardTest, IsABorderlessNoteWithSystemMenuAndMinimizeBoxOnly) {
    open();
    EXPECT_EQ(note->getText(), "DavaRevi");
    EXPECT_EQ(note->attr.style, 0x800A0000UL);
    const Rect client = note->getClientRect();
    EXPECT_EQ(client.width(), 250);
    EXPECT_EQ(client.height(), 200);
    const Rect frame = note->getWindowRect();
    EXPECT_EQ(frame.width(), 250);
    EXPECT_EQ(frame.height(), 200);
}

TEST_F(PinBoardTest, StandsWhereTheProfileSaysOrAt50) {
    struct Case {
        std::optional<Point> stored;
        Point expected;
    };
    const Case cases[] = {
        {std::nullopt, {50, 50}}, {Point{310, 42}, {310, 42}}, {Point{0, 0}, {0, 0}}};
    for (const Case& c : cases) {
        std::filesystem::remove(profilePath(PinBoardProfile));
        if (c.stored)
            writePosition(c.stored->x, c.stored->y);
        open();
        const Rect frame = note->getWindowRect();
        EXPECT_EQ(frame.left, c.expected.x);
        EXPECT_EQ(frame.top, c.expected.y);
        close();
    }
}

TEST_F(PinBoardTest, PaintsLightGrayWithThePinAtItsTop) {
    open();
    note->invalidate();
    note->updateWindow();
    // The pin, unchanged, at (120, 2).
    Bitmap* pin = LoadBitmap("Nadel");
    ASSERT_NE(pin, nullptr);
    ASSERT_EQ(pin->width(), 25);
    ASSERT_EQ(pin->height(), 30);
    int differing = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 25; ++x)
            differing += testing_support::pixelAt(*note, 120 + x, 2 + y) != pin->pixel(x, y);
    EXPECT_EQ(differing, 0);
    // Red, black and grey are all in the picture.
    bool red = false, black = false, grey = false;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 25; ++x) {
            const ColorRef c = pin->pixel(x, y);
            red = red || c == rgb(255, 0, 0);
            black = black || c == rgb(0, 0, 0);
            grey = grey || c == rgb(128, 128, 128);
        }
    EXPECT_TRUE(red && black && grey);
    DeleteObject(pin);
    // Light gray everywhere else, to the very edges: the rectangle's outline lies
    // outside the window.
    const Point grayPoints[] = {{0, 0},    {249, 0}, {0, 199},   {249, 199}, {119, 10},
                                {145, 10}, {2, 100}, {247, 100}, {125, 33}};
    for (Point p : grayPoints)
        EXPECT_EQ(testing_support::pixelAt(*note, p.x, p.y), LightGray) << p.x << "," << p.y;
}

TEST_F(PinBoardTest, NoteEditIsTheDescribedBoxFontLimitAndColours) {
    open();
    EditControl& edit = *note->noteEdit;
    EXPECT_EQ(edit.id(), NoteEditId);
    EXPECT_EQ(note->childWithId(NoteEditId), &edit);
    // The box in the note's client coordinates.
    EXPECT_EQ(edit.getWindowRect(), (Rect{5, 35, 245, 195}));
    EXPECT_TRUE(edit.isMultiLine());
    EXPECT_FALSE(edit.style() & (WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_AUTOHSCROLL));
    EXPECT_TRUE(edit.style() & ES_AUTOVSCROLL);
    EXPECT_EQ(edit.textLimit(), 500);
    ASSERT_NE(edit.getFont(), nullptr);
    EXPECT_EQ(edit.getFont()->logFont().lfFaceName, "Times New Roman");
    EXPECT_EQ(edit.getFont()->logFont().lfHeight, 20);
    EXPECT_EQ(edit.getFont()->logFont().lfWeight, 400);

    ControlColors colors;
    ASSERT_TRUE(note->onCtlColor(edit, CTLCOLOR_EDIT, colors));
    EXPECT_EQ(colors.brush, BrushLightGray);
    EXPECT_EQ(colors.backgroundColor, LightGray);
    EXPECT_EQ(colors.textColor, rgb(0, 100, 230));
    ControlColors other;
    EXPECT_FALSE(note->onCtlColor(*note, CTLCOLOR_STATIC, other));
}

TEST_F(PinBoardTest, SystemMenuHoldsRestoreMoveMinimizeCloseAndSwitchTo) {
    open();
    Menu* menu = note->getSystemMenu();
    ASSERT_NE(menu, nullptr);
    std::vector<int> commands;
    for (int i = 0; i < menu->itemCount(); ++i)
        commands.push_back(menu->itemId(i));
    const std::vector<int> expected = {SC_RESTORE, SC_MOVE, SC_MINIMIZE, 0,
                                       SC_CLOSE,   0,       SC_TASKLIST};
    EXPECT_EQ(commands, expected);
}

// --- Reminder --------------------------------------------------------------------

TEST_F(PinBoardTest, ReminderBeepsAtTheMinutesTheIntervalDivides) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<int> minutes;
        std::vector<int> beepingMinutes;
    };
    const Case cases[] = {
        {{}, {0, 1, 7, 59}, {0, 1, 7, 59}},
        {{"abc"}, {3, 4}, {3, 4}},
        {{"15"}, {0, 1, 14, 15, 16, 30, 44, 45, 59}, {0, 15, 30, 45}},
        {{"90"}, {0, 1, 30, 59}, {0}},
        {{"-5"}, {0, 5, 55}, {0}},
    };
    for (const Case& c : cases) {
        open(c.arguments);
        for (int minute : c.minutes) {
            setClockForTesting({9, minute, 0});
            resetBeeps();
            note->sendMessage(WM_TIMER, ReminderTimerId);
            const bool expected = std::find(c.beepingMinutes.begin(), c.beepingMinutes.end(),
                                            minute) != c.beepingMinutes.end();
            EXPECT_EQ(beepsSoFar(),
                      expected ? std::vector<unsigned>{MB_ICONASTERISK} : std::vector<unsigned>{})
                << (c.arguments.empty() ? "none" : c.arguments.front()) << " at minute " << minute;
        }
        // Another timer is not the reminder.
        setClockForTesting({9, 0, 0});
        resetBeeps();
        note->sendMessage(WM_TIMER, ReminderTimerId + 1);
        EXPECT_EQ(beepCount(), 0);
        close();
    }
}

TEST_F(PinBoardTest, ReminderRestoresAMinimizedNoteToItsPlace) {
    open({"15"});
    note->moveWindow(200, 120, 250, 200);
    processEvents();
    note->showWindow(SW_MINIMIZE);
    processEvents();
    ASSERT_TRUE(note->isIconic());

    // Not yet the minute: the note stays an icon and nothing sounds.
    setClockForTesting({14, 44, 0});
    resetBeeps();
    note->sendMessage(WM_TIMER, ReminderTimerId);
    processEvents();
    EXPECT_TRUE(note->isIconic());
    EXPECT_EQ(beepCount(), 0);

    setClockForTesting({14, 45, 0});
    note->sendMessage(WM_TIMER, ReminderTimerId);
    processEvents();
    EXPECT_FALSE(note->isIconic());
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->getWindowRect().left, 200);
    EXPECT_EQ(note->getWindowRect().top, 120);
    EXPECT_EQ(beepsSoFar(), std::vector<unsigned>{MB_ICONASTERISK});

    // An open note only beeps.
    note->sendMessage(WM_TIMER, ReminderTimerId);
    processEvents();
    EXPECT_FALSE(note->isIconic());
    EXPECT_EQ(beepCount(), 2);
}

// --- The note's text and position ------------------------------------------------

TEST_F(PinBoardTest, AFullNoteIsSavedAndLoadedWhole) {
    open();
    // The user types up to the limit; what goes beyond it is refused.
    note->noteEdit->setText(noteOf(495));
    note->noteEdit->setFocus();
    note->noteEdit->setSelection(495, -1);
    testing_support::typeText(*note, "VWXYZ12345");
    const std::string full = noteOf(495) + "VWXYZ";
    ASSERT_EQ(note->noteEdit->getText(), full);
    ASSERT_EQ(full.size(), 500u);
    close();
    EXPECT_EQ(readFile(NoteFileName), full);

    open();
    EXPECT_EQ(note->noteEdit->getText(), full);
    close();
    EXPECT_EQ(readFile(NoteFileName), full);
}

TEST_F(PinBoardTest, AnEmptyNoteWritesAnEmptyFile) {
    writeFile(NoteFileName, "Zahnarzt am Dienstag");
    open();
    EXPECT_EQ(note->noteEdit->getText(), "Zahnarzt am Dienstag");
    note->noteEdit->setText("");
    close();
    EXPECT_EQ(readFile(NoteFileName), "");
}

TEST_F(PinBoardTest, StartsWithTheFilesFirst500BytesOrEmpty) {
    struct Case {
        std::optional<std::string> file;
        std::string shown;
    };
    const Case cases[] = {
        {std::nullopt, ""},
        {noteOf(700, 'A'), noteOf(500, 'A')},
        {"Einkaufen:\r\nMilch\r\nK\xe4se", "Einkaufen:\r\nMilch\r\nK\xe4se"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(NoteFileName);
        if (c.file)
            writeFile(NoteFileName, *c.file);
        open();
        EXPECT_EQ(note->noteEdit->getText(), c.shown);
        close();
        // What was shown is what is written back; the file's rest is gone.
        EXPECT_EQ(readFile(NoteFileName), c.shown);
    }
}

TEST_F(PinBoardTest, ClosingWhileMinimizedStoresThePositionBeforeMinimizing) {
    open();
    note->moveWindow(140, 90, 250, 200);
    processEvents();
    note->showWindow(SW_MINIMIZE);
    processEvents();
    ASSERT_TRUE(note->isIconic());
    close();
    EXPECT_EQ(profileInt("WX"), 140);
    EXPECT_EQ(profileInt("WY"), 90);

    open();
    EXPECT_EQ(note->getWindowRect().left, 140);
    EXPECT_EQ(note->getWindowRect().top, 90);
}

// --- Moving through the system menu ----------------------------------------------

TEST_F(PinBoardTest, MoveFollowsTheMouseAndTheArrowKeysAndTheNewPlaceIsKept) {
    open();
    note->moveWindow(100, 50, 250, 200);
    processEvents();
    // The mouse at screen points, delivered where the note is now.
    auto mouseAt = [this](Point screen) {
        const Point client = note->screenToClient(screen);
        testing_support::moveMouse(*note, client.x, client.y);
    };

    note->sendMessage(WM_SYSCOMMAND, SC_MOVE);
    ASSERT_TRUE(note->isMoving());
    EXPECT_EQ(Window::getCapture(), note.get());
    mouseAt({200, 100});
    mouseAt({260, 140});
    mouseAt({290, 170});
    testing_support::pressKey(*note, VK_DOWN);
    testing_support::pressKey(*note, VK_LEFT);
    const Point end = note->screenToClient({300, 300});
    testing_support::clickLeft(*note, end.x, end.y);
    processEvents();
    EXPECT_FALSE(note->isMoving());
    EXPECT_EQ(Window::getCapture(), nullptr);
    EXPECT_TRUE(note->noteEdit->hasFocus());
    EXPECT_EQ(note->getWindowRect().left, 100 + 90 - 8);
    EXPECT_EQ(note->getWindowRect().top, 50 + 70 + 8);

    // Escape puts the note back where the move began.
    note->sendMessage(WM_SYSCOMMAND, SC_MOVE);
    testing_support::pressKey(*note, VK_RIGHT);
    testing_support::pressKey(*note, VK_RIGHT);
    EXPECT_EQ(note->getWindowRect().left, 182 + 16);
    testing_support::pressKey(*note, VK_ESCAPE);
    EXPECT_FALSE(note->isMoving());
    EXPECT_EQ(note->getWindowRect().left, 182);
    EXPECT_EQ(note->getWindowRect().top, 128);

    // Keys typed after the move go into the note again.
    testing_support::typeText(*note, "ok");
    EXPECT_EQ(note->noteEdit->getText(), "ok");
    close();
    EXPECT_EQ(profileInt("WX"), 182);
    EXPECT_EQ(profileInt("WY"), 128);
}

// --- Closing the program ---------------------------------------------------------

TEST_F(PinBoardTest, SystemMenuCloseAndAltF4EndTheProgramAndKeepTheNote) {
    enum class Way { SystemMenuClose, AltF4 };
    for (Way way : {Way::SystemMenuClose, Way::AltF4}) {
        std::filesystem::remove(NoteFileName);
        start({"15"});
        appNote().moveWindow(77, 66, 250, 200);
        processEvents();
        appNote().noteEdit->setFocus();
        testing_support::typeText(appNote(), "Anruf");
        // A note that was written needs no message: this answer stays unused.
        answerNextMessageBox([](const MessageBoxRequest&) { return IDOK; });
        if (way == Way::SystemMenuClose)
            appNote().sendMessage(WM_SYSCOMMAND, SC_CLOSE);
        else
            testing_support::pressKey(appNote(), VK_F4, FALT);
        processEvents();
        EXPECT_EQ(app->mainWindow(), nullptr) << static_cast<int>(way);
        EXPECT_EQ(readFile(NoteFileName), "Anruf") << static_cast<int>(way);
        EXPECT_EQ(profileInt("WX"), 77);
        EXPECT_EQ(profileInt("WY"), 66);
        EXPECT_EQ(pendingMessageBoxAnswers(), 1);
        clearMessageBoxAnswers();
        app.reset();
    }
}

TEST_F(PinBoardTest, ANoteThatCannotBeWrittenIsReportedNamingTheFileThenTheProgramEnds) {
    // A folder of the note file's name: the file can neither be read nor created.
    std::filesystem::create_directory(NoteFileName);
    start();
    EXPECT_EQ(appNote().noteEdit->getText(), "");
    appNote().noteEdit->setText("Wichtig");
    std::optional<MessageBoxRequest> shown;
    answerNextMessageBox([&shown](const MessageBoxRequest& request) {
        shown = request;
        return IDOK;
    });
    appNote().sendMessage(WM_SYSCOMMAND, SC_CLOSE);
    processEvents();
    ASSERT_TRUE(shown.has_value());
    EXPECT_NE(shown->text.find("\"davarevi.txt\""), std::string::npos) << shown->text;
    EXPECT_EQ(shown->style & MB_TYPEMASK, MB_OK);
    EXPECT_EQ(pendingMessageBoxAnswers(), 0);
    EXPECT_EQ(app->mainWindow(), nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(NoteFileName));
    // The position is kept all the same.
    EXPECT_NE(profileInt("WX"), -1);
}

} // namespace

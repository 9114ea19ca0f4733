#include "MdiFixture.h"

#include <QMdiSubWindow>

using namespace mdi_fixture;

namespace {

TEST_F(MdiFixture, TheSizeHandlerLaysOutToolBarClientAndStatusBar) {
    const Rect client = frame->getClientRect();
    const int w = client.width();
    const int h = client.height();
    auto rectIn = [&](Window& child) { return child.getWindowRect(); };
    EXPECT_EQ(rectIn(frame->toolBar), (Rect{0, 0, w, ToolBarHeight}));
    EXPECT_EQ(rectIn(frame->statusBar), (Rect{0, h - StatusBarHeight, w, h}));
    EXPECT_EQ(rectIn(*frame->clientWindow()), (Rect{0, ToolBarHeight, w, h - StatusBarHeight}));

    frame->moveWindow(20, 20, 500, 400);
    ts::processEvents();
    const Rect resized = frame->getClientRect();
    EXPECT_EQ(rectIn(frame->statusBar).top, resized.height() - StatusBarHeight);
    EXPECT_EQ(rectIn(*frame->clientWindow()).right, resized.width());
}

TEST_F(MdiFixture, ChildrenStartMaximizedOrNormalAndAreListedInTheWindowMenu) {
    View& form = addView("Formularansicht", "Formular-Fenster");
    EXPECT_FALSE(form.isZoomed());
    View& table = addView("Tabellenansicht", "Tabellen-Fenster", true);
    EXPECT_TRUE(table.isZoomed());
    EXPECT_FALSE(form.isZoomed());
    EXPECT_EQ(frame->mdiChildren().size(), 2u);

    Menu* windowMenu = frame->windowMenu();
    ASSERT_EQ(windowMenu->itemCount(), 6);
    EXPECT_EQ(windowMenu->itemId(3), 0) << "a separator before the children";
    EXPECT_EQ(windowMenu->itemText(4), "&1 Formularansicht");
    EXPECT_EQ(windowMenu->itemText(5), "&2 Tabellenansicht");
    EXPECT_EQ(frame->activeChild(), &table);
    EXPECT_EQ(windowMenu->itemState(5, MF_BYPOSITION), static_cast<int>(MF_CHECKED));

    ASSERT_TRUE(ts::chooseMenuItem(*frame, windowMenu->itemId(4)));
    EXPECT_EQ(frame->activeChild(), &form);
    EXPECT_EQ(windowMenu->itemState(4, MF_BYPOSITION), static_cast<int>(MF_CHECKED));

    views.erase(views.begin());
    ts::processEvents();
    EXPECT_EQ(windowMenu->itemCount(), 5);
    EXPECT_EQ(windowMenu->itemText(4), "&1 Tabellenansicht");
}

TEST_F(MdiFixture, CascadeTileAndArrangeIconsAreFrameCommands) {
    View& first = addView("Erstes", "ViewA");
    View& second = addView("Zweites", "ViewB");
    frame->sendMessage(WM_COMMAND, CM_CASCADECHILDREN);
    ts::processEvents();
    const Rect a = placeOf(first);
    const Rect b = placeOf(second);
    EXPECT_GT(b.left, a.left) << "each one further right";
    EXPECT_GT(b.top, a.top) << "and further down";

    frame->sendMessage(WM_COMMAND, CM_TILECHILDREN);
    ts::processEvents();
    const Rect ta = placeOf(first);
    const Rect tb = placeOf(second);
    EXPECT_TRUE(ta.intersected(tb).isEmpty()) << "tiles do not overlap";
    const Rect area = frame->clientWindow()->getClientRect();
    EXPECT_EQ(ta.width() * ta.height() + tb.width() * tb.height(), area.width() * area.height());

    first.showWindow(SW_MINIMIZE);
    second.showWindow(SW_MINIMIZE);
    ts::processEvents();
    ts::frameWidgetOf(first)->move(200, 30);
    frame->sendMessage(WM_COMMAND, CM_ARRANGEICONS);
    ts::processEvents();
    const QRect ia = ts::frameWidgetOf(first)->geometry();
    const QRect ib = ts::frameWidgetOf(second)->geometry();
    EXPECT_EQ(ia.left(), 0);
    EXPECT_EQ(ia.bottom() + 1, area.height()) << "icons line up along the bottom";
    EXPECT_EQ(ib.left(), ia.right() + 1);
    EXPECT_EQ(ib.top(), ia.top());
}

TEST_F(MdiFixture, ChildWithoutCloseCommandCannotBeClosed) {
    View& fixed = addView("Tabellenansicht", "Fest", false, true);
    View& loose = addView("Lose", "Lose");
    auto* fixedSub = qobject_cast<QMdiSubWindow*>(ts::frameWidgetOf(fixed));
    ASSERT_NE(fixedSub, nullptr);
    // Qt shows a close button with every system menu, so neither is there.
    EXPECT_FALSE(fixedSub->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(fixedSub->windowFlags() & Qt::WindowSystemMenuHint);
    fixedSub->close();
    ts::frameWidgetOf(loose)->close();
    ts::processEvents();
    EXPECT_TRUE(fixed.isCreated());
    EXPECT_FALSE(loose.isCreated());
    EXPECT_EQ(frame->windowMenu()->itemText(4), "&1 Tabellenansicht");
    EXPECT_EQ(frame->windowMenu()->itemCount(), 5);
}

TEST_F(MdiFixture, ChildPlacementIsInTheClientsCoordinates) {
    View& view = addView("Formularansicht", "Platziert");
    WindowPlacement placement;
    placement.showCmd = SW_SHOWNORMAL;
    placement.rcNormalPosition = {10, 20, 310, 220};
    view.setWindowPlacement(&placement);
    ts::processEvents();
    EXPECT_EQ(placeOf(view), placement.rcNormalPosition);
    EXPECT_EQ(view.getWindowRect(), placement.rcNormalPosition);
    view.showWindow(SW_SHOWMAXIMIZED);
    ts::processEvents();
    WindowPlacement read;
    view.getWindowPlacement(&read);
    EXPECT_EQ(read.showCmd, SW_SHOWMAXIMIZED);
    EXPECT_EQ(read.rcNormalPosition, placement.rcNormalPosition);
    view.showWindow(SW_RESTORE);
    view.moveWindow(30, 40, 200, 100);
    ts::processEvents();
    EXPECT_EQ(view.getWindowRect(), (Rect{30, 40, 230, 140}));
}

// A placement's normal rectangle is kept whatever state it puts the window in, for
// MDI children and top-level windows alike, also when it is set before the window
// is on the screen (as at start-up): reading the placement back gives the same show
// state and normal rectangle, and maximizing then restoring comes back to that
// rectangle.
enum class Kind { MdiChild, TopLevel };

struct PlacementCase {
    const char* name;
    Kind kind;
    bool beforeShown;
    int showCmd;
    bool zoomed;
    bool iconic;
};

class PlacementKeepsNormalRect : public testing::TestWithParam<PlacementCase> {
protected:
    void TearDown() override {
        child.reset();
        frame.reset();
        topLevel.reset();
        ts::processEvents();
    }
    std::unique_ptr<Frame> frame;
    std::unique_ptr<View> child;
    std::unique_ptr<Window> topLevel;
};

TEST_P(PlacementKeepsNormalRect, InEveryShowState) {
    const PlacementCase& c = GetParam();
    Window* window = nullptr;
    if (c.kind == Kind::MdiChild) {
        frame = std::make_unique<Frame>();
        frame->create();
        if (!c.beforeShown)
            ts::showAndWait(*frame);
        child = std::make_unique<View>(*frame, "Formularansicht", "Formular", false, false);
        child->create();
        window = child.get();
    } else {
        topLevel = std::make_unique<Window>(nullptr, "Oben");
        topLevel->create();
        if (!c.beforeShown)
            ts::showAndWait(*topLevel);
        window = topLevel.get();
    }
    const Rect normal{10, 10, 310, 210};
    WindowPlacement placement;
    placement.showCmd = c.showCmd;
    placement.rcNormalPosition = normal;
    ASSERT_TRUE(window->setWindowPlacement(&placement));
    if (frame)
        ts::showAndWait(*frame);
    ts::processEvents();
    EXPECT_EQ(window->isZoomed(), c.zoomed);
    EXPECT_EQ(window->isIconic(), c.iconic);
    WindowPlacement read;
    ASSERT_TRUE(window->getWindowPlacement(&read));
    EXPECT_EQ(read.showCmd, c.showCmd);
    EXPECT_EQ(read.rcNormalPosition, normal);

    window->showWindow(SW_SHOWMAXIMIZED);
    ts::processEvents();
    window->getWindowPlacement(&read);
    EXPECT_EQ(read.showCmd, SW_SHOWMAXIMIZED);
    EXPECT_EQ(read.rcNormalPosition, normal);
    window->showWindow(SW_RESTORE);
    ts::processEvents();
    EXPECT_FALSE(window->isZoomed());
    if (c.kind == Kind::MdiChild)
        EXPECT_EQ(window->getWindowRect(), normal);
    else
        EXPECT_EQ(ts::frameWidgetOf(*window)->frameGeometry().topLeft(), QPoint(10, 10))
            << "a top-level window is placed by its outer edge";
    window->getWindowPlacement(&read);
    EXPECT_EQ(read.showCmd, SW_SHOWNORMAL);
    EXPECT_EQ(read.rcNormalPosition, normal);
}

INSTANTIATE_TEST_SUITE_P(
    Mdi, PlacementKeepsNormalRect,
    testing::Values(
        PlacementCase{"ChildNormal", Kind::MdiChild, false, SW_SHOWNORMAL, false, false},
        PlacementCase{"ChildMaximized", Kind::MdiChild, false, SW_SHOWMAXIMIZED, true, false},
        PlacementCase{"ChildMinimized", Kind::MdiChild, false, SW_SHOWMINIMIZED, false, true},
        PlacementCase{"ChildNormalAtStart", Kind::MdiChild, true, SW_SHOWNORMAL, false, false},
        PlacementCase{"ChildMaximizedAtStart", Kind::MdiChild, true, SW_SHOWMAXIMIZED, true, false},
        PlacementCase{"ChildMinimizedAtStart", Kind::MdiChild, true, SW_SHOWMINIMIZED, false, true},
        PlacementCase{"TopLevelNormal", Kind::TopLevel, false, SW_SHOWNORMAL, false, false},
        PlacementCase{"TopLevelMaximized", Kind::TopLevel, false, SW_SHOWMAXIMIZED, true, false},
        PlacementCase{"TopLevelMinimized", Kind::TopLevel, false, SW_SHOWMINIMIZED, false, true},
        PlacementCase{"TopLevelNormalAtStart", Kind::TopLevel, true, SW_SHOWNORMAL, false, false},
        PlacementCase{"TopLevelMaximizedAtStart", Kind::TopLevel, true, SW_SHOWMAXIMIZED, true,
                      false},
        PlacementCase{"TopLevelMinimizedAtStart", Kind::TopLevel, true, SW_SHOWMINIMIZED, false,
                      true}),
    [](const auto& info) { return info.param.name; });

} // namespace

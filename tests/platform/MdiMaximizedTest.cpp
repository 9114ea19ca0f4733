#include "MdiFixture.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>

using namespace mdi_fixture;

namespace {

QMenuBar* menuBarOf(Frame& frame) {
    auto* main = qobject_cast<QMainWindow*>(ts::frameWidgetOf(frame));
    return main ? main->menuBar() : nullptr;
}

QMdiSubWindow* subOf(View& view) {
    return qobject_cast<QMdiSubWindow*>(ts::frameWidgetOf(view));
}

// A maximized child has no title row: its title joins the frame's caption and its
// buttons stand at the right end of the menu bar. Restored, both go back.
TEST_F(MdiFixture, AMaximizedChildsCaptionAndButtonsMoveToTheFrame) {
    View& form = addView("Formularansicht", "Formular-Fenster", false, true);
    ASSERT_NE(menuBarOf(*frame), nullptr);
    EXPECT_EQ(ts::shownCaption(*frame), "Merolin");
    const int titleRow = subOf(form)->widget()->geometry().top();
    EXPECT_GT(titleRow, 0) << "a title row while in the normal state";

    form.showWindow(SW_SHOWMAXIMIZED);
    ts::processEvents();
    ASSERT_TRUE(form.isZoomed());
    EXPECT_EQ(ts::shownCaption(*frame), "Merolin - [Formularansicht]");
    EXPECT_EQ(frame->getText(), "Merolin") << "the frame's own text stays";
    EXPECT_EQ(subOf(form)->widget()->geometry().top(), 0) << "no title row";
    EXPECT_EQ(form.getWindowRect(), frame->clientWindow()->getClientRect())
        << "the whole MDI client";
    QWidget* buttons = menuBarOf(*frame)->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(buttons, nullptr);
    EXPECT_TRUE(buttons->isVisible());

    // A new caption of the frame keeps the child's title after it.
    frame->setText("Merolin - kunden.dbf");
    ts::processEvents();
    EXPECT_EQ(ts::shownCaption(*frame), "Merolin - kunden.dbf - [Formularansicht]");

    form.showWindow(SW_RESTORE);
    ts::processEvents();
    EXPECT_EQ(ts::shownCaption(*frame), "Merolin - kunden.dbf");
    EXPECT_EQ(subOf(form)->widget()->geometry().top(), titleRow);
    QWidget* after = menuBarOf(*frame)->cornerWidget(Qt::TopRightCorner);
    EXPECT_TRUE(!after || !after->isVisible());
}

// Maximized from any state, the child stays maximized (the menu bar does not grow
// under it and undo it).
TEST_F(MdiFixture, MaximizingFromAnIconStaysMaximized) {
    View& table = addView("Tabellenansicht", "Tabellen-Fenster", false, true);
    table.showWindow(SW_MINIMIZE);
    ts::processEvents();
    table.showWindow(SW_SHOWMAXIMIZED);
    ts::processEvents();
    EXPECT_TRUE(table.isZoomed());
    EXPECT_EQ(ts::shownCaption(*frame), "Merolin - [Tabellenansicht]");
}

} // namespace

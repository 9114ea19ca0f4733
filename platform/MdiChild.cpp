/*
 * Builds a window whose outer widget is a sub-window of the frame window's MDI area: the base
 * class makes the usual frame widget, which is then wrapped with title bar buttons chosen from the
 * style bits, while construction and destruction are reported to the frame.
 */
#include "platform/MdiChild.h"

#include "platform/MdiFrame.h"
#include "platform/WindowImpl.h"

#include <QMdiArea>
#include <QMdiSubWindow>

MdiChild::MdiChild(MdiFrame& frame, std::string_view title) : Window(&frame, title), frame_(frame) {
    attr.style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                 WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    frame_.childCreated(this);
}

MdiChild::~MdiChild() {
    frame_.childGone(this);
}

QWidget* MdiChild::createFrameWidget(QWidget*) {
    auto* area = qobject_cast<QMdiArea*>(frame_.mdiArea());
    // Returning null here makes Window::create() fail before anything is marked as created.
    if (!area)
        return nullptr;
    QWidget* inner = Window::createFrameWidget(nullptr);
    Qt::WindowFlags flags =
        Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (attr.style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (attr.style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    // Without a Close command there is no close button either.
    if (!(classStyle() & CS_NOCLOSE))
        flags |= Qt::WindowCloseButtonHint;
    QMdiSubWindow* sub = area->addSubWindow(inner, flags);
    // Window decides when the widget goes, in destroy() or its destructor, so Qt must not delete
    // it on close.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    QObject::connect(sub, &QObject::destroyed, &impl(), [this] { frame_.updateWindowMenu(); });
    return sub;
}

void MdiChild::activate() {
    auto* area = qobject_cast<QMdiArea*>(frame_.mdiArea());
    auto* sub = qobject_cast<QMdiSubWindow*>(frameWidget());
    if (area && sub)
        area->setActiveSubWindow(sub);
}

/*
 * Maps a message-based window interface onto Qt widgets. create() builds a frame widget holding a
 * client widget and two scroll bars, whose Qt events become messages that pass through
 * WindowImpl::deliverInput and Window::dispatch to the handlers. Painting goes into an image kept
 * by WindowImpl, and the client widget copies that image to the screen. The widgets can outlast a
 * destroyed window, so their back pointer is cleared when they are detached, and code that
 * continues after a message has to test it again. Class data, the widget lookup and the mouse
 * capture are shared between windows.
 */
#include "platform/Window.h"

#include "platform/Application.h"
#include "platform/Cursor.h"
#include "platform/Icon.h"
#include "platform/qt/AnsiText.h"
#include "platform/qt/InputFilter.h"
#include "platform/qt/MenuView.h"
#include "platform/qt/WindowImpl.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>

namespace {

// One window can have several entries: its outer widget, the frame inside that, and the client.
// detachWidgets removes them together, so a lookup cannot return a window through widgets it has
// given up.
std::map<const QWidget*, Window*>& widgetWindows() {
    static std::map<const QWidget*, Window*> map;
    return map;
}

// Entries are added by create() and not erased, so the plain WindowClassInfo pointers that windows
// keep stay valid for the rest of the run.
std::map<std::string, std::unique_ptr<WindowClassInfo>>& classes() {
    static std::map<std::string, std::unique_ptr<WindowClassInfo>> map;
    return map;
}

// The one window holding the mouse, or null. detachWidgets clears it when that window loses its
// widgets, so it does not point to a dead window.
Window* captureWindow = nullptr;

// Top-level windows and captioned child windows (MDI children) show their text as
// the caption.
bool hasCaptionText(unsigned long style) {
    // WS_CAPTION is a mask of more than one bit in the Windows API, so the whole mask is compared;
    // a style with just one of its bits has no caption.
    return !(style & WS_CHILD) || (style & WS_CAPTION) == WS_CAPTION;
}

// Picks the messages that getMessage can hand out. Others, such as WM_VSCROLL or WM_SIZE, go
// straight to the handlers even while a loop is collecting. The range test relies on the mouse
// messages being numbered without gaps from WM_MOUSEMOVE to WM_RBUTTONUP.
bool isInputMessage(unsigned message) {
    return (message >= WM_MOUSEMOVE && message <= WM_RBUTTONUP) || message == WM_KEYDOWN ||
           message == WM_KEYUP || message == WM_CHAR || message == WM_TIMER;
}

QRect toQRect(const Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}
// QRect::right() and bottom() name the last pixel inside, while Rect holds the edge just past it.
// A QRect at 10 with width 30 has right() 39 and becomes right = 40, so width() gives 30 again.
Rect fromQRect(const QRect& r) {
    return Rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

QColor toQColor(ColorRef c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

// The cast to a signed type keeps coordinates left of or above the client area negative, as they
// occur while the mouse is captured: a low word of 0xFFFB comes back as -5, not 65531.
std::int16_t low16(LParam l) {
    return static_cast<std::int16_t>(loWord(static_cast<std::uintptr_t>(l)));
}
std::int16_t high16(LParam l) {
    return static_cast<std::int16_t>(hiWord(static_cast<std::uintptr_t>(l)));
}

} // namespace

WindowClassInfo* registeredClass(const std::string& name) {
    auto it = classes().find(name);
    return it == classes().end() ? nullptr : it->second.get();
}

// Qt's buttons() holds the state after the event, so a press includes its own button and a release
// does not: WM_LBUTTONUP arrives without MK_LBUTTON.
unsigned mouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    unsigned keys = 0;
    if (buttons & Qt::LeftButton)
        keys |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        keys |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        keys |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        keys |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        keys |= MK_CONTROL;
    return keys;
}

// ---------------------------------------------------------------------------------
// Surface

QImage* WindowSurface::image() {
    // Null before create() and after the window is destroyed. The surface is shared, so whoever
    // still holds it then must expect null.
    return impl_ && impl_->created ? &impl_->image : nullptr;
}

void WindowSurface::changed(const QRect& rect) {
    if (!impl_ || !impl_->client)
        return;
    // Calling update() from inside a paint would ask for another paint each time. paintClient
    // copies the image after the handler has run, so it needs only the list of changes to find
    // those outside the area it copies.
    if (impl_->painting)
        impl_->changedWhilePainting += rect;
    else
        impl_->client->update(rect);
}

// ---------------------------------------------------------------------------------
// Scroll bars: the user's actions become scroll codes; the thumb stays where the
// program put it except while it is dragged.

WindowScrollBar::WindowScrollBar(WindowImpl& impl, int bar, QWidget* parent)
    : QScrollBar(bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, parent), impl_(&impl), bar_(bar) {
    // A click on the bar must not take the keyboard away from the client widget.
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, Qt leaves value() alone during a drag and reports the thumb through
    // sliderMoved, which is what moved() listens to.
    setTracking(false);
    setSingleStep(1);
    setPageStep(1);
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int a) { action(a); });
    connect(this, &QAbstractSlider::sliderMoved, this, [this](int p) { moved(p); });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { released(); });
}

void WindowScrollBar::action(int qtAction) {
    if (!impl_)
        return;
    // Stays -1 for actions that send nothing from here. The vertical code names serve both bars,
    // since the message itself, WM_VSCROLL or WM_HSCROLL, tells the direction.
    int code = -1;
    switch (qtAction) {
    case SliderSingleStepAdd:
        code = SB_LINEDOWN;
        break;
    case SliderSingleStepSub:
        code = SB_LINEUP;
        break;
    case SliderPageStepAdd:
        code = SB_PAGEDOWN;
        break;
    case SliderPageStepSub:
        code = SB_PAGEUP;
        break;
    case SliderToMinimum:
        code = SB_TOP;
        break;
    case SliderToMaximum:
        code = SB_BOTTOM;
        break;
    default:
        break; // thumb moves arrive through sliderMoved
    }
    if (code < 0)
        return;
    // Qt has moved the slider position by now but not yet its value, so putting the position back
    // cancels Qt's own step. At position 5 a line down first makes it 6, this line makes it 5
    // again, and the thumb moves on only if the handler calls setScrollPos.
    setSliderPosition(impl_->bars[bar_].position);
    impl_->deliverInput(bar_ == SB_VERT ? WM_VSCROLL : WM_HSCROLL, static_cast<WParam>(code),
                        makeLParam(impl_->bars[bar_].position, 0));
}

// Reports where the thumb is without touching the stored position; that changes only through
// setScrollPos or setScrollRange.
void WindowScrollBar::moved(int position) {
    if (impl_)
        impl_->deliverInput(bar_ == SB_VERT ? WM_VSCROLL : WM_HSCROLL, SB_THUMBTRACK,
                            makeLParam(position, 0));
}

void WindowScrollBar::released() {
    if (!impl_)
        return;
    // Read before the message goes out, because the handler may call setScrollPos and move the
    // thumb.
    const int thumb = sliderPosition();
    impl_->deliverInput(bar_ == SB_VERT ? WM_VSCROLL : WM_HSCROLL, SB_THUMBPOSITION,
                        makeLParam(thumb, 0));
}

void WindowScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    // The base class runs first because it emits sliderReleased, so SB_THUMBPOSITION reaches the
    // program before SB_ENDSCROLL. Afterwards updateScrollBar puts the thumb at the stored
    // position, which brings it back if the program did not accept the drag.
    QScrollBar::mouseReleaseEvent(event);
    if (!impl_ || event->button() != Qt::LeftButton)
        return;
    impl_->deliverInput(bar_ == SB_VERT ? WM_VSCROLL : WM_HSCROLL, SB_ENDSCROLL, 0);
    if (impl_)
        impl_->updateScrollBar(bar_);
}

void WindowScrollBar::wheelEvent(QWheelEvent* event) {
    if (!impl_)
        return;
    const QPoint delta = event->angleDelta();
    // A usual wheel notch is 120 units, so it gives three line steps: 120 / 40 = 3 times
    // SB_LINEUP, then one SB_ENDSCROLL. A delta under 40 gives no step and is not saved up for the
    // next event.
    const int steps = (delta.y() != 0 ? delta.y() : delta.x()) / 40;
    const unsigned message = bar_ == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    // impl_ is part of the condition because a handler may destroy the window between two steps.
    for (int i = 0; i < std::abs(steps) && impl_; ++i)
        impl_->deliverInput(message, steps > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    if (steps != 0 && impl_)
        impl_->deliverInput(message, SB_ENDSCROLL, 0);
    event->accept();
}

// ---------------------------------------------------------------------------------
// Client widget: shows the image, turns input into messages.

WindowClient::WindowClient(WindowImpl& impl, QWidget* parent) : QWidget(parent), impl_(&impl) {
    // paintClient covers the whole exposed rectangle with the image, so Qt need not clear the
    // background first, which would flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends moves only while a button is held, and WM_MOUSEMOVE would be
    // missing in between.
    setMouseTracking(true);
}

void WindowClient::paintEvent(QPaintEvent* event) {
    if (impl_)
        impl_->paintClient(event, *this);
}

void WindowClient::resizeEvent(QResizeEvent*) {
    if (impl_)
        impl_->clientResized();
}

void WindowClient::mousePressEvent(QMouseEvent* event) {
    if (!impl_)
        return;
    // The second press of a double-click arrives as the double-click alone.
    if (event->flags() & Qt::MouseEventCreatedDoubleClick)
        return;
    const QPoint p = event->position().toPoint();
    const unsigned keys = mouseKeys(event->buttons(), event->modifiers());
    if (event->button() == Qt::LeftButton) {
        impl_->deliverInput(WM_LBUTTONDOWN, keys, makeLParam(p.x(), p.y()));
    } else if (event->button() == Qt::RightButton) {
        impl_->deliverInput(WM_RBUTTONDOWN, keys, makeLParam(p.x(), p.y()));
        // A window without a caption opens its system menu here, having no other place.
        if (impl_ && impl_->hasOwnSystemMenu())
            impl_->showSystemMenu(event->globalPosition().toPoint());
    }
}

void WindowClient::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!impl_ || event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    const unsigned keys = mouseKeys(event->buttons(), event->modifiers());
    // Without CS_DBLCLKS the second click is just another press.
    const bool doubleClicks = impl_->owner.classStyle() & CS_DBLCLKS;
    impl_->deliverInput(doubleClicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, keys,
                        makeLParam(p.x(), p.y()));
}

void WindowClient::mouseReleaseEvent(QMouseEvent* event) {
    if (!impl_)
        return;
    const QPoint p = event->position().toPoint();
    const unsigned keys = mouseKeys(event->buttons(), event->modifiers());
    if (event->button() == Qt::LeftButton)
        impl_->deliverInput(WM_LBUTTONUP, keys, makeLParam(p.x(), p.y()));
    else if (event->button() == Qt::RightButton)
        impl_->deliverInput(WM_RBUTTONUP, keys, makeLParam(p.x(), p.y()));
}

void WindowClient::mouseMoveEvent(QMouseEvent* event) {
    if (!impl_)
        return;
    // Entering or moving over the window shows its class cursor, until the program
    // sets another.
    impl_->applyClassCursor();
    const QPoint p = event->position().toPoint();
    impl_->deliverInput(WM_MOUSEMOVE, mouseKeys(event->buttons(), event->modifiers()),
                        makeLParam(p.x(), p.y()));
}

void WindowClient::wheelEvent(QWheelEvent* event) {
    if (!impl_)
        return;
    // The vertical bar gets the wheel unless it is hidden or Shift is held; then the horizontal
    // one is tried. If that is hidden too, the event is ignored so that Qt offers it to the parent
    // widget.
    const int bar = (impl_->barVisible(SB_VERT) && !(event->modifiers() & Qt::ShiftModifier))
                        ? SB_VERT
                        : SB_HORZ;
    if (!impl_->barVisible(bar) || !impl_->frame) {
        event->ignore();
        return;
    }
    // Handed on directly, so WindowScrollBar::wheelEvent does the counting whether the pointer is
    // over the bar or the client.
    QCoreApplication::sendEvent(impl_->frame->scrollBar(bar), event);
}

void WindowClient::keyPressEvent(QKeyEvent* event) {
    if (!impl_)
        return;
    const int vk = virtualKeyFromQt(event->key(), event->modifiers());
    // The low word is 1 for a fresh press and 2 for an automatic repeat. onKeyDown gets only the
    // key, so the difference shows only to code that reads the message itself, for example through
    // getMessage.
    if (vk != 0)
        impl_->deliverInput(WM_KEYDOWN, static_cast<WParam>(vk),
                            makeLParam(event->isAutoRepeat() ? 2 : 1, 0));
    if (!impl_)
        return;
    const QString text = event->text();
    if (!text.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        for (unsigned char c : toAnsi(text))
            if (c >= 0x20 || c == '\r' || c == '\t' || c == 8 || c == 0x1B)
                impl_->deliverInput(WM_CHAR, c, 1);
    }
}

void WindowClient::keyReleaseEvent(QKeyEvent* event) {
    if (!impl_)
        return;
    const int vk = virtualKeyFromQt(event->key(), event->modifiers());
    if (vk != 0)
        impl_->deliverInput(WM_KEYUP, static_cast<WParam>(vk), 1);
}

void WindowClient::focusInEvent(QFocusEvent*) {
    if (impl_)
        impl_->dispatch(WM_SETFOCUS, 0, 0);
}

void WindowClient::focusOutEvent(QFocusEvent*) {
    if (impl_)
        impl_->dispatch(WM_KILLFOCUS, 0, 0);
}

// ---------------------------------------------------------------------------------
// Frame widget

WindowFrame::WindowFrame(WindowImpl& impl, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), impl_(&impl) {
    client_ = new WindowClient(impl, this);
    bars_[SB_HORZ] = new WindowScrollBar(impl, SB_HORZ, this);
    bars_[SB_VERT] = new WindowScrollBar(impl, SB_VERT, this);
    // Hidden until layoutChildren finds a range to scroll; otherwise they would appear together
    // with the frame.
    bars_[SB_HORZ]->hide();
    bars_[SB_VERT]->hide();
    // Focus given to the frame, for instance when the window is activated, goes on to the client,
    // where the key events are handled.
    setFocusProxy(client_);
}

// After destroy() the widgets live on until Qt deletes them, and events may still arrive. With the
// pointers cleared, their handlers do nothing.
void WindowFrame::detach() {
    impl_ = nullptr;
    client_->detach();
    bars_[0]->detach();
    bars_[1]->detach();
}

void WindowFrame::setMenuBar(QMenuBar* bar) {
    // Deleted later rather than at once, since the menu may be replaced from a command of this
    // very bar, whose code is then still running.
    if (menuBar_ && menuBar_ != bar)
        menuBar_->deleteLater();
    menuBar_ = bar;
    if (bar) {
        bar->setParent(this);
        // A native bar would sit outside the frame on some platforms, leaving the strip that
        // layoutChildren reserves empty.
        bar->setNativeMenuBar(false);
        bar->show();
    }
    layoutChildren();
}

// Places the menu bar on top, the scroll bars at the right and bottom edges and the client in the
// rest. A 400 by 300 frame with a 20 pixel menu, both bars and an extent of 16 gives a client of
// 384 by 264 at y = 20, the vertical bar at x = 384 and the horizontal one at y = 284.
void WindowFrame::layoutChildren() {
    int top = 0;
    if (menuBar_) {
        // The menu bar may wrap into more rows when the frame is narrow, so the height is asked
        // for the present width; sizeHint is used when no such height is given.
        const int h = menuBar_->heightForWidth(width()) > 0 ? menuBar_->heightForWidth(width())
                                                            : menuBar_->sizeHint().height();
        menuBar_->setGeometry(0, 0, width(), h);
        top = h;
    }
    const bool vertical = impl_ && impl_->barVisible(SB_VERT);
    const bool horizontal = impl_ && impl_->barVisible(SB_HORZ);
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int w = std::max(0, width() - (vertical ? extent : 0));
    const int h = std::max(0, height() - top - (horizontal ? extent : 0));
    bars_[SB_VERT]->setVisible(vertical);
    bars_[SB_HORZ]->setVisible(horizontal);
    if (vertical)
        bars_[SB_VERT]->setGeometry(w, top, extent, h);
    if (horizontal)
        bars_[SB_HORZ]->setGeometry(0, top + h, w, extent);
    client_->setGeometry(0, top, w, h);
    // Qt holds back resize events for hidden widgets, so the image is brought up to date by a
    // direct call. When a resize event has already done it, the second call finds nothing changed.
    if (impl_)
        impl_->clientResized();
}

void WindowFrame::resizeEvent(QResizeEvent*) {
    layoutChildren();
}

// ---------------------------------------------------------------------------------
// Window state

WindowImpl::WindowImpl(Window& w) : owner(w), surface(std::make_shared<WindowSurface>(this)) {}

WindowImpl::~WindowImpl() {
    surface->detach();
    detachWidgets();
}

// Accepts three shapes of outer widget: a WindowFrame, a sub-window with a WindowFrame inside, or
// some other widget. In the last case there is no frame, and the widget serves as its own client.
void WindowImpl::makeWidgets(QWidget* outerWidget) {
    outer = outerWidget;
    frame = dynamic_cast<WindowFrame*>(outerWidget);
    if (!frame)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(outerWidget))
            frame = dynamic_cast<WindowFrame*>(sub->widget());
    client = frame ? static_cast<QWidget*>(frame->client()) : outerWidget;
    auto& map = widgetWindows();
    map[outerWidget] = &owner;
    if (frame)
        map[frame] = &owner;
    map[client] = &owner;
    outerWidget->installEventFilter(this);
    // A widget that goes with its parent's takes the window with it. Only while it is
    // the window's widget: a destroyed window's widget goes later, maybe after the
    // window was made again with new ones.
    outerGone = connect(outerWidget, &QObject::destroyed, this, [this] {
        outer = nullptr;
        detachWidgets();
    });
}

// Cuts the link between window and widgets; destroy(), both destructors and the loss of the outer
// widget all end here, so it has to work when called repeatedly. It does not delete the widgets.
void WindowImpl::detachWidgets() {
    // Comes first so that a later deletion of the old widget cannot detach the window again after
    // it was made anew.
    disconnect(outerGone);
    auto& map = widgetWindows();
    // Searches by window and not by widget, because the widgets may already be gone when this
    // runs.
    for (auto it = map.begin(); it != map.end();)
        it = it->second == &owner ? map.erase(it) : std::next(it);
    if (frame)
        frame->detach();
    if (auto* c = dynamic_cast<WindowClient*>(client.data()))
        c->detach();
    timers.clear();
    if (captureWindow == &owner)
        captureWindow = nullptr;
    // Wakes a getMessage that is waiting for input, which then sees created as false and returns.
    if (collectLoop)
        collectLoop->quit();
    // The created flag marks that create() entered the window in the class list. The class data
    // itself stays for windows made later.
    if (created && windowClass) {
        auto& list = windowClass->windows;
        list.erase(std::remove(list.begin(), list.end(), &owner), list.end());
    }
    created = false;
    setupDone = false;
    frame = nullptr;
    client = nullptr;
}

void WindowImpl::dispatch(unsigned message, WParam wParam, LParam lParam) {
    owner.sendMessage(message, wParam, lParam);
}

void WindowImpl::deliverInput(unsigned message, WParam wParam, LParam lParam) {
    // While getMessage is running, input is queued for it instead of reaching the handlers, and
    // the waiting loop is ended so that it can pick the message up.
    if (collecting > 0 && isInputMessage(message)) {
        collected.push_back(Message{&owner, message, wParam, lParam});
        if (collectLoop)
            collectLoop->quit();
        return;
    }
    dispatch(message, wParam, lParam);
}

// Fits the image to the client widget, keeps the old drawing at the top left and marks what has to
// be painted. Needs created to be set, so create() sets it before the first layout.
void WindowImpl::clientResized() {
    if (!created || !client)
        return;
    const QSize size = client->size();
    if (size != image.size()) {
        const QSize old = image.size();
        // A QImage without width or height is null and cannot be painted on, hence at least one
        // pixel each way.
        QImage next(std::max(size.width(), 1), std::max(size.height(), 1), QImage::Format_RGB32);
        next.fill(toQColor(windowClass ? windowClass->attributes.background : rgb(255, 255, 255)));
        if (!image.isNull()) {
            QPainter p(&next);
            p.drawImage(0, 0, image);
        }
        image = next;
        const unsigned style = owner.classStyle();
        const bool widthChanged = old.width() != size.width();
        const bool heightChanged = old.height() != size.height();
        // CS_HREDRAW and CS_VREDRAW ask for a full repaint when that dimension changes; otherwise
        // just the newly exposed part is marked. Growing from 100 by 50 to 120 by 50 without
        // CS_HREDRAW marks only the 20 by 50 strip at x = 100, and shrinking marks nothing.
        if (old.isEmpty() || ((style & CS_HREDRAW) && widthChanged) ||
            ((style & CS_VREDRAW) && heightChanged)) {
            invalid = QRegion(QRect(QPoint(0, 0), size));
        } else {
            invalid +=
                QRegion(QRect(QPoint(0, 0), size)).subtracted(QRegion(QRect(QPoint(0, 0), old)));
        }
        eraseInvalid = true;
        client->update();
    }
    reportSize();
}

void WindowImpl::reportSize() {
    // No WM_SIZE goes out until setupWindow has finished, so onSize can count on the children
    // being there.
    if (!setupDone || !client || !outer)
        return;
    int type = SIZE_RESTORED;
    // Tested before maximized, because a window minimized from the maximized state may count as
    // both.
    if (outer->isMinimized())
        type = SIZE_MINIMIZED;
    else if (outer->isMaximized())
        type = SIZE_MAXIMIZED;
    const QSize size = client->size();
    // Layout, state changes and showWindow all report here, often for the same change; only a new
    // type or size is sent.
    if (type == lastSizeType && size == lastSize)
        return;
    // Stored before the message goes out, so that a layout started by onSize comes back here and
    // stops instead of sending the same size again.
    lastSizeType = type;
    lastSize = size;
    dispatch(WM_SIZE, static_cast<WParam>(type), makeLParam(size.width(), size.height()));
}

void WindowImpl::runPaint() {
    // While getMessage collects input, the invalid region is kept, and getMessage asks for the
    // paint when it is done.
    if (invalid.isEmpty() || !created || collecting > 0)
        return;
    // The handler gets one rectangle around the whole region. Two small areas in opposite corners
    // therefore repaint all that lies between them.
    const QRect area = invalid.boundingRect() & image.rect();
    const bool erase = eraseInvalid;
    // Cleared before paint() is called, so that an area the handler invalidates itself is kept for
    // the next round.
    invalid = QRegion();
    eraseInvalid = false;
    if (area.isEmpty())
        return;
    if (erase && windowClass) {
        QPainter p(&image);
        p.fillRect(area, toQColor(windowClass->attributes.background));
    }
    Dc dc(surface);
    // The clip rectangle takes edges past the last pixel, hence the + 1: an area from 10 with
    // width 20 has right() 29 and is clipped at 30.
    IntersectClipRect(dc, area.left(), area.top(), area.right() + 1, area.bottom() + 1);
    owner.paint(dc, erase, fromQRect(area));
}

void WindowImpl::paintClient(QPaintEvent* event, QWidget& widget) {
    painting = true;
    changedWhilePainting = QRegion();
    runPaint();
    painting = false;
    // The handler may have destroyed the window.
    if (!created)
        return;
    QPainter p(&widget);
    p.drawImage(event->rect().topLeft(), image, event->rect());
    // Changes inside the event's region have just been copied to the screen. Those elsewhere are
    // only in the image so far and need another update.
    const QRegion outside = changedWhilePainting.subtracted(event->region());
    if (!outside.isEmpty())
        widget.update(outside);
}

// The style bit alone is not enough: with an empty range, such as 0 to 0, the bar is hidden and
// the client gets its room.
bool WindowImpl::barVisible(int bar) const {
    const unsigned long flag = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    return (owner.attr.style & flag) && bars[bar].maximum > bars[bar].minimum;
}

void WindowImpl::updateScrollBar(int bar) {
    if (!frame)
        return;
    WindowScrollBar* qbar = frame->scrollBar(bar);
    // These values come from the program, so they must not go back to it as scroll messages.
    const QSignalBlocker block(qbar);
    qbar->setRange(bars[bar].minimum, bars[bar].maximum);
    qbar->setValue(bars[bar].position);
    qbar->setSliderPosition(bars[bar].position);
}

void WindowImpl::scrollBarsChanged() {
    if (!frame)
        return;
    const bool v = barVisible(SB_VERT);
    const bool h = barVisible(SB_HORZ);
    updateScrollBar(SB_VERT);
    updateScrollBar(SB_HORZ);
    // A new layout changes the client size and can send WM_SIZE, so it is done only when a bar
    // appears or disappears. isVisibleTo gives the right answer even while the frame itself is
    // still hidden.
    if (frame->scrollBar(SB_VERT)->isVisibleTo(frame) != v ||
        frame->scrollBar(SB_HORZ)->isVisibleTo(frame) != h)
        frame->layoutChildren();
}

void WindowImpl::applyClassCursor() {
    if (client && windowClass)
        client->setCursor(qtCursor(windowClass->attributes.cursor));
}

// True for top-level windows with a system menu style but no full caption; the right mouse button
// then opens the menu in the client area.
bool WindowImpl::hasOwnSystemMenu() const {
    const unsigned long style = owner.attr.style;
    return created && !(style & WS_CHILD) && (style & WS_SYSMENU) &&
           (style & WS_CAPTION) != WS_CAPTION && outer && outer->isWindow();
}

void WindowImpl::showSystemMenu(QPoint globalPosition) {
    Menu* menu = owner.getSystemMenu();
    if (menu)
        popupMenu(*menu, &owner, globalPosition, MenuKind::System);
}

bool WindowImpl::inNormalState() const {
    return outer && !outer->isMinimized() && !outer->isMaximized() && !outer->isFullScreen();
}

void WindowImpl::rememberNormalRect() {
    // showWindow sets maximizing for sub-windows; once the widget reports itself maximized,
    // inNormalState is enough to protect the kept rectangle.
    if (outer && outer->isMaximized())
        maximizing = false;
    // A sub-window being maximized takes its maximized size a moment before it
    // counts as maximized; that size is not its normal rectangle.
    if (!inNormalState() || maximizing)
        return;
    // placeAt puts a top-level window's frame at the rectangle's corner and gives
    // its client area the rectangle's size; keeping it the same way lets a
    // placement come back where it was, run after run.
    normalRect =
        fromQRect(outer->isWindow() ? QRect(outer->frameGeometry().topLeft(), outer->size())
                                    : outer->geometry());
    normalKnown = true;
}

// Needs outer to exist; both callers have tested it.
void WindowImpl::placeAt(const Rect& r) {
    if (outer->isWindow()) {
        outer->resize(r.width(), r.height());
        outer->move(r.left, r.top);
    } else {
        outer->setGeometry(toQRect(r));
    }
}

void WindowImpl::backToNormalRect() {
    // A sub-window restores a geometry of its own (one maximized before it was
    // shown has none worth having), so it goes back to the rectangle kept for its
    // normal state. Top-level windows come back where the system put them.
    if (!normalKnown || !inNormalState() || outer->isWindow() ||
        fromQRect(outer->geometry()) == normalRect)
        return;
    placeAt(normalRect);
    if (frame)
        frame->layoutChildren();
}

bool WindowImpl::eventFilter(QObject* watched, QEvent* event) {
    // The filter watches only the outer widget. Returning false lets Qt go on with the event as
    // usual.
    if (watched != outer)
        return false;
    switch (event->type()) {
    case QEvent::Close:
        if (created) {
            // Closing is the window's decision (close query, CS_NOCLOSE).
            event->ignore();
            // If the handler agrees, destroy() hides the widget and leaves its deletion for later,
            // so Qt can still finish with this event.
            dispatch(WM_CLOSE, 0, 0);
            return true;
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // Moves and sizes held back while the window was hidden arrive as it is
        // shown, before its state has settled (a sub-window maximized while hidden
        // reports its maximized size in the normal state); geometry set while
        // hidden is remembered where it is set.
        if (outer->isVisible())
            rememberNormalRect();
        break;
    case QEvent::WindowStateChange: {
        auto* change = static_cast<QWindowStateChangeEvent*>(event);
        // Noted only when minimizing, so that SW_RESTORE and getWindowPlacement know whether the
        // window goes back to maximized.
        if (outer->isMinimized())
            restoreToMaximized = change->oldState() & Qt::WindowMaximized;
        // Sub-windows change state after this event; report once they have.
        QTimer::singleShot(0, this, [this] {
            rememberNormalRect();
            if (frame)
                frame->layoutChildren();
            reportSize();
        });
        break;
    }
    default:
        break;
    }
    return false;
}

// ---------------------------------------------------------------------------------
// Window

Window::Window(Window* parent, std::string_view title)
    : parent_(parent), impl_(std::make_unique<WindowImpl>(*this)) {
    attr.title = std::string(title);
    // With a parent the window starts as a visible child; a popup or top-level window with a
    // parent has to change attr.style before create(). The parent only lists its children and does
    // not own them.
    if (parent) {
        attr.style = WS_CHILD | WS_VISIBLE;
        parent->children_.push_back(this);
    }
}

Window::~Window() {
    // Children are not deleted with their parent; they live on without one, and their destructors
    // then do not touch this list.
    for (Window* child : children_)
        child->parent_ = nullptr;
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    // Guarded, because the widget may already have gone with a parent widget. Detaching comes
    // before the deletion so that events sent meanwhile find no window. Child widgets go along
    // with it, and each child window detaches through its own destroyed connection.
    QPointer<QWidget> outer = impl_->outer;
    impl_->surface->detach();
    impl_->detachWidgets();
    delete outer.data();
}

// Windows that do not override this share one class, and with it the cursor, icon, background and
// style.
std::string Window::className() const {
    return "Fenster";
}

void Window::getWindowClass(WindowClass&) {}

QWidget* Window::createFrameWidget(QWidget* parentWidget) {
    Qt::WindowFlags flags;
    const unsigned long style = attr.style;
    if (!(style & WS_CHILD)) {
        flags = Qt::Window;
        // A popup without a full caption gets a bare frame. Other top-level windows use
        // CustomizeWindowHint, which drops Qt's default buttons, so only those named by the style
        // appear.
        if ((style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION) {
            flags |= Qt::FramelessWindowHint;
        } else {
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            if (style & WS_SYSMENU)
                flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (style & WS_MINIMIZEBOX)
                flags |= Qt::WindowMinimizeButtonHint;
            if (style & WS_MAXIMIZEBOX)
                flags |= Qt::WindowMaximizeButtonHint;
        }
        // Without a Qt parent, a top-level window's widget is not deleted along with the parent
        // window's.
        parentWidget = nullptr;
    }
    return new WindowFrame(*impl_, parentWidget, flags);
}

// Makes the widgets, applies what attr and the class ask for, then lets setupWindow create the
// children and only then allows size messages. Returns false if the window already exists, if no
// widget could be made, or if setupWindow ended with the window destroyed.
bool Window::create() {
    if (impl_->created)
        return false;
    ensureInputFilter();
    const std::string name = className();
    WindowClassInfo* info = registeredClass(name);
    // Only the first window of a class name is asked for the attributes; later ones take the
    // stored set, including changes made since by setClassCursor or setClassIcon.
    if (!info) {
        auto fresh = std::make_unique<WindowClassInfo>();
        fresh->name = name;
        getWindowClass(fresh->attributes);
        info = fresh.get();
        classes()[name] = std::move(fresh);
    }
    impl_->windowClass = info;

    // A child needs its parent created first: until then clientWidget() is null, and a widget
    // without a parent would become a window of its own.
    QWidget* parentWidget =
        (parent_ && (attr.style & WS_CHILD)) ? parent_->clientWidget() : nullptr;
    QWidget* outer = createFrameWidget(parentWidget);
    if (!outer)
        return false;
    impl_->makeWidgets(outer);
    impl_->created = true;
    info->windows.push_back(this);

    if (hasCaptionText(attr.style))
        outer->setWindowTitle(fromAnsi(attr.title));
    // This window is already in the class list, so setting the class icon reaches it as well.
    if (info->attributes.icon)
        setClassIcon(info->attributes.icon);
    impl_->applyClassCursor();
    if (impl_->client && impl_->frame) {
        // Top-level and MDI windows take the focus when activated; plain child
        // windows only when the program gives it to them.
        const bool takesFocus = !(attr.style & WS_CHILD) || (attr.style & WS_CAPTION) == WS_CAPTION;
        impl_->client->setFocusPolicy(takesFocus ? Qt::StrongFocus : Qt::NoFocus);
    }
    if (attr.style & WS_DISABLED)
        outer->setEnabled(false);
    // A menu set before creation has only been stored by setMenu and gets its bar here.
    if (impl_->menu && impl_->frame) {
        auto* bar = new QMenuBar;
        impl_->frame->setMenuBar(bar);
        showMenuInBar(*impl_->menu, bar, this);
    }

    // Position and size; the platform chooses where the program leaves it open.
    QRect geometry = outer->geometry();
    // For a sub-window, one open value is enough to drop all four: the MDI area chooses the place,
    // and the size is two thirds of the area but at least 200 by 150. An area of 900 by 600 gives
    // 600 by 400; one of 240 by 150 gives 200 by 150.
    const bool leftOpen = attr.x == CW_USEDEFAULT || attr.y == CW_USEDEFAULT ||
                          attr.w == CW_USEDEFAULT || attr.h == CW_USEDEFAULT;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(outer)) {
        if (!leftOpen) {
            sub->setGeometry(attr.x, attr.y, attr.w, attr.h);
        } else if (QWidget* area = sub->parentWidget()) {
            sub->resize(std::max(area->width() * 2 / 3, 200),
                        std::max(area->height() * 2 / 3, 150));
        }
    } else if (attr.style & WS_CHILD) {
        // For a plain child an open value counts as 0, so without a size it stays invisible until
        // the program gives it one.
        geometry =
            QRect(attr.x == CW_USEDEFAULT ? 0 : attr.x, attr.y == CW_USEDEFAULT ? 0 : attr.y,
                  attr.w == CW_USEDEFAULT ? 0 : attr.w, attr.h == CW_USEDEFAULT ? 0 : attr.h);
        outer->setGeometry(geometry);
    } else if (outer->isWindow()) {
        const QRect screen = QGuiApplication::primaryScreen()
                                 ? QGuiApplication::primaryScreen()->availableGeometry()
                                 : QRect(0, 0, 1024, 768);
        // Each open dimension takes three quarters of the usable screen: 1920 by 1040 gives 1440
        // by 780. The position is set only if both coordinates are given; otherwise the system
        // places the window.
        const int w = attr.w == CW_USEDEFAULT ? screen.width() * 3 / 4 : attr.w;
        const int h = attr.h == CW_USEDEFAULT ? screen.height() * 3 / 4 : attr.h;
        outer->resize(w, h);
        if (attr.x != CW_USEDEFAULT && attr.y != CW_USEDEFAULT)
            outer->move(attr.x, attr.y);
    } else if (attr.w != CW_USEDEFAULT && attr.h != CW_USEDEFAULT) {
        // Reached only when the outer widget is embedded although the style lacks WS_CHILD.
        outer->resize(attr.w, attr.h);
        if (attr.x != CW_USEDEFAULT && attr.y != CW_USEDEFAULT)
            outer->move(attr.x, attr.y);
    }
    // The widgets are normally still hidden, and Qt has not sent them resize events. Doing the
    // layout and the image by hand gives setupWindow a client with its real size.
    if (impl_->frame)
        impl_->frame->layoutChildren();
    // The event filter ignores moves and sizes of a hidden widget, so the starting rectangle is
    // recorded here.
    impl_->rememberNormalRect();
    impl_->clientResized();

    setupWindow();
    if (!impl_->created)
        return false;
    impl_->setupDone = true;
    impl_->reportSize();
    // Only children show themselves; a top-level window waits for showWindow.
    if ((attr.style & WS_CHILD) && (attr.style & WS_VISIBLE)) {
        if (attr.style & WS_MAXIMIZE)
            showWindow(SW_SHOWMAXIMIZED);
        else if (attr.style & WS_MINIMIZE)
            showWindow(SW_SHOWMINNOACTIVE);
        else
            outer->show();
    }
    return true;
}

bool Window::isCreated() const {
    return impl_->created;
}

// Gives up the widgets but keeps the object, its attributes and its child list, so create() can
// build the window again.
void Window::destroy() {
    if (!impl_->created)
        return;
    // Children go first, while their own widgets still exist; the parent's widget would take them
    // along.
    for (Window* child : children_)
        child->destroy();
    QPointer<QWidget> outer = impl_->outer;
    impl_->detachWidgets();
    if (outer) {
        outer->hide();
        // destroy() often runs inside an event of this same widget, for example on WM_CLOSE, so
        // the widget must survive until control is back in the event loop.
        outer->deleteLater();
    }
}

void Window::setupWindow() {
    // Child windows constructed before this window was made come with it.
    const std::vector<Window*> list = children_;
    for (Window* child : list)
        if (!child->isCreated() && (child->attr.style & WS_CHILD))
            child->create();
}

void Window::paint(Dc&, bool, const Rect&) {}

// The empty handlers let a window class take up just the messages it cares about.
void Window::onSize(int, int, int) {}
void Window::onVScroll(int, int) {}
void Window::onHScroll(int, int) {}
void Window::onLButtonDown(int, int, unsigned) {}
void Window::onLButtonDblClk(int, int, unsigned) {}
void Window::onLButtonUp(int, int, unsigned) {}
void Window::onRButtonDown(int, int, unsigned) {}
void Window::onMouseMove(int, int, unsigned) {}
void Window::onKeyDown(int) {}
void Window::onKeyUp(int) {}
void Window::onChar(unsigned char) {}
void Window::onCommand(int, int) {}
void Window::onTimer(int) {}
void Window::onMenuSelect(int, unsigned) {}
bool Window::onDrawItem(int, DrawItem&) {
    return false;
}
void Window::onSetFocus() {}
void Window::onKillFocus() {}
void Window::onEnable(bool) {}
LResult Window::onMessage(unsigned, WParam, LParam) {
    return 0;
}
bool Window::canClose() {
    return true;
}

void Window::onSysCommand(unsigned command) {
    // The low four bits of a system command are reserved in the Windows API and may be set: 0xF063
    // is masked to 0xF060, SC_CLOSE.
    switch (command & 0xFFF0) {
    case SC_CLOSE:
        sendMessage(WM_CLOSE);
        break;
    case SC_MINIMIZE:
        showWindow(SW_MINIMIZE);
        break;
    case SC_MAXIMIZE:
        showWindow(SW_SHOWMAXIMIZED);
        break;
    case SC_RESTORE:
        showWindow(SW_RESTORE);
        break;
    case SC_MOVE:
        // Moving by the system needs a native window, so a widget without a window handle ignores
        // the command.
        if (impl_->outer && impl_->outer->windowHandle())
            impl_->outer->windowHandle()->startSystemMove();
        break;
    case SC_SIZE:
        if (impl_->outer && impl_->outer->windowHandle())
            impl_->outer->windowHandle()->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
        break;
    default:
        break;
    }
}

// A class with CS_NOCLOSE refuses before canClose is even asked. The main window is not destroyed
// here but handed to the application.
void Window::onClose() {
    if (classStyle() & CS_NOCLOSE)
        return;
    if (!canClose())
        return;
    Application* app = Application::instance();
    if (app && app->mainWindow() == this) {
        app->mainWindowClosed();
        return;
    }
    destroy();
}

// Runs the handler before returning and bypasses the queue of getMessage; postMessage is the way
// to get input into that queue.
LResult Window::sendMessage(unsigned message, WParam wParam, LParam lParam) {
    return dispatch(message, wParam, lParam);
}

// Unpacks each message for its handler. Mouse coordinates are read as signed words, while sizes
// and scroll positions are unsigned, so those reach the handlers as 0 to 65535.
LResult Window::dispatch(unsigned message, WParam w, LParam l) {
    switch (message) {
    case WM_SIZE:
        onSize(static_cast<int>(w), static_cast<int>(loWord(l)), static_cast<int>(hiWord(l)));
        return 0;
    case WM_VSCROLL:
        onVScroll(static_cast<int>(w), static_cast<int>(loWord(l)));
        return 0;
    case WM_HSCROLL:
        onHScroll(static_cast<int>(w), static_cast<int>(loWord(l)));
        return 0;
    case WM_LBUTTONDOWN:
        onLButtonDown(low16(l), high16(l), static_cast<unsigned>(w));
        return 0;
    case WM_LBUTTONDBLCLK:
        onLButtonDblClk(low16(l), high16(l), static_cast<unsigned>(w));
        return 0;
    case WM_LBUTTONUP:
        onLButtonUp(low16(l), high16(l), static_cast<unsigned>(w));
        return 0;
    case WM_RBUTTONDOWN:
        onRButtonDown(low16(l), high16(l), static_cast<unsigned>(w));
        return 0;
    case WM_MOUSEMOVE:
        onMouseMove(low16(l), high16(l), static_cast<unsigned>(w));
        return 0;
    case WM_KEYDOWN:
        onKeyDown(static_cast<int>(w));
        return 0;
    case WM_KEYUP:
        onKeyUp(static_cast<int>(w));
        return 0;
    case WM_CHAR:
        onChar(static_cast<unsigned char>(w));
        return 0;
    case WM_COMMAND:
        onCommand(static_cast<int>(w), high16(l));
        return 0;
    case WM_TIMER:
        onTimer(static_cast<int>(w));
        return 0;
    case WM_MENUSELECT:
        onMenuSelect(static_cast<int>(w), loWord(l));
        return 0;
    case WM_DRAWITEM:
        // lParam carries the address of a DrawItem, which must stay alive until the handler
        // returns. A null address gives 0, the same answer as an item that was not drawn.
        return l ? (onDrawItem(static_cast<int>(w), *reinterpret_cast<DrawItem*>(l)) ? 1 : 0) : 0;
    case WM_SETFOCUS:
        onSetFocus();
        return 0;
    case WM_KILLFOCUS:
        onKillFocus();
        return 0;
    case WM_ENABLE:
        onEnable(w != 0);
        return 0;
    case WM_SYSCOMMAND:
        onSysCommand(static_cast<unsigned>(w));
        return 0;
    case WM_CLOSE:
        onClose();
        return 0;
    case WM_PAINT:
        updateWindow();
        return 0;
    default:
        // Receives what has no case above, WM_RBUTTONUP among others.
        return onMessage(message, w, l);
    }
}

void Window::postMessage(unsigned message, WParam wParam, LParam lParam) {
    // With impl_ as the context, Qt drops the queued call if the window is deleted first, so the
    // lambda does not run with a dead this.
    QObject* context = impl_.get();
    QMetaObject::invokeMethod(
        context, [this, message, wParam, lParam] { impl_->deliverInput(message, wParam, lParam); },
        Qt::QueuedConnection);
}

// Waits for the next input message of this window, running Qt's events meanwhile, so other windows
// go on working. Returns false if the window does not exist, or if it is destroyed or the
// application ends while nothing is queued.
bool Window::getMessage(Message& message) {
    WindowImpl& d = *impl_;
    if (!d.created)
        return false;
    ++d.collecting;
    // A loop can also end without input, for instance when the window goes away, so both
    // conditions are looked at again each time.
    while (d.collected.empty() && d.created) {
        QEventLoop loop;
        // Calls can nest when a handler run by the inner loop asks for messages too. The former
        // loop is put back afterwards, so deliverInput wakes the innermost one.
        QEventLoop* outerLoop = std::exchange(d.collectLoop, &loop);
        const int result = loop.exec();
        d.collectLoop = outerLoop;
        if (result < 0) // the application is ending: no loop can run
            break;
    }
    --d.collecting;
    if (d.collected.empty())
        return false;
    // Messages queued behind the first one stay for the next call.
    message = d.collected.front();
    d.collected.pop_front();
    // Paint requests wait while the loop reads input; let them through now.
    if (d.collecting == 0 && !d.invalid.isEmpty() && d.client)
        d.client->update();
    return true;
}

void Window::setText(std::string_view text) {
    // Kept even without a widget; create() uses it for the caption. A plain child stores its text
    // without showing it.
    attr.title = std::string(text);
    if (impl_->outer && hasCaptionText(attr.style))
        impl_->outer->setWindowTitle(fromAnsi(text));
}

std::string Window::getText() const {
    return attr.title;
}

void Window::setFocus() {
    // Works for plain child windows too, since Qt::NoFocus only rules out focus by mouse and Tab
    // key.
    if (impl_->client)
        impl_->client->setFocus(Qt::OtherFocusReason);
}

bool Window::hasFocus() const {
    return impl_->client && impl_->client->hasFocus();
}

Window* Window::focusWindow() {
    return fromWidget(QApplication::focusWidget());
}

void Window::enableWindow(bool enable) {
    if (enable)
        attr.style &= ~WS_DISABLED;
    else
        attr.style |= WS_DISABLED;
    // Compared before the change, so that WM_ENABLE is sent only when the state differs. Before
    // creation just the style bit changes, and create() applies it.
    const bool changed = impl_->outer && impl_->outer->isEnabled() != enable;
    if (impl_->outer)
        impl_->outer->setEnabled(enable);
    if (changed)
        sendMessage(WM_ENABLE, enable ? 1 : 0);
}

bool Window::isWindowEnabled() const {
    return !(attr.style & WS_DISABLED);
}

void Window::moveWindow(int x, int y, int width, int height, bool repaint) {
    setWindowPos(nullptr, x, y, width, height, SWP_NOZORDER | (repaint ? 0 : SWP_NOREDRAW));
}

void Window::setWindowPos(Window* insertAfter, int x, int y, int width, int height,
                          unsigned flags) {
    QWidget* outer = impl_->outer;
    // Without widgets the values wait in attr for create().
    if (!outer) {
        if (!(flags & SWP_NOMOVE)) {
            attr.x = x;
            attr.y = y;
        }
        if (!(flags & SWP_NOSIZE)) {
            attr.w = width;
            attr.h = height;
        }
        return;
    }
    QRect g = outer->geometry();
    if (!(flags & SWP_NOMOVE))
        g.moveTo(x, y);
    // Negative sizes become 0.
    if (!(flags & SWP_NOSIZE))
        g.setSize(QSize(std::max(width, 0), std::max(height, 0)));
    // For a top-level window geometry() leaves out the title bar, whereas move() places the corner
    // of the whole frame. A given position is meant for the frame, as in placeAt. With SWP_NOMOVE,
    // setGeometry is used instead, because move() with the client's corner would shift the window
    // by the width of its frame.
    if (outer->isWindow() && !(flags & SWP_NOMOVE)) {
        outer->resize(g.size());
        outer->move(g.topLeft());
    } else {
        outer->setGeometry(g);
    }
    impl_->rememberNormalRect();
    if (impl_->frame)
        impl_->frame->layoutChildren();
    if (!(flags & SWP_NOZORDER)) {
        // Without a window to go behind, the widget goes to the top.
        if (insertAfter && insertAfter->impl_->outer)
            outer->stackUnder(insertAfter->impl_->outer);
        else
            outer->raise();
    }
    if (flags & SWP_SHOWWINDOW)
        outer->show();
    if (flags & SWP_HIDEWINDOW)
        outer->hide();
}

Rect Window::getWindowRect() const {
    QWidget* outer = impl_->outer;
    if (!outer)
        return {};
    // A child's widget sits in its parent's client widget (an MDI child in the MDI
    // client), so its geometry is already in the coordinates moveWindow takes.
    return fromQRect(outer->geometry());
}

Rect Window::getClientRect() const {
    if (!impl_->client)
        return {};
    return Rect{0, 0, impl_->client->width(), impl_->client->height()};
}

Point Window::clientToScreen(Point point) const {
    if (!impl_->client)
        return point;
    const QPoint p = impl_->client->mapToGlobal(QPoint(point.x, point.y));
    return {p.x(), p.y()};
}

Point Window::screenToClient(Point point) const {
    if (!impl_->client)
        return point;
    const QPoint p = impl_->client->mapFromGlobal(QPoint(point.x, point.y));
    return {p.x(), p.y()};
}

bool Window::showWindow(int showCommand) {
    QWidget* outer = impl_->outer;
    if (!outer)
        return false;
    // The result tells whether the window was visible before, not whether the command worked.
    const bool wasVisible = outer->isVisible();
    const bool wasNormal = impl_->inNormalState();
    impl_->maximizing = false;
    switch (showCommand) {
    case SW_HIDE:
        outer->hide();
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWNOACTIVATE:
        // Restoring from minimized leads back to maximized if the window was so before; a second
        // SW_RESTORE then gives the normal size.
        if (showCommand == SW_RESTORE && outer->isMinimized() && impl_->restoreToMaximized) {
            impl_->maximizing = !outer->isWindow();
            outer->showMaximized();
        } else
            outer->showNormal();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        outer->showMinimized();
        break;
    case SW_SHOWMAXIMIZED:
        // Set before showMaximized because a sub-window is resized before it counts as maximized,
        // and rememberNormalRect must not take that size.
        impl_->maximizing = !outer->isWindow();
        outer->showMaximized();
        break;
    case SW_SHOW:
    case SW_SHOWNA:
    default:
        outer->show();
        break;
    }
    // The commands named here show the window without making it active.
    if (showCommand != SW_HIDE && showCommand != SW_SHOWNOACTIVATE && showCommand != SW_SHOWNA &&
        showCommand != SW_SHOWMINNOACTIVE && outer->isWindow())
        outer->activateWindow();
    // Only a window coming back from another state needs its rectangle restored; one already
    // normal keeps the place it has.
    if (!wasNormal)
        impl_->backToNormalRect();
    if (impl_->frame)
        impl_->frame->layoutChildren();
    impl_->reportSize();
    return wasVisible;
}

bool Window::isVisible() const {
    return impl_->outer && impl_->outer->isVisible();
}
bool Window::isIconic() const {
    return impl_->outer && impl_->outer->isMinimized();
}
bool Window::isZoomed() const {
    return impl_->outer && impl_->outer->isMaximized();
}

bool Window::getWindowPlacement(WindowPlacement* placement) const {
    if (!placement || !impl_->outer)
        return false;
    placement->length = 22;
    // Reported only while minimized, the one state in which it matters where a restore leads.
    placement->flags = impl_->restoreToMaximized && isIconic() ? WPF_RESTORETOMAXIMIZED : 0;
    placement->showCmd = isIconic()   ? SW_SHOWMINIMIZED
                         : isZoomed() ? SW_SHOWMAXIMIZED
                                      : SW_SHOWNORMAL;
    placement->ptMinPosition = impl_->minPosition;
    placement->ptMaxPosition = impl_->maxPosition;
    // Before a normal rectangle is known, the present geometry stands in for it.
    if (impl_->normalKnown)
        placement->rcNormalPosition = impl_->normalRect;
    else
        placement->rcNormalPosition = fromQRect(impl_->outer->geometry());
    return true;
}

bool Window::setWindowPlacement(const WindowPlacement* placement) {
    if (!placement || !impl_->outer)
        return false;
    QWidget* outer = impl_->outer;
    impl_->minPosition = placement->ptMinPosition;
    impl_->maxPosition = placement->ptMaxPosition;
    const Rect& r = placement->rcNormalPosition;
    // The normal rectangle applies to the normal state, whatever state follows.
    if (outer->isMinimized() || outer->isMaximized())
        outer->showNormal();
    // An empty rectangle moves nothing, and normalKnown then becomes false so that it is not used
    // for a restore either.
    if (r.width() > 0 && r.height() > 0)
        impl_->placeAt(r);
    // Stored after placeAt, whose move and resize events run rememberNormalRect and could replace
    // it.
    impl_->normalRect = r;
    impl_->normalKnown = r.width() > 0 && r.height() > 0;
    impl_->restoreToMaximized = placement->flags & WPF_RESTORETOMAXIMIZED;
    if (impl_->frame)
        impl_->frame->layoutChildren();
    showWindow(placement->showCmd);
    return true;
}

// Only marks the area, or the whole client for a null rectangle; painting follows with Qt's next
// paint event or updateWindow. One request to erase holds for all areas gathered until then.
void Window::invalidate(const Rect* rect, bool erase) {
    if (!impl_->client)
        return;
    const QRect area = rect ? toQRect(*rect) : impl_->client->rect();
    impl_->invalid += area;
    impl_->eraseInvalid = impl_->eraseInvalid || erase;
    impl_->client->update(area);
}

// Paints into the image at once instead of waiting for Qt; the screen follows with the update
// afterwards. The painting flag keeps changes from asking for updates one by one, as the whole
// client is refreshed anyway.
void Window::updateWindow() {
    if (!impl_->client || impl_->invalid.isEmpty())
        return;
    impl_->painting = true;
    impl_->runPaint();
    impl_->painting = false;
    // Tested again, since paint() may have destroyed the window.
    if (impl_->client)
        impl_->client->update();
}

Dc Window::getDc() {
    return Dc(impl_->surface);
}

void Window::setScrollRange(int bar, int minimum, int maximum, bool) {
    // bar is an index into bars, so other values must not get through.
    if (bar != SB_VERT && bar != SB_HORZ)
        return;
    ScrollBarState& s = impl_->bars[bar];
    s.minimum = minimum;
    // A maximum below the minimum is raised to it, which makes the range empty and hides the bar.
    // The position is then pulled inside: 80 becomes 50 when the range shrinks to 0 to 50.
    s.maximum = std::max(minimum, maximum);
    s.position = std::clamp(s.position, s.minimum, s.maximum);
    impl_->scrollBarsChanged();
}

int Window::setScrollPos(int bar, int position, bool) {
    if (bar != SB_VERT && bar != SB_HORZ)
        return 0;
    ScrollBarState& s = impl_->bars[bar];
    const int old = s.position;
    s.position = std::clamp(position, s.minimum, s.maximum);
    // A position does not affect whether the bar is visible, so no new layout is needed.
    impl_->updateScrollBar(bar);
    return old;
}

int Window::getScrollPos(int bar) const {
    return (bar == SB_VERT || bar == SB_HORZ) ? impl_->bars[bar].position : 0;
}

void Window::getScrollRange(int bar, int* minimum, int* maximum) const {
    if (bar != SB_VERT && bar != SB_HORZ)
        return;
    if (minimum)
        *minimum = impl_->bars[bar].minimum;
    if (maximum)
        *maximum = impl_->bars[bar].maximum;
}

// Needs a created window, because timers are dropped when the widgets are detached and have to be
// set again after a new create().
bool Window::setTimer(int id, unsigned milliseconds) {
    if (!impl_->created)
        return false;
    // One timer per id: setting an existing one restarts it with the new interval. Ticks pass
    // through deliverInput, so getMessage can receive them.
    auto& timer = impl_->timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, impl_.get(),
                         [this, id] { impl_->deliverInput(WM_TIMER, static_cast<WParam>(id), 0); });
    }
    // QTimer takes a signed interval, so longer times are cut to the largest int.
    timer->start(static_cast<int>(std::min<unsigned>(milliseconds, 0x7FFFFFFF)));
    return true;
}

bool Window::killTimer(int id) {
    return impl_->timers.erase(id) > 0;
}

void Window::setCapture() {
    // Only one window can hold the mouse, so the earlier holder is released first.
    if (captureWindow && captureWindow != this)
        releaseCapture();
    if (impl_->client) {
        // Screenless platforms cannot grab; input there comes from the program itself.
        if (QGuiApplication::platformName() != "offscreen")
            impl_->client->grabMouse();
        captureWindow = this;
    }
}

// Releases whichever window holds the mouse, not necessarily the one it is called on.
void Window::releaseCapture() {
    if (captureWindow && captureWindow->impl_->client &&
        QGuiApplication::platformName() != "offscreen")
        captureWindow->impl_->client->releaseMouse();
    captureWindow = nullptr;
}

Window* Window::getCapture() {
    return captureWindow;
}

void Window::setMenu(std::unique_ptr<Menu> menu) {
    impl_->menu = std::move(menu);
    // Before creation the menu is only kept; create() makes its bar.
    if (!impl_->frame)
        return;
    if (!impl_->menu) {
        impl_->frame->setMenuBar(nullptr);
        return;
    }
    auto* bar = new QMenuBar;
    impl_->frame->setMenuBar(bar);
    showMenuInBar(*impl_->menu, bar, this);
}

Menu* Window::getMenu() const {
    return impl_->menu.get();
}

Menu* Window::getSystemMenu() {
    // Made on the first call with the class style of that moment and kept from then on; before
    // create() that style is 0.
    if (!impl_->systemMenu)
        impl_->systemMenu = makeSystemMenu(classStyle() & CS_NOCLOSE);
    return impl_->systemMenu.get();
}

void Window::setClassCursor(const Cursor* cursor) {
    WindowClassInfo* info = impl_->windowClass;
    if (!info)
        return;
    // The pointer is kept for the whole class and read again on mouse moves, so the cursor must
    // live as long as the class uses it.
    info->attributes.cursor = cursor;
    for (Window* w : info->windows)
        w->impl_->applyClassCursor();
}

const Cursor* Window::classCursor() const {
    return impl_->windowClass ? impl_->windowClass->attributes.cursor : nullptr;
}

void Window::setClassIcon(const Icon* icon) {
    WindowClassInfo* info = impl_->windowClass;
    if (!info)
        return;
    // Windows created later take the icon from here. A null icon is stored too, but existing
    // windows keep the picture they show.
    info->attributes.icon = icon;
    for (Window* w : info->windows)
        if (w->impl_->outer && icon)
            w->impl_->outer->setWindowIcon(qtIcon(*icon));
}

unsigned Window::classStyle() const {
    return impl_->windowClass ? impl_->windowClass->attributes.style : 0;
}

// Looks only at direct children, in the order they were constructed, so the first one wins if an
// id occurs twice.
Window* Window::childWithId(int id) const {
    for (Window* child : children_)
        if (child->attr.id == id)
            return child;
    return nullptr;
}

QWidget* Window::clientWidget() const {
    return impl_->client;
}
QWidget* Window::frameWidget() const {
    return impl_->outer;
}

// Finds only widgets entered by makeWidgets. A scroll bar or menu bar inside the frame gives null,
// even though it belongs to a window.
Window* Window::fromWidget(const QWidget* widget) {
    if (!widget)
        return nullptr;
    auto& map = widgetWindows();
    auto it = map.find(widget);
    return it == map.end() ? nullptr : it->second;
}

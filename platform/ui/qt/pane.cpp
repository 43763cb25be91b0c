/*
 * Turns Qt's events on a window's client area into the program's messages. Pane paints by calling
 * the program at once with a canvas, while mouse, wheel and scroll bar input goes into the queue.
 * ScrolledPane wraps a Pane with the same window handle and adds scroll bars on demand. A step on
 * a bar is only reported; the thumb moves once set_scroll_pos is called.
 */
#include "platform/ui/qt/pane.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/ui/qt/caret.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/keyboard.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/queue.h"
#include "platform/ui/qt/surface.h"

namespace ui {
namespace qt {

// The flag tells whether the left button is down after the event, so it is false in WM_LBUTTONUP.
void queue_mouse(Window window, MessageId id, const QMouseEvent& event) {
    queue_input({.window = window,
                 .id = id,
                 .modifiers = from_qt(event.modifiers()),
                 .flag = event.buttons().testFlag(Qt::LeftButton),
                 .point = from_qt(event.position().toPoint())});
}

Pane::Pane(Window window, SystemColor background, QWidget* parent)
    : QWidget(parent), window_(window), background_(background) {
    // Qt then clears nothing before a paint, so paintEvent has to fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setMouseTracking(true);
}

void Pane::paintEvent(QPaintEvent* event) {
    // Background, program and caret are drawn in that order, each over the last. The canvas is a
    // local, so the pointer in the message is good only during the call.
    QPainter painter(this);
    painter.fillRect(event->rect(), to_qt(system_color(background_)));
    Canvas canvas(surface_of(painter, *this));
    canvas.tools.text_color = system_color(COLOR_WINDOWTEXT);
    call_program({.window = window_, .id = WM_PAINT, .rect = from_qt(event->rect()), .canvas = &canvas});
    draw_caret(window_, painter);
}

void Pane::resizeEvent(QResizeEvent*) {
    report_size(window_);
}

void Pane::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) queue_mouse(window_, WM_LBUTTONDOWN, *event);
    if (event->button() == Qt::RightButton) queue_mouse(window_, WM_RBUTTONDOWN, *event);
}

void Pane::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) queue_mouse(window_, WM_LBUTTONUP, *event);
    if (event->button() == Qt::RightButton) queue_mouse(window_, WM_RBUTTONUP, *event);
}

// Qt sends a double click in place of the second press. For other buttons it is passed on as a
// press, or a quick second right click would give no WM_RBUTTONDOWN.
void Pane::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        queue_mouse(window_, WM_LBUTTONDBLCLK, *event);
    else
        mousePressEvent(event);
}

void Pane::mouseMoveEvent(QMouseEvent* event) {
    queue_mouse(window_, WM_MOUSEMOVE, *event);
}

// While a button is down Qt reports the moves outside by itself.
void Pane::leaveEvent(QEvent*) {
    if (get_capture() == window_ && QApplication::mouseButtons() == Qt::NoButton)
        queue_input({.window = window_, .id = WM_MOUSEMOVE, .point = {-1, -1}});
}

void Pane::inputMethodEvent(QInputMethodEvent* event) {
    queue_composed_text(window_, event->commitString());
}

ScrolledPane::ScrolledPane(Window window, SystemColor background, QWidget* parent)
    : QWidget(parent), window_(window), pane_(new Pane(window, background, this)) {
    setAutoFillBackground(true);
    setFocusProxy(pane_);
}

QScrollBar& ScrolledPane::ShowBar(ScrollBar which) {
    if (bars_[which]) return *bars_[which];
    auto* bar = bars_[which] = new QScrollBar(which == SB_HORZ ? Qt::Horizontal : Qt::Vertical, this);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->setRange(0, 0);
    connect(bar, &QScrollBar::actionTriggered, this, [=, this](int action) { OnAction(which, action); });
    connect(bar, &QScrollBar::sliderReleased, this,
            [=, this] { Report(which, SB_THUMBPOSITION, bar->sliderPosition()); });
    bar->show();
    Arrange();
    return *bar;
}

void ScrolledPane::Arrange() {
    const int bar_width = bars_[SB_VERT] ? bars_[SB_VERT]->sizeHint().width() : 0;
    const int bar_height = bars_[SB_HORZ] ? bars_[SB_HORZ]->sizeHint().height() : 0;
    // At 300 by 200 with both bars 16 thick, the pane gets 284 by 184 and a 16 by 16 corner stays
    // free. A size smaller than the bars gives 0, not less.
    const QSize inside = (size() - QSize(bar_width, bar_height)).expandedTo({0, 0});
    if (bars_[SB_VERT]) bars_[SB_VERT]->setGeometry(inside.width(), 0, bar_width, inside.height());
    if (bars_[SB_HORZ]) bars_[SB_HORZ]->setGeometry(0, inside.height(), inside.width(), bar_height);
    pane_->resize(inside);
}

void ScrolledPane::OnAction(ScrollBar which, int action) {
    QScrollBar& bar = *bars_[which];
    switch (action) {
    case QScrollBar::SliderSingleStepSub: Report(which, SB_LINEUP); break;
    case QScrollBar::SliderSingleStepAdd: Report(which, SB_LINEDOWN); break;
    case QScrollBar::SliderPageStepSub: Report(which, SB_PAGEUP); break;
    case QScrollBar::SliderPageStepAdd: Report(which, SB_PAGEDOWN); break;
    default: return Report(which, SB_THUMBTRACK, bar.sliderPosition());
    }
    // Qt signals the action with the slider already moved but the value not yet changed. Putting
    // the slider back leaves the step to the program: from value 10, a step to 11 returns to 10
    // until set_scroll_pos. Unblocked, setSliderPosition could signal an action of its own and
    // come back here.
    const QSignalBlocker not_an_action(bar);
    bar.setSliderPosition(bar.value());
}

void ScrolledPane::Report(ScrollBar which, ScrollCode code, int position) {
    const MessageId id = which == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
    queue_input({.window = window_, .id = id, .code = code, .position = position});
}

void ScrolledPane::wheelEvent(QWheelEvent* event) {
    const bool sideways = event->modifiers().testFlag(Qt::ShiftModifier);
    TurnWheel(sideways ? SB_HORZ : SB_VERT, event->angleDelta().y());
    TurnWheel(SB_HORZ, event->angleDelta().x());
}

// A touch pad sends angles far smaller than a notch, which must add up.
void ScrolledPane::TurnWheel(ScrollBar which, int angle) {
    if (!bars_[which]) return;
    // A notch is 120, so at 3 lines a notch each line takes 40, and angles of 15, 15 and 15 give
    // one line and keep 5. The inner max prevents a division by zero, the outer one a step of 0,
    // with which the loops below would not end.
    const int per_line =
        std::max(1, QWheelEvent::DefaultDeltasPerStep / std::max(1, QApplication::wheelScrollLines()));
    int& unspent = unspent_wheel_angle_[which];
    for (unspent += angle; unspent >= per_line; unspent -= per_line)
        Report(which, SB_LINEUP);
    for (; unspent <= -per_line; unspent += per_line)
        Report(which, SB_LINEDOWN);
}

}  // namespace qt

using namespace qt;

void set_scroll_range(Window window, ScrollBar bar, int minimum, int maximum, int page) {
    auto* pane = widget_as<ScrolledPane>(window);
    if (!pane) return;
    QScrollBar& shown = pane->ShowBar(bar);
    shown.setRange(minimum, maximum);
    shown.setPageStep(std::max(page, 1));
}

void set_scroll_pos(Window window, ScrollBar bar, int position) {
    auto* pane = widget_as<ScrolledPane>(window);
    // While the user drags the thumb the program's position is ignored, so that it does not pull
    // against the mouse. setValue triggers no action, so nothing is reported back.
    if (pane && pane->Bar(bar) && !pane->Bar(bar)->isSliderDown()) pane->Bar(bar)->setValue(position);
}

}  // namespace ui

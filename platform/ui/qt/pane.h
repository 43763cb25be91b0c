// The widgets of windows that the program paints itself.
#pragma once

#include <QWidget>
#include <array>

#include "platform/ui/window.h"

class QScrollBar;

namespace ui::qt {

// A client area: turns Qt's paint, size and mouse events into messages.
class Pane : public QWidget {
public:
    Pane(Window window, SystemColor background, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool focusNextPrevChild(bool) override { return true; }

private:
    Window window_;
    SystemColor background_;
};

// A pane and its scroll bars. The bars only report; the program moves them.
class ScrolledPane : public QWidget {
public:
    ScrolledPane(Window window, SystemColor background, QWidget* parent);

    Pane* Client() const { return pane_; }
    QScrollBar* Bar(ScrollBar which) const { return bars_[which]; }
    QScrollBar& ShowBar(ScrollBar which);
    void Arrange();

protected:
    void resizeEvent(QResizeEvent*) override { Arrange(); }
    void wheelEvent(QWheelEvent* event) override;

private:
    void OnAction(ScrollBar which, int action);
    void Report(ScrollBar which, ScrollCode code, int position = 0);
    void TurnWheel(ScrollBar which, int angle);

    Window window_;
    Pane* pane_;
    std::array<QScrollBar*, 2> bars_{};
    std::array<int, 2> unspent_wheel_angle_{};
};

void queue_mouse(Window window, MessageId id, const QMouseEvent& event);

}  // namespace ui::qt

// The tool bar. Each action carries its command as its data.
#include <QEvent>
#include <QLayout>
#include <QToolBar>

#include "platform/ui/controls.h"
#include "platform/ui/loop.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/icons.h"
#include "platform/ui/qt/widgets.h"

namespace ui {

using namespace qt;

namespace {

// Buttons follow one another 24 pixels apart, as their pictures are wide, and a gap is 10; the first
// button stands half a gap in.
constexpr QSize kIconSize(24, 24);
constexpr int kPadding = 12;
constexpr int kGapWidth = 10;
constexpr int kLeadingRoom = kGapWidth / 2;

class ToolBar : public QToolBar {
public:
    ToolBar(Window owner, QWidget* parent) : QToolBar(parent), owner_(owner) {
        setIconSize(kIconSize);
        setAutoFillBackground(true);
        layout()->setSpacing(0);
        setStyleSheet(
            "QToolBar { border: none; padding: 0px; spacing: 0px; }"
            "QToolButton { padding: 0px; margin: 0px; }");
    }

    // The same with any buttons or none, so that the windows below never shift.
    QSize sizeHint() const override { return {QToolBar::sizeHint().width(), kIconSize.height() + kPadding}; }

    void Add(const ToolButton& button) {
        QAction* action = addAction(icon_of(button.picture), to_qt(button.name));
        action->setData(button.command);
        connect(action, &QAction::triggered, this, [this, id = button.command] { post_command(owner_, id); });
        widgetForAction(action)->setFocusPolicy(Qt::NoFocus);
        widgetForAction(action)->setFixedSize(kIconSize);
        widgetForAction(action)->installEventFilter(this);
    }

    // Blank space rather than a separator, which the bar would hide at either end or when doubled:
    // each gap of a layout moves the later buttons along.
    void AddGap(int width = kGapWidth) {
        auto* gap = new QWidget(this);
        gap->setFixedWidth(width);
        addWidget(gap);
    }

protected:
    bool eventFilter(QObject* button, QEvent* event) override {
        if (event->type() == QEvent::Leave) Highlight(0);
        if (event->type() == QEvent::Enter)
            Highlight(static_cast<QWidget*>(button)->actions().front()->data().toInt());
        return false;
    }

private:
    void Highlight(int command) { post_message({.window = owner_, .id = WM_MENUSELECT, .command = command}); }

    Window owner_;
};

}  // namespace

void qt::make_tool_bar(Peer& peer, QWidget* container) {
    peer.widget = new ToolBar(peer.spec.parent, container);
}

void set_tool_buttons(Window window, const std::vector<ToolButton>& buttons) {
    auto* bar = widget_as<ToolBar>(window);
    if (!bar) return;
    qDeleteAll(bar->actions());
    bar->AddGap(kLeadingRoom);
    for (const ToolButton& button : buttons) {
        if (button.command != 0)
            bar->Add(button);
        else
            bar->AddGap();
    }
}

void enable_tool_button(Window window, int command, bool enable) {
    const auto* bar = widget_as<ToolBar>(window);
    for (QAction* action : bar ? bar->actions() : QList<QAction*>())
        if (action->data() == command) action->setEnabled(enable);
}

}  // namespace ui

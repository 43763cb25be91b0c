// Labels, buttons, group boxes and gauges.
#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/fonts.h"
#include "platform/ui/qt/queue.h"
#include "platform/ui/qt/widgets.h"

namespace ui {

using namespace qt;

namespace {

constexpr int kPaneIndent = 4;

// Shortens a text that doesn't fit, where a label would widen its dialog.
class ValueLabel : public QLabel {
public:
    ValueLabel(Qt::TextElideMode elision, QWidget* parent) : QLabel(parent), elision_(elision) {}

protected:
    // Paints the frame, then the text itself, shortened line by line to the room there is. text()
    // keeps the whole, so a label that has grown shows more of it at its next paint.
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        // QLabel's indent is -1 until one is set.
        const QRect room = contentsRect().adjusted(std::max(indent(), 0), 0, 0, 0);
        QStringList lines = text().split('\n');
        for (QString& line : lines)
            line = fontMetrics().elidedText(line, elision_, room.width());
        QPainter painter(this);
        style()->drawItemText(&painter, room, alignment(), palette(), isEnabled(), lines.join('\n'),
                              foregroundRole());
    }

private:
    Qt::TextElideMode elision_;
};

// Without a caption, a group only keeps its radio buttons together.
class GroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!title().isEmpty()) QGroupBox::paintEvent(event);
    }
};

// Outside a dialog a label is a pane with a filled background, and a long text loses its end. In a
// dialog, a label made empty, with neither mnemonic nor wrapping, loses the middle instead, so
// that both ends stay readable.
QLabel* new_label(const Peer& peer, QWidget* container) {
    const bool in_dialog = window_kind(peer.spec.parent) == WindowKind::Dialog;
    if (!in_dialog) {
        auto* pane = new ValueLabel(Qt::ElideRight, container);
        pane->setAutoFillBackground(true);
        pane->setIndent(kPaneIndent);
        return pane;
    }
    if (peer.Has(SS_NOPREFIX) && !peer.Has(SS_WRAP) && peer.spec.text.empty())
        return new ValueLabel(Qt::ElideMiddle, container);
    return new QLabel(container);
}

QAbstractButton* new_button(WindowKind kind, QWidget* container) {
    if (kind == WindowKind::CheckBox) return new QCheckBox(container);
    if (kind == WindowKind::RadioButton) return new QRadioButton(container);
    return new QPushButton(container);
}

// Tab reaches only the given button; the other radio buttons directly under the same parent take
// the focus by a click alone. The group is thus a single stop for the Tab key.
void make_tab_stop_of_group(QAbstractButton& radio) {
    for (auto* other : radio.parent()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        other->setFocusPolicy(other == &radio ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

// While this is above 0, notify_parent stays silent. Being a count, it lets such changes nest;
// whoever raises it must lower it again.
int& qt::changes_by_program() {
    static int depth = 0;
    return depth;
}

// The message is posted, so the parent handles it from the queue and not inside this call. A
// control without a peer tells nobody.
void qt::notify_parent(Window control, Notification code) {
    const PeerRef peer = find_peer(control);
    if (!peer || changes_by_program() > 0) return;
    post_message({.window = peer->spec.parent,
                  .id = WM_COMMAND,
                  .command = peer->spec.id,
                  .code = code,
                  .other = control});
}

void qt::make_static(Peer& peer, QWidget* container) {
    QLabel* label = new_label(peer, container);
    peer.widget = label;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(peer.Has(SS_WRAP));
    if (peer.Has(SS_CENTER)) label->setAlignment(Qt::AlignCenter);
    // Comes after SS_CENTER, so it wins where both are set.
    if (peer.Has(SS_RIGHT)) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (peer.Has(WS_BORDER)) label->setFrameShape(QFrame::StyledPanel);
    // Only a label with a buddy shows its mnemonic. Where that leads is looked up when it is used.
    if (!peer.Has(SS_NOPREFIX)) label->setBuddy(label);
}

void qt::make_button(Peer& peer, QWidget* container) {
    QAbstractButton* button = new_button(peer.spec.kind, container);
    peer.widget = button;
    // Captures the handle, not the peer, so a click that finds the peer gone is dropped in
    // notify_parent. Qt emits clicked for a user's click but not for setChecked, so set_checked
    // tells the parent nothing.
    QObject::connect(button, &QAbstractButton::clicked,
                     [handle = peer.handle] { notify_parent(handle, BN_CLICKED); });
}

void qt::make_group_box(Peer& peer, QWidget* container) {
    peer.widget = new GroupBox(container);
}

void qt::make_gauge(Peer& peer, QWidget* container) {
    auto* gauge = new QProgressBar(container);
    peer.widget = gauge;
    // A new QProgressBar has no value yet, which is not the same as 0 percent.
    gauge->setValue(0);
}

void set_control_font(Window control, const Font& font) {
    if (const PeerRef peer = find_peer(control)) peer->widget->setFont(face_of(font).font);
}

bool is_checked(Window button) {
    const auto* widget = widget_as<QAbstractButton>(button);
    return widget && widget->isChecked();
}

void set_checked(Window button, bool checked) {
    auto* widget = widget_as<QAbstractButton>(button);
    if (!widget) return;
    // Qt won't let the last checked radio button go.
    const bool exclusive = widget->autoExclusive();
    // Exclusiveness stays on for checking, as it is what clears the other radio buttons, and goes
    // off only to uncheck.
    widget->setAutoExclusive(exclusive && checked);
    widget->setChecked(checked);
    widget->setAutoExclusive(exclusive);
    if (exclusive && checked) make_tab_stop_of_group(*widget);
}

// QProgressBar ignores a value outside its range, by default 0 to 100, so 130 is brought down to
// 100 rather than lost.
void set_gauge(Window gauge, int percent) {
    if (auto* bar = widget_as<QProgressBar>(gauge)) bar->setValue(std::clamp(percent, 0, 100));
}

}  // namespace ui

/*
 * Finds what a mnemonic key leads to in a window and acts on it. If the window has a menu bar,
 * only the bar's titles are searched. Otherwise the visible, enabled widgets are asked through
 * mnemonic_target, and one of the targets they name is focused and perhaps pressed.
 */
#include "platform/ui/qt/mnemonics.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>

#include "platform/ui/qt/menus.h"

namespace ui::qt {
namespace {

bool has_mnemonic(const QString& text, int key) {
    // The mnemonic of "&Open" is Alt+O, and key() drops the Alt, so the key is compared without
    // modifiers.
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return !mnemonic.isEmpty() && mnemonic[0].key() == key;
}

bool is_usable(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled();
}

QWidget* next_tab_stop(QWidget* start) {
    // The focus chain is a ring, so coming back to the start means that no other widget can take
    // the focus by Tab.
    for (QWidget* next = start->nextInFocusChain(); next != start; next = next->nextInFocusChain())
        if (is_usable(next) && (next->focusPolicy() & Qt::TabFocus)) return next;
    return nullptr;
}

// The widget that the key leads to, if it is this widget's mnemonic.
QWidget* mnemonic_target(QWidget* widget, int key) {
    // Only a button can be its own target; trigger_mnemonic relies on that when it casts.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return has_mnemonic(button->text(), key) ? button : nullptr;
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        return has_mnemonic(box->title(), key) ? next_tab_stop(box) : nullptr;
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label || !label->buddy() || !has_mnemonic(label->text(), key)) return nullptr;
    return label->buddy() == label ? next_tab_stop(label) : label->buddy();
}

bool open_menu_with_mnemonic(QMenuBar& bar, int key) {
    for (QAction* action : bar.actions()) {
        if (!action->isEnabled() || !has_mnemonic(action->text(), key)) continue;
        open_menu(bar, action);
        return true;
    }
    return false;
}

}  // namespace

bool trigger_mnemonic(QWidget* top_level, int key) {
    if (auto* bar = top_level->findChild<QMenuBar*>()) return open_menu_with_mnemonic(*bar, key);

    QList<QWidget*> targets;
    QWidget* pressable = nullptr;
    for (QWidget* widget : top_level->findChildren<QWidget*>()) {
        QWidget* target =
            widget->window() == top_level && is_usable(widget) ? mnemonic_target(widget, key) : nullptr;
        if (target && !targets.contains(target)) targets.append(target);
        if (target == widget) pressable = widget;
    }
    // An empty list has to leave here, as the choice below divides by its size. With the focus on
    // none of the targets indexOf gives -1, so the first is chosen; with three and the focus on
    // the last, (2 + 1) % 3 leads back to the first.
    if (targets.isEmpty()) return false;

    // A mnemonic that several items share only moves the focus among them.
    QWidget* target = targets[(targets.indexOf(top_level->focusWidget()) + 1) % targets.size()];
    target->setFocus(Qt::ShortcutFocusReason);
    if (targets.size() == 1 && pressable) static_cast<QAbstractButton*>(pressable)->click();
    return true;
}

}  // namespace ui::qt

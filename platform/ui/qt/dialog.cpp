/*
 * Creates dialogs from templates and runs them modally. create_dialog makes the window, has its
 * items laid out, then picks the default button and the first focus. Keys that the dialog handles
 * itself become WM_COMMAND messages to the program, which closes the dialog through end_dialog.
 * That stores an outcome, for which run_modal waits before it returns the result and destroys the
 * window.
 */
#include "platform/ui/dialog.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <optional>

#include "platform/ui/controls.h"
#include "platform/ui/desktop.h"
#include "platform/ui/qt/dialog_layout.h"
#include "platform/ui/qt/focus.h"
#include "platform/ui/qt/modal.h"
#include "platform/ui/qt/queue.h"
#include "platform/ui/qt/widgets.h"

namespace ui {

using namespace qt;

namespace {

class Dialog : public QDialog {
public:
    Dialog(Window window, QWidget* parent) : QDialog(parent), window_(window) {}

    int default_id = IDOK;
    // Empty until end_dialog is called, so that a result of 0 also counts as an end.
    std::optional<int> outcome;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return Press(default_id);
        case Qt::Key_Escape: return Press(IDCANCEL);
        case Qt::Key_F1:
            // Unlike Enter and Escape, F1 does nothing in a dialog that lacks its button.
            if (child_window(window_, IDHELP)) Press(IDHELP);
            return;
        default: event->ignore();
        }
    }

private:
    void Press(int id) {
        const Window button = child_window(window_, id);
        // A disabled button beeps and sends nothing. A missing one still sends its command, with a
        // null window in .other, so Escape reports IDCANCEL in a dialog without a Cancel button.
        if (button && !is_window_enabled(button))
            message_beep();
        else
            post_message({.window = window_, .id = WM_COMMAND, .command = id, .other = button});
    }

    Window window_;
};

// Destroys the window however run_modal is left, by an exception too.
class DestroyAtEnd {
public:
    explicit DestroyAtEnd(Window window) : window_(window) {}
    ~DestroyAtEnd() { destroy_window(window_); }

private:
    Window window_;
};

void focus_first_item(const Peer& dialog) {
    for (const Window child : dialog.children) {
        const QWidget* item = find_peer(child)->widget;
        // The dialog isn't shown yet, so isVisible() would be false for every item. isVisibleTo()
        // asks whether the item would show once the dialog does.
        if ((item->focusPolicy() & Qt::TabFocus) && item->isEnabled() && item->isVisibleTo(dialog.widget))
            return set_focus(child);
    }
}

// Makes it the button that Enter presses.
void set_default_button(Window button) {
    auto* widget = widget_as<QPushButton>(button);
    auto* dialog = widget_as<Dialog>(parent_window(button));
    if (!widget || !dialog) return;
    widget->setDefault(true);
    dialog->default_id = window_id(button);
}

}  // namespace

void qt::make_dialog(Peer& peer, QWidget* container) {
    peer.widget = new Dialog(peer.handle, container);
}

Window create_dialog(const DialogTemplate& dialog, Window owner) {
    if (!is_started()) return {};
    // Whoever owns it, a dialog opens over the modal one that is up, or that one would block it.
    const PeerRef owner_peer = find_peer(owner);
    // With a modal dialog up, key_top_level() returns that dialog; with neither a modal one nor an
    // owner, it falls back to the window last in front.
    QWidget* beneath = owner_peer && !top_modal() ? owner_peer->widget->window() : key_top_level();
    const Window window = create_window_in(
        {.kind = WindowKind::Dialog, .class_name = dialog.name, .text = dialog.caption, .parent = owner},
        beneath);
    const PeerRef peer = find_peer(window);
    lay_out_dialog(window, *peer->widget, dialog.items);

    // OK is only the first choice: a child with BS_DEFPUSHBUTTON replaces it, and among several
    // such children the last wins.
    set_default_button(child_window(window, IDOK));
    for (const Window child : peer->children)
        if (find_peer(child)->Has(BS_DEFPUSHBUTTON)) set_default_button(child);
    focus_first_item(*peer);
    return window;
}

int run_modal(Window window) {
    // The program may destroy the window while the loop runs. The pointer then turns null, and the
    // result is 0.
    const QPointer<Dialog> dialog = widget_as<Dialog>(window);
    if (!dialog) return 0;
    const DestroyAtEnd destroy(window);
    // The program may have ended the dialog before it was run, in which case no loop is entered.
    if (!dialog->outcome) run_modal_until(*dialog, [&] { return !is_window(window) || dialog->outcome; });
    return dialog ? dialog->outcome.value_or(0) : 0;
}

void end_dialog(Window window, int result) {
    auto* dialog = widget_as<Dialog>(window);
    if (!dialog) return;
    // Set before the modal state is left, as the loop in run_modal tests it.
    dialog->outcome = result;
    leave_modal(*dialog);
}

bool is_dialog_message(Window dialog, const Message& message) {
    // True means that the message has been translated and dispatched here, so the caller must not
    // dispatch it again.
    if (!is_key_message(message.id) || !is_inside(message.window, dialog)) return false;
    translate_message(message);
    dispatch_message(message);
    return true;
}

}  // namespace ui

/*
 * Runs dialogs modally by means of a stack in the shared state: its last entry is the dialog on
 * top, and is_blocked_by_modal tells which windows that one shuts. ModalSession puts a dialog on
 * the stack and shows it, the loop runs until the caller's condition holds, and leave_modal takes
 * the dialog off again. If leave_modal was called earlier, the session's own call does nothing.
 */
#include "platform/ui/qt/modal.h"

#include <QApplication>
#include <QDialog>
#include <algorithm>

#include "platform/ui/dialog.h"
#include "platform/ui/qt/focus.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/queue.h"
#include "platform/ui/qt/screen_room.h"
#include "platform/ui/qt/state.h"

namespace ui {
namespace qt {
namespace {

struct Modals {
    std::vector<QPointer<QDialog>> stack;
};

class ModalSession {
public:
    explicit ModalSession(QDialog& dialog) : dialog_(&dialog), cursor_(set_cursor(Cursor::Arrow)) {
        release_capture();
        // A popup that refuses to close would otherwise keep this loop going for ever.
        while (QWidget* popup = QApplication::activePopupWidget())
            if (!popup->close()) break;
        dialog.setWindowModality(Qt::NonModal);
        state<Modals>().stack.emplace_back(&dialog);
        dialog.show();
        keep_on_screen(dialog);
        note_in_front(nullptr);
    }

    ~ModalSession() {
        if (dialog_) leave_modal(*dialog_);
        set_cursor(cursor_);
    }

private:
    QPointer<QDialog> dialog_;
    Cursor cursor_;
};

}  // namespace

QWidget* top_modal() {
    auto& stack = state<Modals>().stack;
    std::erase(stack, nullptr);
    return stack.empty() ? nullptr : stack.back().data();
}

// The top modal and the windows below it by parentage are free. Any other is blocked only if it,
// or a window it descends from, has a peer or is on the stack.
bool is_blocked_by_modal(const QWidget* top_level) {
    const QWidget* modal = top_modal();
    bool is_programs = false;
    for (const QWidget* owner = top_level; modal && owner; owner = owner->parentWidget()) {
        if (owner == modal) return false;
        is_programs = is_programs || peer_of(owner) || std::ranges::count(state<Modals>().stack, owner) > 0;
    }
    return is_programs;
}

void run_modal_until(QDialog& dialog, const std::function<bool()>& done) {
    const ModalSession session(dialog);
    run_loop_until(done);
}

void leave_modal(QDialog& dialog) {
    if (std::erase(state<Modals>().stack, &dialog) == 0) return;
    const FocusFreeze freeze;
    // Read before hide() changes the answer. A dialog that closed itself is hidden already and
    // counts as having had the keyboard; a visible but inactive one does not, so nothing is
    // activated for it.
    const bool had_keyboard = dialog.isActiveWindow() || !dialog.isVisible();
    dialog.hide();
    note_in_front(nullptr);
    if (QWidget* beneath = key_top_level(); beneath && had_keyboard) beneath->activateWindow();
    wake_loop();
}

bool run_stock_dialog(QDialog& dialog) {
    // The dialog is on the caller's stack, so its parent must not be deleted meanwhile.
    const Scope keep_parent(widgets_in_use());
    QWidget* beneath = key_top_level();
    if (beneath && beneath->isVisible()) dialog.setParent(beneath, dialog.windowFlags());

    bool finished = false;
    QObject listener;
    // The listener is destroyed before `finished`, which cuts the connection, so a later signal
    // cannot reach dead locals.
    QObject::connect(&dialog, &QDialog::finished, &listener, [&] {
        finished = true;
        wake_loop();
    });
    run_modal_until(dialog, [&] { return finished; });
    dialog.setParent(nullptr, dialog.windowFlags());
    return finished && dialog.result() == QDialog::Accepted;
}

}  // namespace qt

bool is_modal_open() {
    return qt::top_modal() != nullptr;
}

}  // namespace ui

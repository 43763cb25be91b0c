// The main frame's list of findings, and the one window that shows it.
#include "shell/checking/message_win.h"
#include "shell/frame/edit_main_frame.h"

namespace shell {

MessageWin* EditMainFrame::MessageWindow() const {
    for (WLMDIChild* child : Children()) {
        if (auto* window = dynamic_cast<MessageWin*>(child)) return window;
    }
    return nullptr;
}

void EditMainFrame::OpenMessageWindow(const DocumentPlacement* placement) {
    if (MessageWindow()) return;
    ui::Rect lower_quarter = Client()->ClientRect();
    lower_quarter.top = lower_quarter.bottom * 3 / 4;
    new MessageWin(*this, messages_, placement ? *placement : DocumentPlacement{lower_quarter});
}

void EditMainFrame::ShowNewMessages() {
    if (MessageWin* window = MessageWindow()) window->ShowNewEntries();
}

void EditMainFrame::ClearMessages() {
    messages_.Clear();
    ShowNewMessages();
}

}  // namespace shell

// The main frame's list of findings, and the one window that shows it.
#include "platform/ui/window.h"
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
    // An open one comes to the front, so that what a run has just put there is seen.
    if (MessageWin* open = MessageWindow()) {
        if (ui::is_iconic(open->Handle())) open->Show(ui::SW_RESTORE);
        return open->Activate();
    }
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

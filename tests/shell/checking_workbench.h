// The workbench with a user who runs the checker.
#pragma once

#include "platform/ui/controls.h"
#include "shell/checking/message_win.h"
#include "tests/shell/workbench.h"

namespace test {

class CheckingWorkbench : public Workbench {
public:
    using Workbench::Workbench;

    // Leaves the progress dialog open.
    void AwaitEndOfRun() {
        WaitUntil([&] { return Caption() != "Linting Source" || Text(ui::IDOK) == "OK"; });
    }

    // Starts a run by its key, waits for it and closes its dialog. Returns the messages, a line each.
    std::string Run(const char* key = "F9") {
        Press(key);
        AwaitEndOfRun();
        Click("OK");
        return Messages();
    }

    std::string Messages() const {
        std::string text;
        for (const checker::MessageEntry& entry : Frame().Messages().Entries()) {
            text += entry.text + '\n';
        }
        return text;
    }

    ui::Window MessageRows() const { return Frame().MessageWindow()->Item(shell::ListWindow::kListId); }
    void Open(const std::string& path) {
        Do([&] { Frame().OpenDocument(path, nullptr); });
    }
};

}  // namespace test

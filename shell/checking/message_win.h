// The window that shows the findings of a checker run or a DOS command, and leads to their lines.
#pragma once

#include "checker/message_list.h"
#include "shell/frame/list_window.h"

namespace shell {

class MessageWin : public ListWindow {
public:
    // Also its name among the windows that the next run reopens.
    static constexpr char kTitle[] = "Message";

    // Creates the window, which takes the focus. The list must outlast it.
    MessageWin(WLMDIFrame& main_frame, const checker::MessageList& messages,
               const DocumentPlacement& placement);

    // Appends the entries that it lacks and selects the last. Starts afresh when the list has shrunk.
    void ShowNewEntries();

    bool OnCommand(int id, int code) override;
    bool OnInitMenu(const ui::Menu& menu) override;
    std::string GetTitle() const override { return kTitle; }
    void UpdateCaption() override { SetText(kTitle); }
    bool Save(SaveMode) override { return true; }
    bool SaveAs() override { return true; }

private:
    // Empty for a row that doesn't exist.
    checker::MessageLocation LocationAt(int row) const;
    void GotoSelectedLine();
    void ShowHelp() const;
    void SelectNearestError(int direction);

    const checker::MessageList& messages_;
};

}  // namespace shell

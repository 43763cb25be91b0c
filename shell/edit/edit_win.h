// The window in which every text file is edited.
#pragma once

#include "windoc/frame/document_frame.h"

namespace shell {

class EditWin : public DocumentFrame {
public:
    EditWin(WLMDIFrame& main_frame, WLDocument& document, const DocumentPlacement* placement);

    [[nodiscard]] bool AttachView(WLWin& view, const std::string& name,
                                  const DocumentPlacement* placement) override;
    [[nodiscard]] SaveResult SaveDocument(const std::string& path, SaveMode mode = SaveMode::Plain) override;
    using DocumentFrame::Print;
    bool Print(WLTextPrinter& printer) override;

    bool OnClose() override;
    bool OnCommand(int id, int code) override;
    bool OnSetFocus(WLWin* losing) override;
};

DocumentFrame* make_edit_window(WLMDIFrame& main_frame, WLDocument& document,
                                const DocumentPlacement* placement);

// Has a window with a text view report its caret and state to the status line again. False for any other.
bool refresh_status(WLWin* window);

}  // namespace shell

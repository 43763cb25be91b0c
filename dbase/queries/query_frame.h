// The query window and the in-tray window: a heading bar above a list, and the commands of their menus.
#pragma once

#include <functional>
#include <optional>

#include "dbase/queries/sub_project.h"
#include "dbase/team/network_command.h"
#include "windoc/frame/document_frame.h"

namespace dbase {

class QueryDocument;
class QueryTitle;

class QueryFrame : public DocumentFrame {
public:
    QueryFrame(WLMDIFrame& main_frame, QueryDocument& document, const DocumentPlacement* placement,
               std::string class_name = "QueryFrame");

    [[nodiscard]] bool AttachView(WLWin& view, const std::string& name,
                                  const DocumentPlacement* placement) override;
    // The window stays with its own file, so under another name this saves a copy.
    [[nodiscard]] SaveResult SaveDocument(const std::string& path, SaveMode mode) override;
    using DocumentFrame::Print;
    bool Print(WLTextPrinter& printer) override;
    bool CanPaste() const override { return false; }
    void UpdateCaption() override;

    bool CanClose() override;
    bool OnClose() override;
    bool OnCommand(int id, int code) override;
    bool OnSetFocus(WLWin* losing) override;
    bool OnSize(const ui::Rect& client, ui::SizeKind kind) override;

protected:
    using Action = std::function<void(const SubProject& target)>;

    QueryDocument& Records() const { return document_; }
    // Runs the action logged in. Nothing happens when that fails, or the sub-project is not there.
    void Work(const char* caption, const Action& action, Identify identify = Identify::User);
    void EditRecord(const char* caption);

private:
    std::optional<int> CaretRecord() const;
    void ChooseHeadings(const SubProject& target);
    void RunQuery(const SubProject& target);
    void SortRecords(const SubProject& target);
    void Submit(const SubProject& target);
    void CopyToIntray();

    QueryDocument& document_;
    QueryTitle* title_ = nullptr;  // belongs to its window
};

class IntrayFrame : public QueryFrame {
public:
    IntrayFrame(WLMDIFrame& main_frame, QueryDocument& document, const DocumentPlacement* placement);
    ~IntrayFrame() override;

    void UpdateCaption() override;
    bool OnCommand(int id, int code) override;

private:
    void DeleteCaretLine();
    void OpenQueryWindow();
};

}  // namespace dbase

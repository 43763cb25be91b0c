// The MDI child that holds one view of a document. It opens the document through the view, shows the
// document's state in its caption, and passes input, queries and the edit commands on to the view.
#pragma once

#include <string>

#include "windoc/document/document.h"
#include "windoc/frame/document_placement.h"
#include "winpp/ui/mdi.h"

class WLTextPrinter;
class WLView;

class DocumentFrame : public WLMDIDocChild {
public:
    // The document and the placement may be null. The window is made by Create or else by AttachView.
    DocumentFrame(std::string class_name, WLMDIFrame& main_frame, WLDocument* document,
                  const DocumentPlacement* placement);

    WLDocument* Document() const { return document_; }
    // Any window can serve as the view; View is null unless it is a WLView.
    WLWin* ActiveView() const { return GetWin(view_); }
    WLView* View() const;

    // Creates the view's window, then loads the named document, makes an untitled one if the name is empty,
    // or, for a view that has a number, takes the document as it is. When that fails the user has been
    // told, the frame is destroyed with its view, and the result is false.
    [[nodiscard]] virtual bool AttachView(WLWin& view, const std::string& name,
                                          const DocumentPlacement* placement = nullptr);
    DocumentPlacement Placement() const;

    // File, Print. The kinds of window that are printable override it.
    using WLMDIDocChild::Print;
    virtual bool Print(WLTextPrinter&) { return false; }

    bool CanClose() override;
    bool OnSetFocus(WLWin* losing) override;
    bool OnSize(const ui::Rect& client, ui::SizeKind kind) override;
    bool OnMenuSelect(int item, int flags, std::string_view text) override;
    void UpdateCaption() override;

    // The document holds the name; a frame without one, such as a report's, keeps its own here.
    std::string GetFileName() const override;
    std::string GetTitle() const override;
    void SetName(const std::string& path) override;
    void SetUntitledName(std::string name) override;
    bool IsModified() const override { return document_ && document_->IsModified(); }
    void SetModified(bool modified) override;
    bool CanPaste() const override;
    // Save As: also files the document under the type of its new name, and in the recent files.
    [[nodiscard]] SaveResult SaveDocument(const std::string& path, SaveMode mode = SaveMode::Plain) override;

    // The rest is the view's business.
    bool OnKey(WLMessage& message) override { return ToView(&WLWin::OnKey, message); }
    bool OnKillFocus(WLWin* gaining) override { return ToView(&WLWin::OnKillFocus, gaining); }
    bool OnMouse(WLMessage& message) override { return ToView(&WLWin::OnMouse, message); }
    bool OnScroll(int code, ui::ScrollBar bar, int position) override {
        return ToView(&WLWin::OnScroll, code, bar, position);
    }
    bool OnTimer(int id) override { return ToView(&WLWin::OnTimer, id); }
    bool OnMessage(WLMessage& message) override {
        return WLMDIDocChild::OnMessage(message) || ToView(&WLWin::OnMessage, message);
    }

    int ViewNumber() const override { return ToView(&WLWin::ViewNumber); }
    bool CanUndo() const override { return ToView(&WLWin::CanUndo); }
    bool CanRedo() const override { return ToView(&WLWin::CanRedo); }
    bool FlagBit0() const override { return ToView(&WLWin::FlagBit0); }
    bool FlagBit1() const override { return ToView(&WLWin::FlagBit1); }
    bool FlagBit2() const override { return ToView(&WLWin::FlagBit2); }
    bool FlagBit3() const override { return ToView(&WLWin::FlagBit3); }
    bool FlagBit4() const override { return ActiveView() ? ActiveView()->FlagBit4() : WLWin::FlagBit4(); }
    bool HasSelection() const override { return ToView(&WLWin::HasSelection); }

    bool NewDocument(std::string& untitled_name, int number) override {
        return ToView(&WLWin::NewDocument, untitled_name, number);
    }
    bool OpenDocument(const std::string& path, const DocumentPlacement* placement = nullptr) override {
        return ToView(&WLWin::OpenDocument, path, placement);
    }
    bool InsertFile(const std::string& path) override { return ToView(&WLWin::InsertFile, path); }
    bool SaveSelection(const std::string& path) override { return ToView(&WLWin::SaveSelection, path); }

    bool Cut() override { return Command(&WLWin::Cut); }
    bool Copy() override { return Command(&WLWin::Copy); }
    bool Paste(bool empty_clipboard = false) override { return Command(&WLWin::Paste, empty_clipboard); }
    bool DeleteSelection() override { return Command(&WLWin::DeleteSelection); }
    bool Undo() override { return Command(&WLWin::Undo); }
    bool Redo() override { return Command(&WLWin::Redo); }
    bool RedoAlternate() override { return Command(&WLWin::RedoAlternate); }
    bool SelectAll() override { return ToView(&WLWin::SelectAll); }

    void SetCaretStyle(int style) override { ToView(&WLWin::SetCaretStyle, style); }
    void SetFont(const WLFont& font) override { ToView(&WLWin::SetFont, font); }
    void SetSelection(EditKind kind, TextRange range) override { ToView(&WLWin::SetSelection, kind, range); }
    std::string GetSelectedText() const override { return ToView(&WLWin::GetSelectedText); }
    FindResult Find(const FindRequest& request) override { return ToView(&WLWin::Find, request); }
    void MoveCaret(int line, int column, EditKind kind, bool column_is_offset = false) override {
        ToView(&WLWin::MoveCaret, line, column, kind, column_is_offset);
    }

protected:
    // For a frame without a document, whose pane has its window already.
    void SetActiveView(WLWin& view) { view_ = view.Handle(); }

private:
    // Without a view the result is false, or empty.
    template <class Operation, class... Arguments>
    auto ToView(Operation operation, Arguments&&... arguments) const
        -> decltype((ActiveView()->*operation)(arguments...)) {
        using Result = decltype((ActiveView()->*operation)(arguments...));
        WLWin* view = ActiveView();
        return view ? (view->*operation)(arguments...) : Result();
    }

    // A command counts as handled whatever the view made of it.
    template <class Operation, class... Arguments>
    bool Command(Operation operation, Arguments... arguments) {
        ToView(operation, arguments...);
        return ActiveView() != nullptr;
    }

    std::string FormatCaption() const;

    WLDocument* document_;
    ui::Window view_;
};

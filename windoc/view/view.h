// The base of the windows that show a document inside a DocumentFrame.
#pragma once

#include <string>

#include "windoc/document/document.h"
#include "windoc/document/editor_settings.h"
#include "winpp/ui/win.h"

class WLView : public WLWin {
public:
    // Whoever makes the view registers it with the document. Its number is 0 while it is the only one.
    WLView(WLWin& frame, std::string class_name, WLDocument& document, int view_number);
    // Leaves the document, which ends with its last view.
    ~WLView() override;

    WLDocument& Document() const { return document_; }

    virtual int TopLine() const { return 0; }
    virtual TextPosition GetCaret() const { return {}; }
    virtual TextRange GetSelection() const { return {}; }
    virtual void SetTopLine(int /*line*/) {}
    virtual void SetCaret(TextPosition) {}

    // See UndoLog. An UndoGroup is the easier way to make several edits one step.
    virtual void SetUndoGroupEnd(bool /*end*/) {}
    virtual void SetUndoMask(EditKind /*mask*/) {}
    virtual EditKind UndoMask() const { return EditKind::Silent; }

    // Fills the frame.
    bool Create() override;
    void UpdateCaption() override;
    bool IsModified() const override { return document_.IsModified(); }
    void SetModified(bool modified) override;
    void UpdateAllViews(int first_column, int first_line, int columns, int lines) override;
    // Takes a CaretStyle.
    void SetCaretStyle(int style) override { caret_style_ = static_cast<CaretStyle>(style); }
    int ViewNumber() const override { return view_number_; }
    void SetViewNumber(int number) override { view_number_ = number; }

protected:
    CaretStyle GetCaretStyle() const { return caret_style_; }

private:
    WLDocument& document_;
    CaretStyle caret_style_ = CaretStyle::VerticalBar;
    int view_number_;
};

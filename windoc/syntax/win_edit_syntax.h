// The view of every file type: the edit view with syntax colouring, keyword macros and a keystroke recorder.
// Its flags include those of the type (file_type_flag).
#pragma once

#include <vector>

#include "windoc/syntax/syntax_document.h"
#include "windoc/view/win_edit.h"

class DocumentFrame;

class WinEditSyntax : public WinEdit {
public:
    static constexpr size_t kMaxMacroLength = 255;

    WinEditSyntax(WLWin& frame, SyntaxDocument& document, int view_number);

    // Takes the flags of the document's type again, and repaints.
    void ReloadSettings();

    bool IsRecording() const { return recording_; }
    bool HasMacro() const { return !macro_.empty(); }
    void ToggleMacroRecording();
    // As one step of Undo.
    void PlayMacro();

    void DoAction(int code, EditKind kind) override;
    void RescanFrom(int first_line, int last_edited_line) override;

protected:
    void PaintRow(WLPaintDC& dc, const TextRow& row) override;

private:
    void TakeTypeFlags();
    void Record(int code);
    bool ExpandsOn(int key) const;
    // False when the key should still have its usual effect.
    bool ExpandKeyword(int key, EditKind kind);
    std::vector<SyntaxElement> CellElements(const TextRow& row) const;

    SyntaxDocument& document_;
    std::vector<int> macro_;
    bool recording_ = false;
};

// The document must be one from make_syntax_document.
WLView* make_syntax_view(DocumentFrame& frame, WLDocument& document, int view_number);

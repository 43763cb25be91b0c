// The edit view: a text view that takes keys, commands and the mouse, and hands them to TextEditing.
#pragma once

#include <optional>

#include "windoc/edit/edit_actions.h"
#include "windoc/edit/text_editing.h"
#include "windoc/edit/text_finder.h"
#include "windoc/view/win_view.h"

class WinEdit : public WinView {
public:
    WinEdit(WLWin& frame, WLTextDocument& document, int view_number, std::string class_name = "WinEdit");

    // Where every key and editor command arrives: a character, or one of namespace action. Changes of the
    // text are always journalled; the kind decides that for moves, and whether the window follows at once.
    virtual void DoAction(int code, EditKind kind);
    // False when there is a selection, no bracket at the caret, or no partner to it.
    bool FindMatchingBracket(EditKind kind);

    bool OnCommand(int id, int code) override;
    bool OnKey(WLMessage& message) override;
    bool OnInitMenu(const ui::Menu& menu) override;
    bool OnMenuSelect(int item, int flags, std::string_view text) override;
    bool OnMouse(WLMessage& message) override;
    bool OnTimer(int id) override;

    bool NewDocument(std::string& untitled_name, int number) override;
    bool OpenDocument(const std::string& path, const DocumentPlacement* = nullptr) override;
    [[nodiscard]] SaveResult SaveDocument(const std::string& path, SaveMode mode = SaveMode::Plain) override;
    // These two tell the user of their failure.
    bool InsertFile(const std::string& path) override;
    bool SaveSelection(const std::string& path) override;

    bool CanUndo() const override { return TextDocument().UndoBuffer().CanUndo(); }
    bool CanRedo() const override { return TextDocument().UndoBuffer().CanRedo(); }
    bool Undo() override;
    bool Redo() override;
    void EmptyUndoBuffer() override { TextDocument().ClearUndo(); }
    void SetUndoMask(EditKind mask) override { TextDocument().UndoBuffer().SetMask(mask); }
    EditKind UndoMask() const override { return TextDocument().UndoBuffer().Mask(); }

    bool Cut() override;
    bool Copy() override;
    bool Paste(bool empty_clipboard = false) override;
    bool DeleteSelection() override;
    bool SelectAll() override;
    // What is selected of the selection's first line.
    std::string GetSelectedText() const override;

    // Moves nothing.
    FindResult Find(const FindRequest& request) override;
    // Without EditKind::Visible these three leave scanning, scrolling and painting to the next visible
    // operation, which makes a long run of them fast.
    void MoveCaret(int line, int column, EditKind kind, bool column_is_offset = false) override;
    void SetSelection(EditKind kind, TextRange selection) override;
    void ReplaceSelection(std::string_view text, EditKind kind) override;

private:
    // From the press of the left button to its release.
    struct MouseDrag {
        ui::Point press_point;
        TextPosition press;
        TextRange old_selection;
        bool dragging = false;
        int column = 0;  // of the pointer, kept while the timer scrolls
        int line_step = 0;
        int column_step = 0;
    };

    bool RunAction(int code, EditKind kind);
    bool TypeCharacter(int code);
    bool TypeBeyondLatin1(int character);
    bool RunMove(int code, EditKind kind, Viewport& target);
    bool CutToClipboard();
    bool PasteClipboard(bool empty_clipboard);
    // Scans and invalidates what the editing has touched.
    void ShowChanges();
    void FinishAction(EditKind kind, const Viewport& target);
    void FinishCommand();

    void OnButtonDown(ui::Point point, bool extend);
    void OnMouseMove(ui::Point point);
    void OnButtonUp();
    void OnDoubleClick(ui::Point point);
    void OpenPopupMenu(ui::Point point);
    void StartDragging(TextRange selection);
    void DragTo(TextPosition position);

    TextEditing editing_;
    TextFinder finder_;
    std::optional<MouseDrag> drag_;
};

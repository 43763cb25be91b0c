// The editing operations of one view, without its window: each changes the document at the view's
// cursor and enters itself in the undo log as one step. An operation that returns false was refused
// and has changed nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "windoc/document/undo_record.h"
#include "windoc/edit/text_changer.h"
#include "windoc/edit/text_cursor.h"

class TextEditing {
public:
    // Typing stops at this many characters or columns in a line. No other operation has a limit.
    static constexpr int kMaxTypedLength = 1022;

    enum class Removal { Delete, Cut };  // only the undo log tells them apart
    enum class LetterCase { Upper, Lower };

    TextEditing(WLTextDocument& document, TextCursor& cursor, WLWin* view = nullptr);

    bool TypeChar(char c);
    // The bytes of one character, such as a UTF-8 sequence.
    bool TypeChar(std::string_view character);
    bool BreakLine();
    bool DeleteChar();
    bool Backspace();
    void DeleteLine();
    void DeleteSelectionRange(Removal removal);
    // Inserts at the caret. A LF stands for each line break.
    bool InsertLines(std::string_view text);
    // The same in place of the selection, if there is one.
    bool ReplaceSelection(std::string_view text);
    // Of the selection, one undo step for each character; or else of the character at the caret.
    void ChangeCase(LetterCase letter_case);

    bool Undo();
    bool Redo();

    void SetSelection(EditKind kind, TextRange selection);
    void ClearSelection(EditKind kind);
    // Journals that the caret has come from the anchor, unless it is still there.
    void JournalMove(EditKind kind, TextPosition anchor);

    // With a LF for each line break.
    std::string SelectedText() const;

    // Another view or a new tab width may have changed the text under the cursor.
    void SnapCursor();

    std::optional<TextDamage> TakeDamage() { return changer_.TakeDamage(); }

private:
    void Journal(EditKind kind, UndoRecord record);
    void Journal(EditKind kind, UndoRecord record, Charset charset);
    void JournalText(UndoRecord begin, std::string_view text, UndoRecord end);
    std::string_view CaretLine() const;
    bool HasRoomToType() const;
    void WrapAtMargin();
    void PutChar(std::string_view character, bool overtype, EditKind kind);
    void SplitLine();

    WLTextDocument& document_;
    TextCursor& cursor_;
    TextChanger changer_;
};

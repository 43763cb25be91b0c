// The document of the editor: it is itself the line buffer of its text, and keeps the undo log.
#pragma once

#include <utility>

#include "platform/ui/clipboard.h"
#include "platform/ui/font.h"
#include "windoc/document/document.h"
#include "windoc/document/undo_log.h"
#include "windoc/text/editor.h"
#include "windoc/text/text_spot.h"

class WLTextDocument : public WLDocument, public Editor {
public:
    explicit WLTextDocument(DocumentType* type);

    int LineCount() const override { return Editor::LineCount(); }
    bool IsModified() const override { return Modified() != ModifiedState::Clean; }
    void SetModified(bool modified) override;
    void SetModified(ModifiedState state) override { SetModifiedFlag(state); }
    WLTextDocument* AsText() override { return this; }

    std::string InitNew(int number) override;
    [[nodiscard]] bool Load(std::string_view path) override;
    [[nodiscard]] bool Save(std::string_view path, bool copy) override;
    bool ClearUndo() override;

    // The nearest place that the text has.
    TextPosition Snapped(TextPosition position) const;
    TextRange SnappedRange(TextRange range) const { return {Snapped(range.start), Snapped(range.end)}; }
    TextSpot SpotOf(TextPosition position) const;
    TextPosition PositionOf(TextSpot spot) const;

    // UTF-8 when the text holds UTF-8 and nothing that UTF-8 can't be; otherwise Latin-1, as it is shown.
    // Pasted and typed characters are stored so, which never changes the answer. It is kept up to date
    // line by line as the text changes, so asking costs nothing.
    ui::TextEncoding Encoding() const;
    // How the text takes typed and pasted characters: as UTF-8 unless it holds what UTF-8 can't be.
    ui::TextEncoding InputEncoding() const;
    Charset InputCharset() const {
        return InputEncoding() == ui::TextEncoding::Utf8 ? Charset::Utf8 : Charset::Latin1;
    }
    // Whether a Latin-1 text can take characters given in UTF-8, which a text of UTF-8 or ASCII always can.
    // The user is told of those that it can't, in a box with the caption.
    bool CanTake(std::string_view utf8, const char* caption) const;
    // The tab stops, counting characters as the text's encoding makes them.
    TabStops Tabs() const;

    UndoLog& UndoBuffer() { return undo_log_; }
    const UndoLog& UndoBuffer() const { return undo_log_; }

    // What the views draw with; the editor font at first.
    const ui::Font& Font() const { return font_; }
    void SetFont(ui::Font font) { font_ = std::move(font); }

    // Tells the user of a failure of the line buffer. Returns whether the result was a success.
    bool Check(Result result) const { return Check(result, Title()); }
    static bool Check(Result result, const std::string& file_name);

protected:
    // Gives the lines their values while they are loaded.
    virtual LineScanner LoadScanner() const { return {}; }

    void LineComing(std::string_view text) override { Count(text, 1); }
    void LineGoing(std::string_view text) override { Count(text, -1); }
    void LinesReplaced() override;

private:
    void Count(std::string_view line, int sign);
    void SetModifiedFlag(ModifiedState state);
    void MarkSameAsFile();

    UndoLog undo_log_;
    ui::Font font_;
    // How many lines hold what UTF-8 can't be, and how many others hold UTF-8 of more than one byte.
    int lines_not_utf8_ = 0;
    int lines_with_utf8_ = 0;
};

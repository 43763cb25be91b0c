// Edits and multi-line edits. The text of a combo box is an edit too.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <limits>

#include "platform/ui/controls.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/fonts.h"
#include "platform/ui/qt/state.h"
#include "platform/ui/qt/widgets.h"

namespace ui {

using namespace qt;

namespace {

// Null for a multi-line edit, for a combo box without an editable text, and for a window of
// another kind. Callers then try the other kinds.
QLineEdit* line_edit(Window window) {
    const auto* combo = widget_as<QComboBox>(window);
    return combo ? combo->lineEdit() : widget_as<QLineEdit>(window);
}

// The two kinds of edit have many calls in common, though no common base.
template <class Action>
void with_edit(Window window, Action action) {
    // Marks what the action changes as the program's doing, so that MultiEdit::OnChange doesn't
    // trim it to the limit. A window that is no edit matches neither line, and the action isn't
    // run.
    const Scope by_program(changes_by_program());
    if (QLineEdit* line = line_edit(window)) action(*line);
    if (auto* multi = widget_as<QPlainTextEdit>(window)) action(*multi);
}

// The program's text is never cut: with a limit of 8 and a text of 12 characters, the edit accepts
// 12. A limit of 0 or less means none.
void set_line_text(QLineEdit& edit, const QString& text, int limit) {
    // Setting the limit lays the old text out again, even when the limit stays.
    const int length = limit > 0 ? std::max<int>(limit, text.size()) : std::numeric_limits<int>::max();
    if (edit.maxLength() != length) edit.setMaxLength(length);
    // setText moves the cursor and drops the undo history, so it is spared when the text is
    // already there.
    if (edit.text() != text) edit.setText(text);
    edit.setModified(false);
}

// The program counts a line end as two characters.
int dos_length(const QTextDocument& document) {
    // For "ab" and "cd" on two lines, characterCount() is 6, including the separator that Qt keeps
    // at the end. 6 - 1 + 2 - 1 = 6, the length of "ab\r\ncd".
    return document.characterCount() - 1 + document.blockCount() - 1;
}

int to_dos_offset(const QTextDocument& document, int position) {
    // Each line end before the position adds one. In the document above, "c" is at position 3 in
    // block 1, so its offset is 4.
    return position + document.findBlock(position).blockNumber();
}

// The reverse of to_dos_offset. The loop finds the last block that starts at or before the offset,
// where a block's start counts one extra for each block before it. Offset 4 in "ab\r\ncd" gives
// block 1 and position 3. Offset 3, between the two characters of the line end, is clamped to
// position 2, the end of "ab"; offsets past the text end up at its end.
int from_dos_offset(const QTextDocument& document, int offset) {
    QTextBlock block = document.begin();
    while (block.next().isValid() && block.next().position() + block.blockNumber() + 1 <= offset)
        block = block.next();
    return std::clamp(offset - block.blockNumber(), 0, block.position() + block.length() - 1);
}

class MultiEdit : public QPlainTextEdit {
public:
    MultiEdit(Window window, QWidget* parent) : QPlainTextEdit(parent), window_(window) {
        // Tab moves on to the next control instead of entering a tab character.
        setTabChangesFocus(true);
        connect(this, &QPlainTextEdit::textChanged, this, [this] { OnChange(); });
    }

private:
    // What goes beyond the limit has just been typed or pasted, so it lies before the cursor.
    void OnChange() {
        const PeerRef peer = find_peer(window_);
        if (peer && peer->text_limit > 0 && changes_by_program() == 0) {
            // Each deletion emits textChanged and so enters OnChange again. The raised count keeps
            // that inner call from trimming as well.
            const Scope trimming(changes_by_program());
            // A text from the program may exceed the limit, and typing must not eat it away. With
            // a limit of 10 and 15 characters set, a typed 16th is removed and the 15 stay. The
            // value is fixed before the loop, as the inner calls update accepted_length_.
            const int allowed = std::max(peer->text_limit, accepted_length_);
            for (QTextCursor cursor = textCursor(); dos_length(*document()) > allowed && !cursor.atStart();)
                cursor.deletePreviousChar();
        }
        accepted_length_ = dos_length(*document());
        notify_parent(window_, EN_CHANGE);
    }

    Window window_;
    int accepted_length_ = 0;
};

}  // namespace

void qt::make_edit(Peer& peer, QWidget* container) {
    auto* edit = new QLineEdit(container);
    peer.widget = edit;
    edit->setReadOnly(peer.Has(ES_READONLY));
    if (peer.Has(ES_PASSWORD)) edit->setEchoMode(QLineEdit::Password);
    // Qt doesn't emit textEdited for setText, so a text set by the program sends no EN_CHANGE
    // here, whereas MultiEdit also reports the program's changes. The handler keeps the handle
    // rather than a reference to the peer.
    QObject::connect(edit, &QLineEdit::textEdited,
                     [handle = peer.handle] { notify_parent(handle, EN_CHANGE); });
}

void qt::make_multi_edit(Peer& peer, QWidget* container) {
    auto* edit = new MultiEdit(peer.handle, container);
    peer.widget = edit;
    edit->setReadOnly(peer.Has(ES_READONLY));
    if (!peer.Has(ES_NOWRAP)) return;
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setFont(face_of(Font({.fixed_pitch = true})).font);
}

QString qt::edit_text(const Peer& peer) {
    // An editable combo box answers through its line edit; one without falls to the next line and
    // gives its current entry.
    if (const QLineEdit* line = line_edit(peer.handle)) return line->text();
    if (const auto* combo = widget_as<QComboBox>(peer.handle)) return combo->currentText();
    // The plain text would have a blank for the byte 0xA0, which is part of many UTF-8 characters.
    QString text = widget_as<QPlainTextEdit>(peer.handle)->document()->toRawText();
    // The raw text separates paragraphs by U+2029 and lines within them by U+2028. Both become
    // "\n" and then "\r\n", as the program expects.
    return with_dos_line_ends(
        text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n'));
}

void qt::set_edit_text(const Peer& peer, const QString& text) {
    const Scope by_program(changes_by_program());
    if (QLineEdit* line = line_edit(peer.handle)) return set_line_text(*line, text, peer.text_limit);
    // Line ends are reduced first, so that no carriage return stays behind in the document.
    if (auto* multi = widget_as<QPlainTextEdit>(peer.handle))
        return multi->setPlainText(with_bare_line_feeds(text));
    auto* combo = widget_as<QComboBox>(peer.handle);
    // Without an editable text, the combo box can only select an entry. The match ignores case,
    // and a text that isn't in the list leaves the selection as it was. A peer that is neither an
    // edit nor a combo box must not get this far.
    if (const int row = combo->findText(text, Qt::MatchFixedString); row != kNoRow)
        combo->setCurrentIndex(row);
}

void edit_limit_text(Window edit, int characters) {
    const PeerRef peer = find_peer(edit);
    if (!peer) return;
    // For a multi-line edit this is all that happens: OnChange reads the limit at the next change,
    // and the present text isn't trimmed here.
    peer->text_limit = characters;
    if (QLineEdit* line = line_edit(edit)) set_line_text(*line, line->text(), characters);
}

void edit_set_read_only(Window edit, bool read_only) {
    with_edit(edit, [&](auto& widget) { widget.setReadOnly(read_only); });
}

TextRange edit_selection(Window edit) {
    if (const QLineEdit* line = line_edit(edit)) {
        if (line->hasSelectedText()) return {line->selectionStart(), line->selectionEnd()};
        // Without a selection, selectionStart() would be -1; the program gets an empty range at
        // the cursor instead.
        return {line->cursorPosition(), line->cursorPosition()};
    }
    const auto* multi = widget_as<QPlainTextEdit>(edit);
    if (!multi) return {};
    const QTextCursor cursor = multi->textCursor();
    return {to_dos_offset(*multi->document(), cursor.selectionStart()),
            to_dos_offset(*multi->document(), cursor.selectionEnd())};
}

void edit_select(Window edit, TextRange range) {
    if (QLineEdit* line = line_edit(edit)) {
        const int length = static_cast<int>(line->text().size());
        // The start is clamped to the text and the end to what follows the start. In a text of 8
        // characters, 0 to 100 selects all of it, while 5 to 2 gives an empty selection at 5.
        // setSelection takes a length, hence the subtraction.
        const int start = std::clamp(range.start, 0, length);
        line->setSelection(start, std::clamp(range.end, start, length) - start);
    } else if (auto* multi = widget_as<QPlainTextEdit>(edit)) {
        // textCursor() returns a copy, so the new selection shows only once it is set back. The
        // first setPosition places the anchor, and the second moves the cursor away from it.
        QTextCursor cursor = multi->textCursor();
        cursor.setPosition(from_dos_offset(*multi->document(), range.start));
        cursor.setPosition(from_dos_offset(*multi->document(), range.end), QTextCursor::KeepAnchor);
        multi->setTextCursor(cursor);
    }
}

void edit_select_all(Window edit) {
    with_edit(edit, [](auto& widget) { widget.selectAll(); });
}

bool edit_is_modified(Window edit) {
    if (const QLineEdit* line = line_edit(edit)) return line->isModified();
    const auto* multi = widget_as<QPlainTextEdit>(edit);
    return multi && multi->document()->isModified();
}

void edit_set_modified(Window edit, bool modified) {
    if (QLineEdit* line = line_edit(edit)) line->setModified(modified);
    if (auto* multi = widget_as<QPlainTextEdit>(edit)) multi->document()->setModified(modified);
}

bool edit_can_undo(Window edit) {
    if (const QLineEdit* line = line_edit(edit)) return line->isUndoAvailable();
    const auto* multi = widget_as<QPlainTextEdit>(edit);
    return multi && multi->document()->isUndoAvailable();
}

void edit_undo(Window edit) {
    with_edit(edit, [](auto& widget) { widget.undo(); });
}

void edit_empty_undo_buffer(Window edit) {
    // QLineEdit has no call just for this, but setText drops the undo history even when the text
    // is the same.
    if (QLineEdit* line = line_edit(edit)) line->setText(line->text());
    if (auto* multi = widget_as<QPlainTextEdit>(edit)) multi->document()->clearUndoRedoStacks();
}

void edit_cut(Window edit) {
    with_edit(edit, [](auto& widget) { widget.cut(); });
}

void edit_copy(Window edit) {
    with_edit(edit, [](auto& widget) { widget.copy(); });
}

void edit_paste(Window edit) {
    with_edit(edit, [](auto& widget) { widget.paste(); });
}

void edit_clear(Window edit) {
    const Scope by_program(changes_by_program());
    // Inserting nothing replaces the selection with nothing. Without a selection the text stays as
    // it is, where del() would take the next character.
    if (QLineEdit* line = line_edit(edit)) line->insert({});
    if (auto* multi = widget_as<QPlainTextEdit>(edit)) multi->textCursor().removeSelectedText();
}

}  // namespace ui

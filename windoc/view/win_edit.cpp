// The edit view's actions and commands. The clipboard and the mouse have files of their own.
#include "windoc/view/win_edit.h"

#include <algorithm>
#include <utility>

#include "platform/ui/desktop.h"
#include "windoc/edit/caret_moves.h"
#include "windoc/text/brackets.h"
#include "windoc/text/text_encoding.h"
#include "windoc/view/edit_popup.h"
#include "winpp/ui/hourglass.h"
#include "winpp/ui/key_map.h"

// Cursor() belongs to the WinView base, which is complete before editing_ is initialised, so it
// can be handed over here.
WinEdit::WinEdit(WLWin& frame, WLTextDocument& document, int view_number, std::string class_name)
    : WinView(frame, document, view_number, std::move(class_name)), editing_(document, Cursor(), this) {
    SetFlags(kWinSearchable | kWinReplaceable | kWinEditable | kWinHasLines | kWinPrintable);
}

namespace {

constexpr int kLastLatin1 = 0xFF;

}  // namespace

// Works on a copy of the viewport. RunMove may shift the copy, the Follow call fits it to the new
// caret, and FinishAction scrolls the window to it. False from RunMove or RunAction only causes a
// beep; the window is brought up to date all the same.
void WinEdit::DoAction(int code, EditKind kind) {
    Viewport target = Visible();
    editing_.SnapCursor();
    if (!(is_caret_move(code) ? RunMove(code, kind, target) : RunAction(code, kind))) ui::message_beep();

    // kRefresh leaves the viewport where it is, so that releasing the mouse after a drag doesn't
    // make the window jump back to the caret.
    if (action::is_typed_character(code))
        target.FollowTyping(GetCaret());
    else if (code != action::kRefresh)
        target.FollowCaret(GetCaret());
    FinishAction(kind, target);
}

bool WinEdit::FindMatchingBracket(EditKind kind) {
    if (HasSelection()) return false;
    const auto match = find_matching_bracket(TextDocument(), TextDocument().SpotOf(GetCaret()));
    // The match is given as an offset into the line, which MoveCaret turns into a column because
    // of the last argument.
    if (match) MoveCaret(match->line, static_cast<int>(match->offset), kind, true);
    return match.has_value();
}

bool WinEdit::OnCommand(int id, int code) {
    if (!action::is_editor_action(id)) return Parent() && Parent()->OnCommand(id, code);
    DoAction(id, EditKind::Command);
    return true;
}

// Keys held with Alt are left to the menu bar. A character beyond Latin-1 has no key code: it is typed as
// it comes.
bool WinEdit::OnKey(WLMessage& message) {
    if (message.id == ui::WM_CHAR && message.key > kLastLatin1) return TypeBeyondLatin1(message.key);
    // A kKeyCodeMessage carries its key code already and skips the translation. False leaves the
    // message to others.
    if (message.id == ui::WM_SYSKEYDOWN || (message.id != kKeyCodeMessage && !translate_key_message(message)))
        return false;
    DoAction(message.key, EditKind::Command);
    return true;
}

bool WinEdit::OnInitMenu(const ui::Menu& menu) {
    // Only the popup is prepared here. The views share it, so its items must be set again for this
    // view each time it opens.
    if (menu != edit_popup.Menu()) return false;
    edit_popup.EnableItems(Flags(), !Document().IsUntitled());
    return true;
}

bool WinEdit::OnMenuSelect(int item, int flags, std::string_view text) {
    return Parent() && Parent()->OnMenuSelect(item, flags, text);
}

bool WinEdit::NewDocument(std::string& untitled_name, int number) {
    // The name goes back to the caller, and ResetView must follow InitNew because the old caret
    // and scroll position belong to the former text.
    untitled_name = Document().InitNew(number);
    ResetView();
    ShowCaret();
    return true;
}

bool WinEdit::OpenDocument(const std::string& path, const DocumentPlacement* placement) {
    const WLHourglass hourglass;
    return WinView::OpenDocument(path, placement);
}

SaveResult WinEdit::SaveDocument(const std::string& path, SaveMode mode) {
    // The optional lets the hourglass be made conditionally and still last until the save is over.
    // A copy is written without one.
    std::optional<WLHourglass> hourglass;
    if (mode != SaveMode::Copy) hourglass.emplace();
    return Document().Save(path, mode == SaveMode::Copy) ? SaveResult::Written : SaveResult::Failed;
}

// True even when there was nothing to undo; the beep is then the only sign of it. Redo does the
// same.
bool WinEdit::Undo() {
    if (!editing_.Undo()) ui::message_beep();
    FinishCommand();
    return true;
}

bool WinEdit::Redo() {
    if (!editing_.Redo()) ui::message_beep();
    FinishCommand();
    return true;
}

bool WinEdit::SelectAll() {
    // The end is named one line past the last, as LineCount(), and SetSelection snaps it to a
    // position that the text has.
    SetSelection(EditKind::Command | UndoLog::kFullMask, {{}, {Document().LineCount(), kLineEndColumn}});
    return HasSelection();
}

std::string WinEdit::GetSelectedText() const {
    const WLTextDocument& text = TextDocument();
    const TextRange range = text.SnappedRange(GetSelection()).Normalized();
    const std::size_t start = text.SpotOf(range.start).offset;
    const std::string_view line = text.LineText(range.start.line);
    const std::size_t end = range.end.line == range.start.line ? text.SpotOf(range.end).offset : line.size();
    return std::string(line.substr(start, end - start));
}

FindResult WinEdit::Find(const FindRequest& request) {
    if (TextDocument().InputEncoding() == ui::TextEncoding::Latin1)
        return finder_.Find(request, TextDocument(), Cursor());
    // The request is const, so the pattern is converted in a copy.
    FindRequest typed = request;
    typed.pattern = utf8_of_typed(request.pattern);
    return finder_.Find(typed, TextDocument(), Cursor());
}

void WinEdit::MoveCaret(int line, int column, EditKind kind, bool column_is_offset) {
    // Taken before the caret moves, because JournalMove needs the place it came from.
    const TextPosition anchor = GetCaret();
    if (column_is_offset) {
        // The line is snapped first, so that the offset is looked up in a line that exists. A
        // negative offset counts as 0.
        line = TextDocument().Snapped({line, 0}).line;
        column = TextDocument().PositionOf({line, static_cast<std::size_t>(std::max(column, 0))}).column;
    }
    SetCaret({line, column});
    editing_.ClearSelection(kind | EditKind::GroupStart);
    editing_.JournalMove(kind, anchor);
    if (!has(kind, EditKind::Visible)) return;

    Viewport target = Visible();
    // Only a line outside the window is centred. A move within the window scrolls no more than
    // FollowCaret asks for.
    if (!target.ShowsLine(CaretLine())) target.CentreLine(CaretLine());
    target.FollowCaret(GetCaret());
    FinishAction(kind, target);
}

void WinEdit::SetSelection(EditKind kind, TextRange selection) {
    editing_.SetSelection(kind, TextDocument().SnappedRange(selection));
    if (has(kind, EditKind::Visible)) FinishAction(kind, Visible());
}

// The text comes from a dialog's field, so it is taken as typed.
void WinEdit::ReplaceSelection(std::string_view text, EditKind kind) {
    // Without a selection nothing is inserted, and at most the window is brought up to date.
    if (HasSelection())
        editing_.ReplaceSelection(TextDocument().InputEncoding() == ui::TextEncoding::Utf8
                                      ? utf8_of_typed(text)
                                      : std::string(text));
    if (has(kind, EditKind::Visible)) FinishCommand();
}

// Keys type Latin-1 characters, which a text of UTF-8 or ASCII takes as UTF-8, as it would take them pasted.
bool WinEdit::TypeCharacter(int code) {
    if (code == action::kTabKey) return editing_.TypeChar('\t');
    // The character é arrives as 0xE9 and enters a UTF-8 text as the two bytes C3 A9. Below 0x80
    // both encodings agree, so the byte is typed as it stands.
    const auto byte = static_cast<unsigned char>(code);
    if (byte >= 0x80 && TextDocument().InputEncoding() == ui::TextEncoding::Utf8)
        return editing_.TypeChar(utf8_of_latin1(byte));
    return editing_.TypeChar(static_cast<char>(byte));
}

// A Latin-1 text has no place for it, and says so.
bool WinEdit::TypeBeyondLatin1(int character) {
    std::string utf8;
    append_utf8(static_cast<char32_t>(character), utf8);
    // A refused character still counts as handled, so that the key isn't offered elsewhere.
    if (!TextDocument().CanTake(utf8, "Typing")) return true;
    // The same steps as in DoAction, which can't be used because its codes for typed characters
    // end at kLastLatin1.
    Viewport target = Visible();
    editing_.SnapCursor();
    if (!editing_.TypeChar(utf8)) ui::message_beep();
    target.FollowTyping(GetCaret());
    FinishAction(EditKind::Command, target);
    return true;
}

// False asks for a beep.
bool WinEdit::RunAction(int code, EditKind kind) {
    // Only typing and kDeleteKey can ask for a beep. A code without a case changes nothing and
    // counts as done, so DoAction still scrolls and paints for it.
    if (action::is_typed_character(code)) return TypeCharacter(code);
    switch (code) {
    case action::kEnter: editing_.BreakLine(); break;
    case action::kBackspaceKey: editing_.Backspace(); break;
    case action::kDeleteKey: return editing_.DeleteChar();
    case action::kDeleteLine: editing_.DeleteLine(); break;
    case action::kClearSelection: editing_.ClearSelection(kind | EditKind::GroupEnd); break;
    case action::kInsertOvertype: Cursor().insert_mode = !Cursor().insert_mode; break;
    case action::kUppercase: editing_.ChangeCase(TextEditing::LetterCase::Upper); break;
    case action::kLowercase: editing_.ChangeCase(TextEditing::LetterCase::Lower); break;
    case action::kCopySelection: Copy(); break;
    // Cut() and Paste() would end in FinishCommand and so enter DoAction a second time; these
    // inner forms leave the finishing to the DoAction that is running.
    case action::kCutSelection: CutToClipboard(); break;
    case action::kPaste: PasteClipboard(false); break;
    default: break;
    }
    return true;
}

// An extending move keeps the start of the selection, or starts one where the caret was, and its
// end follows the caret. Any other move drops the selection. False means that the caret had no
// room to move.
bool WinEdit::RunMove(int code, EditKind kind, Viewport& target) {
    const TextPosition anchor = GetCaret();
    const TextPosition selection_start = HasSelection() ? GetSelection().start : anchor;
    const bool had_room = move_caret(code, TextDocument(), Cursor(), target);
    // Selection and move are journalled one after the other. When the caret has stayed in place,
    // the selection's entry closes the group itself.
    editing_.SetSelection(GetCaret() == anchor ? kind | EditKind::GroupEnd : kind,
                          extends_selection(code) ? TextRange{selection_start, GetCaret()} : TextRange{});
    editing_.JournalMove(kind, anchor);
    return had_room;
}

void WinEdit::ShowChanges() {
    if (const auto damage = editing_.TakeDamage()) {
        RescanFrom(damage->first_line, damage->last_line);
        UpdateAllViews(0, damage->first_line, kToEnd,
                       damage->lines_moved ? kToEnd : damage->last_line - damage->first_line + 1);
        // The scroll bars depend on the number of lines, which stays the same unless lines have
        // moved.
        if (damage->lines_moved) UpdateScrollBars();
    }
    ShowSelection();
}

// Scrolling comes first: it moves pixels, and what is invalid must be named where it is afterwards.
void WinEdit::FinishAction(EditKind kind, const Viewport& target) {
    ScrollTo(target);
    ShowChanges();
    if (has(kind, EditKind::Visible)) {
        ShowCaret();
        ui::update_window(Handle());
    }
}

void WinEdit::FinishCommand() {
    // The qualified name keeps an override of DoAction in a derived class from being called.
    WinEdit::DoAction(action::kShowCaret, EditKind::Visible);
}

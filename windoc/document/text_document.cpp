/*
 * Ties the line buffer, the undo log and the file together. Loading, saving and starting anew end
 * in MarkSameAsFile, which makes the current undo position the saved one and the text unmodified.
 * Two counters of lines, adjusted as lines come and go, decide the encoding, and through it how
 * tab stops count columns and which characters can be taken in.
 */
#include "windoc/document/text_document.h"

#include <algorithm>

#include "platform/os/ascii.h"
#include "windoc/document/editor_settings.h"
#include "windoc/document/refresh_flags.h"
#include "windoc/text/tabify.h"
#include "windoc/text/text_encoding.h"
#include "winpp/base/message.h"
#include "winpp/base/path.h"
#include "winpp/base/text_document_errors.h"

WLTextDocument::WLTextDocument(DocumentType* type)
    : WLDocument(type), font_(shared_font(SharedFont::Editor)) {}

void WLTextDocument::SetModified(bool modified) {
    // A text that differs from its file without having been edited can't be undone back to it.
    if (modified && !IsModified()) undo_log_.ForgetSaved();
    SetModifiedFlag(modified ? ModifiedState::Changed : ModifiedState::Clean);
}

std::string WLTextDocument::InitNew(int number) {
    Clear();
    undo_log_.Clear();
    // Has to follow the clearing of the log, which forgets the saved position; this marks position
    // 0 as saved.
    MarkSameAsFile();
    return WLDocument::InitNew(number);
}

bool WLTextDocument::Load(std::string_view path) {
    const std::string name = os::to_lower(canonical_path(path));
    // Taken before the reading but stored only on success, so a failed load keeps the old stamp,
    // name and undo log.
    std::optional<FileStamp> stamp = FileStamp::Of(path);
    const Result result = Editor::Load(path, LoadScanner());
    if (result == Result::Ok) {
        undo_log_.Clear();
        Options().functions_listed = false;
        ClearUntitled();
        SetFileName(name);
        MarkSameAsFile();
        StampFile(std::move(stamp));
    }
    return Check(result, name);
}

bool WLTextDocument::Save(std::string_view path, bool copy) {
    const TabifyOptions options{Options().compress_tabs, Options().strip_trailing, TabWidth(),
                                Tabs().CharacterSet()};
    const auto transform = [&](std::string_view text, std::string& out) { tabify_line(text, options, out); };
    if (WriteLines(path, 0, LineCount(), transform) != Result::Ok) return false;

    if (copy) {
        // CopyWritten isn't Clean, so IsModified stays true. The autosave flag holds until the
        // next change to Changed clears it.
        SetModifiedFlag(ModifiedState::CopyWritten);
        SetAutosaveCurrent(true);
    } else {
        // Must come before StampFile: an untitled document has an empty FileName, and would be
        // left without a stamp.
        ClearUntitled();
        SetFileName(path);
        MarkSameAsFile();
        StampFile();
    }
    UpdateCaptions();
    return true;
}

bool WLTextDocument::ClearUndo() {
    if (undo_log_.Lines().LineCount() == 0) return false;
    undo_log_.Clear();
    return true;
}

ui::TextEncoding WLTextDocument::Encoding() const {
    // A text of pure ASCII has both counters at 0 and counts as Latin-1 here, while InputEncoding
    // gives UTF-8. Once an "é" is stored as UTF-8, lines_with_utf8_ is 1 and both give UTF-8.
    return lines_not_utf8_ == 0 && lines_with_utf8_ > 0 ? ui::TextEncoding::Utf8 : ui::TextEncoding::Latin1;
}

ui::TextEncoding WLTextDocument::InputEncoding() const {
    return lines_not_utf8_ == 0 ? ui::TextEncoding::Utf8 : ui::TextEncoding::Latin1;
}

bool WLTextDocument::CanTake(std::string_view utf8, const char* caption) const {
    if (InputEncoding() == ui::TextEncoding::Utf8) return true;
    const std::string beyond = beyond_latin1(utf8);
    if (beyond.empty()) return true;
    show_message(caption, Icon::Exclamation,
                 "This file holds Latin-1 text, which has no place for %s. Nothing was changed.",
                 beyond.c_str());
    return false;
}

TabStops WLTextDocument::Tabs() const {
    return WLDocument::Tabs().With(Encoding() == ui::TextEncoding::Utf8 ? Charset::Utf8 : Charset::Latin1);
}

// A line is in one counter at most, and an ASCII line in neither. It must be counted out with the
// same text it was counted in with, or the counters drift.
void WLTextDocument::Count(std::string_view line, int sign) {
    const Utf8Reading reading = read_as_utf8(line);
    if (!reading.is_valid)
        lines_not_utf8_ += sign;
    else if (reading.has_sequences)
        lines_with_utf8_ += sign;
}

void WLTextDocument::LinesReplaced() {
    lines_not_utf8_ = lines_with_utf8_ = 0;
    for (int n = 0; n < LineCount(); ++n)
        Count(LineText(n), 1);
}

TextPosition WLTextDocument::Snapped(TextPosition position) const {
    const int line = std::max(std::min(position.line, LineCount() - 1), 0);
    return {line, Tabs().SnapColumn(LineText(line), position.column)};
}

// Unlike Snapped, this and PositionOf don't limit the line, so it must be one that the text has.
TextSpot WLTextDocument::SpotOf(TextPosition position) const {
    return {position.line, Tabs().OffsetOfColumn(LineText(position.line), position.column)};
}

TextPosition WLTextDocument::PositionOf(TextSpot spot) const {
    return {spot.line, Tabs().ColumnOfOffset(LineText(spot.line), spot.offset)};
}

bool WLTextDocument::Check(Result result, const std::string& file_name) {
    switch (result) {
    case Result::Ok: return true;
    case Result::CannotRead: report_text_document_error(TextDocumentError::Read, file_name); break;
    case Result::CannotWrite: report_text_document_error(TextDocumentError::Write, file_name); break;
    case Result::Full: report_text_document_error(TextDocumentError::TooManyLines, file_name); break;
    case Result::NoSuchLine: report_text_document_error(TextDocumentError::LineNotFound, file_name); break;
    }
    return false;
}

void WLTextDocument::SetModifiedFlag(ModifiedState state) {
    if (state == ModifiedState::Changed) {
        Options().functions_listed = false;
        SetAutosaveCurrent(false);
    }
    // Compared before Editor::SetModified, after which the old state would be lost.
    if (state != Modified()) bar_refresh_flag = true;
    Editor::SetModified(state);
}

void WLTextDocument::MarkSameAsFile() {
    undo_log_.MarkSaved();
    SetModifiedFlag(ModifiedState::Clean);
    SetAutosaveCurrent(false);
    // Needed even if the text was Clean already, when SetModifiedFlag doesn't raise the flag.
    bar_refresh_flag = true;
}

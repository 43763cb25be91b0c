#include "windoc/search/search_commands.h"

#include <optional>

#include "platform/ui/desktop.h"
#include "windoc/document/refresh_flags.h"
#include "windoc/document/text_document.h"
#include "windoc/frame/document_frame.h"
#include "windoc/frame/document_main_frame.h"
#include "windoc/search/search_dialogs.h"
#include "windoc/text/text_encoding.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"
#include "winpp/ui/hourglass.h"

namespace {

// Makes what happens in the window meanwhile one step of Undo, if its document has an undo log.
std::optional<UndoGroup> undo_step(DocumentFrame& frame) {
    WLTextDocument* text = frame.Document()->AsText();
    if (!text) return std::nullopt;
    return std::optional<UndoGroup>(std::in_place, text->UndoBuffer());
}

// What a field holds comes as UTF-8 when Latin-1 can't hold it, which a Latin-1 text can't take.
bool can_take(DocumentFrame& frame, const std::string& typed) {
    const WLTextDocument* text = frame.Document()->AsText();
    const Utf8Reading reading = read_as_utf8(typed);
    return !text || !reading.is_valid || !reading.has_sequences || text->CanTake(typed, "Replace");
}

void select_range(DocumentFrame& frame, TextRange range, EditKind kind = EditKind::Command) {
    const auto step = undo_step(frame);
    frame.MoveCaret(range.start.line, range.start.column, kind);
    frame.SetSelection(kind, range);
}

void show_selection_without_focus(DocumentFrame& frame, bool show) {
    frame.Document()->Options().show_selection_without_focus = show;
    frame.ActiveView()->Invalidate(false);
}

}  // namespace

bool SearchCommands::OnCommand(int id) {
    DocumentFrame* frame = main_frame_.ActiveDocumentFrame();
    const bool searchable = frame && frame->FlagBit0();
    switch (id) {
    case cmd::kFind:
        if (searchable) Find(*frame);
        break;
    case cmd::kFindNext:
    case cmd::kFindPrevious:
        if (searchable) FindAgain(*frame, id == cmd::kFindPrevious);
        break;
    case cmd::kReplace:
        if (frame && frame->FlagBit1()) Replace(*frame);
        break;
    case cmd::kGotoLine:
        if (frame && frame->FlagBit3()) GotoLine(*frame);
        break;
    case cmd::kFindFiles: FindFiles(); break;
    case cmd::kListFoundFiles: ListFoundFiles(); break;
    default: return false;
    }
    bar_refresh_flag = true;
    return true;
}

void SearchCommands::Find(DocumentFrame& frame) {
    PrepareFindText();
    if (run_find_dialog(main_frame_, state_)) FindAgain(frame, state_.backward);
}

void SearchCommands::FindAgain(DocumentFrame& frame, bool backward) {
    state_.backward = backward;
    SelectMatch(frame, From::AfterSelection, Beep::Yes);
}

void SearchCommands::Replace(DocumentFrame& frame) {
    PrepareFindText();
    state_.backward = false;
    bool confirm = true;
    if (!run_replace_dialog(main_frame_, state_, confirm) || !can_take(frame, state_.replace_text)) return;
    if (!SelectMatch(frame, From::SelectionStart, Beep::No)) return;
    if (confirm)
        ConfirmReplacements(frame);
    else
        ReportReplaced(ReplaceAll(frame));
}

void SearchCommands::ConfirmReplacements(DocumentFrame& frame) {
    // Each Yes is one step of Undo: the replacement together with the search for the next match. A No
    // changes no text, so its search is no step of its own either.
    const auto go_on = [&](bool replace) {
        const auto step = undo_step(frame);
        if (replace) frame.ActiveView()->ReplaceSelection(state_.replace_text, EditKind::Command);
        const FindResult next = frame.Find(Request(From::AfterSelection));
        if (next.Found()) select_range(frame, next.match, replace ? EditKind::Command : EditKind::Visible);
        return next.Found();
    };
    show_selection_without_focus(frame, true);
    const bool replace_all = run_confirm_dialog(main_frame_, go_on);
    show_selection_without_focus(frame, false);
    if (replace_all) ReportReplaced(ReplaceAll(frame));
}

// The window catches up only at the end.
int SearchCommands::ReplaceAll(DocumentFrame& frame) {
    const WLHourglass hourglass;
    const auto step = undo_step(frame);
    const FindRequest request = Request(From::AfterSelection);
    WLWin& view = *frame.ActiveView();
    for (int count = 1;; ++count) {
        view.ReplaceSelection(state_.replace_text, EditKind::Journal);
        const FindResult next = view.Find(request);
        if (!next.Found()) {
            view.MoveCaret(next.match.start.line, next.match.start.column, EditKind::Command);
            return count;
        }
        view.SetSelection(EditKind::Journal, next.match);
    }
}

void SearchCommands::GotoLine(DocumentFrame& frame) {
    if (const std::optional<int> line = run_goto_line_dialog(main_frame_, state_))
        frame.MoveCaret(*line - 1, 0, EditKind::Command);
}

void SearchCommands::FindFiles() {
    PrepareFindText();
    const DocumentFrame* frame = main_frame_.ActiveDocumentFrame();
    const std::string file = frame && frame->FlagBit0() ? frame->GetFileName() : "";
    const std::string directory = file.empty() ? state_.directories.First() : directory_part(file);
    if (!run_find_files_dialog(main_frame_, state_, directory)) return;
    if (HasFoundFiles()) return ListFoundFiles();
    ui::message_beep();
    main_frame_.ShowStatus(" No files matching pattern.");
}

void SearchCommands::ListFoundFiles() {
    const std::optional<size_t> choice =
        HasFoundFiles() ? run_matching_files_dialog(main_frame_, state_) : std::nullopt;
    if (!choice) return;
    const std::string path = state_.found_files[*choice];
    main_frame_.OpenDocument(path);
    state_.find_text = state_.file_search.pattern;
    state_.case_match = state_.file_search.case_match;
    state_.regexp = state_.file_search.regexp;

    DocumentFrame* frame = main_frame_.FindDocumentFrame(path);
    if (!frame) return;
    state_.found_files.RemoveAt(*choice);
    frame->MoveCaret(0, 0, EditKind::Command);
    FindAgain(*frame, false);
}

void SearchCommands::PrepareFindText() {
    const DocumentFrame* frame = main_frame_.ActiveDocumentFrame();
    state_.find_text = frame && frame->HasSelection()
                           ? frame->GetSelectedText().substr(0, SearchState::kMaxText)
                           : state_.patterns.First();
}

FindRequest SearchCommands::Request(From from) const {
    return {.pattern = state_.find_text,
            .match_case = state_.case_match,
            .replace_mode = from == From::SelectionStart,
            .backward = state_.backward,
            .regex = state_.regexp};
}

bool SearchCommands::SelectMatch(DocumentFrame& frame, From from, Beep beep) {
    const FindResult result = frame.Find(Request(from));
    if (result.Found()) {
        select_range(frame, result.match);
    } else if (result.status == FindResult::Status::BadExpression) {
        report_expression_error(result.error);
    } else {
        if (beep == Beep::Yes) ui::message_beep();
        main_frame_.ShowStatus(" Pattern not found.");
    }
    return result.Found();
}

void SearchCommands::ReportReplaced(int count) {
    main_frame_.ShowStatus(format_text(" %d matches replaced.", count));
}

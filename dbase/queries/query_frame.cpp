/*
 * Runs the frame shared by the query and in-tray windows: it lays the heading bar above the list
 * and turns commands into work on the document. Commands that need a sub-project go through Work,
 * which logs in, finds the sub-project and only then calls the action, so an action can count on
 * having a target. Editor moves go to the active view, and commands that neither frame knows go on
 * to DocumentFrame. IntrayFrame looks at a command first and hands on what it doesn't change.
 * Dialogs come before changes: one that returns nothing leaves the document's headings and order
 * alone.
 */
#include "dbase/queries/query_frame.h"

#include "dbase/queries/column_dialogs.h"
#include "dbase/queries/query_dialog.h"
#include "dbase/queries/query_document.h"
#include "dbase/queries/query_title.h"
#include "dbase/queries/query_windows.h"
#include "dbase/queries/report_opener.h"
#include "dbase/queries/table_painter.h"
#include "dbase/records/in_tray.h"
#include "dbase/records/record_dialog.h"
#include "dbase/store/host.h"
#include "dbase/store/session.h"
#include "dbase/store/window_files.h"
#include "windoc/commands/command_ids.h"
#include "windoc/edit/edit_actions.h"
#include "windoc/frame/window_state.h"
#include "winpp/base/file.h"
#include "winpp/base/message.h"
#include "winpp/base/text.h"
#include "winpp/ui/dialog.h"

namespace dbase {
namespace {

constexpr int kHelpQueryWindow = 365;
constexpr int kHelpIntrayWindow = 372;

constexpr ui::Picture kQueryIcon{R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
    <path d="M2.5 3.5h19v17h-19z" fill="#fff" stroke="#46505c"/><path d="M3 4h18v4h-18z" fill="#3b78c4"/>
    <path d="M3 12.5h18M3 16.5h18M9.5 8v12" stroke="#8793a1"/></svg>)"};
constexpr ui::Picture kIntrayIcon{R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
    <path d="M6.5 3.5h11v14h-11z" fill="#fff" stroke="#46505c"/><path d="M9 7.5h6M9 10.5h6" stroke="#8793a1"/>
    <path d="M2.5 13.5h5l2 3h5l2-3h5v7h-19z" fill="#fbd576" stroke="#9a6a14"/></svg>)"};

// Adapts open_report to the signature of Action, so that Work can call it.
void show_report(const SubProject& target) {
    open_report(target.project, target.index);
}

}  // namespace

QueryFrame::QueryFrame(WLMDIFrame& main_frame, QueryDocument& document, const DocumentPlacement* placement,
                       std::string class_name)
    : DocumentFrame(std::move(class_name), main_frame, &document, placement), document_(document) {
    // OnClose and the system commands set this flag, so a new window opens maximized if that is
    // how the last one was left.
    if (open_maximized) CreateParams().style |= ui::WS_MAXIMIZE;
    CreateParams().icon = kQueryIcon;
    want_bar_layout(BarLayout::Query);
}

bool QueryFrame::AttachView(WLWin& view, const std::string& name, const DocumentPlacement* placement) {
    // The bar has to exist before the view is attached, since OnSize lays out nothing until title_
    // is set.
    title_ = new QueryTitle(*this, document_);
    return DocumentFrame::AttachView(view, name, placement);
}

SaveResult QueryFrame::SaveDocument(const std::string& path, SaveMode) {
    return document_.Save(path, true) ? SaveResult::Written : SaveResult::Failed;
}

bool QueryFrame::Print(WLTextPrinter& printer) {
    return print_table(printer, document_);
}

void QueryFrame::UpdateCaption() {
    SetText(format_text("Query %s", document_.Key().c_str()));
}

// While the windows are still there to show a failure.
bool QueryFrame::CanClose() {
    document_.SaveWidths();
    // Closing goes ahead whatever comes of saving the widths.
    return true;
}

bool QueryFrame::OnClose() {
    // Read before the base class closes the window, while the handle can still tell its state.
    open_maximized = ui::is_zoomed(Handle());
    return DocumentFrame::OnClose();
}

bool QueryFrame::OnSetFocus(WLWin* losing) {
    // Asked for again at each focus, not just in the constructor, so the layout comes back after a
    // window with another one was in use.
    want_bar_layout(BarLayout::Query);
    return DocumentFrame::OnSetFocus(losing);
}

// The bar takes the top and the base class lays out the rest. With a bar 20 high in a client area
// of 400 by 300, the bar gets 0 to 20 and the view's area runs from 20 to 300.
bool QueryFrame::OnSize(const ui::Rect& client, ui::SizeKind kind) {
    if (!title_) return true;
    const int height = title_->Height();
    title_->Move({0, 0, client.right, height});
    return DocumentFrame::OnSize({0, height, client.right, client.bottom}, kind);
}

bool QueryFrame::OnCommand(int id, int code) {
    // QueryWin::OnCommand makes the same test the other way round and sends all other commands
    // here. The two must agree, or a command could go back and forth between view and frame
    // without end.
    if (action::is_editor_action(id)) return ActiveView() && ActiveView()->OnCommand(id, code);
    switch (id) {
    case cmd::kEditRecord: EditRecord("Edit"); break;
    case cmd::kHeadings: Work("Heading", std::bind_front(&QueryFrame::ChooseHeadings, this)); break;
    case cmd::kQueries: Work("Query", std::bind_front(&QueryFrame::RunQuery, this)); break;
    case cmd::kSort: Work("Sort", std::bind_front(&QueryFrame::SortRecords, this), Identify::Nobody); break;
    case cmd::kSubmitRecord: Work("Submit", std::bind_front(&QueryFrame::Submit, this)); break;
    case cmd::kCopyToIntray: CopyToIntray(); break;
    case cmd::kIntrayWindow: Work("Intray Window", open_in_tray); break;
    case cmd::kReportWindow: Work("Reports", show_report, Identify::Nobody); break;
    case cmd::kHelp: request_help(kHelpQueryWindow); break;
    case cmd::kFind:
    case cmd::kFindFiles:
    case cmd::kListFoundFiles:
    case cmd::kPrint: return Frame()->OnCommand(id, code);
    case ui::SC_MINIMIZE:
    case ui::SC_MAXIMIZE:
    // The state is only noted here. Returning false reports the command as not handled, so the
    // change of size is still left to the caller.
    case ui::SC_RESTORE: open_maximized = id == ui::SC_MAXIMIZE; return false;
    default: return DocumentFrame::OnCommand(id, code);
    }
    return true;
}

void QueryFrame::Work(const char* caption, const Action& action, Identify identify) {
    // A local, so that it lasts until the action has returned. If it tests false, no sub-project
    // is looked up and the action isn't called.
    const NetworkCommand command(caption, identify);
    const std::optional<SubProject> target =
        command ? document_.FindSubProject(command.Users()) : std::nullopt;
    if (!target) return;
    // Sorting and the report window ask for Identify::Nobody and so skip this step.
    if (identify == Identify::User) document_.Complete(*target);
    action(*target);
}

std::optional<int> QueryFrame::CaretRecord() const {
    const int line = ActiveView()->CaretLine();
    if (line >= std::ssize(document_.Records())) return std::nullopt;
    return document_.Records()[line];
}

void QueryFrame::EditRecord(const char* caption) {
    // Picked before Work, so an empty list starts no network command, and the choice stands even
    // if the list changes while Work prepares.
    const std::optional<int> record = CaretRecord();
    if (!record) return;
    Work(caption, [&](const SubProject& target) {
        if (change_record(this, target.project, target.index, *record))
            document_.RefreshRecord(target, *record);
    });
}

void QueryFrame::ChooseHeadings(const SubProject& target) {
    // Saved before the dialog, because UseHeadings may replace the columns that these widths
    // belong to.
    document_.SaveWidths();
    if (const std::optional<std::string> path = run_headings_dialog(this, target))
        document_.UseHeadings(target, *path);
}

void QueryFrame::RunQuery(const SubProject& target) {
    document_.SaveWidths();
    const std::optional<std::string> path = run_query_dialog(this, target, *session().user_database);
    if (!path) return;
    // A window that already shows the file has to read it again, as its records have just been
    // replaced. Without such a window this does nothing, and OpenDocument then brings up the file.
    reload_query_window(*path);
    host().OpenDocument(*path);
}

void QueryFrame::SortRecords(const SubProject& target) {
    const std::optional<Columns> columns = run_sort_dialog(this, target);
    if (!columns) return;
    document_.Sort(target, *columns);
    // After sorting, the old line number would point at some other record, so the caret starts
    // again at the top.
    MoveCaret(0, 0, EditKind::Command);
}

void QueryFrame::Submit(const SubProject& target) {
    // Tested inside the action, so after Work has logged in.
    if (has_permission(Permission::OriginateReports)) {
        submit_record(this, target.project, target.index);
    } else {
        warning_box("Submit", "You don't have permission to submit reports.");
    }
}

void QueryFrame::CopyToIntray() {
    constexpr char kCaption[] = "Copy to Intray";
    const std::optional<int> record = CaretRecord();
    if (!record) return;
    Work(kCaption, [&](const SubProject& target) {
        // The item is addressed to the current user, who is read inside the action because Work
        // logs in first. The in-tray is opened only once the item is written, so that collecting
        // the notifications can find it.
        const os::Status written =
            write_notification_item(session().current_user.id, target.project, target.index, *record);
        if (written) return open_in_tray(target);
        warning_box(kCaption, "Can't copy the record to your in-tray: %s.", written.Text());
    });
}

IntrayFrame::IntrayFrame(WLMDIFrame& main_frame, QueryDocument& document, const DocumentPlacement* placement)
    : QueryFrame(main_frame, document, placement, "IntrayFrame") {
    CreateParams().icon = kIntrayIcon;
    // Counts the in-tray frames that exist; the destructor takes this one off again.
    ++intray_frame_count;
}

IntrayFrame::~IntrayFrame() {
    --intray_frame_count;
}

void IntrayFrame::UpdateCaption() {
    SetText(format_text("Intray %s", Records().Key().c_str()));
}

bool IntrayFrame::OnCommand(int id, int code) {
    switch (id) {
    case cmd::kEditRecord: EditRecord("Intray Edit"); break;
    case cmd::kDeleteIntrayItem: DeleteCaretLine(); break;
    case cmd::kQueryWindow: OpenQueryWindow(); break;
    // Taken and dropped here, because the base class would run the query dialog from the in-tray.
    case cmd::kQueries: break;
    case cmd::kHelp: request_help(kHelpIntrayWindow); break;
    default: return QueryFrame::OnCommand(id, code);
    }
    return true;
}

void IntrayFrame::DeleteCaretLine() {
    const int line = ActiveView()->CaretLine();
    Records().RemoveLine(line);
    MoveCaret(line, 0, EditKind::Command);
}

void IntrayFrame::OpenQueryWindow() {
    Work("Query Window", [](const SubProject& target) {
        const os::Result<std::string> path =
            window_file_path(target.project.id, target.Id(), kQueryWindowExtension);
        // If the sub-project has no query file yet, the command ends without a message.
        if (path && file_exists(*path)) host().OpenDocument(*path);
    });
}

}  // namespace dbase

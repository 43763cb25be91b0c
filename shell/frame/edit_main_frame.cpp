/*
 * Builds the main window with its button bar and status panes, lays them out, and carries its
 * position, open windows and settings from one session to the next. The constructor reads the
 * settings before it creates the window, then makes the panes and registers the document types.
 * OnSize does the whole layout and ignores calls until the bar exists. An orderly close stores
 * everything while the window handles are still alive, whereas Abandon destroys the window without
 * storing settings.
 */
#include "shell/frame/edit_main_frame.h"

#include <algorithm>

#include "dbase/commands.h"
#include "dbase/queries/query_windows.h"
#include "platform/os/drives.h"
#include "platform/ui/desktop.h"
#include "platform/ui/help.h"
#include "platform/ui/mdi.h"
#include "shell/bar/button_bar.h"
#include "shell/bar/pictures.h"
#include "shell/checking/message_win.h"
#include "shell/edit/edit_win.h"
#include "shell/frame/menus.h"
#include "shell/frame/settings.h"
#include "shell/frame/window_records.h"
#include "shell/project/project_commands.h"
#include "shell/versions/version_commands.h"
#include "windoc/view/edit_popup.h"
#include "winpp/base/file.h"
#include "winpp/base/message.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"
#include "winpp/ui/app.h"
#include "winpp/ui/control.h"

namespace shell {
namespace {

enum { kButtonBarId = -4, kInsertPaneId, kModifiedPaneId, kMainPaneId };

constexpr int kPaneWidth = 100;
constexpr int kPanePadding = 3;
constexpr int kBarHeight = 29;
constexpr char kPositionKey[] = "WindowPos";
constexpr char kDocListKey[] = "Doclist";

WLWin* make_pane(WLWin& frame, int id, ui::Style style) {
    auto* pane = new WLStatic(&frame, id, style | ui::WS_BORDER | ui::SS_NOPREFIX);
    pane->Create();
    return pane;
}

// The extension is compared in upper case, so a.dvn and A.DVN both match; a name without one
// becomes an empty text and gives false.
bool is_project_or_library(const std::string& path) {
    const std::string extension = to_upper(file_extension(path).value_or(""));
    return extension == "DVN" || extension == "DVB";
}

}  // namespace

EditMainFrame* main_frame() {
    return dynamic_cast<EditMainFrame*>(main_window());
}

EditMainFrame::EditMainFrame() : DocumentMainFrame(kWindowMenuPosition, kClassName, kFixedFileItems, true) {
    const SettingsBatch batch;
    read_settings();
    read_version_settings();
    edit_popup.version_control_on = version_control_on;
    dbase::start_team(*this);
    ScheduleAutosave();
    wanted_bar_layout = BarLayout::Default;

    ReadPosition();
    CreateParams().text = "Dovik";
    CreateParams().menu = make_menu_bar();
    CreateParams().icon = load_picture("AppIcon");
    Create();
    CreatePanes();
    CreateDocumentTypes();
}

void EditMainFrame::CreatePanes() {
    SetStatusPane(*make_pane(*this, kMainPaneId, 0));
    modified_pane_ = make_pane(*this, kModifiedPaneId, ui::SS_CENTER);
    insert_pane_ = make_pane(*this, kInsertPaneId, ui::SS_CENTER);
    // Assigned last, because OnSize tests only the client window and bar_ before it uses the other
    // panes.
    bar_ = new ButtonBar(*this, kButtonBarId);
    SetToolbar(*bar_);
    // Size messages that came before bar_ was set placed nothing, so the first layout is done
    // here.
    OnSize(ClientRect(), ui::SIZE_RESTORED);
}

void EditMainFrame::CreateDocumentTypes() {
    Registry().Add(make_project_type(*this));
    dbase::register_query_types(*this);
    CreateFileTypes(WLSettings::GetString(kDocListKey, "txt;bat;mak;cpp"), make_edit_window);
}

void EditMainFrame::ReadPosition() {
    const auto position = parse_frame_position(WLSettings::GetString(kPositionKey));
    if (!position) return;
    CreateParams().rect = position->rect;
    if (position->maximized) CreateParams().style |= ui::WS_MAXIMIZE;
}

void EditMainFrame::WritePosition() const {
    // A minimized window is stored as not maximized, next to the rectangle for its normal state.
    const bool maximized = ui::is_zoomed(Handle()) && !ui::is_iconic(Handle());
    WLSettings::WriteString(kPositionKey, format_frame_position({ui::normal_rect(Handle()), maximized}));
}

// From the bottom up, so that reopening them in order stacks them as they were.
void EditMainFrame::WriteWindowRecords() const {
    std::vector<WindowRecord> records;
    for (const ui::Window window : ui::mdi_stacking_order(Client()->Handle())) {
        const auto* child = dynamic_cast<DocumentFrame*>(GetWin(window));
        if (!child || (child->Flags() & kWinNotRestored)) continue;
        const std::string file = child->GetFileName();
        // Inserting at the front turns the order round: A over B over C is stored as C, B, A. A
        // window without a file goes in under its title, of which RestoreWindows recognizes only
        // that of the message window.
        records.insert(records.begin(), {file.empty() ? child->GetTitle() : file, child->Placement()});
    }
    write_window_records(records);
}

void EditMainFrame::RestoreWindows() {
    if (!workbench_settings.restore_session) return;
    for (const WindowRecord& record : read_window_records()) {
        if (record.name == MessageWin::kTitle)
            OpenMessageWindow(&record.placement);
        else if (os::has_drive_prefix(record.name) && file_exists(record.name))
            OpenDocument(record.name, &record.placement);
    }
}

void EditMainFrame::WriteSettings() {
    WritePosition();
    // A print run keeps the window list of the last ordinary session.
    if (print_mode == PrintMode::Off) WriteWindowRecords();
    if (std::ranges::any_of(Children(), ui::is_zoomed, &WLWin::Handle)) open_maximized = true;
    write_settings();
    write_version_settings();
    dbase::write_mail_settings();
    FileTypes().SaveSettings();
    WLSettings::WriteString(kDocListKey, FileTypes().DocList());
    ui::close_help();
}

bool EditMainFrame::OnClose() {
    // A refused close returns true as well: the request counts as handled and the window stays.
    if (!CanClose()) return true;
    const SettingsBatch batch;
    WriteSettings();
    Destroy();
    return true;
}

void EditMainFrame::Abandon() {
    // Done before Destroy, so that the autosave copies are let go and outlast their documents.
    for (WLDocument* document : Registry().Documents()) {
        document->Autosave().Release();
    }
    Destroy();
}

bool EditMainFrame::OnSize(const ui::Rect& client, ui::SizeKind) {
    if (!Client() || !bar_) return true;
    const int bar_height =
        workbench_settings.bar_enabled ? std::max(kBarHeight, ui::preferred_size(bar_->Handle()).height) : 0;
    // For a client area of 800 by 600, a pane height of 20 puts the status line at 577; the insert
    // pane then starts at 600 and the modified pane at 700.
    const int status_top = client.bottom - ui::preferred_size(insert_pane_->Handle()).height - kPanePadding;
    const int insert_left = client.right - 2 * kPaneWidth;
    const int modified_left = client.right - kPaneWidth;

    bar_->Move({0, 0, client.right, bar_height});
    bar_->Show(workbench_settings.bar_enabled ? ui::SW_SHOW : ui::SW_HIDE);
    Client()->Move({0, bar_height, client.right, status_top});
    StatusPane()->Move({0, status_top, insert_left, client.bottom});
    insert_pane_->Move({insert_left, status_top, modified_left, client.bottom});
    modified_pane_->Move({modified_left, status_top, client.right, client.bottom});
    return true;
}

bool EditMainFrame::OnMenuSelect(int item, int flags, std::string_view text) {
    // The two mode bits travel with the report code; once they are masked out, all four of their
    // combinations compare equal to kStatusEditState.
    const int report = flags & ~(kStatusInsertMode | kStatusModified);
    if (report == kStatusEditState) {
        insert_pane_->SetText(flags & kStatusInsertMode ? "Insert" : "Overwrite");
        modified_pane_->SetText(flags & kStatusModified ? "Modifed" : "");
    } else if (report == kStatusClearState) {
        insert_pane_->SetText("");
        modified_pane_->SetText("");
    }
    // The pointer has left the menus or the bar: the status line is the window's again.
    if (report == 0 && item == 0 && refresh_status(ActiveChild())) return true;
    return DocumentMainFrame::OnMenuSelect(item, flags, text);
}

std::string EditMainFrame::GetCommandHelp(int command, int) {
    return command_help(command);
}

bool EditMainFrame::OnDropFiles(const std::vector<std::string>& paths) {
    ui::activate_window(Handle());
    WLMDIChild* child = ActiveChild();
    // The empty list serves as a question whether the child takes files; the real list follows
    // only after a Yes. One ordinary file among projects is enough to ask about the whole drop.
    if (!std::ranges::all_of(paths, is_project_or_library) && child && child->OnDropFiles({})) {
        ui::message_beep();
        if (show_message("Add to Project", Buttons::YesNo, "Add the files you dropped to the Project?") ==
            Answer::Yes) {
            return child->OnDropFiles(paths);
        }
    }
    for (const std::string& path : paths) {
        OpenDocument(path, nullptr);
    }
    return true;
}

bool EditMainFrame::MayOpen(const std::string& path) {
    return version_control_allows_opening(to_lower(path));
}

void EditMainFrame::RefreshMenus() {
    // OnInitMenu refuses every menu but the window's own, so that one is passed.
    OnInitMenu(ui::window_menu(Handle()));
}

void EditMainFrame::ReloadInTray(const std::string& path) {
    dbase::reload_query_window(path);
}

void EditMainFrame::OpenDocument(const std::string& path) {
    OpenDocument(path, nullptr);
}

}  // namespace shell

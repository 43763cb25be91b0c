/*
 * Carries the main frame's commands, menus and messages to the active child window and to the
 * registries of documents and file types. Opening or saving a file leads to AddRecentFile, and
 * ListRecentFiles writes that list into the File menu when a menu is initialised. Coming back to
 * the program merely marks a check of the files on disk as due; TellOfChangesOnDisk makes it
 * later. DocumentFrame::SaveDocument asks the main frame before it writes and informs it
 * afterwards.
 */
#include "windoc/frame/document_main_frame.h"

#include <algorithm>
#include <utility>

#include "platform/os/environment.h"
#include "platform/ui/dialog.h"
#include "windoc/commands/command_ids.h"
#include "windoc/document/refresh_flags.h"
#include "windoc/frame/document_frame.h"
#include "windoc/syntax/syntax_document.h"
#include "windoc/types/dialogs/file_type_dialogs.h"
#include "windoc/view/edit_popup.h"
#include "winpp/base/message.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"
#include "winpp/ui/app.h"

namespace {

// Up to nine, the number shown before each path is a single digit and so works as a one-key
// mnemonic. The command ids from kFirstRecentFile to kLastRecentFile must cover as many entries.
constexpr size_t kRecentFiles = 9;
constexpr int kActiveIdlePeriod = 50;  // milliseconds
constexpr int kInactiveIdlePeriod = 500;

// Takes null, but a frame that is passed must have a document. ActiveDocumentFrame guarantees
// that.
bool can_revert(const DocumentFrame* frame) {
    return frame && frame->IsModified() && !frame->Document()->IsUntitled();
}

}  // namespace

// The registry is declared before the file types, which take a reference to it here, so it is
// constructed first and destroyed last. Keep that order in the class.
DocumentMainFrame::DocumentMainFrame(int window_menu, std::string class_name, size_t fixed_file_items,
                                     bool accept_dropped_files)
    : WLMDIDocFrame(window_menu, std::move(class_name)),
      fixed_file_items_(fixed_file_items),
      file_types_(registry_, *this, os::program_directory(), os::program_path()),
      recent_files_("File", kRecentFiles),
      search_(*this) {
    CreateParams().style |= ui::WS_HSCROLL | ui::WS_VSCROLL;
    if (accept_dropped_files) CreateParams().style |= ui::WS_EX_ACCEPTFILES;
    edit_popup.has_found_files = [this] { return search_.HasFoundFiles(); };
}

DocumentMainFrame::~DocumentMainFrame() {
    // The callback captured this frame, and edit_popup is no member of it, so a callback left in
    // place would point at a destroyed object.
    edit_popup.has_found_files = nullptr;
}

void DocumentMainFrame::CreateFileTypes(std::string_view doc_list, FrameFactory frame_factory) {
    file_types_.CreateFileTypes(doc_list, std::move(frame_factory));
    UpdateFilter();
}

void DocumentMainFrame::EditFileTypes() {
    const DocumentFrame* active = ActiveDocumentFrame();
    edit_file_properties(*this, file_types_, active ? file_type_of(*active->Document()) : nullptr);
    UpdateFilter();
    menu_refresh_flag = true;
}

// Must run after each change to the file types. A group's masks become one text: "*.c" and "*.h"
// give "*.c;*.h".
void DocumentMainFrame::UpdateFilter() {
    FileFilters filters;
    for (const FilterGroup& group : file_types_.Filters())
        filters.push_back({group.name, join_texts(group.masks, ";")});
    for (WLMDIChild* child : Children()) {
        if (child->FlagBit2()) child->SetFilter(filters);
    }
    // The frame's own filter is set last because the list is moved into it; the children above
    // still need it whole.
    SetFilter(std::move(filters));
}

// Null when the active child is of another class, or has no document or no view. Callers therefore
// use Document() and ActiveView() on the result without testing them.
DocumentFrame* DocumentMainFrame::ActiveDocumentFrame() const {
    auto* frame = dynamic_cast<DocumentFrame*>(ActiveChild());
    return frame && frame->Document() && frame->ActiveView() ? frame : nullptr;
}

DocumentFrame* DocumentMainFrame::FindDocumentFrame(std::string_view path) const {
    const WLDocument* document = find_open_document(registry_, path);
    return document ? first_frame_of(*document) : nullptr;
}

// The document being saved is passed to the lookup as the exception, so that saving it under the
// name it already has is not refused.
bool DocumentMainFrame::RefuseNameInUse(const WLDocument* document, const std::string& path) const {
    if (!find_open_document(registry_, path, document)) return false;
    show_message("Save As", Icon::Stop, "Name %s is in use by another document.", path.c_str());
    return true;
}

// Only text documents can change their type: the other types' windows need documents of their own class.
void DocumentMainFrame::DocumentSaved(WLDocument& document, const std::string& path) {
    DocumentType* type = registry_.TypeForPath(path);
    auto* text = dynamic_cast<SyntaxDocument*>(&document);
    if (text && type && type->AsFileType() && type != document.Type()) {
        // The document leaves its old type before it joins the new one, while Type() still names
        // the old. Settings are reloaded after the move, so that they are read with the new type
        // in place. Saving a.txt as a.cpp takes this path if the two names have different file
        // types.
        document.Type()->RemoveDocument(document);
        type->AddDocument(document);
        text->ReloadSettings();
        menu_refresh_flag = true;
    }
    AddRecentFile(path);
}

bool DocumentMainFrame::NewDocument(std::string&, int) {
    return registry_.NewUntitled();
}

bool DocumentMainFrame::OpenDocument(const std::string& path, const DocumentPlacement* placement) {
    if (!registry_.OpenOrActivate(path, placement, [this](const std::string& file) { return MayOpen(file); }))
        return false;
    // A name that led to an untitled window is no file to open again.
    const WLDocument* opened = find_open_document(registry_, path);
    // A path for which no open document is found is still entered; just an untitled one is held
    // back.
    if (!opened || !opened->IsUntitled()) AddRecentFile(path);
    return true;
}

// Query and in-tray windows keep their state in files, but those are not the user's to open.
void DocumentMainFrame::AddRecentFile(const std::string& path) {
    // The tests look for their text anywhere in the lowercased path. "C:\Work\A.TXT" is entered in
    // lower case, so that other capitals do not make another entry, while a bare "a.txt" has no
    // backslash and is left out.
    const std::string name = to_lower(path);
    const auto holds = [&](std::string_view text) { return name.find(text) != name.npos; };
    if (holds("\\") && !holds(".qry") && !holds(".itr"))
        add_to_recent_list(recent_files_, to_lower(canonical_path(path)));
}

bool DocumentMainFrame::OnInitMenu(const ui::Menu& menu) {
    // False leaves a null menu and the window's own menu untouched.
    if (!menu || menu != ui::window_menu(Handle())) return false;
    // The File menu has to be the first item of the menu, which must not be empty.
    ListRecentFiles(menu.Items().front().items);
    WLMDIDocFrame::OnInitMenu(menu);
    EnableCommands(menu);
    return true;
}

void DocumentMainFrame::ListRecentFiles(std::vector<ui::MenuItem>& file_menu) const {
    // Cuts off the entries of the last call, or adds the separator that the menu left out. With 12
    // fixed items, a menu of 15 is cut to 12 and one of 11 gains a separator, so repeated calls do
    // not pile up entries.
    file_menu.resize(fixed_file_items_, ui::separator());
    // Ids count from 0 and labels from 1: the third path gets kFirstRecentFile + 2 and "&3", and
    // OnCommand turns that id back into index 2.
    for (int i = 0; const std::string& path : recent_files_) {
        file_menu.push_back(
            {cmd::kFirstRecentFile + i, format_text("&%d %s", i + 1, without_mnemonics(path).c_str())});
        ++i;
    }
}

// Works without an active child: each test of it comes before its use, and `editable` already
// implies that there is one.
void DocumentMainFrame::EnableCommands(const ui::Menu& menu) {
    const WLMDIChild* active = ActiveChild();
    const bool searchable = active && active->FlagBit0();
    const bool editable = active && active->FlagBit2();
    const std::pair<int, bool> states[] = {
        {cmd::kSaveAll, std::ranges::any_of(Children(), &WLWin::IsModified)},
        {cmd::kInsertFile, editable},
        {cmd::kRevert, can_revert(ActiveDocumentFrame())},
        {cmd::kSaveSelection, editable && active->HasSelection()},
        {cmd::kFind, searchable},
        {cmd::kFindNext, searchable && search_.HasFindText()},
        {cmd::kFindPrevious, searchable && search_.HasFindText()},
        {cmd::kReplace, active && active->FlagBit1()},
        {cmd::kListFoundFiles, search_.HasFoundFiles()},
        {cmd::kGotoLine, active && active->FlagBit3()},
        {cmd::kNewWindow, searchable && ActiveDocumentFrame()},
    };
    for (const auto& [command, enabled] : states)
        EnableCommand(menu, command, enabled);
}

bool DocumentMainFrame::OnCommand(int id, int code) {
    switch (id) {
    case cmd::kFirstRecentFile... cmd::kLastRecentFile: OpenRecentFile(id - cmd::kFirstRecentFile); break;
    case cmd::kSaveAll: SaveAll(); break;
    case cmd::kInsertFile: InsertFileCommand(); break;
    case cmd::kRevert: Revert(); break;
    case cmd::kSaveSelection: SaveSelectionCommand(); break;
    case cmd::kNewWindow: NewWindow(); break;
    // The search commands get the id first, and the base class sees just what they decline. The
    // cases above count as handled even when the command finds nothing to do.
    default: return search_.OnCommand(id) || WLMDIDocFrame::OnCommand(id, code);
    }
    return true;
}

bool DocumentMainFrame::OnMessage(WLMessage& message) {
    // Comes before the switch so that it sees each message, also those that return early.
    note_menu_loop(message);
    switch (message.id) {
    case ui::WM_ACTIVATEAPP: OnActivateApp(message.flag); break;
    case ui::WM_OPENFILE:
        ui::activate_window(Handle());
        for (const std::string& path : message.files)
            OpenDocument(path);
        message.result = 1;
        return true;
    default: break;
    }
    return WLMDIDocFrame::OnMessage(message);
}

void DocumentMainFrame::OnActivateApp(bool active) {
    app_inactive_flag = !active;
    // Losing the activation does not clear the flag, so a check that was not yet made is still
    // made after the return.
    if (active) disk_check_due_ = true;
    app().SetIdlePeriod(active ? kActiveIdlePeriod : kInactiveIdlePeriod);
}

void DocumentMainFrame::TellOfChangesOnDisk() {
    // Returning here leaves the check due, so a later call tries again.
    if (!disk_check_due_ || app_inactive_flag || menu_loop_flag || ui::is_modal_open()) return;
    // Cleared before the first box, so that an activation which arrives while a box is up marks a
    // new check instead of being wiped out.
    disk_check_due_ = false;
    // Handles are collected, not pointers, and each is looked up again at its turn. A window that
    // is no longer a DocumentFrame by then is skipped.
    std::vector<ui::Window> windows;
    for (const WLMDIChild* child : Children())
        windows.push_back(child->Handle());
    // A box lets the user close windows meanwhile.
    for (const ui::Window window : windows) {
        if (auto* frame = dynamic_cast<DocumentFrame*>(GetWin(window))) frame->TellOfChangeOnDisk();
    }
}

void DocumentMainFrame::OpenRecentFile(size_t index) {
    // The range of ids may be wider than the list: with three files, index 5 does nothing.
    if (index < recent_files_.Count()) OpenDocument(recent_files_.Item(index));
}

// A document's first window speaks for the others, so that a failure is reported once.
void DocumentMainFrame::SaveAll() {
    WLChildIter children(*Client());
    for (WLWin* child = children.First(); child; child = children.Next()) {
        auto* frame = dynamic_cast<DocumentFrame*>(child);
        if (frame && frame->IsModified() && frame == first_frame_of(*frame->Document())) frame->Save();
    }
}

void DocumentMainFrame::InsertFileCommand() {
    DocumentFrame* frame = ActiveDocumentFrame();
    // Tested again here, since the menu's state is only as fresh as its last initialisation.
    if (!frame || !frame->FlagBit2()) return;
    std::string path;
    WLFileDialog dialog(path, "Insert File");
    // The dialog was given `path` by reference, so the name is read after it has been accepted.
    if (ChooseFileFor(*frame, dialog)) frame->InsertFile(to_lower(path));
}

void DocumentMainFrame::SaveSelectionCommand() {
    DocumentFrame* frame = ActiveDocumentFrame();
    if (!frame || !frame->FlagBit2() || !frame->HasSelection()) return;
    std::string path;
    WLSaveFileDialog dialog(path, "Write Selected Block");
    if (ChooseFileFor(*frame, dialog)) frame->SaveSelection(to_lower(path));
}

bool DocumentMainFrame::ChooseFileFor(const DocumentFrame& frame, WLFileDialog& dialog) const {
    dialog.SetFilter(Filter());
    dialog.StartBeside(frame.GetFileName());
    return dialog.Execute();
}

void DocumentMainFrame::Revert() {
    DocumentFrame* frame = ActiveDocumentFrame();
    // A file that has gone would load as an empty text, in place of the only copy left.
    if (!can_revert(frame) || check_file(frame->GetFileName(), false) != FileCheck::Readable) return;
    // Loads into the same frame under the same name; the caption is brought up to date once that
    // is done.
    frame->OpenDocument(frame->GetFileName());
    frame->UpdateCaption();
}

void DocumentMainFrame::NewWindow() {
    const DocumentFrame* frame = ActiveDocumentFrame();
    if (frame && frame->FlagBit0()) frame->Document()->NewView();
}

// Save As needs the whole frame's knowledge of documents, which is why it is here.
SaveResult DocumentFrame::SaveDocument(const std::string& path, SaveMode mode) {
    if (!ActiveView()) return SaveResult::Failed;
    auto* main_frame = dynamic_cast<DocumentMainFrame*>(Frame());
    // The name is checked before anything is written, so a refusal leaves the other document's
    // file as it was.
    if (main_frame && main_frame->RefuseNameInUse(document_, path)) return SaveResult::Cancelled;
    const SaveResult result = ActiveView()->SaveDocument(path, mode);
    // A copy leaves the document under its own name, so neither its type nor the recent files
    // change.
    if (result == SaveResult::Written && mode != SaveMode::Copy && main_frame && document_)
        main_frame->DocumentSaved(*document_, path);
    return result;
}

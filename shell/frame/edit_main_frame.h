// The workbench's main window. Its commands are in frame_commands.cpp, the state of its menus in
// frame_menu_state.cpp, and what it does while nothing happens in frame_idle.cpp.
#pragma once

#include <cstdint>
#include <functional>

#include "checker/message_list.h"
#include "dbase/store/host.h"
#include "shell/frame/mail_announcer.h"
#include "shell/functions/find_function.h"
#include "shell/tools/bookmarks.h"
#include "windoc/frame/document_main_frame.h"

namespace shell {

class ButtonBar;
class MessageWin;

class EditMainFrame : public DocumentMainFrame, private dbase::Host {
public:
    static constexpr char kClassName[] = "EditMainFrame";

    // Reads the settings and creates the window, still hidden.
    EditMainFrame();

    void RestoreWindows();
    // Destroys the window without a question. The autosave copies stay, as the only record of unsaved work.
    void Abandon();

    // Called on every idle call, also under a modal dialog, until whoever set it clears it.
    void SetPendingHook(std::function<void()> hook) { pending_hook_ = std::move(hook); }

    // What checker runs and DOS commands report into. The window shows additions at ShowNewMessages.
    checker::MessageList& Messages() { return messages_; }
    void ShowNewMessages();
    void ClearMessages();
    // Null while it is closed.
    MessageWin* MessageWindow() const;
    // An open one comes to the front instead. Without a placement it takes the lower quarter.
    void OpenMessageWindow(const DocumentPlacement* placement = nullptr);

    // One of the workbench's own commands; false for any other. Unlike OnCommand it never asks a window to
    // run it, so a window may pass its pop-up menu's commands here.
    bool RunCommand(int id, int code);

    using DocumentMainFrame::OpenDocument;
    bool OnClose() override;
    bool OnCommand(int id, int code) override;
    bool OnInitMenu(const ui::Menu& menu) override;
    bool OnMenuSelect(int item, int flags, std::string_view text) override;
    bool OnDropFiles(const std::vector<std::string>& paths) override;
    bool OnSize(const ui::Rect& client, ui::SizeKind kind) override;
    bool Idle() override;
    std::string GetCommandHelp(int command, int flags) override;
    bool ShowHeapStatus() override;
    bool About() override;

private:
    friend bool on_low_memory(size_t bytes);
    friend void report_out_of_memory();

    bool MayOpen(const std::string& path) override;
    void RefreshMenus() override;
    void OpenDocument(const std::string& path) override;
    void ReloadInTray(const std::string& path) override;

    void ReadPosition();
    void WritePosition() const;
    void WriteSettings();
    void WriteWindowRecords() const;
    void CreatePanes();
    void CreateDocumentTypes();
    void EditEditorOptions();
    void ChooseEditorFont();
    bool RunWindowCommand(int id, DocumentFrame& window);

    bool PrintAndClose(int64_t now);
    void RefreshBar(int64_t now);
    void ScheduleAutosave();
    void AutosaveWhenDue(int64_t now);

    // These belong to their windows, which are the frame's children.
    WLWin* insert_pane_ = nullptr;
    WLWin* modified_pane_ = nullptr;
    ButtonBar* bar_ = nullptr;

    FunctionSearch function_search_;
    MailAnnouncer mail_announcer_;
    Bookmarks bookmarks_;
    checker::MessageList messages_;
    std::function<void()> pending_hook_;
    // By os::ticks().
    int64_t print_time_ = 0;
    int64_t next_bar_check_ = 0;
    int64_t next_autosave_ = 0;
    // The user, asked while memory ran out, chose to close: the operation that ends now needs no other word.
    bool closing_for_want_of_memory_ = false;
};

// Null before there is one, and once it is closed.
EditMainFrame* main_frame();

// Writes the copies of the changed documents now. With `skipped`, a copy for which memory ran out is left
// out and its document named there, within the room that the text has.
void autosave_copies(EditMainFrame& frame, std::string* skipped = nullptr);
void note_skipped_copy(std::string& skipped, const std::string& name);

// Sets aside at start-up what the report below needs, so that it can be given when memory has run out.
void prepare_memory_report();

// The heap's out-of-memory handler: frees what it can, or else asks the user.
bool on_low_memory(size_t bytes);
// Tells the user that an operation ended for want of memory, and asks whether to go on.
void report_out_of_memory();

}  // namespace shell

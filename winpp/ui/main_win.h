// The base of the program's main window and of every document window: standard commands, caption, status
// pane, and the life of a document's file.
#pragma once

#include <string>
#include <string_view>

#include "winpp/ui/commands.h"
#include "winpp/ui/common_dialogs.h"
#include "winpp/ui/owner_draw.h"
#include "winpp/ui/win.h"

// Its menu and icon go into CreateParams.
class WLMainWin : public WLWin {
public:
    explicit WLMainWin(std::string class_name, WLWin* parent = nullptr);
    // The end of the application's main window, object or window, ends the message loop.
    ~WLMainWin() override;

    // Stands before the name in the caption, and heads the question about saving.
    void SetTitle(std::string title) { title_ = std::move(title); }
    const FileFilters& Filter() const { return filter_; }
    void SetFilter(FileFilters filter) { filter_ = std::move(filter); }
    WLWin* StatusPane() const { return GetWin(status_pane_); }
    // Both must have their windows already.
    void SetStatusPane(WLWin& pane) { status_pane_ = pane.Handle(); }
    void SetToolbar(WLWin& bar) { toolbar_ = bar.Handle(); }

    // The menu's item and the toolbar's button.
    void EnableCommand(const ui::Menu& menu, int command, bool enable);
    // Puts a blank and the command's help, or for kStatusText the text, into the status pane.
    bool ShowCommandHelp(int command, int flags, std::string_view text);
    void ShowStatus(std::string_view text) { OnMenuSelect(kStatusText, 0, text); }

    // Opens the named document or, without a name, makes untitled document `number`; with a negative
    // number the document is there already and only the name is taken. False when that failed.
    bool OpenOrCreate(const std::string& name, std::string title, int number,
                      const DocumentPlacement* placement = nullptr);
    // Runs the print dialog and, when the user confirms, Print.
    bool PrintWithDialog();

    // True to be called again.
    virtual bool Idle() { return false; }
    virtual std::string GetCommandHelp(int /*command*/, int /*flags*/) { return {}; }
    virtual void Paint(WLPaintDC&) {}
    // True when the document may be given up.
    virtual bool QuerySave(bool default_answer = true) { return default_answer; }

    // The document's path; empty while it is untitled. A window whose document knows its own name keeps
    // none here, and overrides all four.
    virtual std::string GetFileName() const { return file_name_; }
    // What the user knows it by: the path, or else the untitled name.
    virtual std::string GetTitle() const;
    virtual void SetFileName(const std::string& path) { SetName(path); }
    // Drops the untitled name too.
    virtual void SetName(const std::string& path);
    virtual void SetUntitledName(std::string name);

    // The standard commands; true when handled.
    virtual bool Print(WLPrintDialog&) { return false; }
    virtual bool Open() { return false; }
    virtual bool Save(SaveMode = SaveMode::Plain) { return false; }
    virtual bool SaveAs() { return false; }
    virtual bool FindCommand() { return false; }
    virtual bool FindNextCommand() { return false; }
    virtual bool ReplaceCommand() { return false; }
    virtual bool ShowHeapStatus() { return false; }
    virtual bool About() { return false; }
    virtual bool PrintCommand() { return false; }

    // What the document windows make those commands do. Each tells the user of its own failure.
    void OpenWithDialog(const std::string& initial_path);
    SaveResult SaveFile(SaveMode mode = SaveMode::Plain);
    SaveResult SaveFileAs();
    bool AskSaveChanges();
    void Rename(const std::string& path);

    void AddOwnerDraw(WLOwnerDraw& handler) override { owner_draw_.Add(handler); }
    bool OnActivate(bool active, bool minimized) override;
    bool OnClose() override;
    bool OnCommand(int id, int code) override;
    // The arrow keys move the mouse cursor.
    bool OnKey(WLMessage& message) override;
    bool OnMenuSelect(int item, int flags, std::string_view text) override;
    bool OnMessage(WLMessage& message) override { return owner_draw_.Dispatch(message); }
    bool OnPaint(WLPaintDC& dc) override;
    bool CanClose() override { return QuerySave(true); }
    void UpdateCaption() override;

protected:
    void OnWindowGone() override;
    // The file that the user chose to open, in lower case; empty when cancelled.
    std::string AskFileToOpen(const std::string& initial_path) const;

private:
    void EndApplication();
    bool StartNewDocument();
    SaveResult WriteDocument(const std::string& path, SaveMode mode);

    WLOwnerDrawList owner_draw_;
    std::string title_;
    FileFilters filter_;
    std::string file_name_;
    std::string untitled_name_;
    ui::Window status_pane_;
    ui::Window toolbar_;
    int cursor_step_ = 0;
};

// The name, in lower case, that Save As offers for a document's path, or for its untitled name, whose
// blanks become dots.
std::string suggested_file_name(std::string_view title, bool untitled);

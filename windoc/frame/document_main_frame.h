// The main frame of a program that edits documents: it keeps the document types, the recent files and the
// search state, and runs the commands of the File and Search menus.
#pragma once

#include <string>
#include <string_view>

#include "windoc/search/search_commands.h"
#include "windoc/types/document_registry.h"
#include "windoc/types/file_type_registry.h"
#include "winpp/ui/history_list.h"
#include "winpp/ui/mdi.h"

class DocumentMainFrame : public WLMDIDocFrame {
public:
    // `fixed_file_items` counts the File menu's items before the recent files, with the separator in front
    // of those, which the menu itself may leave out. Reads the histories; the destructor writes them.
    DocumentMainFrame(int window_menu, std::string class_name, size_t fixed_file_items,
                      bool accept_dropped_files);
    ~DocumentMainFrame() override;

    DocumentRegistry& Registry() { return registry_; }
    FileTypeRegistry& FileTypes() { return file_types_; }
    SearchCommands& Search() { return search_; }
    const HistoryList& RecentFiles() const { return recent_files_; }

    // Comes after the program's own types have joined the registry. Also sets the Open dialog's filter.
    void CreateFileTypes(std::string_view doc_list, FrameFactory frame_factory);
    // The Edit File Properties dialog, starting on the type of the active document.
    void EditFileTypes();

    // The active child if it has a document, and the first window on the named document; or null.
    DocumentFrame* ActiveDocumentFrame() const;
    DocumentFrame* FindDocumentFrame(std::string_view path) const;

    // True, with the user told, when a document other than this one has the name.
    bool RefuseNameInUse(const WLDocument* document, const std::string& path) const;
    // For the idle operation: once the program is active again, each window whose file another program has
    // changed meanwhile says so, outside any dialog or menu. The activation is also that of a test.
    void TellOfChangesOnDisk();
    void OnActivateApp(bool active);

    // Files the document under the type of the name that it was saved by.
    void DocumentSaved(WLDocument& document, const std::string& path);

    // Asks for the file type.
    bool NewDocument(std::string& untitled_name, int number) override;
    // Opens the file or activates its window, and enters it in the recent files.
    bool OpenDocument(const std::string& path, const DocumentPlacement* placement = nullptr) override;
    bool OnInitMenu(const ui::Menu& menu) override;
    bool OnCommand(int id, int code) override;
    bool OnMessage(WLMessage& message) override;

protected:
    // Asked before an existing file of a known extension gets a window: false opens nothing.
    virtual bool MayOpen(const std::string& /*path*/) { return true; }

private:
    void UpdateFilter();
    void AddRecentFile(const std::string& path);
    void ListRecentFiles(std::vector<ui::MenuItem>& file_menu) const;
    void EnableCommands(const ui::Menu& menu);

    void OpenRecentFile(size_t index);
    void SaveAll();
    void InsertFileCommand();
    void Revert();
    void SaveSelectionCommand();
    void NewWindow();
    bool ChooseFileFor(const DocumentFrame& frame, WLFileDialog& dialog) const;

    size_t fixed_file_items_;
    DocumentRegistry registry_;
    FileTypeRegistry file_types_;
    HistoryList recent_files_;
    SearchCommands search_;
    bool disk_check_due_ = false;
};

// The commands of the Search menu that the main frame runs on its active window, or on the disk.
#pragma once

#include "windoc/search/search_state.h"
#include "winpp/base/text_position.h"

class DocumentFrame;
class DocumentMainFrame;

class SearchCommands {
public:
    explicit SearchCommands(DocumentMainFrame& main_frame) : main_frame_(main_frame) {}

    SearchState& State() { return state_; }
    bool HasFindText() const { return !state_.find_text.empty(); }
    bool HasFoundFiles() const { return !state_.found_files.empty(); }

    // False for a command that is not one of these.
    bool OnCommand(int id);

    // Replaces the selected match and all later ones as one step of Undo, and returns how many.
    int ReplaceAll(DocumentFrame& frame);

private:
    enum class From { AfterSelection, SelectionStart };
    enum class Beep : bool { No, Yes };

    void Find(DocumentFrame& frame);
    void FindAgain(DocumentFrame& frame, bool backward);
    void Replace(DocumentFrame& frame);
    void ConfirmReplacements(DocumentFrame& frame);
    void GotoLine(DocumentFrame& frame);
    void FindFiles();
    void ListFoundFiles();

    void PrepareFindText();
    FindRequest Request(From from) const;
    // Selects the next match, or tells the user why there is none.
    bool SelectMatch(DocumentFrame& frame, From from, Beep beep);
    void ReportReplaced(int count);

    DocumentMainFrame& main_frame_;
    SearchState state_;
};

// Where version control meets the rest of the workbench: the bar's commands, and opening and saving files.
#pragma once

#include <string>

#include "shell/versions/status_dialog.h"
#include "shell/versions/version_control.h"

class DocumentFrame;
class WLWin;

namespace shell {

inline bool version_control_on() {
    return vc_settings.enabled;
}

// Which of the commands apply to the window, which may be null.
struct VersionCommandStates {
    bool status = false;
    bool check_out = false;
    bool check_in = false;  // and unlock
    bool place_under_control = false;
};
VersionCommandStates version_command_states(const DocumentFrame* window);

// False for a command that is not version control's.
bool run_version_command(int id, DocumentFrame& window);

// Offers to lock a file that is about to be opened. False when it should stay closed.
bool version_control_allows_opening(const std::string& file);

// The questions that go with one save of a window's document.
class SavePrompts {
public:
    explicit SavePrompts(std::string file);

    // False when the save should count as cancelled.
    [[nodiscard]] bool Before();
    // The file is written by now, whatever comes of this: a command that fails tells the user itself.
    void After(WLWin& window);

private:
    void OfferArchive(WLWin& window, const char* question) const;

    std::string file_;
    bool existed_;
    bool locked_ = false;  // by the user, and due to be checked in
};

void after_project_saved(WLWin& parent, const std::string& file);

}  // namespace shell

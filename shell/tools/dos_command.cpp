#include "shell/tools/dos_command.h"

#include "checker/message_list.h"
#include "platform/os/drives.h"
#include "platform/os/environment.h"
#include "shell/frame/edit_main_frame.h"
#include "shell/tools/command_text.h"
#include "shell/tools/win_call.h"
#include "windoc/frame/document_frame.h"
#include "windoc/syntax/syntax_document.h"
#include "winpp/base/file.h"
#include "winpp/base/message.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"
#include "winpp/ui/dialog.h"

namespace shell {
namespace {

using namespace ui::layout;

enum { kCommand = 961, kDirectory = 963 };

constexpr int kHelpArguments = 331;
constexpr std::size_t kLongestEntry = 255;

const ui::DialogTemplate kArgumentsDialog{
    "DOSARGUMENTS",
    "DOS Command Arguments",
    {
        form({label("Directory:"), value(kDirectory, 48), label("Command:"), edit(kCommand, 48)}),
        buttons({ok(), cancel(), help("Help")}),
    }};

class DosArgumentsDialog : public WLModalDialog {
public:
    DosArgumentsDialog(WLWin& parent, std::string directory, std::string& command_arguments)
        : WLModalDialog(kArgumentsDialog, &parent, kHelpArguments), directory_(std::move(directory)) {
        Bind({make_static(kDirectory, directory_), make_edit(kCommand, command_arguments).Focus()});
    }

private:
    std::string directory_;
};

// The name keeps the host's spelling: glued to an option, as in "-f%f", nothing could restore it later.
std::string path_for_codes(const WLDocument& document) {
    const std::string path = to_lower(canonical_path(make_full_path(document.Title())));
    return directory_part(path) + '\\' + host_file_name(path);
}

void report_unreadable_log(const std::string& log_path, os::Status status) {
    show_message("Run DOS Command", Icon::Exclamation, "Can't read %s: %s.", to_lower(log_path).c_str(),
                 status.Text());
}

void read_log(checker::MessageList& messages, const std::string& log_path, const std::string& directory) {
    FileBuff log;
    // Others may write in TEMP: what a link there leads to is not the command's output.
    // So may another account, whose file would pass for the command's output.
    if (const os::Status opened = log.Open(
            log_path, {.share = os::Share::DenyWrite, .links = os::Links::Refuse, .owner = os::Owner::Me});
        !opened) {
        if (!opened.IsMissing()) report_unreadable_log(log_path, opened);
        return;
    }
    for (std::string line; log.GetLine(line, {.limit = kLongestEntry});) {
        if (line.ends_with('\r')) line.pop_back();
        const LogLocation location = find_log_location(line, directory).value_or(LogLocation{});
        messages.Add(line, location.file, location.line, location.column);
    }
    if (!log.status()) report_unreadable_log(log_path, log.status());
}

}  // namespace

void run_dos_command(EditMainFrame& frame, DocumentFrame& window) {
    const auto* document = dynamic_cast<SyntaxDocument*>(window.Document());
    if (!document || check_redirector()) return;
    const DosCommandSettings settings = document->Settings().dos;
    if (settings.command.empty()) return;

    const std::string path = path_for_codes(*document);
    const std::string directory =
        document->IsUntitled() ? to_lower(os::current_directory()) : directory_part(path);
    std::string line = expand_command_codes(settings.command, path);
    if (settings.ask_parameters && !DosArgumentsDialog(window, directory, line).Run()) return;

    const ToolCommand command{os::split_command(line), directory, settings.minimize};
    if (settings.background) return start_in_background(command);

    const std::string log_path = join_path(os::temp_directory(), "VERSION.~LG");
    // Another account's log stays, and the reading below says so.
    static_cast<void>(remove_old_output(log_path));
    // The output says more about a failure than the status could.
    static_cast<void>(run_in_dos_dialog(line, command));
    if (!settings.get_log) return;

    frame.ClearMessages();
    frame.OpenMessageWindow();
    frame.Messages().Add(line);
    read_log(frame.Messages(), log_path, directory);
    frame.ShowNewMessages();
}

}  // namespace shell

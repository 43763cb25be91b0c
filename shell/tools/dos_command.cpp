#include "shell/tools/dos_command.h"

#include <map>
#include <vector>

#include "platform/os/file.h"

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

// The lines of the files that the messages name, as the compiler read them.
class SourceLines {
public:
    // The column, from 1, of the byte that a host compiler's column means on that line.
    int ByteColumn(const LogLocation& location) {
        auto [file, added] = files_.try_emplace(location.file);
        if (added) file->second = os::read_file(location.file).value_or("");
        const std::string& text = file->second;
        std::size_t start = 0;
        for (int line = 1; line < location.line && start != std::string::npos; ++line) {
            start = text.find('\n', start);
            if (start != std::string::npos) ++start;
        }
        if (start == std::string::npos) return location.column;
        std::string_view line = std::string_view(text).substr(start);
        line = line.substr(0, line.find_first_of("\r\n"));
        return byte_column(line, location.column);
    }

private:
    std::map<std::string, std::string> files_;
};

// make's "Entering directory" and "Leaving directory" lines say where the names that follow are from.
class MakeDirectories {
public:
    explicit MakeDirectories(const std::string& directory) : stack_{directory} {}

    // False for a line that is no such line.
    bool Follow(std::string_view line) {
        const std::optional<DirectoryChange> change = find_directory_change(line);
        if (!change) return false;
        if (!change->entering) {
            if (stack_.size() > 1) stack_.pop_back();
        } else {
            // A directory off the drives keeps its host name, which then leads to no file.
            stack_.push_back(to_lower(os::dos_path(change->directory).value_or(change->directory)));
        }
        return true;
    }
    const std::string& Current() const { return stack_.back(); }

private:
    std::vector<std::string> stack_;
};

void read_log(checker::MessageList& messages, const std::string& log_path, const std::string& directory) {
    FileBuff log;
    // Others may write in TEMP: what a link there leads to is not the command's output.
    if (!log.Open(log_path, {.share = os::Share::DenyWrite, .links = os::Links::Refuse})) return;
    MakeDirectories directories(directory);
    SourceLines sources;
    for (std::string line; log.GetLine(line, {.limit = kLongestEntry});) {
        if (line.ends_with('\r')) line.pop_back();
        LogLocation location;
        if (!directories.Follow(line)) {
            location = find_log_location(line, directories.Current()).value_or(LogLocation{});
            if (location.column > 0) location.column = sources.ByteColumn(location);
        }
        messages.Add(line, location.file, location.line, location.column);
    }
    if (!log.status()) {
        show_message("Run DOS Command", Icon::Exclamation, "Can't read %s: %s.", to_lower(log_path).c_str(),
                     log.status().Text());
    }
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
    const bool log_is_ours = remove_old_output(log_path);
    // The output says more about a failure than the status could.
    static_cast<void>(run_in_dos_dialog(line, command));
    if (!settings.get_log) return;

    frame.ClearMessages();
    frame.OpenMessageWindow();
    frame.Messages().Add(line);
    if (log_is_ours) read_log(frame.Messages(), log_path, directory);
    frame.ShowNewMessages();
}

}  // namespace shell

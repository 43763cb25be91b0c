/*
 * Runs a small but whole program around a DocumentMainFrame and gives tests the calls to work it.
 * Start builds the application and its frame inside the driver's user.Start, and leaves the frame
 * in a member that the other calls share. What a test does to the frame goes through user.Do, and
 * what comes back, such as the status text and the last help topic, is read from the frame's
 * fields. Exit destroys the frame, which ends the program, and Start may then be called again.
 */
#include "tests/windoc/main_frame/small_workbench.h"

#include <cstdlib>

#include "windoc/commands/command_table.h"
#include "windoc/commands/key_assignment.h"
#include "winpp/base/text.h"

namespace {

constexpr int kWindowMenu = 1;
constexpr size_t kFixedFileItems = 2;

// Lists each command of the table under its own name, which is how IsEnabled finds it, as
// "Commands|" and the name.
ui::Menu menu_bar() {
    std::vector<ui::MenuItem> commands;
    for (const NamedCommand& command : command_table())
        commands.push_back({command.id, command.name});
    return ui::Menu({ui::popup("File", {{cmd::kNew, "New"}}), ui::popup("Commands", commands)});
}

DocumentFrame* make_frame(WLMDIFrame& parent, WLDocument& document, const DocumentPlacement* placement) {
    return new DocumentFrame("Text", parent, &document, placement);
}

}  // namespace

SmallFrame::SmallFrame(const std::string& doc_list)
    : DocumentMainFrame(kWindowMenu, "Small", kFixedFileItems, true) {
    CreateParams().menu = menu_bar();
    CreateParams().rect = {0, 0, 800, 600};
    Create();
    CreateFileTypes(doc_list, make_frame);
}

bool SmallFrame::OnCommand(int id, int code) {
    // Editor actions go straight to the active view, so a document has to be open when one
    // arrives.
    if (action::is_editor_action(id)) return ActiveDocumentFrame()->View()->OnCommand(id, code);
    switch (id) {
    case cmd::kHelpContext: help_context = code; break;
    case cmd::kFileTypeOptions: EditFileTypes(); break;
    case cmd::kKeyAssignments: edit_key_assignments(*this, app().Keys()); break;
    default: return DocumentMainFrame::OnCommand(id, code);
    }
    return true;
}

bool SmallFrame::OnMenuSelect(int item, int, std::string_view text) {
    if (item == kStatusText) status = text;
    return true;
}

bool SmallFrame::OnSize(const ui::Rect& client, ui::SizeKind) {
    if (Client()) Client()->Move(client);
    return true;
}

void SmallWorkbench::Start(const std::string& doc_list) {
    user.Start([this, doc_list] {
        WLApp program;
        ASSERT_TRUE(program.Init());
        program.Keys() = build_default_key_map();
        program.EnableKeyMap(true);
        program.SetMainWindow(frame = new SmallFrame(doc_list));
        program.Run();
    });
}

void SmallWorkbench::Exit() {
    // Each Esc closes one dialog or box, and several can be open on top of each other.
    while (user.InDialog() || user.InBox())
        user.Press("Esc");
    user.Do([this] { frame->Destroy(); });
    EXPECT_FALSE(user.IsRunning());
}

bool SmallWorkbench::Open(const std::string& path, const DocumentPlacement* placement) {
    // The flag is shared, so it stays valid for whichever ends last, this call or the opening. It
    // reads false until the opening has finished.
    auto opened = std::make_shared<bool>();
    user.Do([=, this] { *opened = frame->OpenDocument(path, placement); });
    return *opened;
}

void SmallWorkbench::OpenText(const std::string& path, std::string_view text) {
    test::write_file(path, text);
    ASSERT_TRUE(Open(path));
}

void SmallWorkbench::Command(int id) {
    user.Do([=, this] { frame->OnCommand(id, 0); });
}

bool SmallWorkbench::IsEnabled(int command) {
    return user.IsEnabled(std::string("Commands|") + command_name(command));
}

void SmallWorkbench::ExpectDialog(const char* caption, int help_context) {
    ASSERT_EQ(user.Caption(), caption);
    user.KeepScreenshot(caption);
    // Zero stands for no topic to check. Otherwise the click on Help reaches OnCommand, which
    // stores the topic compared below.
    if (help_context == 0) return;
    user.Click(kIdHelp);
    EXPECT_EQ(frame->help_context, help_context);
}

std::string SmallWorkbench::Text() {
    std::vector<std::string> lines;
    for (int n = 0; n < View().Document().LineCount(); ++n)
        lines.push_back(View().TextDocument().CopyLine(n));
    return join_texts(lines, "\n");
}

std::string SmallWorkbench::TextWithCaret() {
    // The caret is a column, which a tab sets apart from the byte offset that the insertion needs.
    // Each line above adds its size and one for the LF: the start of the second line in "1\n2\n3"
    // is offset 2.
    const TextSpot caret = View().TextDocument().SpotOf(View().GetCaret());
    size_t offset = caret.offset;
    for (int n = 0; n < caret.line; ++n)
        offset += View().TextDocument().LineText(n).size() + 1;
    return Text().insert(offset, "|");
}

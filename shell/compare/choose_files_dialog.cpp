/*
 * Asks for two files and a tiling direction, and returns them as a request, or nothing when the
 * user cancels. Both fields offer the open documents that have a file name and aren't projects.
 * Start is enabled only while the two names can be compared, a test that runs when the dialog
 * opens and after each command from a field or the Browse button.
 */
#include "shell/compare/choose_files_dialog.h"

#include "platform/os/drives.h"
#include "windoc/document/document.h"
#include "windoc/frame/document_main_frame.h"
#include "winpp/base/file.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"
#include "winpp/ui/dialog.h"

namespace shell {
namespace {

using namespace ui::layout;

enum { kFirstFile = 1063, kSecondFile, kTile, kBrowse = 1068 };
// The order must match the labels of the radio group, whose selected index is stored in
// tile_choice. The last name is the number of choices.
enum { kVertical, kHorizontal, kTileChoices };

constexpr int kHelpCompareFiles = 333;

const ui::DialogTemplate kCompareDialog{
    "DLGCOMPARE",
    "Compare Files",
    {
        form({label("File &1:"), combo(kFirstFile, 50), label("File &2:"), combo(kSecondFile, 50)}),
        radio_group(kTile, "Tile", {"Vertical", "Horizontal"}),
        buttons({ok("Start"), button(kBrowse, "&Browse"), cancel(), help("Help")}),
    }};

// Lives outside the dialog, so the next one opens with the direction chosen last.
int tile_choice = kVertical;

class CompareDialog : public WLModalDialog {
public:
    explicit CompareDialog(DocumentMainFrame& frame)
        : WLModalDialog(kCompareDialog, &frame, kHelpCompareFiles), frame_(frame) {
        for (const WLDocument* document : frame.Registry().Documents()) {
            if (!document->IsUntitled() && !document->Options().is_project)
                choices_.Add(document->FileName());
        }
        // Both fields start with the same name, which same_path rejects, so Start stays disabled
        // until the user changes one of them.
        if (!choices_.empty()) files.fill(choices_[0]);
        Bind({make_combo_box(kFirstFile, files[0], os::kMaxPath).List(choices_).Focus(),
              make_combo_box(kSecondFile, files[1], os::kMaxPath).List(choices_),
              make_radio_group(kTile, tile_choice, kTileChoices)});
    }

    bool OnCommand(int id, int code) override {
        if (id == kFirstFile || id == kSecondFile) {
            // Remembers the field that sent a command last, since Browse has only one button for
            // the two.
            last_field_ = id;
        } else if (id == kBrowse) {
            Browse();
        } else {
            return WLModalDialog::OnCommand(id, code);
        }
        EnableStart();
        return true;
    }

    std::array<std::string, 2> files;

private:
    void OnReady() override { EnableStart(); }

    void EnableStart() {
        const std::string first = ItemText(kFirstFile), second = ItemText(kSecondFile);
        // One search of the joined text finds a wildcard in either name.
        const bool has_wildcard = (first + second).find_first_of("*?") != std::string::npos;
        EnableItem(kIdOk,
                   !has_wildcard && !same_path(first, second) && file_exists(first) && file_exists(second));
    }

    void Browse() {
        // The field is fixed before the file dialog runs, so the folder it starts in and the name
        // it returns belong to the same field.
        const int field = last_field_;
        std::string path;
        WLFileDialog dialog(path, "Browse File");
        dialog.SetFilter(frame_.Filter());
        dialog.StartBeside(ItemText(field));
        if (dialog.Execute()) SetItemText(field, to_lower(path));
    }

    DocumentMainFrame& frame_;
    StringArray choices_;
    int last_field_ = kFirstFile;
};

}  // namespace

std::optional<CompareRequest> ask_files_to_compare(DocumentMainFrame& frame) {
    CompareDialog dialog(frame);
    if (!dialog.Run()) return std::nullopt;
    // Vertical tiling means a vertical dividing line, so the windows stand side by side.
    return CompareRequest{dialog.files, tile_choice == kVertical};
}

}  // namespace shell

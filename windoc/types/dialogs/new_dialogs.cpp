// The dialogs that start something new: a document of a chosen type, and a file type.
#include "platform/ui/desktop.h"
#include "windoc/types/dialogs/file_type_dialogs.h"
#include "winpp/base/message.h"
#include "winpp/ui/list_choice_dialog.h"

namespace {

using namespace type_id;
using namespace ui::layout;

constexpr int kHelpNewDocument = 313;
constexpr int kHelpNewType = 314;

const ui::DialogTemplate kNewDocumentDialog{"DLGNEWDOC",
                                            "File Type",
                                            {
                                                label("&Document Types"),
                                                list(kTypes, 32, 7),
                                                buttons({ok("Open"), cancel(), help()}),
                                            }};

const ui::DialogTemplate kNewTypeDialog{
    "DLGNEWTYPE",
    "New File Type",
    {
        form({label("&Description:"), edit(kDescription, 32), label("&Template:"), edit(kTemplate, 32),
              label("&Extension:"), edit(kExtension, 6), label("&Filter:"), edit(kFilter, 32),
              label("&Initial Colors:"), drop_list(kTypes, 32)}),
        check(kColouring, "&Syntax Coloring"),
        buttons({ok("Create"), cancel(), help()}),
    }};

class NewTypeDialog : public WLModalDialog {
public:
    NewTypeDialog(WLWin& parent, FileTypeRegistry& registry)
        : WLModalDialog(kNewTypeDialog, &parent, kHelpNewType),
          registry_(registry),
          descriptions_(descriptions_of(registry.ListTypes())) {
        Bind({make_edit(kDescription, fields_.description, kMaxTypeText).Focus(),
              make_edit(kTemplate, fields_.format, kMaxTypeText),
              make_edit(kExtension, fields_.extension, kExtensionLength).Only(kExtensionCharacters),
              make_edit(kFilter, fields_.filter_name, kMaxTypeText).Only(kFilterCharacters),
              make_combo_box(kTypes, colour_source_).List(descriptions_),
              make_button(kColouring, fields_.colouring)});
    }

private:
    bool OnOk() override {
        if (fields_.extension.empty() || fields_.description.empty()) {
            ui::message_beep();
            FocusItem(fields_.description.empty() ? kDescription : kExtension);
            return false;
        }
        if (const std::string clash = registry_.FindClash(fields_); !clash.empty()) {
            show_message("New File Type", Icon::Stop, "%s", clash.c_str());
            return false;
        }
        if (colour_source_ != ui::kNoRow)
            fields_.colours = registry_.ListTypes()[colour_source_]->Settings().syntax.colours;
        registry_.CreateNewType(fields_);
        return true;
    }

    FileTypeRegistry& registry_;
    const StringArray descriptions_;
    NewFileType fields_;
    int colour_source_ = 0;
};

}  // namespace

StringArray descriptions_of(const std::vector<FileType*>& types) {
    StringArray descriptions;
    for (const FileType* type : types)
        descriptions.Add(type->Settings().description);
    return descriptions;
}

FileType* choose_file_type(WLWin& parent, const std::vector<FileType*>& types) {
    if (types.size() == 1) return types.front();
    const StringArray descriptions = descriptions_of(types);
    int row = 0;
    ListChoiceDialog dialog(kNewDocumentDialog, &parent, kHelpNewDocument,
                            {make_list_box(kTypes, row).List(descriptions)});
    return dialog.Run() && row != ui::kNoRow ? types[row] : nullptr;
}

void create_file_type(WLWin& parent, FileTypeRegistry& registry) {
    NewTypeDialog(parent, registry).Execute();
}

// Edit File Properties, and its DOS Command Setup. The types are edited in place: there is no Cancel.
#include <algorithm>

#include "windoc/types/dialogs/file_type_dialogs.h"
#include "winpp/base/message.h"
#include "winpp/base/text.h"
#include "winpp/ui/dialog.h"

namespace {

using namespace type_id;
using namespace ui::layout;

constexpr int kHelpProperties = 308;
constexpr int kHelpDosSetup = 330;

const ui::DialogTemplate kPropertiesDialog{
    "DLGFILETYPE",
    "Edit File Properties",
    {
        row({column({label("&Document Type"), list(kTypes, 30, 7),
                     form({label("New File &Template:"), edit(kTemplate, 18)})}),
             group("Options",
                   {check(kColouring, "&Syntax Coloring"), check(kKeywordMacros, "&Keyword macros"),
                    check(kExpandOnSpace, "Expand macro on &space"),
                    check(kSourceChecking, "&Source Checking"), check(kPreprocessing, "&Preprocessing"),
                    check(kFunctionSearch, "F&unction Search"), check(kEnableDos, "Enable DOS")}),
             button_column({button(kNewType, "&New..."), button(kFilters, "&Filters..."),
                            button(kCharacters, "&Characters..."), button(kColours, "&Colors..."),
                            button(kKeywords, "&Keywords..."), button(kDosSetup, "D&OS...")})}),
        label("F&ilename Filters"),
        list(kFilterSummary, 60, 4).Tabs({120}),
        buttons({ok("Close"), help()}),
    }};

const ui::DialogTemplate kDosSetupDialog{
    "DLGDOSSETUP",
    "DOS Command Setup",
    {
        form({label("&DOS Command:"), edit(kDosCommand, 44)}),
        row({radio_group(kProcessControl, "&Process control", {"&Wait for completion", "Run in &background"}),
             column({check(kMinimized, "Run &minimized"), check(kAskParameters, "&Prompt for parameters"),
                     check(kCollectOutput, "Collect output")})}),
        buttons({ok(), cancel(), help()}),
    }};

constexpr std::pair<int, uint32_t> kFlagBoxes[] = {
    {kKeywordMacros, file_type_flag::kKeywordMacros},   {kExpandOnSpace, file_type_flag::kExpandOnSpace},
    {kSourceChecking, file_type_flag::kSourceChecking}, {kPreprocessing, file_type_flag::kPreprocessing},
    {kFunctionSearch, file_type_flag::kFunctionSearch}, {kEnableDos, file_type_flag::kDosCommand},
};

// Ends with the id of the button whose dialog is to follow it, if there is one.
class PropertiesDialog : public WLModalDialog {
public:
    PropertiesDialog(WLWin& parent, std::vector<FileType*> types, FileType& shown)
        : WLModalDialog(kPropertiesDialog, &parent, kHelpProperties),
          types_(std::move(types)),
          shown_(&shown) {}

    FileType& Shown() const { return *shown_; }

    bool OnCommand(int id, int code) override {
        StoreType();
        switch (id) {
        case kTypes: code == ui::LBN_DBLCLK ? EditDescription() : SelectType(); break;
        case kEnableDos: EnableItem(kDosSetup, IsChecked(kEnableDos)); break;
        case kColouring: shown_->SetEnabled(IsChecked(kColouring)); break;
        case kNewType:
        case kFilters: End(id); break;
        case kCharacters: Edit(edit_characters); break;
        case kColours: Edit(edit_colours); break;
        case kKeywords: Edit(edit_keywords); break;
        case kDosSetup: Edit(edit_dos_command); break;
        default: return WLModalDialog::OnCommand(id, code);
        }
        return true;
    }

private:
    void OnReady() override {
        ui::edit_limit_text(Item(kTemplate), kMaxTypeText);
        ListTypes();
        ShowType();
        FocusItem(kTypes);
    }

    void ListTypes() {
        FillList(kTypes, descriptions_of(types_), std::ranges::find(types_, shown_) - types_.begin());
    }

    void SelectType() {
        if (SelectedRow(kTypes) != ui::kNoRow) shown_ = types_[SelectedRow(kTypes)];
        ShowType();
    }

    void ShowType() {
        const FileTypeSettings& settings = shown_->Settings();
        SetItemText(kTemplate, settings.format);
        SetChecked(kColouring, settings.syntax.enabled);
        for (const auto& [box, flag] : kFlagBoxes)
            SetChecked(box, settings.flags & flag);
        SetChecked(kEnableDos, settings.dos.enabled);
        EnableItem(kDosSetup, settings.dos.enabled);

        StringArray filters;
        for (const FilterGroup& group : parse_filter_text(settings.filter))
            filters.Add(group.name + "\t" + join_texts(group.masks, ";"));
        FillList(kFilterSummary, filters, ui::kNoRow);
    }

    void StoreType() {
        FileTypeSettings& settings = shown_->Settings();
        if (!ItemText(kTemplate).empty()) settings.format = ItemText(kTemplate);
        for (const auto& [box, flag] : kFlagBoxes)
            settings.flags = IsChecked(box) ? settings.flags | flag : settings.flags & ~flag;
        settings.dos.enabled = IsChecked(kEnableDos);
    }

    void Edit(bool (*dialog)(WLWin&, FileTypeSettings&)) {
        if (dialog(*this, shown_->Settings())) shown_->RefreshViews();
    }

    void EditDescription() {
        std::string description = shown_->Settings().description;
        if (!edit_filter_text(*this, description, "Edit Description")) return;
        const auto has_it = [&](const FileType* type) {
            return type != shown_ && equal_ignoring_case(type->Settings().description, description);
        };
        if (std::ranges::any_of(types_, has_it)) {
            show_message("Edit File Properties", Icon::Stop, "%s", description_in_use(description).c_str());
        } else {
            shown_->Settings().description = description;
            ListTypes();
        }
    }

    const std::vector<FileType*> types_;
    FileType* shown_;
};

}  // namespace

void edit_file_properties(WLWin& parent, FileTypeRegistry& registry, FileType* shown) {
    const std::vector<FileType*> types = registry.ListTypes();
    if (types.empty()) return create_file_type(parent, registry);

    PropertiesDialog dialog(parent, types, shown ? *shown : *types.front());
    dialog.Execute();
    if (dialog.Result() == kNewType) create_file_type(parent, registry);
    if (dialog.Result() == kFilters) {
        edit_filters(parent, dialog.Shown().Settings());
        registry.RegisterExtensions(dialog.Shown());
    }
    for (FileType* type : types)
        type->RefreshViews();
}

bool edit_dos_command(WLWin& parent, FileTypeSettings& settings) {
    enum Process { kWait, kBackground, kProcessChoices };
    DosCommandSettings& dos = settings.dos;
    int process = dos.background ? kBackground : kWait;
    WLModalDialog dialog(
        kDosSetupDialog, &parent, kHelpDosSetup,
        {make_edit(kDosCommand, dos.command, DosCommandSettings::kMaxCommand).Focus(),
         make_radio_group(kProcessControl, process, kProcessChoices), make_button(kMinimized, dos.minimize),
         make_button(kAskParameters, dos.ask_parameters), make_button(kCollectOutput, dos.get_log)});
    if (!dialog.Run()) return false;
    dos.background = process == kBackground;
    return true;
}

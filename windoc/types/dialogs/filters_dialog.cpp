// Edit File Filters, and the two small dialogs for a filter's name and an extension.
#include "windoc/types/dialogs/file_type_dialogs.h"
#include "winpp/ui/dialog.h"

namespace {

using namespace type_id;
using namespace ui::layout;

constexpr int kHelpFilters = 306;

const ui::DialogTemplate kFiltersDialog{
    "DLGFILEFILTERS",
    "Edit File Filters",
    {
        value(kDescription, 40),
        row({column({label("&Filters"), list(kFilterList, 30, 7),
                     buttons({button(kNewFilter, "&New"), button(kEditFilter, "&Edit"),
                              button(kDeleteFilter, "&Delete")})}),
             column({label("&Extensions"), list(kExtensionList, 12, 7),
                     buttons({button(kNewExtension, "&New"), button(kEditExtension, "&Edit"),
                              button(kDeleteExtension, "&Delete")})})}),
        buttons({ok("Close"), help()}),
    }};

const ui::DialogTemplate kFilterTextDialog{"DLGEDFILTER",
                                           "Edit Filter Text",
                                           {
                                               form({label("&Filter:"), edit(kFilterText, 36)}),
                                               buttons({ok(), cancel()}),
                                           }};

const ui::DialogTemplate kExtensionDialog{"DLGEDEXTENSION",
                                          "Edit Extension",
                                          {
                                              form({label("&Extension:"), edit(kExtensionText, 8)}),
                                              buttons({ok(), cancel()}),
                                          }};

class FilterTextDialog : public WLModalDialog {
public:
    FilterTextDialog(WLWin& parent, std::string& text, std::string_view caption)
        : WLModalDialog(kFilterTextDialog, &parent, kNoHelp,
                        {make_edit(kFilterText, text, kMaxTypeText).Only(kFilterCharacters)}),
          caption_(caption) {}

private:
    void OnInitDialog() override { SetText(caption_); }

    std::string_view caption_;
};

bool edit_mask(WLWin& parent, std::string& mask) {
    std::string extension = mask_extension(mask);
    WLModalDialog dialog(kExtensionDialog, &parent, WLDialog::kNoHelp,
                         {make_edit(kExtensionText, extension, kExtensionLength).Only(kExtensionCharacters)});
    if (!dialog.Run() || extension.empty()) return false;
    mask = extension_mask(extension);
    return true;
}

class FiltersDialog : public WLModalDialog {
public:
    FiltersDialog(WLWin& parent, std::string& description, std::vector<FilterGroup>& groups)
        : WLModalDialog(kFiltersDialog, &parent, kHelpFilters, {make_static(kDescription, description)}),
          groups_(groups) {}

    bool OnCommand(int id, int code) override {
        if (code == ui::LBN_DBLCLK) id = id == kFilterList ? kEditFilter : kEditExtension;
        switch (id) {
        case kFilterList: ShowExtensions(0); break;
        case kNewFilter: NewFilter(); break;
        case kEditFilter: EditFilter(); break;
        case kDeleteFilter: DeleteFilter(); break;
        case kNewExtension: NewExtension(); break;
        case kEditExtension: EditExtension(); break;
        case kDeleteExtension: DeleteExtension(); break;
        default: return WLModalDialog::OnCommand(id, code);
        }
        return true;
    }

private:
    void OnReady() override {
        ShowFilters(0);
        FocusItem(kFilterList);
    }

    int FilterRow() const { return SelectedRow(kFilterList); }
    int MaskRow() const { return SelectedRow(kExtensionList); }
    std::vector<std::string>& Masks() { return groups_[FilterRow()].masks; }

    void ShowFilters(int row) {
        StringArray names;
        for (const FilterGroup& group : groups_)
            names.Add(group.name);
        FillList(kFilterList, names, row);
        ShowExtensions(0);
    }

    void ShowExtensions(int row) {
        const bool has_filter = FilterRow() != ui::kNoRow;
        StringArray extensions;
        for (const std::string& mask : has_filter ? Masks() : std::vector<std::string>())
            extensions.Add(mask_extension(mask));
        FillList(kExtensionList, extensions, row);
        EnableItems({kEditFilter, kDeleteFilter, kNewExtension}, has_filter);
        EnableItems({kEditExtension, kDeleteExtension}, !extensions.empty());
    }

    void NewFilter() {
        FilterGroup group{.masks = {"*.*"}};
        if (!edit_filter_text(*this, group.name)) return;
        groups_.push_back(group);
        ShowFilters(groups_.size() - 1);
    }

    void EditFilter() {
        if (FilterRow() != ui::kNoRow && edit_filter_text(*this, groups_[FilterRow()].name))
            ShowFilters(FilterRow());
    }

    void DeleteFilter() {
        if (FilterRow() != ui::kNoRow) groups_.erase(groups_.begin() + FilterRow());
        ShowFilters(0);
    }

    void NewExtension() {
        std::string mask;
        if (FilterRow() == ui::kNoRow || !edit_mask(*this, mask)) return;
        Masks().push_back(mask);
        ShowExtensions(Masks().size() - 1);
    }

    void EditExtension() {
        if (MaskRow() != ui::kNoRow && edit_mask(*this, Masks()[MaskRow()])) ShowExtensions(MaskRow());
    }

    void DeleteExtension() {
        if (MaskRow() != ui::kNoRow) Masks().erase(Masks().begin() + MaskRow());
        ShowExtensions(0);
    }

    std::vector<FilterGroup>& groups_;
};

}  // namespace

void edit_filters(WLWin& parent, FileTypeSettings& settings) {
    std::vector<FilterGroup> groups = parse_filter_text(settings.filter);
    FiltersDialog(parent, settings.description, groups).Execute();
    settings.filter = make_filter_text(groups);
}

bool edit_filter_text(WLWin& parent, std::string& text, std::string_view caption) {
    std::string edited = text;
    if (!FilterTextDialog(parent, edited, caption).Run() || edited.empty()) return false;
    text = edited;
    return true;
}

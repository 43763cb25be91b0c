// Edit Display Colors, which shows each syntax element in the colours chosen for it so far.
#include <algorithm>

#include "windoc/types/dialogs/file_type_dialogs.h"
#include "winpp/base/text.h"
#include "winpp/ui/dialog.h"

namespace {

using namespace type_id;
using namespace ui::layout;

constexpr int kHelpColours = 305;
constexpr int kMarkerWidth = 20;

// Indexed by the same row number as the colour table, so the order of the names must match that of
// SyntaxElement.
constexpr const char* kElementNames[kSyntaxElementCount] = {
    "Plain Text",        "Marked Block",       "Error Lines",        "Single Comment",
    "Multiline Comment", "Keywords",           "Punctuation",        "Identifiers",
    "String Literals",   "Integer Constants",  "Floating Constants", "Octal Constants",
    "Hex Constants",     "Character Literals", "Preprocessor Lines", "Illegal Text",
};

struct NamedColour {
    const char* name;
    ui::Color value;
};

// The position here is also the row in both colour lists: row 7 is Gray in either. Choose reads
// the value back by that row, so the lists must be filled in this order.
constexpr NamedColour kColourChoices[] = {
    {"Black", ui::rgb(0, 0, 0)},           {"Dark Red", ui::rgb(128, 0, 0)},
    {"Dark Green", ui::rgb(0, 128, 0)},    {"Dark Yellow", ui::rgb(128, 128, 0)},
    {"Dark Blue", ui::rgb(0, 0, 128)},     {"Dark Magenta", ui::rgb(128, 0, 128)},
    {"Dark Cyan", ui::rgb(0, 128, 128)},   {"Gray", ui::rgb(192, 192, 192)},
    {"Dark Gray", ui::rgb(128, 128, 128)}, {"Red", ui::rgb(255, 0, 0)},
    {"Green", ui::rgb(0, 255, 0)},         {"Yellow", ui::rgb(255, 255, 0)},
    {"Blue", ui::rgb(0, 0, 255)},          {"Magenta", ui::rgb(255, 0, 255)},
    {"Cyan", ui::rgb(0, 255, 255)},        {"White", ui::rgb(255, 255, 255)},
};

const ui::DialogTemplate kColoursDialog{
    "DLGFILECOLORS",
    "Edit Display Colors",
    {
        value(kDescription, 40),
        row({column({label("&Syntax Element"), list(kElements, 28, 16).With(ui::LBS_OWNERDRAW)}),
             column({label("&Foreground"), list(kForeground, 16, 16)}),
             column({label("&Background"), list(kBackground, 16, 16)})}),
        buttons({ok(), cancel(), help()}),
    }};

// A colour that has no name shows as the first.
int row_of(ui::Color colour) {
    // The fallback affects only the row shown: a stored rgb(1, 2, 3) selects Black, but isn't
    // changed by the lookup.
    const NamedColour* found = std::ranges::find(kColourChoices, colour, &NamedColour::value);
    return found == std::end(kColourChoices) ? 0 : found - kColourChoices;
}

// Holds a reference to the table that the dialog edits, so a repaint is enough to show a new
// colour. The table must outlive the rows.
class ElementRows : public WLOwnerDraw {
public:
    ElementRows(WLWin& dialog, const ColourTable& colours)
        : WLOwnerDraw(dialog, kElements), colours_(colours) {}

    void DrawItem(WLDrawItemDC& dc, int64_t element) override {
        ui::Rect marker = dc.ItemRect();
        ui::Rect sample = dc.ItemRect();
        marker.right = sample.left = marker.left + kMarkerWidth;
        // The selected row is marked with a plus sign, which leaves its sample in the element's
        // own colours. The mark is drawn before those colours are set.
        if (dc.IsSelected()) dc.Canvas().DrawText(marker, "+", ui::Align::Center);
        dc.SetTextColor(colours_[element].foreground);
        dc.SetBkColor(colours_[element].background);
        // Padding the name to 40 characters carries the background colour beyond short names.
        dc.Canvas().DrawText(sample, format_text(" %-40s", kElementNames[element]));
    }

private:
    const ColourTable& colours_;
};

// A choice in either colour list goes into the caller's table at once, not on OK. Undoing it on
// cancel is thus left to the caller.
class ColoursDialog : public WLModalDialog {
public:
    ColoursDialog(WLWin& parent, std::string& description, ColourTable& colours)
        : WLModalDialog(kColoursDialog, &parent, kHelpColours), colours_(colours), rows_(*this, colours) {
        // The names have to be in the array before Bind hands it to the two colour lists.
        for (const NamedColour& colour : kColourChoices)
            colour_names_.Add(colour.name);
        Bind({make_static(kDescription, description),
              make_list_box(kElements, element_).List(kElementNames).Focus(),
              make_list_box(kForeground).List(colour_names_),
              make_list_box(kBackground).List(colour_names_)});
    }

    bool OnCommand(int id, int code) override {
        switch (id) {
        case kElements: ShowElement(); break;
        // Passes a reference into the table, so that Choose serves both lists. The entry is that
        // of element_, which ShowElement keeps up to date.
        case kForeground: Choose(id, colours_[element_].foreground); break;
        case kBackground: Choose(id, colours_[element_].background); break;
        default: return WLModalDialog::OnCommand(id, code);
        }
        return true;
    }

private:
    // Selects the colours of the first element shown, before the user has picked anything.
    void OnReady() override { ShowElement(); }

    void ShowElement() {
        // The lower limit of 0 keeps the table index valid if the list reports a negative row.
        element_ = std::max(SelectedRow(kElements), 0);
        SelectRow(kForeground, row_of(colours_[element_].foreground));
        SelectRow(kBackground, row_of(colours_[element_].background));
    }

    void Choose(int list, ui::Color& colour) {
        // Without a selected row, the element keeps its colour.
        if (SelectedRow(list) != ui::kNoRow) colour = kColourChoices[SelectedRow(list)].value;
        // Has the element list drawn again, since its sample still shows the colour from before.
        ui::invalidate(Item(kElements));
    }

    ColourTable& colours_;
    ElementRows rows_;
    StringArray colour_names_;
    int element_ = 0;
};

}  // namespace

bool edit_colours(WLWin& parent, FileTypeSettings& settings) {
    // The dialog gets a copy because it writes each choice immediately. Only a confirmed run
    // copies the table back, so a cancelled one leaves the settings untouched.
    ColourTable colours = settings.syntax.colours;
    if (!ColoursDialog(parent, settings.description, colours).Run()) return false;
    settings.syntax.colours = colours;
    return true;
}

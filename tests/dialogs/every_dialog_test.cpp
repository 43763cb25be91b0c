// What holds for every dialog of the workbench and of the setup program.
#include <gmock/gmock.h>

#include <algorithm>
#include <ostream>
#include <tuple>

#include "platform/ui/desktop.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/qt/caption_room.h"
#include "tests/support/ui/driver.h"

namespace {

using ui::DialogItem;
using ui::DialogTemplate;

// Two items of one dialog that share an Alt key. The smaller text is put first before clashes are
// compared, so a pair matches whichever item comes first in the dialog. The stream operator gives
// a failed match readable text.
struct Clash {
    std::string dialog;
    std::string first;
    std::string second;

    bool operator==(const Clash&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Clash& clash) {
        return out << clash.dialog << ": \"" << clash.first << "\" and \"" << clash.second << "\"";
    }
};

// Texts of items that the program's design gives one Alt key, in either order.
const Clash kDesignedClashes[] = {
    {"DLGMAILSEND", "&To:", "A&ttach..."},
    {"DLGPROJECTLIST", "&Edit...", "&Export..."},
    {"DLGSORT", "Sort &setup:", "&Sort Fields"},
    {"DLGQUERY", "&Query:", "Save &Query..."},
    {"DLGREPORTFORMAT", "&Title:", "Report &Type"},
    {"DLGEXPORT", "Field &setup:", "&Source Fields"},
    {"DLGEXPORT", "&Destination Fields", "Field &delimiter:"},
    {"DLGEXPORT", "&All Fields", "D&ate Format:"},
    {"DLGIMPORT", "Field &setup:", "&Source Fields"},
    {"DLGFINDFILES", "&Regular expression", "Di&rectories"},
    {"DLGREPLACE", "&Replace with", "&Regular expression"},
    {"DLGFILEFILTERS", "&New", "&New"},
    {"DLGFILEFILTERS", "&Edit", "&Edit"},
    {"DLGFILEFILTERS", "&Delete", "&Delete"},
    {"DLGFILEFILTERS", "&Extensions", "&Edit"},
    {"DLGFILETYPE", "&Syntax Coloring", "&Source Checking"},
    {"DLGFILETYPE", "&Syntax Coloring", "Expand macro on &space"},
    {"DLGFILETYPE", "&Source Checking", "Expand macro on &space"},
    {"DLGFILETYPE", "&Keyword macros", "&Keywords..."},
    {"DLGFILETYPE", "&Characters...", "&Colors..."},
    {"DLGDOSSETUP", "&Process control", "&Prompt for parameters"},
    {"DFLTDEFINE", "&New", "&New"},
    {"DFLTDEFINE", "&Edit", "&Edit"},
    {"DFLTDEFINE", "&Delete", "&Delete"},
    {"DFLTCHECKCONFIG", "&New", "&New"},
    {"DFLTCHECKCONFIG", "&New", "Support &Nested C comments"},
    {"DFLTCHECKCONFIG", "&Edit", "&Edit"},
    {"DFLTCHECKCONFIG", "&Edit", "Maximum &error count 0,10..255:"},
    {"DFLTCHECKCONFIG", "&Delete", "&Delete"},
    {"DFLTCHECKCONFIG", "&Delete", "&Defines..."},
    {"DFLTCHECKCONFIG", "Checking &Libraries:", "Character constant &length 1..4:"},
    {"DFLTCHECKCONFIG", "Allow &Sizeof or cast in #if/#elif", "&Style warnings..."},
    {"STYLEWARNINGS", "Empty body of &loop or condition", "&Legal empty body is {} not ;"},
    {"STYLEWARNINGS", "Use of '&register'", "Report &redefined library symbols"},
    {"TYPEWARNINGS", "P&rimitive type was typedefed", "&Report enumeration misuse"},
    {"TYPEWARNINGS", "'&struct' was typedefed in lowercase", "'&struct' typedefs should be uppercase"},
    {"PREFDIALOG", "&Autosave every", "&Action"},
    {"PREFDIALOG", "&Block", "&Backup files on save"},
    {"PREFDIALOG", "&Underline", "&Undo past earlier save"},
};

// Returns the lower-case character after the first single ampersand, or 0 if there is none. A
// doubled ampersand is a literal one and is stepped over as a pair: in "Save && E&xit" the search
// resumes after the second one and returns x. An ampersand at the very end also gives 0. The cast
// to unsigned char is needed because std::tolower is undefined for negative values other than EOF.
char mnemonic_of(std::string_view text) {
    for (std::size_t at = text.find('&'); at != text.npos && at + 1 < text.size();
         at = text.find('&', at + 2))
        if (text[at + 1] != '&')
            return static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1])));
    return 0;
}

// Nested items go into the same flat list as their parents, so a clash between an item inside a
// group and one outside it is found too.
void add_keys(const std::vector<DialogItem>& items, std::vector<std::pair<char, std::string>>& keys) {
    for (const DialogItem& item : items) {
        if (const char key = mnemonic_of(item.text)) keys.emplace_back(key, item.text);
        add_keys(item.items, keys);
    }
}

std::vector<Clash> clashes_in(const DialogTemplate& dialog) {
    std::vector<std::pair<char, std::string>> keys;
    add_keys(dialog.items, keys);
    std::vector<Clash> clashes;
    // Each item is compared with those after it, so three items on one key give three clashes, as
    // with "&Syntax Coloring", "&Source Checking" and "Expand macro on &space" in DLGFILETYPE.
    for (auto first = keys.begin(); first != keys.end(); ++first)
        for (auto second = std::next(first); second != keys.end(); ++second)
            if (first->first == second->first)
                clashes.push_back({dialog.name, std::min(first->second, second->second),
                                   std::max(first->second, second->second)});
    // std::unique drops only equal neighbours, hence the sort. Repeated texts make repeated pairs:
    // two "&New" buttons and "Support &Nested C comments" give three, of which two remain. The
    // dialog's name is the same throughout and needs no place in the sort key.
    std::ranges::sort(clashes, {}, [](const Clash& clash) { return std::tie(clash.first, clash.second); });
    clashes.erase(std::unique(clashes.begin(), clashes.end()), clashes.end());
    return clashes;
}

std::vector<std::string> names_of_templates() {
    std::vector<std::string> names;
    for (const DialogTemplate* dialog : ui::existing_dialog_templates())
        names.push_back(dialog->name);
    return names;
}

// The caption test below loops over whatever templates exist and would pass on an empty list.
// These names make sure that the dialogs are there to be tested.
TEST(EveryDialog, IsHereFromEachLibraryAndProgram) {
    EXPECT_THAT(names_of_templates(),
                testing::IsSupersetOf({"DLGABOUT", "DLGFIND", "DLGIMPORT", "DLGCMPMATCH", "DLGINSTALL"}));
}

TEST(EveryDialog, GivesEachAltKeyToOneItemUnlessItsDesignSaysOtherwise) {
    std::vector<Clash> found;
    for (const DialogTemplate* dialog : ui::existing_dialog_templates())
        std::ranges::copy(clashes_in(*dialog), std::back_inserter(found));
    std::vector<Clash> designed;
    // Brings the table's pairs into the order that clashes_in uses. "&Regular expression" goes
    // before "&Replace with", for example, because g sorts before p.
    for (const Clash& clash : kDesignedClashes)
        designed.push_back(
            {clash.dialog, std::min(clash.first, clash.second), std::max(clash.first, clash.second)});
    // This works both ways: a clash that the table lacks fails the test, and so does a table entry
    // that no dialog shows any longer.
    EXPECT_THAT(found, testing::UnorderedElementsAreArray(designed));
}

TEST(EveryDialog, IsWideEnoughForItsCaption) {
    const test::Driver user;
    for (const DialogTemplate* dialog : ui::existing_dialog_templates()) {
        const ui::Window window = ui::create_dialog(*dialog, {});
        ui::show_window(window, ui::SW_SHOW);
        // EXPECT_GE doesn't leave the test, so a narrow dialog is reported by name, its window is
        // still destroyed, and the loop goes on to the next.
        EXPECT_GE(ui::window_rect(window).Width(), ui::qt::room_for_caption(dialog->caption)) << dialog->name;
        ui::destroy_window(window);
    }
}

}  // namespace

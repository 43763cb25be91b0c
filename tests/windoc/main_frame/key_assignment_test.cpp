/*
 * Checks the names and codes of keys, then works the key assignment dialog and looks up the
 * results in the application's key table. Names are first turned into codes and back, since the
 * dialog's lists show names while the table is searched by code. The dialog's changes reach the
 * table at once, so it can be checked while the dialog is open.
 */
#include "windoc/commands/key_assignment.h"

#include "tests/windoc/main_frame/small_workbench.h"
#include "windoc/commands/command_table.h"

namespace {

using namespace key_dialog_id;
using Texts = std::vector<std::string>;
using KeyAssignment = SmallWorkbench;

TEST(KeyNames, EachHasACodeOfItsOwn) {
    // Two names with one code would both come back as the same name, and one of them would fail
    // here.
    for (const char* name : key_name_table())
        EXPECT_STREQ(key_name(named_key_code(name)), name);
    // The low byte is the Windows virtual key, 0x76 for F7. Above it, 0x200 is Shift, 0x400 Ctrl
    // and 0x800 Alt, each with 0x100 added.
    EXPECT_EQ(named_key_code("Alt-F7"), 0x976);
    EXPECT_EQ(named_key_code("Shift-Ctrl-Page Up"), 0x721);
    EXPECT_EQ(named_key_code("Ctrl-F"), 0x546);
    EXPECT_EQ(named_key_code("F11"), 0);
    for (const DefaultKeyBinding& binding : default_key_bindings())
        EXPECT_TRUE(named_key_code(binding.key) && command_name(binding.command)) << binding.key;
}

TEST_F(KeyAssignment, AKeyIsTakenFromAnotherCommandOnlyAfterAsking) {
    const int ctrl_s = named_key_code("Ctrl-S");
    Command(cmd::kKeyAssignments);
    user.Select(kFunctions, "File Save");
    EXPECT_TRUE(user.Rows(kCurrentKeys).empty());
    user.Select(kKeys, "Ctrl-S");
    EXPECT_EQ(user.Text(kMappedTo), "Search Find");
    user.Click(kAssign);
    EXPECT_EQ(user.Answer("No"), "Key Ctrl-S is already assigned to function 'Search Find'. Reassign?");
    EXPECT_EQ(app().Keys().Find(ctrl_s), cmd::kFind);
    user.Click(kAssign);
    user.Answer("Yes");
    // The key already belongs to this function, so there is no question and no second entry.
    user.Click(kAssign);
    user.DoubleClick(kKeys, 0);
    EXPECT_EQ(user.Rows(kCurrentKeys), (Texts{"Alt-A", "Ctrl-S"}));
    ExpectDialog("Keyboard Assignments", 311);

    user.Select(kCurrentKeys, 1);
    EXPECT_EQ(user.Text(kMappedTo), "File Save");
    user.Click(kUnassign);
    EXPECT_EQ(app().Keys().Find(ctrl_s), std::nullopt);
    EXPECT_EQ(user.Rows(kCurrentKeys), (Texts{"Alt-A"}));
    user.Select(kKeys, "Ctrl-S");
    EXPECT_EQ(user.Text(kMappedTo), "");
    user.Click(kDefault);
    EXPECT_EQ(app().Keys().Bindings().size(), 58u);
    EXPECT_EQ(app().Keys().Find(ctrl_s), cmd::kFind);
}

}  // namespace

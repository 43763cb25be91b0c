/*
 * Runs the field designer on a project held in memory, then opens the record database anew to see
 * which field definitions were saved. SetUp leaves the designer open, so a test starts inside it
 * and has to finish with Save or Cancel. Set takes one field's settings into the designer, and
 * Save is what writes them to the file.
 */
#include "dbase/team/field_designer.h"

#include "dbase/team/field_controls.h"
#include "tests/dbase/team/team_test.h"
#include "tests/support/sandbox.h"

namespace dbase {
namespace {

class FieldDesigner : public TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        FoundTeam();
        user_.Do([this] { configure_database(nullptr, project_, 0); });
    }

    std::unique_ptr<RecordDatabase> Open() const { return open_record_database(project_, 0, "Test"); }

    // Ticking an unused field opens its settings dialog. The box is cleared first so that this
    // also works for a field already in use, such as field 0.
    void Configure(int field, const char* type) {
        user_.Check(field_ids(field).InUse(), false);
        user_.Check(field_ids(field).InUse());
        user_.Select(kIdFieldType, type);
    }

    void NewChoice(const std::string& name) {
        user_.Click(kIdNewChoice);
        user_.Type(name);
        user_.KeepScreenshot("choice_name");
        user_.Click(kIdOk);
    }

    const ProjectRecord project_{.id = "APOLLO", .name = "Apollo", .sub_projects = {{"CORE", "Core"}}};
};

TEST_F(FieldDesigner, EditsAChoiceList) {
    Configure(0, "Choice list");
    EXPECT_EQ(user_.Rows(kIdChoices), (Rows{"Closed", "Open", "Deferred"}));
    user_.Select(kIdChoices, 2);
    // The first press deletes Deferred and leaves nothing selected, so the other four must do
    // nothing: Closed and Open are still there afterwards.
    for (const int button : {kIdDeleteChoice, kIdEditChoice, kIdDeleteChoice, kIdChoiceUp, kIdChoiceDown})
        user_.Click(button);
    NewChoice("New");
    NewChoice("");
    NewChoice("Fixed");
    EXPECT_EQ(user_.Rows(kIdChoices), (Rows{"New", "Fixed", "Closed", "Open"}));
    // Fixed, added last, is selected. Two presses take it to the end, the third has no effect, and
    // Up puts it back before Open: New, Closed, Fixed, Open.
    for (int i = 0; i < 3; ++i)
        user_.Click(kIdChoiceDown);
    user_.Click(kIdChoiceUp);
    user_.DoubleClick(kIdChoices, 0);
    user_.Type("Fresh\n");
    EXPECT_EQ(user_.Text(field_ids(0).Combo()), "Fresh");
    user_.KeepScreenshot("configure_choices");
    user_.Click("Set");
    user_.Click("Save");
    EXPECT_EQ(Open()->Fields()[0],
              (FieldDef{FieldType::ChoiceList, "&Disposition", 4, "Fresh;Closed;Fixed;Open"}));
}

TEST_F(FieldDesigner, SavesEachTypeAndKeepsRecordsSubmittedMeanwhile) {
    user_.Check(field_ids(3).InUse(), false);
    Configure(8, "String");
    user_.Fill(kIdFieldName, "&Module");
    user_.Fill(kIdEditLength, "200");
    // The sample in the settings dialog uses the ids of field 0 even though field 8 is being
    // configured.
    EXPECT_EQ(user_.Text(field_ids(0).Label()), "&Module");
    user_.KeepScreenshot("configure_string");
    user_.Click("Set");
    Configure(9, "Check box");
    user_.Fill(kIdFieldName, "Reproducible");
    user_.Click("Set");
    Configure(15, "Date-time");
    user_.Fill(kIdFieldName, "Seen at");
    user_.Click("Set");
    user_.KeepScreenshot("field_designer");

    // This record arrives while the designer is open, and Save must change the fields without
    // losing it.
    const auto colleague = Open();
    ASSERT_TRUE(colleague->Change([&] { return colleague->AddProblem({}).status(); }));
    user_.Click("Save");

    const auto database = Open();
    EXPECT_EQ(database->Count(), 1);
    EXPECT_EQ(database->Fields()[3].type, FieldType::Unassigned);
    // The length of 200 was cut to 63.
    EXPECT_EQ(database->Fields()[8], (FieldDef{FieldType::String, "&Module", 63}));
    EXPECT_EQ(database->Fields()[9], (FieldDef{FieldType::CheckBox, "Reproducible", 2}));
    EXPECT_EQ(database->Fields()[15].type, FieldType::DateTime);
}

TEST_F(FieldDesigner, CancelLeavesTheFileUntouched) {
    const std::string before = test::read_file(Open()->Path());
    Configure(1, "Date");
    user_.Click("Set");
    user_.Click(kIdCancel);
    EXPECT_EQ(test::read_file(Open()->Path()), before);
}

}  // namespace
}  // namespace dbase

// The file-type dialogs, followed through to the settings, the open windows and the next run.
#include "windoc/types/dialogs/file_type_dialogs.h"

#include "tests/windoc/main_frame/small_workbench.h"

namespace {

using namespace type_id;
using Texts = std::vector<std::string>;

class FileTypeDialogs : public SmallWorkbench {
protected:
    // The options dialog stays open under the one its button opens. After that one closes, a test
    // can click another button without giving the command again.
    void Enter(int button, const char* caption, int help_context) {
        Command(cmd::kFileTypeOptions);
        user.Click(button);
        ExpectDialog(caption, help_context);
    }
};

TEST_F(FileTypeDialogs, PropertiesReachOpenWindowsAndTheNextRun) {
    // The open document decides which type the options dialog starts with, here the one for "mak".
    OpenText("a.mak", "");
    Command(cmd::kFileTypeOptions);
    EXPECT_EQ(user.Text(kTemplate), "make%02d.mak");
    user.Check(kSourceChecking);
    user.Click(kDosSetup);
    ExpectDialog("DOS Command Setup", 330);
    user.Fill(kDosCommand, "make all");
    user.Click(kProcessControl + 2);
    user.Click(kIdOk);

    // Changing to another type in the list keeps what was entered for the first one; the last OK
    // stores both.
    user.Select(kTypes, "C/C++");
    ExpectDialog("Edit File Properties", 308);
    EXPECT_FALSE(user.IsEnabled(kDosSetup));
    user.Check(kKeywordMacros, false);
    user.Fill(kTemplate, "x%d.c");
    user.DoubleClick(kTypes, 0);
    ExpectDialog("Edit Description");
    user.Type("batch editor\n");
    // Descriptions are compared without regard to case: the type in use is called "Batch Editor".
    // The refused name is dropped, and the description has to be opened again.
    EXPECT_EQ(user.Answer("OK"), "The description 'batch editor' is already in use. Please choose another.");
    user.DoubleClick(kTypes, 0);
    user.Type("Plain C\n");
    user.Click(kIdOk);
    // The view was open before the box was checked, so the new flag has to reach it without
    // reopening.
    EXPECT_TRUE(View().Flags() & file_type_flag::kSourceChecking);

    // A second run reads the settings back from what the first one wrote, which shows that they
    // were stored and not just held in memory.
    Exit();
    Start();
    EXPECT_EQ(SettingsOf("a.c").flags, 261631u - 0x100);
    EXPECT_EQ(SettingsOf("a.c").format, "x%d.c");
    EXPECT_EQ(SettingsOf("a.c").description, "Plain C");
    EXPECT_EQ(SettingsOf("a.mak").dos.command, "make all");
    EXPECT_TRUE(SettingsOf("a.mak").dos.background);
}

TEST_F(FileTypeDialogs, ANewTypeMustDifferFromTheOthers) {
    Enter(kNewType, "New File Type", 314);
    // A refused OK leaves the dialog open with its entries. Each try reports one clash, in the
    // order extension, format, description, so each fix brings up the next message.
    const auto refusal = [&] {
        user.Click(kIdOk);
        return user.Answer("OK");
    };
    EXPECT_EQ(refusal(),
              "The extension 'TXT' is already in use by 'Default Editor '. Please choose another.");
    // The dot is dropped, the rest is cut to three characters and put in capitals: "p.ascal"
    // becomes "PAS".
    user.Fill(kExtension, "p.ascal");
    EXPECT_EQ(refusal(),
              "The format 'Untitled-%d' is already in use by 'Default Editor '. Please choose another.");
    user.Fill(kTemplate, "unit%d.pas");
    user.Fill(kDescription, "Batch Editor");
    EXPECT_EQ(refusal(), "The description 'Batch Editor' is already in use. Please choose another.");
    user.Fill(kDescription, "Pascal Editor");
    user.Fill(kFilter, "Pascal Files");
    // The type selected here is the pattern for the new one, which takes over its syntax colours.
    user.Select(kTypes, "Batch");
    user.Click(kIdOk);

    EXPECT_EQ(frame->Filter().front().name, "Pascal Files");
    const std::string doc_list = frame->FileTypes().DocList();
    EXPECT_EQ(doc_list, "txt;bat;mak;cpp;PAS");
    Exit();
    // The next run gets the list of types from the last one, new type included.
    Start(doc_list);
    EXPECT_EQ(SettingsOf("a.pas").filter, "Pascal Files,*.PAS");
    EXPECT_EQ(SettingsOf("a.pas").extensions, "PAS");
    EXPECT_TRUE(test::exists("C:\\DOVIK\\syntxPAS.syn"));
    EXPECT_EQ(SettingsOf("a.pas").syntax.colours, SettingsOf("a.bat").syntax.colours);
}

TEST_F(FileTypeDialogs, FiltersDecideTheExtensions) {
    Enter(kFilters, "Edit File Filters", 306);
    EXPECT_EQ(user.Rows(kExtensionList), (Texts{"CPP", "C", "~PP"}));
    // Deletes the first row, "CPP". The filter's name, "Program Files (*.C*)", stays as it was,
    // since only the patterns follow the extension list.
    user.Click(kDeleteExtension);
    user.Select(kFilterList, 1);
    user.Click(kDeleteFilter);
    user.Click(kNewFilter);
    ExpectDialog("Edit Filter Text");
    // In the stored filter "," parts a name from its patterns and "@" parts one filter from the
    // next. Both are dropped from the typed name, or the text couldn't be split again.
    user.Type("Gram,m@ars\n");
    user.DoubleClick(kExtensionList, 0);
    ExpectDialog("Edit Extension");
    user.Type("y\n");
    user.Click(kNewExtension);
    user.Type("l\n");
    user.Click(kIdOk);

    const std::string filter = "Program Files (*.C*),*.C;*.~PP@Grammars,*.y;*.l";
    EXPECT_EQ(SettingsOf("a.y").filter, filter);
    const std::string doc_list = frame->FileTypes().DocList();
    Exit();
    Start(doc_list);
    EXPECT_EQ(SettingsOf("a.y").filter, filter);
}

TEST_F(FileTypeDialogs, KeywordsChangeOnlyWithOk) {
    // A reference to the settings themselves, so the checks below see what each OK or Cancel has
    // done to them.
    const SyntaxSettings& syntax = SettingsOf("a.c").syntax;
    Enter(kKeywords, "Edit Syntax Keywords", 307);
    user.Click(kDeleteKeyword);
    user.Click(kIdCancel);
    EXPECT_TRUE(syntax.FindKeyword("__asm"));

    user.Click(kKeywords);
    user.Click(kDeleteKeyword);
    user.Click(kNewKeyword);
    // Characters that can't be in a keyword are dropped, which leaves "note".
    user.Fill(kKeyword, "no te!");
    user.Select(kKeywordType, "Comment");
    EXPECT_FALSE(user.IsEnabled(kDefinition));
    user.Click(kIdOk);
    user.Select(kKeywordList, "else");
    user.Click(kEditKeyword);
    ExpectDialog("Edit Keyword", 329);
    user.Fill(kDefinition, " {}");
    user.Click(kIdOk);
    // Ignoring case also applies to the keywords already in the list: "else" and "note" are found
    // as "ELSE" and "NOTE" afterwards.
    user.Check(kIgnoreCase);
    user.Click(kIdOk);

    EXPECT_FALSE(syntax.FindKeyword("__ASM"));
    EXPECT_EQ(syntax.keywords->at("NOTE"), (Keyword{SyntaxElement::SingleComment}));
    EXPECT_EQ(syntax.keywords->at("ELSE"), (Keyword{.macro = kMacroKeyword, .definition = " {}"}));
}

TEST_F(FileTypeDialogs, ColoursChangeOnlyWithOk) {
    ColourTable expected = default_colour_table();
    Enter(kColours, "Edit Display Colors", 305);
    // This choice is cancelled, so the expected table differs from the default in the foreground
    // of element 5 alone.
    user.Select(kBackground, "White");
    user.Click(kIdCancel);
    user.Click(kColours);
    user.Select(kElements, 5);
    user.Select(kForeground, "Dark Red");
    user.Click(kIdOk);
    expected[5].foreground = 128;
    EXPECT_EQ(SettingsOf("a.c").syntax.colours, expected);
}

TEST_F(FileTypeDialogs, ACommentStyleBringsItsUsualCharacters) {
    OpenText("a.c", "/*\nx");
    Enter(kCharacters, "Edit Syntax Characters", 332);
    user.Click("Assembler");
    EXPECT_FALSE(user.IsEnabled(kPreprocessor));
    EXPECT_EQ(user.Text(kIdentifierCharacters), "$@");
    // The second style replaces the characters the first one brought: "$" belonged to identifiers
    // under Assembler and is punctuation under Make.
    user.Click("Make");
    user.Click(kIdOk);
    const CharClassTable& classes = SettingsOf("a.c").syntax.Classes();
    EXPECT_EQ(classes['!'], CharClass::Preprocessor);
    EXPECT_EQ(classes['#'], CharClass::LineComment);
    EXPECT_EQ(classes['$'], CharClass::Punctuation);
    EXPECT_EQ(View().TextDocument().LineValue(1), static_cast<int>(LineState::Normal));
}

}  // namespace

// Dialogs, their items, the common dialogs and the help viewer.
#include "platform/ui/dialog.h"

#include <QAbstractItemView>

#include "platform/ui/canvas.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/desktop.h"
#include "platform/ui/help.h"
#include "platform/ui/qt/caption_room.h"
#include "platform/ui/qt/help_topics.h"
#include "platform/ui/qt/peer.h"
#include "tests/platform/ui/sample_test.h"
#include "tests/support/sandbox.h"
#include "tests/support/ui/widgets.h"

using namespace sample;
using namespace ui;
using testing::ElementsAre;
using testing::Pair;
using testing::StrCaseEq;

namespace {

class Dialogs : public SampleTest {
protected:
    Dialogs() { user.Choose("File|Options..."); }

    int Focused() { return window_id(get_focus()); }

    std::vector<std::pair<int, int>> Notifications() {
        std::vector<std::pair<int, int>> all;
        for (const Message& message : std::exchange(heard, {}))
            all.emplace_back(message.command, message.code);
        return all;
    }
};

TEST_F(Dialogs, TabFollowsTheTemplateAndSkipsWhatCantBeUsed) {
    show_window(user.Item(kAge), SW_HIDE);
    enable_window(user.Item(kKind), false);
    set_checked(user.Item(kBlock), true);
    std::vector<int> order;
    for (int i = 0; i < 10; ++i, user.Press("Tab"))
        order.push_back(Focused());
    EXPECT_THAT(order,
                ElementsAre(kName, kHistory, kBackup, kBlock, IDOK, IDCANCEL, IDHELP, kUsers, kNotes, kName));
}

TEST_F(Dialogs, TheWindowsBeneathIgnoreTheMouse) {
    user.ClickAt(program->tool_bar, {16, 16});
    EXPECT_EQ(child_windows(program->client).size(), 1u);
    user.Close(program->frame);
    EXPECT_EQ(user.Caption(), "Options");
}

TEST_F(Dialogs, MnemonicsFocusAndPress) {
    user.Press("Alt+A 4 2 Alt+B d Alt+U");
    EXPECT_EQ(user.Text(kAge), "42");
    EXPECT_TRUE(user.IsChecked(kBackup) && user.IsChecked(kUnderline));
    EXPECT_EQ(Focused(), kUsers);
}

TEST_F(Dialogs, AnAltKeyThatIsNoMnemonicTypesNothing) {
    user.Press("Alt+N a b Alt+Q Alt+Z Shift+Alt+J Alt+S c Alt+Q");
    EXPECT_EQ(user.Text(kName), "ab");
    EXPECT_EQ(user.Text(kHistory), "c");
    EXPECT_EQ(user.Caption(), "Options");
}

TEST_F(Dialogs, EnterEscapeAndTheCloseBoxGiveCommands) {
    program->spy = [this](const Message& message) {
        if (message.id == WM_COMMAND && message.code == BN_CLICKED) heard.push_back(message);
        return message.id == WM_COMMAND;
    };
    user.Press("Return Alt+S Return Alt+U Return Alt+T Return Esc");
    user.Close(user.Front());
    set_focus(user.Item(IDCANCEL));
    user.Press("Return");
    EXPECT_THAT(Notifications(), ElementsAre(Pair(IDOK, 0), Pair(IDOK, 0), Pair(IDOK, 0), Pair(IDCANCEL, 0),
                                             Pair(IDCANCEL, 0), Pair(IDCANCEL, 0)));
    EXPECT_EQ(user.Text(kNotes), "\r\n");
}

TEST_F(Dialogs, ItemsReportOnlyWhatTheUserDoes) {
    Listen({WM_COMMAND});
    set_window_text(user.Item(kName), "set");
    set_window_text(user.Item(kNotes), "set");
    list_select(user.Item(kUsers), 0);
    list_select(user.Item(kKind), 1);
    set_checked(user.Item(kBar), true);
    user.Settle();
    EXPECT_TRUE(heard.empty());

    user.Fill(kName, "x");
    user.DoubleClick(kUsers, 2);
    EXPECT_THAT(Notifications(),
                ElementsAre(Pair(kName, EN_CHANGE), Pair(kUsers, LBN_SELCHANGE), Pair(kUsers, LBN_DBLCLK)));
    user.Press("Alt+K Space Down Return");
    EXPECT_EQ(user.Text(kKind), "cy");
    EXPECT_THAT(Notifications(), ElementsAre(Pair(kKind, CBN_SETFOCUS), Pair(kKind, CBN_DROPDOWN),
                                             Pair(kKind, CBN_SELCHANGE), Pair(kKind, CBN_SELENDOK)));
}

TEST_F(Dialogs, AnItemsProcedureCanHoldBackACharacter) {
    set_window_proc(user.Item(kAge), [](const Message& message) {
        return message.id == WM_CHAR && message.key == 'x' ? 0 : def_window_proc(message);
    });
    user.Fill(kAge, "1x2");
    user.Press("Left Backspace");
    EXPECT_EQ(user.Text(kAge), "2");
}

TEST_F(Dialogs, LimitsStopTypingButKeepALongerText) {
    for (const int id : {kName, kHistory, kNotes}) {
        edit_limit_text(user.Item(id), 4);
        user.Fill(id, "abcdef");
        EXPECT_EQ(user.Text(id), "abcd") << id;
        set_window_text(user.Item(id), "stored \xC3\xA0");
        EXPECT_EQ(user.Text(id), "stored \xC3\xA0") << id;
    }
}

TEST_F(Dialogs, OffsetsInAMultiLineEditCountBothBytesOfALineEnd) {
    const Window notes = user.Item(kNotes);
    set_window_text(notes, "ab\r\ncd\r\nef");
    edit_select(notes, {5, 9});
    EXPECT_EQ(edit_selection(notes), (TextRange{5, 9}));
    edit_clear(notes);
    EXPECT_EQ(window_text(notes), "ab\r\ncf");
}

TEST_F(Dialogs, FillingAListSelectsNothingByItself) {
    for (const int id : {kUsers, kKind, kHistory}) {
        EXPECT_EQ(list_selection(user.Item(id)), kNoRow) << id;
    }
    set_checked(user.Item(kBar), true);
    set_checked(user.Item(kBar), false);
    EXPECT_FALSE(user.IsChecked(kBar));
}

TEST_F(Dialogs, DriveAndDirectoryLists) {
    test::write_file("sub\\a.c", "");
    test::write_file("file.c", "");
    list_drives(user.Item(kKind));
    list_directories(user.Item(kUsers));
    EXPECT_THAT(user.Rows(kKind), ElementsAre("[-c-]", "[-z-]"));
    EXPECT_THAT(user.Rows(kUsers), ElementsAre("[..]", "[sub]"));
}

TEST_F(Dialogs, ALongerLabelWidensTheDialog) {
    const int before = window_rect(user.Front()).Width();
    set_window_text(user.Item(kBackup), std::string(70, 'W'));
    user.Settle();
    EXPECT_GT(window_rect(user.Front()).Width(), before);
    EXPECT_GE(window_rect(user.Item(kBackup)).Width(), preferred_size(user.Item(kBackup)).width);
}

TEST_F(Dialogs, EachBoxIsWideEnoughForItsCaption) {
    for (const std::string caption : {"Compare", "Can't create user database in a long directory name"}) {
        user.Do(
            [&] { os::present({.caption = caption, .text = "End of file", .icon = os::Icon::Information}); });
        ASSERT_TRUE(user.InBox());
        EXPECT_GE(test::front_widget()->width(), qt::room_for_caption(caption)) << caption;
        user.Answer("OK");
    }
    const std::string caption(20, 'W');
    set_window_text(user.Front(), caption);
    user.Settle();
    EXPECT_GE(window_rect(user.Front()).Width(), qt::room_for_caption(caption));
    // Such as a project's path: the box grows as wide as the screen, and no wider.
    set_window_text(user.Front(), std::string(200, 'W'));
    user.Settle();
    const Rect place = window_rect(user.Front());
    const Rect screen = screen_rect();
    EXPECT_TRUE(place.left >= screen.left && place.right <= screen.right) << place.left << "-" << place.right;
    EXPECT_GT(place.Width(), screen.Width() * 9 / 10);
}

TEST_F(Dialogs, HelpOpensTheTopicOfItsContext) {
    test::write_file("C:\\DOVIK\\help\\a.md",
                     "# Start {#contents}\n\n# Options {#514}\nSee [more](#9).\n```\n# not {#1}\n```\n");
    user.Press("F1");
    EXPECT_EQ(user.HelpTitle(), "Options");
    EXPECT_THAT(user.HelpText(),
                testing::AllOf(testing::HasSubstr("See more."), testing::HasSubstr("# not {#1}")));
    show_help(1);
    EXPECT_EQ(user.HelpTitle(), "Start");
    close_help();
    EXPECT_FALSE(is_help_open());
}

constexpr char kSearchedTopics[] = R"(# Start {#contents}
See [warning 182](#182) and [Find](#309).

# Warning 182: code has no effect {#182}
The statement works out a value and throws it away.

# Find {#309} {#310}
Finds a text. For functions, see [Find Function](#335); or [this](#182182).

# Find Function {#335}
Lists the functions of the file.
)";

TEST(HelpSearch, FindsTitlesFirstThenWordsThenTheirBeginnings) {
    HelpTopics topics;
    add_help_topics(kSearchedTopics, topics);
    const std::pair<const char*, std::vector<std::string>> kCases[] = {
        {"182", {"182", "contents"}}, {"FUNCTION find", {"335", "309"}},
        {"func", {"335", "309"}},     {"value away", {"182"}},
        {"find nothing", {}},         {" ", {}},
    };
    for (const auto& [query, names] : kCases)
        EXPECT_THAT(find_help_topics(topics, query), testing::ElementsAreArray(names)) << query;
}

TEST_F(Dialogs, HelpSearchOpensTheTopicChosenAndKeepsBack) {
    test::write_file("C:\\DOVIK\\help\\a.md", kSearchedTopics);
    show_help_contents();
    user.PressInHelp("Alt+S");
    user.TypeInHelp("182\n");
    EXPECT_EQ(user.HelpTitle(), "Warning 182: code has no effect");
    user.PressInHelp("Alt+S");
    user.TypeInHelp("find");
    user.PressInHelp("Down Enter");
    EXPECT_EQ(user.HelpTitle(), "Find Function");
    user.PressInHelp("Alt+B");
    EXPECT_EQ(user.HelpTitle(), "Warning 182: code has no effect");
    user.PressInHelp("Alt+S Esc");
    EXPECT_TRUE(is_help_open());
    user.PressInHelp("Esc");
    EXPECT_FALSE(is_help_open());
}

using OwnerDraw = SampleTest;

TEST_F(OwnerDraw, TheParentOrdersAndDrawsTheRows) {
    const Window list = create_window({.kind = WindowKind::ListBox,
                                       .parent = program->frame,
                                       .id = 9,
                                       .style = WS_VISIBLE | LBS_OWNERDRAW | LBS_SORT,
                                       .rect = Rect{0, 0, 99, 99}});
    set_window_proc(program->frame, [](const Message& message) -> long {
        if (message.id == WM_COMPAREITEM) return message.other_data - message.data;
        if (message.id == WM_DRAWITEM) message.canvas->DrawText(message.rect, std::to_string(message.data));
        return 0;
    });
    for (const int data : {2, 7, 5})
        list_add(list, "", data);
    EXPECT_THAT(user.PaintedText(list), ElementsAre("7", "5", "2"));
}

using CommonDialogs = SampleTest;

TEST_F(CommonDialogs, ABoxIsAnsweredFromTheKeyboard) {
    const std::pair<const char*, os::Answer> kCases[] = {{"Return", os::Answer::Yes},
                                                         {"n", os::Answer::No},
                                                         {"Tab Space", os::Answer::No},
                                                         {"Esc", os::Answer::Cancel}};
    for (const auto& [keys, expected] : kCases) {
        os::Answer answer{};
        user.Do(
            [&] { answer = os::present({.text = "Save <b>changes?", .buttons = os::Buttons::YesNoCancel}); });
        user.Press(keys + std::string(" x"));
        EXPECT_EQ(answer, expected) << keys;
    }
    EXPECT_EQ(Text(), "xxxx");
}

// A question whose Yes would discard work doesn't take it from a hasty Enter.
TEST_F(CommonDialogs, AQuestionThatDiscardsWorkIsNoByDefault) {
    for (const os::Buttons buttons : {os::Buttons::YesNo, os::Buttons::OkCancel}) {
        os::Answer answer{};
        user.Do(
            [&] { answer = os::present({.text = "Lose it?", .buttons = buttons, .safe_default = true}); });
        user.Press("Return");
        EXPECT_EQ(answer, os::safe_answer(buttons));
    }
}

TEST_F(CommonDialogs, OpeningTakesTypedDosPathsAndSeveralFiles) {
    test::write_file("a.c", "");
    test::write_file("b c.c", "");
    std::vector<std::string> paths;
    FileRequest request{.multiple = true};
    user.Do([&] { paths = get_open_file_names(request); });
    user.Type("C:\\WORK\\A.C\n");
    EXPECT_THAT(paths, ElementsAre(StrCaseEq("C:\\WORK\\A.C")));
    user.Do([&] { paths = get_open_file_names(request); });
    user.ChooseFiles({"a.c", "b c.c"});
    EXPECT_THAT(paths, ElementsAre(StrCaseEq("C:\\WORK\\A.C"), StrCaseEq("C:\\WORK\\B C.C")));
}

TEST_F(CommonDialogs, SavingAsksBeforeReplacingAndRefusesAnOverlongPath) {
    test::write_file("old.c", "");
    std::optional<std::string> path;
    FileRequest request{.name = "new.c"};
    user.Do([&] { path = get_save_file_name(request); });
    EXPECT_THAT(user.SuggestedFile(), StrCaseEq("C:\\WORK\\NEW.C"));
    user.Type(std::string(130, 'x') + "\n");
    EXPECT_THAT(user.Answer("OK"), testing::StartsWith("Can't use"));
    user.ChooseFile("old.c");
    EXPECT_THAT(user.Answer("No"), testing::HasSubstr("already exists"));
    user.ChooseFile("old.c");
    user.Answer("Yes");
    EXPECT_THAT(path.value_or(""), StrCaseEq("C:\\WORK\\OLD.C"));
}

TEST_F(CommonDialogs, TheFontDialogGivesADescription) {
    std::optional<LogFont> font;
    user.Do([&] { font = choose_font({.face = "Terminal", .height = -12}, true); });
    user.Press("Return");
    EXPECT_EQ(font, (LogFont{.face = "Liberation Mono", .height = -12}));
    user.Do([&] { font = choose_font(*font, false); });
    user.ChooseFont("Liberation Sans", 18);
    EXPECT_EQ(font, (LogFont{.face = "Liberation Sans", .height = -24}));
}

}  // namespace

// A row shows UTF-8 as the characters it writes and any other text as Latin-1, and gives back its bytes.
TEST_F(Dialogs, AListShowsItsRowsAsTheHostWritesThemAndKeepsTheirBytes) {
    const Window list = user.Item(kUsers);
    const std::pair<const char*, const char*> cases[] = {
        {"caf\xC3\xA9 \xE2\x80\x98y\xE2\x80\x99", "caf\xC3\xA9 \xE2\x80\x98y\xE2\x80\x99"},
        {"caf\xE9", "caf\xC3\xA9"},
    };
    for (const auto& [row_bytes, shown] : cases) {
        user.Do([&] { list_reset(list); });
        list_add(list, row_bytes, 0);
        const auto* view = qt::widget_as<QAbstractItemView>(list);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->model()->index(0, 0).data().toString(), QString::fromUtf8(shown)) << row_bytes;
        EXPECT_EQ(list_text(list, 0), row_bytes);
    }
}

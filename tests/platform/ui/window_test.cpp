// Documents, menus, the mouse and the clipboard.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QToolBar>

#include "platform/ui/clipboard.h"
#include "platform/ui/controls.h"
#include "platform/ui/mdi.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/pane.h"
#include "platform/ui/qt/peer.h"
#include "tests/platform/ui/sample_test.h"
#include "tests/support/sandbox.h"

using namespace ui;
using testing::ElementsAre;

namespace {

class Windows : public SampleTest {
protected:
    // The document window, which is the parent of the view that program->ActiveView() returns.
    Window Active() { return mdi_active(program->client); }

    template <class Field>
    std::vector<Field> Heard(Field Message::*field) {
        std::vector<Field> values;
        for (const Message& message : std::exchange(heard, {}))
            values.push_back(message.*field);
        return values;
    }
};

TEST_F(Windows, TheMaximizedStatePassesFromDocumentToDocument) {
    const Window first = Active();
    const Rect place = window_rect(first);
    Listen({WM_SYSCOMMAND});
    user.Do([&] { show_window(first, SW_MAXIMIZE); });
    EXPECT_THAT(Heard(&Message::command), ElementsAre(SC_MAXIMIZE));
    // The place from before is remembered while the window is maximized.
    EXPECT_EQ(normal_rect(first), place);
    // Only the sizes can be compared, since the two rectangles need not share an origin.
    EXPECT_EQ(window_rect(program->ActiveView()).Extent(), client_rect(program->client).Extent());

    user.Press("Ctrl+N");
    const Window second = Active();
    EXPECT_TRUE(second != first && is_zoomed(second));
    user.Press("Ctrl+F6");
    EXPECT_TRUE(Active() == first && is_zoomed(first));
    user.Press("Ctrl+F4");
    EXPECT_TRUE(!is_window(first) && Active() == second && is_zoomed(second));
    // Covers everything since the check for SC_MAXIMIZE: the state must pass on without a document
    // being restored in between.
    EXPECT_THAT(Heard(&Message::command), testing::Not(testing::Contains(SC_RESTORE)));
    // The document's name joins the frame's caption because the document is maximized.
    EXPECT_EQ(user.Caption(), "Sample - [Document 2]");
    user.Close(second);
    EXPECT_FALSE(Active());
    EXPECT_EQ(user.Caption(), "Sample");
}

TEST_F(Windows, TilingFillsTheClientAndAClickActivates) {
    const Window first = Active();
    const Window view = program->ActiveView();
    user.Choose("File|New");
    user.Choose("Window|Tile");
    const Rect room = client_rect(program->client);
    // The active document gets the left half. With an odd width of 801 the halves meet at 400 and
    // the right one takes the spare pixel.
    EXPECT_EQ(window_rect(Active()), (Rect{0, 0, room.right / 2, room.bottom}));
    EXPECT_EQ(window_rect(first), (Rect{room.right / 2, 0, room.right, room.bottom}));

    // The click lands in the view, not on the title bar, and must both activate the document and
    // give the view its caret.
    user.ClickAt(view, {20, 20});
    EXPECT_EQ(Active(), first);
    EXPECT_TRUE(caret_rect(view));
}

TEST_F(Windows, TheTitleBarActivatesMovesAndMaximizesAndTheViewKeepsTheKeys) {
    // Positions count from the window's client area, so a negative y lies on the title bar above
    // it.
    constexpr Point kTitle{120, -10};
    const Window first = Active();
    user.Choose("File|New");
    user.ClickAt(first, kTitle);
    // A letter is typed after each action on the title bar; "abc" at the end proves that the view
    // had the focus each time.
    user.Type("a");
    EXPECT_EQ(Active(), first);
    user.MouseDown(first, kTitle);
    user.MouseMove(first, {kTitle.x + 30, kTitle.y + 20});
    // The window has followed the mouse by now, so the spot under the pointer is kTitle again.
    // Adding the 30 and 20 here would drag it further.
    user.MouseUp(first, kTitle);
    user.Type("b");
    EXPECT_EQ(window_rect(first).left, 30);
    user.DoubleClickAt(first, kTitle);
    user.Type("c");
    EXPECT_TRUE(is_zoomed(first));
    EXPECT_EQ(Text(), "abc");
}

TEST_F(Windows, TheWindowMenuListsTheDocumentsAndRestoresOne) {
    const Window first = Active();
    user.Choose("File|New");
    // Minimized directly, so that the menu has to restore the window as well as activate it.
    user.Do([&] { show_window(first, SW_MINIMIZE); });
    EXPECT_THAT(user.MenuItems("Window"),
                ElementsAre("Tile", "Cascade", "-", "1 Document 1", "2 Document 2"));
    user.Choose("Window|1 Document 1");
    EXPECT_TRUE(Active() == first && !is_iconic(first));
    EXPECT_EQ(get_focus(), program->ActiveView());
}

// The host writes names in UTF-8; a text that can't be UTF-8 is Latin-1.
TEST_F(Windows, CaptionsAndTheWindowMenuShowNamesAsTheHostWritesThem) {
    const Window document = Active();
    const std::pair<const char*, const char*> cases[] = {
        {"f\xC3\xAFle \xE2\x82\xAC.c", "f\xC3\xAFle \xE2\x82\xAC.c"},
        {"caf\xE9.c", "caf\xC3\xA9.c"},
        {"plain.c", "plain.c"},
    };
    for (const auto& [name, shown] : cases) {
        user.Do([&] { set_window_text(document, name); });
        EXPECT_EQ(qt::find_peer(document)->widget->windowTitle(), QString::fromUtf8(shown)) << name;
        // The program gets back the bytes it set, even where the title shows them converted.
        EXPECT_EQ(window_text(document), name);
        EXPECT_EQ(user.MenuItems("Window").back(), std::string("1 ") + qt::from_qt(QString::fromUtf8(shown)));
    }
}

// A window placed beyond the client's edges is still within reach of its scroll bars.
TEST_F(Windows, TheClientScrollsToAWindowBeyondItsEdges) {
    auto* area = qt::widget_as<QMdiArea>(program->client);
    ASSERT_TRUE(area);
    user.Settle();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());

    const Rect room = client_rect(program->client);
    user.Do([&] {
        // The window lies wholly outside: in a client of 600 by 400 it would go from 650,450 to
        // 850,600.
        move_window(Active(), {room.right + 50, room.bottom + 50, room.right + 250, room.bottom + 200});
    });
    // The scroll bars are looked at only once the pending layout is done.
    user.Settle();
    ASSERT_TRUE(area->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(area->verticalScrollBar()->isVisible());
    user.Do([&] {
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    });
    user.Settle();
    const QRect shown = area->activeSubWindow()->geometry();
    // With both bars at their ends the whole window must be in view, not just a corner of it.
    EXPECT_TRUE(area->viewport()->rect().contains(shown)) << shown.x() << "," << shown.y();
}

TEST_F(Windows, MenusAreBroughtUpToDateAsTheyOpen) {
    // The same item is asked for with a document and without one, so a state worked out once at
    // the start would fail the second check.
    EXPECT_TRUE(user.IsEnabled("Edit|Copy"));
    user.Close(Active());
    EXPECT_FALSE(user.IsEnabled("Edit|Copy"));
}

TEST_F(Windows, APopupMenuReportsToItsOwner) {
    const Window view = program->ActiveView();
    Listen({WM_ENTERMENULOOP, WM_INITMENU, WM_EXITMENULOOP, WM_COMMAND});
    user.Do([&] {
        track_popup_menu(Menu({{7, "&Seven"}, {8, "&Eight"}}), client_to_screen(view, {9, 9}), view);
    });
    // The letter picks "&Eight" by its underlined key, hence command 8.
    user.Press("e");
    // Read before Heard() below, which empties the list.
    EXPECT_TRUE(heard.back().window == view && heard.back().command == 8);
    // The command comes last, when the menu's loop has already been left.
    EXPECT_THAT(Heard(&Message::id), ElementsAre(WM_ENTERMENULOOP, WM_INITMENU, WM_EXITMENULOOP, WM_COMMAND));
}

TEST_F(Windows, TheToolBarSendsCommands) {
    // Half a gap in, then 24 pixels a button and 10 a gap.
    std::vector<int> lefts;
    for (QAction* action : qt::widget_as<QToolBar>(program->tool_bar)->actions()) {
        const QWidget* shown = qt::widget_as<QToolBar>(program->tool_bar)->widgetForAction(action);
        // Gaps are actions too, but carry no command number, so they are passed over.
        if (shown && action->data().toInt() != 0) lefts.push_back(shown->geometry().left());
    }
    // The first button starts at 5, the second after a button and a gap at 5 + 24 + 10 = 39, the
    // third right beside it at 63.
    EXPECT_THAT(lefts, ElementsAre(5, 39, 63));
    // Falls within the first button, which covers 5 to 29.
    user.ClickAt(program->tool_bar, {16, 16});
    EXPECT_EQ(window_text(Active()), "Document 2");
    EXPECT_FALSE(user.IsToolEnabled(sample::kCopy));
}

TEST_F(Windows, MouseAndWheelReachTheView) {
    const Window view = program->ActiveView();
    Listen({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_VSCROLL});
    user.DoubleClickAt(view, {30, 12});
    // The second press arrives as WM_LBUTTONDBLCLK in place of another WM_LBUTTONDOWN.
    EXPECT_THAT(Heard(&Message::id),
                ElementsAre(WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP));
    user.Drag(view, {30, 12}, {40, -25});
    // The button is released above the view, and the view still hears of it, with a negative y.
    EXPECT_THAT(Heard(&Message::point), ElementsAre(Point{30, 12}, Point{40, -25}));
    user.Wheel(view, 1);
    // One notch of the wheel makes three lines.
    EXPECT_THAT(Heard(&Message::code), ElementsAre(SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN));

    // While the frame holds the capture, a right click over the view must not be heard as
    // WM_RBUTTONDOWN.
    set_capture(program->frame);
    user.RightClickAt(view, {30, 12});
    EXPECT_TRUE(heard.empty());
}

TEST_F(Windows, AScrollBarReportsButOnlyTheProgramMovesIt) {
    const Window view = program->ActiveView();
    const Rect area = client_rect(view);
    Listen({WM_VSCROLL});
    // The bar lies just right of the client area, and this point is on its track below the thumb.
    user.ClickAt(view, {area.right + 6, area.bottom - 40});
    EXPECT_THAT(Heard(&Message::code), ElementsAre(SB_PAGEDOWN));
    // The click was reported but the thumb stays put until the program sets a new position.
    EXPECT_EQ(qt::widget_as<qt::ScrolledPane>(view)->Bar(SB_VERT)->value(), 0);
    user.Drag(view, {area.right + 6, 25}, {area.right + 6, area.bottom});
    ASSERT_FALSE(heard.empty());
    // Pulled to the very bottom, the thumb reports the end of its range.
    EXPECT_TRUE(heard.back().code == SB_THUMBPOSITION && heard.back().position == 100);
}

TEST_F(Windows, FilesDroppedOnADocumentReachTheFrameAsDosPaths) {
    test::write_file("a b.c", "");
    Listen({WM_DROPFILES});
    user.Drop(program->ActiveView(), {"a b.c"});
    ASSERT_EQ(heard.size(), 1u);
    // The files are dropped on the view, but the frame gets the message.
    EXPECT_EQ(heard[0].window, program->frame);
    EXPECT_THAT(heard[0].files, ElementsAre(testing::StrCaseEq("C:\\WORK\\a b.c")));
}

TEST_F(Windows, TheClipboardKeepsEveryByte) {
    // Mixes a valid UTF-8 letter with two bytes that can't be UTF-8, so treating the whole text as
    // either encoding would change it.
    const std::string text = "caf\xC3\xA9 \xA0\xFF\r\nline\r\n";
    ASSERT_TRUE(set_clipboard_text(text));
    EXPECT_EQ(clipboard_text(), text);
    empty_clipboard();
    EXPECT_FALSE(clipboard_has_text());
}

}  // namespace
